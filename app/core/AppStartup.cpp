#include "core/AppStartup.h"

#include "auth/JuxAuthConfig.h"
#include "auth/session/JuxAuthInit.h"
#include "configuration/ZuvConfManage.h"
#include "core/JuxLog.h"
#include "core/ServiceRoot.h"
#include "network/JuxNetwork.h"
#include "platform/kits/VelmoIcon.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotWindow.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxMetaDataClass.h"
#include "widget2/JuxTooltip.h"

#include <QApplication>
#include <QDebug>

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
        return ServiceRoot::program().rootFor(international);
    });
    for (const EndpointPath& endpoint : kEndpoints) {
        JuxNetwork::EndpointInfo info;
        info.url = QStringLiteral("{API_ENDPOINT}") + QLatin1String(endpoint.path);
        info.needJwtAuth = true;
        network->registerEndpoint(QString::fromLatin1(endpoint.name), info);
    }
}

namespace {

JuxAuth::AuthConfig accountRegion(JuxMetaDataClass::RegionType region, int loginMethods,
                                  bool requirePhoneBinding, const char* storageName)
{
    JuxAuth::AuthConfig config;
    config.privacyPolicyUrl = JuxMetaDataClass::privacyPolicyUrlFor(region);
    config.termsOfServiceUrl = JuxMetaDataClass::tosUrlFor(region);
    config.loginDataDir = getAppDataPath(AppDirRoot);
    config.loginMethods = loginMethods;
    config.requirePhoneBinding = requirePhoneBinding;
    config.storageName = QString::fromLatin1(storageName);
    return config;
}

} // namespace

void InitializeJuxAuth()
{
    // The service roots are decided once, before any request can start.
    ServiceRoot::program();
    JuxAuth::AuthCallback callbacks;
    callbacks.openAccountPage = [] {
        ZuvConf::ZuvConfManage::instance()->ShowWindow(QStringLiteral("Account/VIP"));
    };
    callbacks.closeScreenshotOverlay = [] {
        ScreenShotWindow* window = ScreenShotLauncher::instance()->window();
        if (window && window->isVisible()) {
            window->closeAndRestoreActiveWindow();
        }
    };
    JuxAuth::init(callbacks, accountRegion(JuxMetaDataClass::MainlandChina, 38, true, "LoginData"),
                  accountRegion(JuxMetaDataClass::International, 26, false, "LoginDataG"));
}

void initAppStartup()
{
    InitializeJuxAuth();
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
