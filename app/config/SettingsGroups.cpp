#include "config/SettingsGroups.h"
#include "auth/pages/JuxAuthWidget.h"

#include "config/ConfWidgetActions.h"
#include "config/ConfWidgetBuiltInShortcut.h"
#include "config/ConfWidgetClearGlobalMouse.h"
#include "config/ConfWidgetGlobalMouseIgnoreProcessList.h"
#include "config/ConfWidgetConfigManage.h"
#include "base/GlobalSettings.h"
#include "config/NetworkProxyUtils.h"
#include "config/SealedSettingText.h"
#include "config/SettingsGroupRows.h"
#include "config/pages/ConfDefWidgetRunAsAdmin.h"
#include "desktopbar/DesktopBarHandle.h"
#include "config/pages/ConfLanguage.h"
#include "config/pages/ConfWidgetFallbackLanguage.h"
#include "config/pages/ConfWidgetNetworkProxy.h"
#include "config/pages/ConfWidgetSerialOutlineColor.h"
#include "config/pages/ConfWidgetTrayConfig.h"
#include "config/pages/ConfWidgetTranslateKey.h"
#include "config/pages/ConfWidgetUpdate.h"
#include "configuration/ConfParams.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfWidgetCombobox.h"
#include "configuration/ZuvConfManage.h"
#include "style/FontUtils.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/ShellIntegration.h"
#include "translation/TranslateKeyData.h"
#include "translation/TranslateLanguages.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DialogUtils.h"

#include <QDebug>

using namespace SettingsGroupRows;

namespace {

// Who re-applies the global mouse gestures; installed by the owner of the gesture hook.
std::function<void()>& globalMouseApplier()
{
    static std::function<void()> applier;
    return applier;
}

} // namespace

