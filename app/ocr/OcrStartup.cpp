#include "ocr/OcrStartup.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "ocr/LanguageConfig.h"
#include "ocr/OcrConfirmedDialog.h"
#include "ocr/OcrLanguage.h"
#include "platform/kits/JuxOcrModels.h"
#include "platform/kits/JuxOcrObject.h"
#include "utils/FileUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>

// The language-pack mirrors come from the build, as the API roots do: base URLs separated by
// commas, each ending with "/JuxOcrBin/". Without any, a missing model cannot be fetched.
#ifndef VELMO_OCR_LANGPACK_URLS
#define VELMO_OCR_LANGPACK_URLS ""
#endif

namespace OcrStartup {

constexpr int kScreenshotDialogBit = 1;
const char* const kConfirmationKey = "System.Text Recognition.CopyTextConfirmation";

void registerMetaTypes()
{
    qRegisterMetaType<JuxOcr::TextBlockList>("JuxOcr::TextBlockList");
    qRegisterMetaTypeStreamOperators<JuxOcr::TextBlockList>("JuxOcr::TextBlockList");
}

void initialize()
{
    registerMetaTypes();
    if (JuxOcr::LanguageConfig::isInitialized()) {
        return;
    }
    JuxOcr::LanguageConfigPaths paths;
    // The program's own models only: a model file in the folder it was started from is not ours.
    paths.buildInModelPath = QCoreApplication::applicationDirPath() + QStringLiteral("/model");
    paths.downloadModelPath = getAppRootPath(QStringLiteral("OcrModel"));
    paths.systemModelPaths = JuxOcr::LanguageConfig::systemModelFolders();
    for (const QString& url :
         QString::fromUtf8(VELMO_OCR_LANGPACK_URLS).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        paths.langPackDownloadUrl << url.trimmed();
    }
    JuxOcr::LanguageConfig::initialize(paths,
                                       QStringLiteral("follow_software,zh-cn,zh-cht,en-us,ja-jp,ko-kr,fr-fr,"
                                                      "de-de,es-es,pt-pt,zh-cn-flash"));
    JuxOcr::LanguageConfig::instance().setDefaultLanguage(GlobalSettings::instance().system.ocrLanguage);
    ConfStorage::instance()->setConfChangedCallback(
        QStringLiteral("System.Text Recognition.Language"), [](const QString&, const ConfValue*) {
            JuxOcr::LanguageConfig::instance().downloadLanguageIfMissing(
                GlobalSettings::instance().system.ocrLanguage);
        });
}

void shutdown()
{
    constexpr int kShutdownWaitMs = 2000;
    // The quit and the application's last moments both ask for it.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    const bool ended = JuxOcr::JuxOcrObject::shutdown(kShutdownWaitMs);
    qInfo().noquote() << QStringLiteral("[OcrStartup::shutdown] Text recognition shut down allRunsEnded=%1")
                             .arg(ended ? QStringLiteral("true") : QStringLiteral("false"));
}

bool recognizeScreenshot(const QPixmap& image)
{
    const GlobalSettings::System& system = GlobalSettings::instance().system;
    OcrDialogParams params;
    params.image = image.toImage();
    params.image.setDevicePixelRatio(image.devicePixelRatio());
    params.language = GetOcrLanguage().languageCode;
    params.layoutType = system.ocrLayout;
    params.punctuationType = system.punctuationProcessing;
    params.copyDirectly = (system.copyTextConfirmation & kScreenshotDialogBit) == 0;
    params.copyWhenRead = true;
    QDialog* created = CreateOcrConfirmedDialog(params, nullptr);
    auto* dialog = qobject_cast<OcrConfirmedDialog*>(created);
    if (!dialog) {
        delete created;
        return false;
    }
    if (params.copyDirectly) {
        QObject::connect(dialog, &OcrConfirmedDialog::sigDirectCopyFinished, dialog, &QObject::deleteLater);
        return true;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<OcrConfirmedDialog> guard(dialog);
    QObject::connect(dialog, &QDialog::finished, dialog, [guard](int result) {
        // "Next time copy the text directly" takes effect only for a dialog the user accepted.
        if (guard && result == QDialog::Accepted && guard->isCopyDirectlyChecked()) {
            const int bits = GlobalSettings::instance().system.copyTextConfirmation & ~kScreenshotDialogBit;
            ConfStorage::instance()->set(QLatin1String(kConfirmationKey), bits);
        }
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return true;
}

} // namespace OcrStartup
