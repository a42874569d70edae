#pragma once

#include <QMultiHash>
#include <QString>
#include <QStringList>

namespace velmo::test {

// Tests name the program's widgets by their English texts; a program copy shown in another
// language says them in its words. These give the texts the program shows for an English one,
// read from the source tree's catalogues (translations/<language>.ts).
namespace TranslatedTexts {

// The language of the program copy under test, as a locale ("de_DE.UTF-8"); English when empty.
void setShownLanguage(const QString& locale);

// The English text and every translation of it in the shown language, mnemonics left out.
QStringList textsFor(const QString& english);

// Whether a shown text is the English one or one of its translations (mnemonics left out).
bool says(const QString& shown, const QString& english);

// Whether a shown text begins with the English one or one of its translations.
bool saysAtStart(const QString& shown, const QString& english);

// The same for a text built from a template and an argument ("More %1 tools" of "Pen").
bool saysFilled(const QString& shown, const QString& englishTemplate, const QString& englishArgument);

// Every source text of the catalogues and its translations into the language of `locale` (none
// for English), mnemonics left out: what a program copy in that language may show.
QMultiHash<QString, QString> catalogueOf(const QString& locale);

} // namespace TranslatedTexts

} // namespace velmo::test