void InitPinSystemConf()
{
    GlobalSettings::System& s = GlobalSettings::instance().system;
    const QString major = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "System"));
    const QString g = major + QLatin1Char('.');
    manage()->addConfLanguage(QT_TRANSLATE_NOOP("QObject", "Language"), &s.language, major,
                              QStringLiteral("Language"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Ignore copy keystroke macros"), &s.ignoreCopyMacros, major,
            QStringLiteral("IgnoreCopyMacros"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Copy image as file"),
              {QT_TRANSLATE_NOOP("QObject", "Disable"), QT_TRANSLATE_NOOP("QObject", "Copy as PNG"),
               QT_TRANSLATE_NOOP("QObject", "Copy as JPG"), QT_TRANSLATE_NOOP("QObject", "Copy as WEBP"),
               QT_TRANSLATE_NOOP("QObject", "Copy as BMP"), QT_TRANSLATE_NOOP("QObject", "Copy as AVIF"),
               QT_TRANSLATE_NOOP("QObject", "Auto")},
              {-1, 0, 1, 2, 3, 7, 4}, &s.copyImageFileFormat, major,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Clipboard")),
              QStringLiteral("CopyImageFileFormat"));
    const QString ocr = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Text Recognition"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Text layout"),
              {QT_TRANSLATE_NOOP("QObject", "Auto"), QT_TRANSLATE_NOOP("QObject", "Remove Line Breaks"),
               QT_TRANSLATE_NOOP("QObject", "Multi Line")},
              {0, 1, 2}, &s.ocrLayout, major, ocr, QStringLiteral("OcrLayout"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Show dialog when"),
             {QT_TRANSLATE_NOOP("QObject", "Screenshot"),
              QT_TRANSLATE_NOOP("QObject", "Copy Pin selected text"),
              QT_TRANSLATE_NOOP("QObject", "Copy Pin all text")},
             {1, 2, 4}, &s.copyTextConfirmation, major, ocr, QStringLiteral("CopyTextConfirmation"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Punctuation processing"),
              {QT_TRANSLATE_NOOP("QObject", "No action"),
               QT_TRANSLATE_NOOP("QObject", "Convert to half-width"),
               QT_TRANSLATE_NOOP("QObject", "Convert to full-width")},
              {0, 1, 2}, &s.punctuationProcessing, major, ocr, QStringLiteral("PunctuationProcessing"));
    if (translateLanguageCodes().isEmpty()) {
        setTranslateLanguageCodes(defaultTranslateLanguageCodes());
    }
    manage()->addConfQString(QT_TRANSLATE_NOOP("QObject", "language"), &s.ocrLanguage, major, ocr,
                             QStringLiteral("Language"), ConfLanguage::createOcr);
    manage()->addConfQString(QT_TRANSLATE_NOOP("QObject", "language"), &s.translateLanguage, major,
                             QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Translate")),
                             QStringLiteral("Language"), ConfLanguage::createTranslate);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Remove Spaces"), &s.ocrRemoveSpaces, major, ocr,
            QStringLiteral("RemoveSpaces"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Translation mode"),
              {QT_TRANSLATE_NOOP("QObject", "Image to Text"), QT_TRANSLATE_NOOP("QObject", "Image to Image")},
              {1, 2}, &s.translationMode, major, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Translate")),
              QStringLiteral("TranslationMode"))
        ->setConfChangedCallback([](const QString&, const ConfValue*) {
            // The fallback language serves "Image to Text" only.
            for (ZuvConf::ConfItem* item :
                 manage()->getConfItemList(QStringLiteral(QT_TRANSLATE_NOOP("QObject", "System")))) {
                if (item->getFullName() == QLatin1String("System.Translate.FallbackLanguage")) {
                    if (auto* row = qobject_cast<ZuvConf::ConfWidgetFallbackLanguage*>(item->widget)) {
                        row->refreshFallbackLanguageVisibility();
                    }
                }
            }
        });
    ZuvConf::ConfItem* fallback = manage()->addConfBool(
        QT_TRANSLATE_NOOP("QObject", "Enable fallback language"), &GlobalSettings::instance().placeholder,
        major, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Translate")), QStringLiteral("FallbackLanguage"),
        ZuvConf::ConfWidgetFallbackLanguage::create);
    fallback->properties.insert(QStringLiteral("HintText"),
                                QStringLiteral("When source and target languages are the same, translate to "
                                               "fallback language. Effective in Image to Text mode"));
    subSetting(fallback, "enableFallbackLanguage", &s.enableFallbackLanguage);
    subSetting(fallback, "fallbackLanguage", &s.fallbackLanguage);
    // The key is a secret kept on this machine: its texts are stored sealed, and a value of any
    // other form (a clear key of an older file) is sealed whole.
    manage()
        ->addConfQString(QT_TRANSLATE_NOOP("QObject", "Translate service"), &s.translateKey, major,
                         QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Translate")),
                         QStringLiteral("TranslateKey"), ZuvConf::ConfWidgetTranslateKey::create)
        ->setFlagSystemLocal();
    ConfStorage::instance()->setConfChangedCallback(
        g + "Translate.TranslateKey", [](const QString& key, const ConfValue* value) {
            const QString text = value ? value->get<QString>() : QString();
            if (!text.isEmpty() && !SealedSettingText::isSealed(text) && !isStoredTranslateKeyForm(text)) {
                ConfStorage::instance()->set(key, SealedSettingText::seal(text));
            }
        });
    const QList<const char*> trayTexts = {QT_TRANSLATE_NOOP("QObject", "No action"),
                                          QT_TRANSLATE_NOOP("QObject", "Screenshot"),
                                          QT_TRANSLATE_NOOP("QObject", "Pin To Screen"),
                                          QT_TRANSLATE_NOOP("QObject", "Open Configuration"),
                                          QT_TRANSLATE_NOOP("QObject", "Disable shortcuts"),
                                          QT_TRANSLATE_NOOP("QObject", "Hide/Show all pin windows")};
    const QList<int> trayValues = {0, 1, 2, 4, 8, 16};
    const QString tray = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Taskbar Tray"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Action On Single Click"), trayTexts, trayValues,
              &s.traySingleClickAction, major, tray, QStringLiteral("SingleClickAction"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Action On Double Click"), trayTexts, trayValues,
              &s.trayDoubleClickAction, major, tray, QStringLiteral("DoubleClickAction"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Action On Middle Click"), trayTexts, trayValues,
              &s.trayMidClickAction, major, tray, QStringLiteral("MidClickAction"));
    manage()->addConfAutoRun(QT_TRANSLATE_NOOP("QObject", "Start automatically after boot"), &s.runAfterBoot,
                             major, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Run After Boot")));
    ConfStorage::instance()->setFlag(g + "Run After Boot", kLocal, true);
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Context menu mode"),
              {QT_TRANSLATE_NOOP("QObject", "Image files only"), QT_TRANSLATE_NOOP("QObject", "All files"),
               QT_TRANSLATE_NOOP("QObject", "Disabled")},
              {1, 2, 0}, &s.explorerContextMenu, major,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Explorer Context Menu")))
        ->setFlagSystemLocal();
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Desktop tool Bar display"),
              {QT_TRANSLATE_NOOP("QObject", "Floating ball mode"),
               QT_TRANSLATE_NOOP("QObject", "Toolbar mode"), QT_TRANSLATE_NOOP("QObject", "Disabled")},
              {0, 1, 2}, &s.desktopToolBar, major, QStringLiteral("DesktopToolBar"));
    ConfStorage::instance()->setConfChangedCallback(
        g + "DesktopToolBar", [](const QString&, const ConfValue*) { DesktopBarHandle::onDisplayModeChanged(); });
    if (IsCurrentAdminUser()) {
        manage()
            ->addConfBool(QT_TRANSLATE_NOOP("QObject", "Run as administrator"), &s.runAsAdmin, major,
                          QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Run After Boot")),
                          QStringLiteral("RunAsAdmin"), ZuvConf::ConfDefWidgetRunAsAdmin::create)
            ->setFlagSystemLocal();
        // Read by the start-up before the configuration exists.
        ConfStorage::instance()->setConfChangedCallback(
            g + "Run After Boot.RunAsAdmin", [](const QString&, const ConfValue* value) {
                LocalStorage.set(QStringLiteral("RunAsAdmin"), value->get<bool>());
                DesktopBarHandle::warnDragDropUnavailableAsAdmin();
            });
    } else {
        s.runAsAdmin = false;
        LocalStorage.remove(QStringLiteral("RunAsAdmin"));
    }
    ZuvConf::ConfItem* upgrade =
        manage()->addConfInt32(QT_TRANSLATE_NOOP("QObject", "Update Settings"), &s.upgradeMode, major,
                               QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Update")),
                               QStringLiteral("UpgradeMode"), ZuvConf::ConfWidgetUpdate::create);
    subSetting(upgrade, "UpgradeType", &s.upgradeType);
    upgrade->setFlagSystemIndependent();
    manage()
        ->addConfQString(QT_TRANSLATE_NOOP("QObject", "Network Proxy"), &s.networkProxy, major,
                         QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Network Proxy")),
                         QStringLiteral("NetworkProxy"), ZuvConf::ConfWidgetNetworkProxy::create)
        ->setFlagSystemLocal();
    ConfStorage::instance()->setConfChangedCallback(
        g + "Network Proxy.NetworkProxy",
        [](const QString&, const ConfValue*) { NetworkProxyUtils::ApplyConfigProxyToAppliction(); });
    boolRow(QT_TRANSLATE_NOOP("QObject", "Automatically send usage statistics (no private data)"),
            &s.uploadCrashInformation, major, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Share Analytics")),
            QStringLiteral("UploadCrashInformation"));
}

void setConfSystemRunAfterBoot(bool on)
{
    qInfo().noquote() << "[setConfSystemRunAfterBoot] Setting run after boot" << (on ? "true" : "false");
    ConfStorage::instance()->set(QStringLiteral("System.Run After Boot"), on);
}

void InitAccoutConf()
{
    // The account page stores nothing of its own: it is the account library's widget.
    const QString major = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Account/VIP"));
    ZuvConf::MajorConfItem* item = manage()->addMajorConfItemIfNotExist(major);
    item->flags = 4; // no restore-default button
    manage()->setMajorWidget(major, [](QWidget* parent) -> QWidget* {
        return new JuxAuth::JuxAuthWidget(JuxAuth::JuxAuthWidget::AccountPage, parent);
    });
}

void InitAppearanceConf()
{
    GlobalSettings::Appearance& s = GlobalSettings::instance().appearance;
    const QString a = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Appearance"));
    const QString g = a + QLatin1Char('.');
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Theme Mode"),
              {QT_TRANSLATE_NOOP("QObject", "Light mode"), QT_TRANSLATE_NOOP("QObject", "Dark mode"),
               QT_TRANSLATE_NOOP("QObject", "Follow the system")},
              {}, &s.themeMode, a, QStringLiteral("ThemeMode"));
    manage()->addConfStrWithCombobox(QT_TRANSLATE_NOOP("QObject", "Theme Font"), GetAvailableFontFamilies(),
                                     &s.themeFont, a, QStringLiteral("ThemeFont"));
    ConfStorage::instance()->setFlag(g + "ThemeFont", kIndependent, true);
    manage()->addConfQColor(QT_TRANSLATE_NOOP("QObject", "Theme Color"), &s.themeColor, a,
                            QStringLiteral("Theme Color"));
    manage()->addConfQColor(QT_TRANSLATE_NOOP("QObject", "Lock Pin Color"), &s.lockColor, a,
                            QStringLiteral("Lock Color"));
    manage()->addConfQColor(QT_TRANSLATE_NOOP("QObject", "Unselected Area Color When Screenshot"),
                            &s.maskColor, a, QStringLiteral("Mask Color"));
    manage()->addConfQColor(QT_TRANSLATE_NOOP("QObject", "Shadow On Mouse Penetration"),
                            &s.mousePenetrationColor, a, QStringLiteral("Mouse Penetration Color"));
    ZuvConf::ConfItem* tray = manage()->addConfQString(QT_TRANSLATE_NOOP("QObject", "Tray Icon"), &s.trayIcon,
                                                       a, QStringLiteral("TrayIcon"), QString(),
                                                       ZuvConf::ConfWidgetTrayConfig::create);
    subSetting(tray, "color", &s.trayIconColor);
    tray->setFlagSystemLocal();
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Toolbar Icon Size"),
              {QT_TRANSLATE_NOOP("QObject", "Small"), QT_TRANSLATE_NOOP("QObject", "Medium"),
               QT_TRANSLATE_NOOP("QObject", "Large")},
              {}, &s.toolBarIconSize, a, QStringLiteral("ToolBarIconSize"));
    ConfStorage::instance()->setConfChangedCallback(
        g + "ToolBarIconSize",
        [](const QString&, const ConfValue* value) { applyToolBarIconSize(value->get<int>()); });
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Color selection box style"),
              {QT_TRANSLATE_NOOP("QObject", "Classic"), QT_TRANSLATE_NOOP("QObject", "Modern")}, {},
              &colorDialogConfigStyle, a, QStringLiteral("ColorDialogStyle"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Save dialog style"),
              {QT_TRANSLATE_NOOP("QObject", "Classic"), QT_TRANSLATE_NOOP("QObject", "Modern")}, {},
              &s.saveDialogStyle, a, QStringLiteral("SaveDialogStyle"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Selection border width"), &s.selectionBorderWidth, 0, 20, a,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot")),
              QStringLiteral("SelectionBorderWidth"));
    ZuvConf::ConfItem* border = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Selection border color"), &s.selectionBorderColorMode, a,
        QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot")),
        QStringLiteral("SelectionBorderColorMode"), ZuvConf::ConfWidgetSerialOutlineColor::create);
    border->properties.insert(QStringLiteral("FollowTheme"), true);
    subSetting(border, "color", &s.selectionBorderColor);
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Anchor point display"),
              {QT_TRANSLATE_NOOP("QObject", "Disable"), QT_TRANSLATE_NOOP("QObject", "Show four directions"),
               QT_TRANSLATE_NOOP("QObject", "Show eight directions")},
              {}, &s.anchorDisplayMode, a, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot")),
              QStringLiteral("AnchorDisplayMode"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show selection box switching animation"),
            &s.showPresetSwitchAnimation, a, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot")),
            QStringLiteral("ShowPresetSwitchAnimation"));
}

