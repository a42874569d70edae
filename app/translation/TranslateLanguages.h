#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// Translation language codes: lower-case texts such as "en-us" or "zh-cht"; "follow_software"
// stands for the program's own interface language, "auto" for detecting the source language.

// The offered codes in menu order; empty until the start-up sets them.
const QStringList& translateLanguageCodes();
void setTranslateLanguageCodes(const QStringList& codes);
// The codes the program offers.
QStringList defaultTranslateLanguageCodes();

// The translated display name; "Unknown" for a code outside the table.
QString languageDisplayName(const QString& code);
// The name of a language the service reports ("en", "ZH_TW"): the display name of the offered
// code it normalises like, else of the code itself.
QString detectedLanguageDisplayName(const QString& code);
// A form for comparing codes from different places ("ZH_TW" and "zh-cht" meet); never shown.
QString normalizeTranslateLanguage(const QString& code);
bool isSameTranslateLanguage(const QString& a, const QString& b);
// Appends "Auto Detect" ("auto") when asked, then every offered code but "follow_software";
// selects the item of `currentCode` when there is one.
void fillTranslateLanguageComboBox(QComboBox* box, bool withAutoDetect, const QString& currentCode);
