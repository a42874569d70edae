#include "support/ShownLanguage.h"

#include "support/TranslatedTexts.h"

#include <algorithm>

namespace velmo::test {

namespace {

QString withoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The interface languages' names in their own words, as the language setting lists them.
const QSet<QString>& ownNames()
{
    static const QSet<QString> names{QStringLiteral("English"), QStringLiteral("简体中文"),
                                     QStringLiteral("Deutsch (Deutschland)")};
    return names;
}

bool isEnglish(const QString& locale)
{
    return locale.startsWith(QLatin1String("en"));
}

} // namespace

ShownLanguage::ShownLanguage(const QStringList& locales) : mLocales(locales)
{
    for (const QString& locale : locales) {
        const QMultiHash<QString, QString> catalogue = TranslatedTexts::catalogueOf(locale);
        QSet<QString>& texts = mTexts[locale];
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            texts.insert(isEnglish(locale) ? it.key() : it.value());
        }
        texts.remove(QString());
    }
}

QStringList ShownLanguage::otherLanguagesOf(const QString& text, const QString& locale) const
{
    QStringList others;
    const auto judge = [&](const QString& piece) {
        // A key's letter or a mark is no text of a language; a language list names each
        // language as its speakers write it.
        const QString trimmed = piece.trimmed();
        if (std::count_if(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isLetter(); }) < 2 ||
            ownNames().contains(trimmed) || mTexts.value(locale).contains(piece)) {
            return;
        }
        for (const QString& other : mLocales) {
            if (other != locale && mTexts.value(other).contains(piece) && !others.contains(other)) {
                others << other;
            }
        }
    };
    const QString bare = withoutMnemonics(text);
    judge(bare);
    // A label may put texts of the catalogue one a line.
    if (others.isEmpty() && bare.contains(QLatin1Char('\n'))) {
        for (const QString& line : bare.split(QLatin1Char('\n'))) {
            judge(line);
        }
    }
    return others;
}

QList<ForeignText> ShownLanguage::foreignTexts(const QList<ShownWidget>& widgets,
                                               const QList<ShownWindow>& windows, const QString& locale) const
{
    QList<ForeignText> found;
    const auto look = [&](const QString& windowClass, const QString& where, const QString& text) {
        const QStringList others = otherLanguagesOf(text, locale);
        if (!others.isEmpty()) {
            found.append({windowClass, where, text, others});
        }
    };
    for (const ShownWindow& w : windows) {
        if (w.exposed || w.popup) {
            look(w.className, QStringLiteral("title"), w.title);
            look(w.className, QStringLiteral("menu title"), w.menuTitle);
        }
    }
    for (const ShownWidget& w : widgets) {
        if (!w.exposed && !(w.windowIndex >= 0 && w.windowIndex < windows.size() &&
                            windows.at(w.windowIndex).popup)) {
            continue;
        }
        // Qt's font dialog lists the fonts' own names and styles ("Bold" of a font file); its own
        // words are Qt's catalogue's.
        if (w.windowClass == QLatin1String("QFontDialog")) {
            continue;
        }
        const QString where = w.role + QLatin1Char(' ') + w.className;
        for (const QString& text : {w.name, w.value, w.description}) {
            look(w.windowClass, where, text);
        }
        for (const QString& entry : w.entries) {
            look(w.windowClass, where + QStringLiteral(" entry"), entry);
        }
        for (const MeasuredText& t : w.texts) {
            look(w.windowClass, where + QLatin1Char(' ') + t.kind, t.text);
            look(w.windowClass, where + QStringLiteral(" tool tip"), t.toolTip);
        }
    }
    return found;
}

} // namespace velmo::test