void applyToolBarIconSize(int size)
{
    const double scale = size == 0 ? 0.8 : size == 2 ? 1.2 : 1.0;
    JuxStyleTheme::instance()->setIconSizeScale(scale);
}

void InitPostProcessConf()
{
    GlobalSettings::Pin& s = GlobalSettings::instance().pin;
    reg(QStringLiteral("PostProcess.Shot.Modules"), &s.postProcessShotModules);
    reg(QStringLiteral("PostProcess.Shot.Enable"), &s.postProcessShotEnable);
    reg(QStringLiteral("PostProcess.Shot.EnableForEveryShot"), &s.postProcessShotEnableForEveryShot);
    reg(QStringLiteral("PostProcess.blur.strength"), &s.postProcessBlurStrength);
    reg(QStringLiteral("PostProcess.blur.color"), &s.postProcessBlurColor);
    reg(QStringLiteral("PostProcess.border.strength"), &s.postProcessBorderStrength);
    reg(QStringLiteral("PostProcess.border.color"), &s.postProcessBorderColor);
}

void InitShortcutsConf()
{
    GlobalSettings& gs = GlobalSettings::instance();
    // The pages of user actions and built-in shortcuts are widgets of their own over placeholder
    // keys.
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Shortcuts/Actions"), &gs.placeholder,
                          QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Shortcuts/Actions")),
                          QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Global Shortcuts")), QString(),
                          ZuvConf::ConfWidgetActions::CreatConfWidget);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Disable shortcuts when in full-screen games"),
            &gs.shortcuts.disableOnGameFullScreen,
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Shortcuts/Actions")),
            QStringLiteral("disableOnGameFullScreen"));
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Built-in Shortcut"), &gs.placeholder,
                          QStringLiteral("Built-in Shortcut"), QStringLiteral("Built-in Shortcut"), QString(),
                          ZuvConf::ConfWidgetBuiltInShortcut::CreatConfWidget);
    manage()->setConfigClassFlag(QStringLiteral("Built-in Shortcut"), 1);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Mixing keypad and main keyboard"),
            &gs.shortcuts.mixingKeypadMainKeyboard, QStringLiteral("Built-in Shortcut"),
            QStringLiteral("MixingKeypadMainKeyboard"));
}

