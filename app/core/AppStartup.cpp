#include "core/AppStartup.h"

#include "core/JuxLog.h"
#include "network/JuxNetwork.h"
#include "platform/kits/VelmoIcon.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxMetaDataClass.h"
#include "widget2/JuxTooltip.h"

#include <QApplication>
#include <QDebug>

#ifndef VELMO_API_ROOT_MAINLAND
#define VELMO_API_ROOT_MAINLAND ""
#endif
#ifndef VELMO_API_ROOT_INTERNATIONAL
#define VELMO_API_ROOT_INTERNATIONAL ""
#endif

namespace {

struct EndpointPath
{
    const char* name;
    const char* path;
};

const EndpointPath kEndpoints[] = {
    {"FormulaRec", "/api2/ai/ocr/latexformula"},
    {"TableRecognition", "/api2/tr/table-recognition/image"},
    {"TranslateImage", "/api2/tr/translate/image"},
    {"TranslateText", "/api2/tr/translate/text"},
    {"TranslateImageAI", "/api2/ai/translate/image"},
    {"TranslateTextAI", "/api2/ai/translate/text"},
    {"TTSSynthesize", "/api2/ai/tts/synthesize"},
};

} // namespace

void InitAppServices()
{
    JuxLog::set_rotating_log(getAppRootPath(QStringLiteral("velmo.log")), JuxLog::kProgramLogMaxBytes,
                             JuxLog::kProgramLogBackups);
    qInstallMessageHandler(QtLogOutputMessage);
    VelmoIcon::ensureFontLoaded();
    fileUtilsInit();
    LocalStorage.init(pathAppend(getAppDataPath(AppDirRoot), QStringLiteral("LocalStorage.data")));
    const QString obsolete = QStringLiteral("Ocr.RemoveSpaces");
    if (LocalStorage.contains(obsolete)) {
        LocalStorage.remove(obsolete);
        LocalStorage.save();
    }
}

void InitializeNetworkEndpoint()
{
    JuxNetwork* network = JuxNetwork::instance();
    network->registerVariableCallback(QStringLiteral("API_ENDPOINT"), [](const QString&) {
        const bool international = JuxMetaDataClass::instance()->region() == JuxMetaDataClass::International;
        return QString::fromLatin1(international ? VELMO_API_ROOT_INTERNATIONAL : VELMO_API_ROOT_MAINLAND);
    });
    for (const EndpointPath& endpoint : kEndpoints) {
        JuxNetwork::EndpointInfo info;
        info.url = QStringLiteral("{API_ENDPOINT}") + QLatin1String(endpoint.path);
        info.needJwtAuth = true;
        network->registerEndpoint(QString::fromLatin1(endpoint.name), info);
    }
}

void initAppStartup()
{
    InitializeNetworkEndpoint();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QCoreApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
    InitAppServices();
    JuxWidget2::JuxTooltip::registerApplicationTooltip();
}

void logSkippedPlatformSteps()
{
    qInfo() << "[Initialize::SetPerMonitorV2DpiAwareness] X11 has no per-process DPI awareness, skipped";
    qInfo() << "[main] The process priority is left to the system";
}
