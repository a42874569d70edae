#include "base/seams/OcrSeam.h"

#include "ocr/LanguageConfig.h"
#include "ocr/OcrConfirmedDialog.h"

// Text recognition is built: once its languages are set up at start, these are the real
// services; tests put a stand-in in their place through `install`.

QList<JuxOcr::OcrLanguageInfo> OcrSeam::languages()
{
    if (JuxOcr::LanguageConfig::isInitialized()) {
        return JuxOcr::LanguageConfig::instance().languages(false);
    }
    seamNotAvailable("OcrSeam::languages", false);
    return {};
}

QString OcrSeam::defaultLanguage()
{
    return JuxOcr::LanguageConfig::isInitialized() ? JuxOcr::LanguageConfig::instance().defaultLanguage() : QString();
}

void OcrSeam::downloadModel(const QString& code)
{
    if (JuxOcr::LanguageConfig::isInitialized()) {
        JuxOcr::LanguageConfig::instance().downloadLanguageIfMissing(code);
        return;
    }
    seamNotAvailable("OcrSeam::downloadModel", false);
}

QDialog* OcrSeam::createConfirmedDialog(const OcrDialogParams& params, QWidget* parent)
{
    if (JuxOcr::LanguageConfig::isInitialized()) {
        return new OcrConfirmedDialog(params, parent);
    }
    seamNotAvailable("OcrSeam::createConfirmedDialog", true);
    return nullptr;
}
