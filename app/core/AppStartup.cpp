#include "core/AppStartup.h"

#include "auth/JuxAuthConfig.h"
#include "auth/session/JuxAuthInit.h"
#include "base/JuxLog.h"
#include "base/ServiceRoot.h"
#include "configuration/ZuvConfManage.h"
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
    // The largest answer the endpoint can legitimately send; a larger one is dropped unread.
    qint64 maxReplyBytes;
};

constexpr qint64 kMiB = 1024 * 1024;

const EndpointPath kEndpoints[] = {
    // A LaTeX formula.
    {"FormulaRec", "/api2/ai/ocr/latexformula", kMiB},
    // A workbook of the recognised table, in base64.
    {"TableRecognition", "/api2/tr/table-recognition/image", 16 * kMiB},
    // The blocks of a screenshot with their texts and, from some engines, the translated picture
    // of a whole screen in base64.
    {"TranslateImage", "/api2/tr/translate/image", 48 * kMiB},
    // The translation of the text the user sent, in JSON (escaped, it may take six bytes a
    // character).
    {"TranslateText", "/api2/tr/translate/text", 4 * kMiB},
    {"TranslateImageAI", "/api2/ai/translate/image", 48 * kMiB},
    {"TranslateTextAI", "/api2/ai/translate/text", 4 * kMiB},
    // The address of the synthesised speech; the sound itself is fetched apart.
    {"TTSSynthesize", "/api2/ai/tts/synthesize", 256 * 1024},
};

} // namespace

void InitAppServices()
{
    JuxLog::set_rotating_log(getAppRootPath(QStringLiteral("velmo.log")), JuxLog::kProgramLogMaxBytes,
                             JuxLog::kProgramLogBackups);
    qInstallMessageHandler(QtLogOutputMessage);
    // Before anything else writes in the program's data.
    settleAppData();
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
        info.maxReplyBytes = endpoint.maxReplyBytes;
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
    qInfo() << "[logSkippedPlatformSteps] X11 has no per-process DPI awareness, skipped";
    qInfo() << "[logSkippedPlatformSteps] The process priority is left to the system";
}