void InitGlobalMouseConf()
{
    GlobalSettings::GlobalMouse& s = GlobalSettings::instance().globalMouse;
    const QString major = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Global Mouse"));
    manage()->addMajorConfItemIfNotExist(major);
    // Registered in the page's order, which is not the order of the array.
    static const struct
    {
        const char* name;
        const char* label;
        int index;
    } rows[] = {{"shotAndPin", QT_TRANSLATE_NOOP("QObject", "Screenshot and pin"), 0},
                {"shotAndCopy", QT_TRANSLATE_NOOP("QObject", "Screenshot and copy"), 1},
                {"shotAndCopyOcr", QT_TRANSLATE_NOOP("QObject", "Screenshot and copy text"), 2},
                {"shotAndQuickSave", QT_TRANSLATE_NOOP("QObject", "Screenshot and quick save"), 5},
                {"shotAndTranslate", QT_TRANSLATE_NOOP("QObject", "Screenshot and translate"), 6},
                {"shotAndEdit", QT_TRANSLATE_NOOP("QObject", "Screenshot and edit"), 3},
                {"shotAndSave", QT_TRANSLATE_NOOP("QObject", "Screenshot and save"), 4},
                {"shotAndLongShot", QT_TRANSLATE_NOOP("QObject", "Long shot"), 7},
                {"shotAndGifShot", QT_TRANSLATE_NOOP("QObject", "GIF shot"), 8}};
    const auto reapply = [](const QString&, const ConfValue*) { applyGlobalMouseConf(); };
    for (const auto& row : rows) {
        // Drag gestures only, always with a modifier key.
        ZuvConf::ConfItem* item =
            manage()->addConfMouseAction(row.label, &s.actions[row.index], 2, major, QLatin1String(row.name));
        item->properties.insert(QStringLiteral("ModifierRequired"), true);
        item->setConfChangedCallback(reapply);
    }
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Show Mask when using Global Mouse Screenshot"),
                          &s.displayMaskOnShot, major, QStringLiteral("displayMaskOnShot"), QString(),
                          ZuvConf::ConfWidgetClearGlobalMouse::CreatConfWidget);
    manage()
        ->addConfQString(QT_TRANSLATE_NOOP("QObject", "Ignore Process List"), &s.ignoreProcessList, major,
                         QStringLiteral("ignoreProcessList"), QString(),
                         ZuvConf::ConfWidgetGlobalMouseIgnoreProcessList::CreatConfWidget)
        ->setConfChangedCallback(reapply);
}

void setGlobalMouseConfApplier(std::function<void()> applier)
{
    globalMouseApplier() = std::move(applier);
}

void applyGlobalMouseConf()
{
    // Before the gesture hook exists there is nothing to apply: it reads the settings as it starts.
    if (globalMouseApplier()) {
        globalMouseApplier()();
    }
}


void InitExportImportConf()
{
    GlobalSettings& gs = GlobalSettings::instance();
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Export/Import"), &gs.placeholder,
                          QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Export/Import")),
                          QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Export/Import")), QString(),
                          ZuvConf::ConfWidgetConfigManage::CreatConfWidget);
    reg(QStringLiteral("Export/Import.Export/Import.NonDefaultConfigItemsFontNotBold"),
        &gs.nonDefaultConfigItemsFontNotBold);
}
