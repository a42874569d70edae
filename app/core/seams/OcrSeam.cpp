#include "base/seams/OcrSeam.h"

#include "ocr/LanguageConfig.h"
#include "ocr/OcrConfirmedDialog.h"

#include <QDebug>

// Once start-up has set up the languages (OcrStartup::initialize), these are the real services;
// tests put a stand-in in their place through `install`.

namespace {

void logNotSetUp(const char* where)
{
    qInfo().noquote()
        << QStringLiteral("[%1] the recognition languages are not set up").arg(QLatin1String(where));
}

} // namespace

QList<JuxOcr::OcrLanguageInfo> OcrSeam::languages()
{
    if (JuxOcr::LanguageConfig::isInitialized()) {
        return JuxOcr::LanguageConfig::instance().languages(false);
    }
    logNotSetUp("OcrSeam::languages");
    return {};
}

QString OcrSeam::defaultLanguage()
{
    return JuxOcr::LanguageConfig::isInitialized() ? JuxOcr::LanguageConfig::instance().defaultLanguage()
                                                   : QString();
}

void OcrSeam::downloadModel(const QString& code)
{
    if (JuxOcr::LanguageConfig::isInitialized()) {
        JuxOcr::LanguageConfig::instance().downloadLanguageIfMissing(code);
        return;
    }
    logNotSetUp("OcrSeam::downloadModel");
}

QDialog* OcrSeam::createConfirmedDialog(const OcrDialogParams& params, QWidget* parent)
{
    if (JuxOcr::LanguageConfig::isInitialized()) {
        return new OcrConfirmedDialog(params, parent);
    }
    logNotSetUp("OcrSeam::createConfirmedDialog");
    return nullptr;
}
