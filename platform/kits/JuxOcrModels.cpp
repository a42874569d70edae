#include "platform/kits/JuxOcrModels.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace JuxOcr {

namespace OcrModelTable {

struct Entry
{
    const char* code;
    const char* name;
    const char* md5; // of Debian 12's tessdata file (tesseract-ocr-<lang> 1:4.1.0-2)
    const char* tessName;
};

// "zh-cn-flash" is the fast simplified-Chinese choice: tesseract has one model, so it shares it.
const Entry kEntries[] = {
    {"zh-cn", QT_TRANSLATE_NOOP("JuxOcr", "Chinese (Simplified)"), "4eb930bcc52867e79c953fc0fe52bbde", "chi_sim"},
    {"zh-cn-flash", QT_TRANSLATE_NOOP("JuxOcr", "Chinese (Simplified, fast)"), "4eb930bcc52867e79c953fc0fe52bbde",
     "chi_sim"},
    {"zh-cht", QT_TRANSLATE_NOOP("JuxOcr", "Chinese (Traditional)"), "c31bb817199706b7960781b88d358f05", "chi_tra"},
    {"en-us", QT_TRANSLATE_NOOP("JuxOcr", "English"), "d1be414fbb296b3ad777bfca655e194e", "eng"},
    {"ja-jp", QT_TRANSLATE_NOOP("JuxOcr", "Japanese"), "182528e3ec6f0ea33704c4607ba3518d", "jpn"},
    {"ko-kr", QT_TRANSLATE_NOOP("JuxOcr", "Korean"), "83c518dd0430ed645278055c5475ad70", "kor"},
    {"fr-fr", QT_TRANSLATE_NOOP("JuxOcr", "French"), "d9b7d4897b9093731f2e032f973c83fc", "fra"},
    {"de-de", QT_TRANSLATE_NOOP("JuxOcr", "German"), "eba405bc50826bf160000834c836ad64", "deu"},
    {"es-es", QT_TRANSLATE_NOOP("JuxOcr", "Spanish"), "b1906fecc503a4aaabaa6a430f618a56", "spa"},
    {"pt-pt", QT_TRANSLATE_NOOP("JuxOcr", "Portuguese"), "ca0ca02805448ad3b8b3fdeeda05412f", "por"},
};

const char* const kDetModel = "d7c06843a771f30fb64b4109a1b059f9.osd.traineddata";

const Entry* find(const QString& code)
{
    for (const Entry& e : kEntries) {
        if (code == QLatin1String(e.code)) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace OcrModelTable

ModelParams getModelParams(const QString& languageCode)
{
    const OcrModelTable::Entry* e = OcrModelTable::find(languageCode);
    if (!e) {
        return {};
    }
    return {QLatin1String(OcrModelTable::kDetModel),
            QLatin1String(e->md5) + QLatin1Char('.') + QLatin1String(e->tessName) +
                QLatin1String(".traineddata")};
}

QString getLanguageString(const QString& languageCode)
{
    if (languageCode == QLatin1String("follow_software")) {
        return QCoreApplication::translate("JuxOcr", "Follow Software");
    }
    const OcrModelTable::Entry* e = OcrModelTable::find(languageCode);
    return e ? QCoreApplication::translate("JuxOcr", e->name) : languageCode;
}

QString getTesseractLanguage(const QString& languageCode)
{
    const OcrModelTable::Entry* e = OcrModelTable::find(languageCode);
    return e ? QLatin1String(e->tessName) : QString();
}

QString getSystemModelPackage(const QString& languageCode)
{
    const QString name = getTesseractLanguage(languageCode);
    return name.isEmpty() ? QString() : QStringLiteral("tesseract-ocr-") + QString(name).replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString getDefaultDetModelFileName()
{
    return QLatin1String(OcrModelTable::kDetModel);
}

QString tesseractLanguageOfModel(const QString& modelFileName)
{
    const QString name = QFileInfo(modelFileName).fileName();
    const QString suffix = QStringLiteral(".traineddata");
    if (!name.endsWith(suffix) || name.size() == suffix.size()) {
        return QString();
    }
    return name.left(name.size() - suffix.size());
}

} // namespace JuxOcr
