#include "core/AppCoreSettings.h"

#include "configuration/ConfStorage.h"
#include "core/VelmoActionManage.h"
#include "utils/FileUtils.h"

#include <QFile>

AppCoreSettings& AppCoreSettings::instance()
{
    static AppCoreSettings settings;
    return settings;
}

void AppCoreSettings::initConfiguration()
{
    AppCoreSettings& s = instance();
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(QStringLiteral("System.Taskbar Tray.SingleClickAction"), &s.traySingleClickAction);
    store->registerConf(QStringLiteral("System.Taskbar Tray.DoubleClickAction"), &s.trayDoubleClickAction);
    store->registerConf(QStringLiteral("System.Taskbar Tray.MidClickAction"), &s.trayMiddleClickAction);
    store->registerConf(QStringLiteral("System.Translate.TranslationMode"), &s.translationMode);
    store->registerConf(QStringLiteral("Screenshot.ScreenShotSoundTiming"), &s.screenShotSoundTiming);
    store->registerConf(QStringLiteral("Appearance.ThemeMode"), &s.themeMode);
    store->registerConf(QStringLiteral("Appearance.TrayIcon"), &s.trayIcon);
    store->registerConf(QStringLiteral("Appearance.TrayIcon.color"), &s.trayIconColor);
    store->setFlag(QStringLiteral("Appearance.TrayIcon"), ConfStorage::FlagSystemLocal, true);
    store->setFlag(QStringLiteral("Appearance.TrayIcon.color"), ConfStorage::FlagSystemLocal, true);
    store->registerConf(QStringLiteral("Shortcuts/Actions.disableOnGameFullScreen"),
                        &s.disableOnGameFullScreen);

    // The actions' presets must exist before the file loads.
    VelmoActionManage::instance();
    const QString file = getConfigFilePath();
    const bool hadFile = QFile::exists(file);
    store->setLocalSaveFile(file);
    store->loadLocalConfFile();
    if (!hadFile) {
        VelmoActionManage::instance()->loadConf();
    }
}
