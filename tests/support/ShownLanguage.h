#pragma once

#include "support/ProgramWidgets.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velmo::test {

// One text a window shows in another language than the program's.
struct ForeignText
{
    QString windowClass;
    QString where; // the widget's role and class
    QString text;
    QStringList languages; // the languages whose catalogues say it
};

// Tells whether a text the program shows belongs to its interface language: the catalogues of
// the source tree (TranslatedTexts) give each language's texts, the sources being English's. A
// text of another language's catalogue that is none of the shown language's is left over from
// that language; a text of no catalogue (a file name, a number) is nobody's.
class ShownLanguage
{
public:
    // Locales as the program's copy is started in ("de_DE.UTF-8"; English as "en_US.UTF-8").
    explicit ShownLanguage(const QStringList& locales);

    // The languages (locales) whose catalogue says `text` while the one of `locale` does not.
    QStringList otherLanguagesOf(const QString& text, const QString& locale) const;

    // Every text of the shown windows of the last answer (titles, names, values, descriptions,
    // drop-down lists' entries, measured texts and tool tips) that belongs to another language
    // than `locale`'s.
    QList<ForeignText> foreignTexts(const QList<ShownWidget>& widgets, const QList<ShownWindow>& windows,
                                    const QString& locale) const;

private:
    QStringList mLocales;
    QHash<QString, QSet<QString>> mTexts; // by locale
};

} // namespace velmo::test
