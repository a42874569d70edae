#include "translation/TranslateLanguages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHash>

namespace TranslateLanguagesImpl {

QStringList& codes()
{
    static QStringList list;
    return list;
}

struct Language
{
    const char* code;
    const char* name;
};

const Language kLanguages[] = {
    {"follow_software", QT_TRANSLATE_NOOP("Language", "Follow Software")},
    {"zh-cn", QT_TRANSLATE_NOOP("Language", "Simplified Chinese")},
    {"zh-cht", QT_TRANSLATE_NOOP("Language", "Traditional Chinese")},
    {"en-us", QT_TRANSLATE_NOOP("Language", "English")},
    {"ja-jp", QT_TRANSLATE_NOOP("Language", "Japanese")},
    {"ko-kr", QT_TRANSLATE_NOOP("Language", "Korean")},
    {"fr-fr", QT_TRANSLATE_NOOP("Language", "French")},
    {"de-de", QT_TRANSLATE_NOOP("Language", "German")},
    {"es-es", QT_TRANSLATE_NOOP("Language", "Spanish")},
    {"pt-pt", QT_TRANSLATE_NOOP("Language", "Portuguese")},
    {"id-id", QT_TRANSLATE_NOOP("Language", "Indonesian")},
    {"ms-my", QT_TRANSLATE_NOOP("Language", "Malay")},
    {"it-it", QT_TRANSLATE_NOOP("Language", "Italian")},
    {"ru-ru", QT_TRANSLATE_NOOP("Language", "Russian")},
    {"th-th", QT_TRANSLATE_NOOP("Language", "Thai")},
    {"vi-vn", QT_TRANSLATE_NOOP("Language", "Vietnamese")},
    {"ar-eg", QT_TRANSLATE_NOOP("Language", "Arabic")},
    {"tr-tr", QT_TRANSLATE_NOOP("Language", "Turkish")},
};

const QHash<QString, QString>& normalisation()
{
    static const QHash<QString, QString> table = [] {
        const struct
        {
            const char* value;
            std::initializer_list<const char*> keys;
        } rows[] = {
            {"zh-cn", {"zh-cn", "zh", "chinese"}},
            {"zh-cht", {"zh-cht", "zh-tw", "traditional chinese"}},
            {"en-us", {"en-us", "en-gb", "en", "english"}},
            {"ja-jp", {"ja-jp", "ja", "japanese"}},
            {"ko-kr", {"ko-kr", "ko", "korean"}},
            {"fr-fr", {"fr-fr", "fr", "french"}},
            {"de-de", {"de-de", "de", "german"}},
            {"es-es", {"es-es", "es", "spanish"}},
            {"pt-pt", {"pt-pt", "pt", "portuguese"}},
            {"id", {"id", "id-id", "indonesian"}},
            {"ms", {"ms", "ms-my", "malay"}},
            {"it", {"it", "it-it", "italian"}},
            {"ru", {"ru", "ru-ru", "russian"}},
            {"th", {"th", "th-th", "thai"}},
            {"vi", {"vi", "vi-vn", "vietnamese"}},
            {"ar", {"ar", "ar-sa", "arabic"}},
            {"tr", {"tr", "tr-tr", "turkish"}},
        };
        QHash<QString, QString> map;
        for (const auto& row : rows) {
            for (const char* key : row.keys) {
                map.insert(QLatin1String(key), QLatin1String(row.value));
            }
        }
        return map;
    }();
    return table;
}

} // namespace TranslateLanguagesImpl

const QStringList& translateLanguageCodes()
{
    return TranslateLanguagesImpl::codes();
}

void setTranslateLanguageCodes(const QStringList& codes)
{
    TranslateLanguagesImpl::codes() = codes;
}

QStringList defaultTranslateLanguageCodes()
{
    QStringList list;
    for (const auto& language : TranslateLanguagesImpl::kLanguages) {
        list.append(QLatin1String(language.code));
    }
    return list;
}

QString languageDisplayName(const QString& code)
{
    for (const auto& language : TranslateLanguagesImpl::kLanguages) {
        if (code == QLatin1String(language.code)) {
            return QCoreApplication::translate("Language", language.name);
        }
    }
    return QCoreApplication::translate("Language", "Unknown");
}

QString normalizeTranslateLanguage(const QString& code)
{
    if (code.isEmpty()) {
        return QString();
    }
    const QString key = code.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    return TranslateLanguagesImpl::normalisation().value(key, key);
}

QString detectedLanguageDisplayName(const QString& code)
{
    for (const QString& offered : translateLanguageCodes()) {
        if (offered != QLatin1String("follow_software") && isSameTranslateLanguage(offered, code)) {
            return languageDisplayName(offered);
        }
    }
    return languageDisplayName(code);
}

bool isSameTranslateLanguage(const QString& a, const QString& b)
{
    return normalizeTranslateLanguage(a) == normalizeTranslateLanguage(b);
}

void fillTranslateLanguageComboBox(QComboBox* box, bool withAutoDetect, const QString& currentCode)
{
    if (!box) {
        return;
    }
    if (withAutoDetect) {
        box->addItem(QIcon(), QCoreApplication::translate("JuxTranslateDialog", "Auto Detect"), QStringLiteral("auto"));
    }
    for (const QString& code : translateLanguageCodes()) {
        if (code != QLatin1String("follow_software")) {
            box->addItem(QIcon(), languageDisplayName(code), code);
        }
    }
    if (!currentCode.isEmpty()) {
        const int index = box->findData(currentCode);
        if (index >= 0) {
            box->setCurrentIndex(index);
        }
    }
}
