#include "config/InitConfManage.h"

#include "actions/BuiltInShortcutManage.h"
#include "actions/ScreenShotActBarConf.h"
#include "actions/VelmoActionManage.h"
#include "base/GlobalSettings.h"
#include "base/seams/NotificationSeam.h"
#include "config/ConfigMigration.h"
#include "config/ConfigurationIO.h"
#include "config/SettingsGroups.h"
#include "config/pages/ConfWidgetAbout.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfigItemWidget.h"
#include "configuration/ZuvConfManage.h"
#include "desktopbar/DesktopBarHandle.h"
#include "desktopbar/DesktopBarResources.h"
#include "movie/config/JuxMovieConfig.h"
#include "screenshot/custom/PresetShotRects.h"
#include "style/FontUtils.h"
#include "systemutils/ShellIntegration.h"
#include "utils/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTimer>

namespace {

void decideDefaultFonts(GlobalSettings& gs)
{
    QString& font = gs.appearance.themeFont;
    if (font.isEmpty() || !GetAvailableFontFamilies().contains(font)) {
        font = GetDefaultFontFamily();
    }
}

void scalePencilWidth(GlobalSettings& gs)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    gs.mark.maxPencilWidth = static_cast<int>(gs.mark.maxPencilWidth * dpi / 96.0);
}

void setIconMap()
{
    const QMap<QString, QChar> icons = {
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "System")), QChar(0xE63F)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Account/VIP")), QChar(0xE643)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Shortcuts/Actions")), QChar(0xE63D)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Built-in Shortcut")), QChar(0xE641)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Mouse")), QChar(0xE650)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot")), QChar(0xE639)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Pin")), QChar(0xE636)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "About")), QChar(0xE63E)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Save")), QChar(0xE638)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Appearance")), QChar(0xE637)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Mark")), QChar(0xE603)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Export/Import")), QChar(0xE616)},
        {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Global Mouse")), QChar(0xE649)},
    };
    ZuvConf::ZuvConfManage::instance()->setIconMap(icons);
}

// The older file holds plain values under the same keys; unknown keys are ignored.
void importOldConfigFile(ConfStorage* store, const QString& path)
{
    const QJsonObject conf = readJsonFromFile(path).object();
    for (auto member = conf.constBegin(); member != conf.constEnd(); ++member) {
        if (store->contains(member.key())) {
            store->loadValueFromJson(member.key(), member.value());
        }
    }
}

// Once, when the program runs: the settings the user had are in the kept file, which only they
// can bring back.
void tellSettingsWereReset(const QString& keptAs)
{
    QTimer::singleShot(0, [keptAs] {
        AppNotice notice;
        // Long enough to read a path, once.
        notice.displayMs = 20000;
        notice.title = QCoreApplication::translate("InitConfManage", "Settings reset");
        if (keptAs.isEmpty()) {
            notice.text = QCoreApplication::translate(
                "InitConfManage",
                "The settings file could not be read, so Velmo started with its default settings.");
        } else {
            notice.text =
                QCoreApplication::translate("InitConfManage",
                                            "The settings file could not be read, so Velmo started with its "
                                            "default settings. The unreadable file was kept as:\n%1")
                    .arg(QDir::toNativeSeparators(keptAs));
            notice.actionText = QCoreApplication::translate("InitConfManage", "Locating file");
            notice.action = [keptAs] { RevealInExplorerView(keptAs); };
        }
        NotificationSeam::current().showNotification(notice);
    });
}

} // namespace

void registerAllSettings()
{
    GlobalSettings& gs = GlobalSettings::instance();
    decideDefaultFonts(gs);
    scalePencilWidth(gs);
    if (!gConfigurationIO) {
        gConfigurationIO = new ConfigurationIO();
    }

    InitPinSystemConf();
    InitAccoutConf();
    InitAppearanceConf();
    InitScreenshotConf();
    InitPinConf();
    InitSaveConf();
    InitMarkConf();
    InitShortcutsConf();
    InitPinMouseConf();
    InitGlobalMouseConf();
    InitExportImportConf();
    ZuvConf::ConfigItemWidget::isChangedLabelBoldEnabled = [] {
        return !GlobalSettings::instance().nonDefaultConfigItemsFontNotBold;
    };
    ZuvConf::ZuvConfManage::instance()->addMajorConfItemIfNotExist(QStringLiteral("About"))->majorWidget =
        [](QWidget* parent) { return new ZuvConf::ConfWidgetAbout(parent); };
    ZuvConf::ZuvConfManage::instance()->setConfigClassFlag(QStringLiteral("About"), 4);
    setIconMap();

    InitPostProcessConf();
    BuiltInShortcutManage::instance();
    VelmoActionManage::instance();
    PresetShotRects::ensureRegistered();
    InitScreenShotActBarConf();
    InitDesktopToolBallConf();
    initDesktopBarResources();
}

void loadConfiguration()
{
    ConfStorage* store = ConfStorage::instance();
    const QString file = getConfigFilePath();
    store->setLocalSaveFile(file);
    QObject::connect(store, &ConfStorage::sigLocalFileUnusable, store, &tellSettingsWereReset);
    QObject::connect(store, &ConfStorage::sigLocalFileWriteFailed, store, [](const QString& failure) {
        NotificationSeam::current().showToast(
            2,
            QCoreApplication::translate("InitConfManage", "The settings could not be saved.") +
                QLatin1Char('\n') + failure,
            8000);
    });
    if (QFile::exists(file)) {
        store->setConfigPreprocessingFunc(preprocessConfigFile);
        store->loadLocalConfFile();
        ZuvConf::ZuvConfManage::instance()->runAfterLoadFromFile();
    } else {
        BuiltInShortcutManage::instance()->loadConfig();
        importOldConfigFile(store, getOldConfigFilePath());
        ZuvConf::ZuvConfManage::instance()->runAfterLoadFromFile();
        store->loadPresetDynamicConf();
        VelmoActionManage::instance()->loadConf();
    }
    PresetShotRects::migrateLegacyConfig();
    // Stored values of older versions reach the recorder's record only now.
    JuxMovieConfigRepair();
    ZuvConf::ZuvConfManage::instance()->restoreAllDefaultHook = [] {
        BuiltInShortcutManage::instance()->restoreAllDefault();
        VelmoActionManage::instance()->restoreDefaultConf();
    };
    applyToolBarIconSize(GlobalSettings::instance().appearance.toolBarIconSize);
}

void InitConfManage()
{
    registerAllSettings();
    loadConfiguration();
}
