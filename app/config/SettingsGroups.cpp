#include "config/SettingsGroups.h"
#include "auth/pages/JuxAuthWidget.h"

#include "actions/BuiltInShortcutManage.h"
#include "config/ConfWidgetActions.h"
#include "config/ConfWidgetAutoSave.h"
#include "config/ConfWidgetBuiltInShortcut.h"
#include "config/ConfWidgetClearGlobalMouse.h"
#include "config/ConfWidgetGlobalMouseIgnoreProcessList.h"
#include "config/ConfWidgetManualSave.h"
#include "config/ConfWidgetQuickRecording.h"
#include "config/ConfWidgetQuickSave.h"
#include "config/ConfWidgetConfigManage.h"
#include "config/ConfigurationIO.h"
#include "base/GlobalSettings.h"
#include "config/NetworkProxyUtils.h"
#include "config/SealedSettingText.h"
#include "config/pages/ColorFormatListWidget.h"
#include "config/pages/ConfActionGroupEdit.h"
#include "config/pages/ConfDefWidgetMousePenetrationToolBar.h"
#include "config/pages/ConfDefWidgetRunAsAdmin.h"
#include "desktopbar/DesktopBarHandle.h"
#include "config/pages/ConfLanguage.h"
#include "config/pages/ConfWidgetColorPalette.h"
#include "config/pages/ConfDefWidgetTextHighlightColors.h"
#include "config/pages/ConfWidgetFallbackLanguage.h"
#include "config/pages/ConfWidgetHardwareAcceleration.h"
#include "config/pages/ConfWidgetIntSlider.h"
#include "config/pages/ConfWidgetNetworkProxy.h"
#include "config/pages/ConfWidgetSerialOutlineColor.h"
#include "config/pages/ConfWidgetTrayConfig.h"
#include "config/pages/ConfWidgetTranslateKey.h"
#include "config/pages/ConfWidgetUpdate.h"
#include "configuration/ConfParams.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfWidgetCombobox.h"
#include "configuration/ZuvConfManage.h"
#include "editor/InitMarkEdit.h"
#include "movie/config/JuxMovieConfig.h"
#include "style/FontUtils.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/ShellIntegration.h"
#include "translation/TranslateKeyData.h"
#include "translation/TranslateLanguages.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DialogUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QStandardPaths>

namespace {

template <class T> void reg(const QString& key, T* variable, int flags = 0)
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key, variable);
    if (flags) {
        store->setFlag(key, flags, true);
    }
}

constexpr int kLocal = ConfStorage::FlagSystemLocal;
constexpr int kIndependent = ConfStorage::FlagSystemIndependent;

ZuvConf::ZuvConfManage* manage()
{
    return ZuvConf::ZuvConfManage::instance();
}

ZuvConf::ConfItem* boolRow(const char* label, bool* variable, const QString& major, const QString& second,
                           const QString& third = QString())
{
    return manage()->addConfBool(label, variable, major, second, third);
}

ZuvConf::ConfItem* choiceRow(const char* label, const QList<const char*>& texts, const QList<int>& values,
                             int* variable, const QString& major, const QString& second,
                             const QString& third = QString())
{
    return manage()->addConfInt32WithCombobox(label, texts, values, variable, major, second, third);
}

ZuvConf::ConfItem* numberRow(const char* label, int* variable, int minValue, int maxValue,
                             const QString& major, const QString& second, const QString& third = QString())
{
    ZuvConf::ConfItem* item = manage()->addConfInt32(label, variable, major, second, third);
    item->properties.insert(QStringLiteral("MinValue"), minValue);
    item->properties.insert(QStringLiteral("MaxValue"), maxValue);
    return item;
}

// A choice of bits whose ticked values are or-ed.
ZuvConf::ConfItem* flagsRow(const char* label, const QList<const char*>& texts, const QList<int>& values,
                            int* variable, const QString& major, const QString& second,
                            const QString& third = QString())
{
    ZuvConf::ConfParams params;
    params.majorName = major;
    params.secondName = second;
    params.thirdName = third;
    params.bindToStorage = true;
    params.desc = label;
    params.properties.insert(QStringLiteral("MultiSelect"), QStringLiteral("Flags"));
    params.properties.insert(QStringLiteral("ItemTextList"), QVariant::fromValue(texts));
    params.properties.insert(QStringLiteral("ItemValueList"), QVariant::fromValue(values));
    return manage()->addConfInt32WithCombobox(variable, params);
}

// A setting below a row's item ("<item key>.<name>"), reset and compared with the item.
template <class T> void subSetting(ZuvConf::ConfItem* item, const char* name, T* variable, int flags = 0)
{
    const QString key = item->getFullName() + QLatin1Char('.') + QLatin1String(name);
    reg(key, variable, flags);
    *item->getSubConfItem(QLatin1String(name)) =
        ZuvConf::ConfItem(ConfTypeTraits<T>::tag, item->majorName(), item->secondName(), QLatin1String(name), key,
                          nullptr, {}, {});
}

// Who re-applies the global mouse gestures; installed by the owner of the gesture hook.
std::function<void()>& globalMouseApplier()
{
    static std::function<void()> applier;
    return applier;
}

QString desktopFolder()
{
    return QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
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
        manage()->addConfInt32(QT_TRANSLATE_NOOP("QObject", "Upgrade Config"), &s.upgradeMode, major,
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
    boolRow(QT_TRANSLATE_NOOP("QObject", "Automatically send usage statistics (NO PRIVATEDATA)"),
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

void InitScreenshotConf()
{
    GlobalSettings::Screenshot& s = GlobalSettings::instance().screenshot;
    const QString major = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot"));
    const QString g = major + QLatin1Char('.');
    // Changed through the selection info bar's setters; no row.
    reg(g + "enableRoundRect", &s.enableRoundRect);
    reg(g + "roundRectRatio", &s.roundRectRatio);
    reg(g + "SizeUnit", &s.sizeUnit);
    reg(g + "SizeDisplayItems", &s.sizeDisplayItems);
    choiceRow(QT_TRANSLATE_NOOP("QObject", "UI Detection"),
              {QT_TRANSLATE_NOOP("QObject", "No Detection"), QT_TRANSLATE_NOOP("QObject", "Only Window"),
               QT_TRANSLATE_NOOP("QObject", "Detection Elements")},
              {0, 1, 2}, &s.uiDetection, major, QStringLiteral("UIDetection"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Element detection padding"), &s.elementDetectionPadding, 0, 999,
              major, QStringLiteral("ElementDetectionPadding"));
    {
        ZuvConf::ConfItem* item = manage()->addConfInt32(
            QT_TRANSLATE_NOOP("QObject", "Polygon corner radius"), &s.polygonCornerRadius, major,
            QStringLiteral("PolygonCornerRadius"), QString(), ConfWidgetIntSlider::create);
        item->properties.insert(QStringLiteral("MinValue"), 0);
        item->properties.insert(QStringLiteral("MaxValue"), 10);
    }
    boolRow(QT_TRANSLATE_NOOP("QObject", "Auto expand selection when clicking outside the selected area"),
            &s.autoDetectBoundaries, major, QStringLiteral("AutoDetectBoundaries"));
    {
        ZuvConf::ConfParams params;
        params.majorName = major;
        params.secondName = QStringLiteral("CursorCaptureType");
        params.bindToStorage = true;
        params.desc = QT_TRANSLATE_NOOP("QObject", "Display cursor");
        // The label names the key that toggles the cursor, as it is when the label is shown.
        params.descTextFunc = [] {
            const QString keys = BuiltInShortcutManage::instance()->getShortcutText(19);
            return keys.isEmpty()
                       ? QCoreApplication::translate("QObject", "Display cursor")
                       : QCoreApplication::translate("QObject", "Display cursor (Press %1 to toggle)")
                             .arg(keys);
        };
        params.properties.insert(
            QStringLiteral("ItemTextList"),
            QVariant::fromValue(QList<const char*>{QT_TRANSLATE_NOOP("QObject", "Default Display"),
                                                   QT_TRANSLATE_NOOP("QObject", "Default Hidden")}));
        params.properties.insert(QStringLiteral("ItemValueList"), QVariant::fromValue(QList<int>{0, 1}));
        manage()->addConfInt32WithCombobox(&s.cursorCaptureType, params);
    }
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Show Auxiliary Lines"),
              {QT_TRANSLATE_NOOP("QObject", "Do not show"),
               QT_TRANSLATE_NOOP("QObject", "Press Alt to display"),
               QT_TRANSLATE_NOOP("QObject", "Always show")},
              {0, 1, 2}, &s.showAuxiliaryTiming, major, QStringLiteral("ShowAuxiliaryTiming"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Auxiliary lines"),
             {QT_TRANSLATE_NOOP("QObject", "Mouse indicator line"),
              QT_TRANSLATE_NOOP("QObject", "Selection center line"),
              QT_TRANSLATE_NOOP("QObject", "Selection border line"),
              QT_TRANSLATE_NOOP("QObject", "Magnifier"), QT_TRANSLATE_NOOP("QObject", "Rule of thirds grid")},
             {1, 2, 4, 8, 16}, &s.auxiliaryItem, major, QStringLiteral("AuxiliaryItem"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show Info Bar"), &s.showInfoBar, major,
            QStringLiteral("ShowInfoBar"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show Magnifying"), &s.showMagnifying, major,
            QStringLiteral("ShowMagnifying"));
    flagsRow(
        QT_TRANSLATE_NOOP("QObject", "Magnifying content"),
        {QT_TRANSLATE_NOOP("QObject", "Grid lines"), QT_TRANSLATE_NOOP("QObject", "Cross lines"),
         QT_TRANSLATE_NOOP("QObject", "Center point line"), QT_TRANSLATE_NOOP("QObject", "Screenshot Border"),
         QT_TRANSLATE_NOOP("QObject", "Screenshot control point"), QT_TRANSLATE_NOOP("QObject", "Mark"),
         QT_TRANSLATE_NOOP("QObject", "Mark control line"), QT_TRANSLATE_NOOP("QObject", "Mouse coordinate")},
        {1, 2, 4, 8, 16, 32, 64, 128}, &s.magnifierContent, major, QStringLiteral("MagnifierContent"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Magnifying power"), &s.magnifierPower, 1, 100, major,
              QStringLiteral("MagnifierPower"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Magnifying glass showing shortCut tips"), &s.magnifyingShortCutTips,
            major, QStringLiteral("MagnifyingShortCutTips"));
    manage()->addConfQColor(QT_TRANSLATE_NOOP("QObject", "Magnifying glass grid line color"),
                            &s.magnifyingGridLinesColor, major, QStringLiteral("MagnifyingGridLinesColor"));
    manage()->addConfQString(QT_TRANSLATE_NOOP("QObject", "Magnifying color format"), &s.magnifierColorFormat,
                             major, QStringLiteral("MagnifierColorFormat"), QString(),
                             ColorFormatListWidget::create);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Smooth zoom magnifier content"), &s.magnifierSmoothZoom, major,
            QStringLiteral("MagnifierSmoothZoom"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Confirmation required when closing via key"),
            &s.confirmOnCloseByKey, major, QStringLiteral("ConfirmOnCloseByKey"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show shortCut tips"), &s.showShortCutTips, major,
            QStringLiteral("showShortCutTips"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "QR code detection mode"),
              {QT_TRANSLATE_NOOP("QObject", "Completely Disable"),
               QT_TRANSLATE_NOOP("QObject", "Manually Enable"), QT_TRANSLATE_NOOP("QObject", "Auto Enable"),
               QT_TRANSLATE_NOOP("QObject", "Directly Show Content")},
              {0, 1, 2, 3}, &s.qrCodeDetect, major, QStringLiteral("qrCodeDetect"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Number of historical screenshot"), &s.maxHistoryScreenshotCount,
              0, 99999, major, QStringLiteral("MaxHistoryScreenshotCount"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Number of historical screenshot areas"),
              &s.maxHistoryScreenshotAreasCount, 0, 99999, major,
              QStringLiteral("MaxHistoryScreenshotAreasCount"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Pin and copy to clipboard"), &s.saveAndCopy, major,
            QStringLiteral("SaveAndCopy"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Paste screenshot to input focus after copying"), &s.pasteAfterCopy,
            major, QStringLiteral("PasteAfterCopy"));
    // Capture back ends of one system only; the keys keep their defaults here.
    reg(g + "Screenshot mode", &s.screenshotMode);
    reg(g + "HDRScreenshotFilter", &s.hdrScreenshotFilter);
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Sound effect playback timing"),
             {QT_TRANSLATE_NOOP("QObject", "Start screenshot time"),
              QT_TRANSLATE_NOOP("QObject", "Pin screenshot"), QT_TRANSLATE_NOOP("QObject", "Copy screenshot"),
              QT_TRANSLATE_NOOP("QObject", "Saved successfully"), QT_TRANSLATE_NOOP("QObject", "Quick save")},
             {1, 2, 16, 4, 8}, &s.screenShotSoundTiming, major, QStringLiteral("ScreenShotSoundTiming"));
    const QList<const char*> clickTexts = {QT_TRANSLATE_NOOP("QObject", "No Action"),
                                           QT_TRANSLATE_NOOP("QObject", "Copy"),
                                           QT_TRANSLATE_NOOP("QObject", "Detect text and copy"),
                                           QT_TRANSLATE_NOOP("QObject", "Quick Save"),
                                           QT_TRANSLATE_NOOP("QObject", "Save"),
                                           QT_TRANSLATE_NOOP("QObject", "Pin")};
    const QList<int> clickValues = {16, 1, 5, 7, 6, 2};
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Left double-click action"), clickTexts, clickValues,
              &s.leftDoubleClickAction, major, QStringLiteral("ScreenshotLeftDoubleClickAction"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Middle click action"), clickTexts, clickValues, &s.midClickAction,
              major, QStringLiteral("ScreenshotMidClickAction"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Wheel function"),
             {QT_TRANSLATE_NOOP("QObject", "Switching parent and child elements"),
              QT_TRANSLATE_NOOP("QObject", "Resize selection")},
             {1, 2}, &s.wheelFunction, major, QStringLiteral("ScreenshotWheelFunction"));
    const QString longShot = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Long Screenshot"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "After entering the long screenshot"),
              {QT_TRANSLATE_NOOP("QObject", "Do Not Start Screenshot Automatically"),
               QT_TRANSLATE_NOOP("QObject", "Show Start/Stop Button"),
               QT_TRANSLATE_NOOP("QObject", "Vertical Screenshot"),
               QT_TRANSLATE_NOOP("QObject", "Horizontal Screenshot")},
              {0, 3, 1, 2}, &s.afterLongShotInitAction, major, longShot,
              QStringLiteral("afterLongShotInitAction"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Auto crop when scrolling direction changes"), &s.longShotAutoCrop,
            major, longShot, QStringLiteral("AutoCrop"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Respond to shortcuts"), &s.longShotRespondToShortcuts, major,
            longShot, QStringLiteral("RespondToShortcuts"));
    choiceRow(
        QT_TRANSLATE_NOOP("QObject", "Copy image at HDPI reduced to"),
        {QT_TRANSLATE_NOOP("QObject", "No reduction"), QT_TRANSLATE_NOOP("QObject", "Reduced to 100%"),
         QT_TRANSLATE_NOOP("QObject", "Reduced to 150%"), QT_TRANSLATE_NOOP("QObject", "Reduced to 200%"),
         QT_TRANSLATE_NOOP("QObject", "Reduced to 250%"), QT_TRANSLATE_NOOP("QObject", "Reduced to 300%")},
        {0, 100, 150, 200, 250, 300}, &s.zoomOutOnCopy, major, QStringLiteral("ZoomOutOnCopy"));
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Adjustment of function buttons"),
                          &GlobalSettings::instance().placeholder, major,
                          QStringLiteral("AdjustmentFunctionButtons"), QString(),
                          ConfActionGroupEdit::createFunctionButtons);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Display secondary button area"), &s.displaySecondaryButton, major,
            QStringLiteral("DisplaySecondaryButton"));
    InitRecordConf();
}

namespace {

// A row of the recorder's record under its own key, in the screenshot page's recording section.
ZuvConf::ConfParams recordRowParams(const char* label, const char* key)
{
    ZuvConf::ConfParams params;
    params.fullName = QLatin1String(key);
    params.majorName = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot"));
    params.secondName = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Dynamic Screenshot"));
    params.thirdName = params.fullName;
    params.bindToStorage = true;
    params.desc = label;
    return params;
}

ZuvConf::ConfItem* recordNumberRow(const char* label, const char* key, int* variable, int minValue,
                                   int maxValue)
{
    ZuvConf::ConfItem* item = manage()->addConfInt32(variable, recordRowParams(label, key));
    item->properties.insert(QStringLiteral("MinValue"), minValue);
    item->properties.insert(QStringLiteral("MaxValue"), maxValue);
    return item;
}

} // namespace

void InitRecordConf()
{
    JuxMovieConfig& c = gJuxMovieConfig;
    QFont& keyFont = c.playback.keyboard.font;
    if (keyFont.family().isEmpty() || !GetAvailableFontFamilies().contains(keyFont.family())) {
        keyFont.setFamily(GetDefaultFontFamily());
    }
    // The recorder binds its own keys, before the file is loaded.
    JuxMovieConfigInit(gConfigurationIO);

    manage()->addConfBool(&c.encode.exitRecordAfterEncode,
                          recordRowParams(QT_TRANSLATE_NOOP("QObject", "Exit recording after encoding"),
                                          "JuxMovie.encode.exitRecordAfterEncode"));
    manage()->addConfBool(
        &c.record.dontShowRecordingWarning,
        recordRowParams(QT_TRANSLATE_NOOP("QObject", "Don't show audio recording warning again"),
                        "JuxMovie.record.dontShowRecordingWarning"));
    // A key of its own on the same member as the recorder's key: both read the live value.
    manage()->addConfBool(&c.record.enableHardwareAcceleration,
                          recordRowParams(QT_TRANSLATE_NOOP("QObject", "Enable hardware acceleration"),
                                          "EnableHardwareAcceleration"),
                          ConfWidgetHardwareAcceleration::create);
    manage()->addConfBool(&c.playback.mouse.smoothTrack,
                          recordRowParams(QT_TRANSLATE_NOOP("QObject", "Smooth mouse track"),
                                          "JuxMovie.playback.mouse.smoothTrack"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Toolbar display mode when recording"),
              {QT_TRANSLATE_NOOP("QObject", "Ask each time"), QT_TRANSLATE_NOOP("QObject", "Always show"),
               QT_TRANSLATE_NOOP("QObject", "Always hide in capture")},
              {0, 1, 2}, &c.record.recordToolbarDisplayType,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Screenshot")),
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Dynamic Screenshot")),
              QStringLiteral("JuxMovie.record.recordToolbarDisplayType"));
    recordNumberRow(QT_TRANSLATE_NOOP("QObject", "Number of key history records"),
                    "JuxMovie.playback.keyboard.maxHistoryCount", &c.playback.keyboard.maxHistoryCount, 1,
                    10);
    recordNumberRow(QT_TRANSLATE_NOOP("QObject", "Key display time in seconds"),
                    "JuxMovie.playback.keyboard.keepTime", &c.playback.keyboard.keepTime, 1, 10);
    recordNumberRow(QT_TRANSLATE_NOOP("QObject", "Maximum number of character keys to merge"),
                    "JuxMovie.playback.keyboard.maxContinueChar", &c.playback.keyboard.maxContinueChar, 1,
                    50);
    manage()->addConfBool(&c.playback.mouse.simplifyAnimation,
                          recordRowParams(QT_TRANSLATE_NOOP("QObject", "Simplify mouse animations"),
                                          "JuxMovie.playback.mouse.simplifyAnimation"));
}

void InitPinConf()
{
    GlobalSettings::Pin& s = GlobalSettings::instance().pin;
    const QString major = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Pin"));
    const QString g = major + QLatin1Char('.');
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Supported pin types"),
             {QT_TRANSLATE_NOOP("QObject", "Image"), QT_TRANSLATE_NOOP("QObject", "Text"),
              QT_TRANSLATE_NOOP("QObject", "File"), QT_TRANSLATE_NOOP("QObject", "Color"),
              QT_TRANSLATE_NOOP("QObject", "Latex Formula")},
             {1, 2, 4, 8, 16}, &s.pinSupportedType, major, QStringLiteral("PinSupportedType"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Restore unclosed pin on startup"), &s.restoreUnclosedOnStartup,
            major, QStringLiteral("restoreUnclosedOnStartup"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Text is selectable by default"), &s.defaultTextSelectable, major,
            QStringLiteral("defalutTextSelectable"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Prohibited operations when locked"),
             {QT_TRANSLATE_NOOP("QObject", "Disable move"),
              QT_TRANSLATE_NOOP("QObject", "Disable close by click"),
              QT_TRANSLATE_NOOP("QObject", "Disable close by key"),
              QT_TRANSLATE_NOOP("QObject", "Disable accept drag")},
             {1, 2, 4, 8}, &s.lockType, major, QStringLiteral("LockType"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show Locked Tips"), &s.showLockTips, major,
            QStringLiteral("showLockTips"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show Menu Shortcut"), &s.showMenuShortcut, major,
            QStringLiteral("showMenuShortcut"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Pin display position"),
              {QT_TRANSLATE_NOOP("QObject", "Screenshot location"),
               QT_TRANSLATE_NOOP("QObject", "Mouse location"),
               QT_TRANSLATE_NOOP("QObject", "Primary screen center"),
               QT_TRANSLATE_NOOP("QObject", "Mouse screen center")},
              {0, 1, 2, 3}, &s.pinPosition, major, QStringLiteral("PinPosition"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Order of Restore Pin"),
              {QT_TRANSLATE_NOOP("QObject", "Sort by closure time"),
               QT_TRANSLATE_NOOP("QObject", "Sort by creation time")},
              {0, 1}, &s.restorePinRange, major, QStringLiteral("restorePinRange"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "Secondary confirmation required"),
             {QT_TRANSLATE_NOOP("QObject", "Close pin via key"),
              QT_TRANSLATE_NOOP("QObject", "Destroy pin via key"),
              QT_TRANSLATE_NOOP("QObject", "Close pin via mouse"),
              QT_TRANSLATE_NOOP("QObject", "Destroy pin via mouse")},
             {1, 2, 4, 8}, &s.confirmationFlags, major, QStringLiteral("ConfirmationFlags"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show Window Shadow"), &s.showWindowShadow, major,
            QStringLiteral("ShowWindowShadow"));
    // Trimming the closed pins to the new limit waits for the pin manager.
    numberRow(QT_TRANSLATE_NOOP("QObject", "Number of historical pin retained"), &s.maxHistoryCount, 0, 99999,
              major, QStringLiteral("MaxHistoryCount"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Pin window default opacity"), &s.defaultTransparency, 10, 100,
              major, QStringLiteral("DefaultTransparency"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Zoom step size using scroll wheel (%)"), &s.wheelScaleStep, 1,
              100, major, QStringLiteral("WheelScaleStep"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Fine-tune zoom step size using scroll wheel (%)"),
              &s.wheelScaleStepFine, 1, 100, major, QStringLiteral("WheelScaleStepFine"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Step of wheel to adjust the opacity (%)"), &s.wheelOpacityStep, 1,
              100, major, QStringLiteral("WheelOpacityStep"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Opacity reduced with mouse penetration enabled"),
              &s.maxOpacityMousePenetration, 10, 100, major, QStringLiteral("maxOpacityMousePenetration"));
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Show toolbar when mouse penetration enabled"),
                          &s.showMouseThroughToolBar, major, QStringLiteral("showMouseThroughToolBar"),
                          QString(), ZuvConf::ConfDefWidgetMousePenetrationToolBar::create);
    const QList<const char*> scaleModes = {
        QT_TRANSLATE_NOOP("QObject", "Disable"),          QT_TRANSLATE_NOOP("QObject", "BaseOnMouse"),
        QT_TRANSLATE_NOOP("QObject", "BaseOnCenter"),     QT_TRANSLATE_NOOP("QObject", "BaseOnTopLeft"),
        QT_TRANSLATE_NOOP("QObject", "BaseOnTopRight"),   QT_TRANSLATE_NOOP("QObject", "BaseOnBottomLeft"),
        QT_TRANSLATE_NOOP("QObject", "BaseOnBottomRight")};
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Mouse wheel zoom mode"), scaleModes, {}, &s.mouseWheelScaleMode,
              major, QStringLiteral("MouseWheelScaleMode"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Middle button zoom mode"), scaleModes, {}, &s.midButtonScaleMode,
              major, QStringLiteral("MidButtonScaleMode"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Use borders to control window size"), &s.resizeByMouseOnBorder,
            major, QStringLiteral("resizeByMouseOnBorder"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "When repeating pin"),
              {QT_TRANSLATE_NOOP("QObject", "No Action"), QT_TRANSLATE_NOOP("QObject", "Shake pin window"),
               QT_TRANSLATE_NOOP("QObject", "Restore last close pin window"),
               QT_TRANSLATE_NOOP("QObject", "Repeat pin")},
              {0, 1, 2, 3}, &s.actionOnRepeatPin, major, QStringLiteral("ActionOnRepeatPin"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "When the pin is replaced"),
              {QT_TRANSLATE_NOOP("QObject", "No Action"), QT_TRANSLATE_NOOP("QObject", "Close source pin"),
               QT_TRANSLATE_NOOP("QObject", "Destory source pin")},
              {0, 1, 2}, &s.actionOnReplace, major, QStringLiteral("ActionOnReplace"));
    // Refreshing the open pins' titles waits for the pin manager.
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Title position"),
              {QT_TRANSLATE_NOOP("QObject", "Bottom center"), QT_TRANSLATE_NOOP("QObject", "Top center")},
              {0, 1}, &s.titlePosition, major, QStringLiteral("TitlePosition"));
    choiceRow(
        QT_TRANSLATE_NOOP("QObject", "Image type when saving or copying"),
        {QT_TRANSLATE_NOOP("QObject", "Displayed Image"), QT_TRANSLATE_NOOP("QObject", "Original image")},
        {0, 1}, &s.saveCopyImageType, major, QStringLiteral("SaveCopyImageType"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Pin window stays on top"), &s.staysOnTop, major,
            QStringLiteral("staysOnTop"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show taskbar icon when pin is unpinned from top"),
            &s.showTaskbarIconWhenUnpinned, major, QStringLiteral("showTaskbarIconWhenUnpinned"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Auto shrink when Pin is too large"), &s.fitToScreen, major,
            QStringLiteral("fitToScreen"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Hide other pins when shaking"), &s.hideOthersOnShake, major,
            QStringLiteral("hideOthersOnShake"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Keep other pins hidden when creating a new pin"),
            &s.keepOtherPinsHiddenOnNewPin, major, QStringLiteral("keepOtherPinsHiddenOnNewPin"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Enable wheel zoom in thumbnail mode"), &s.enableWheelZoomInRoiMode,
            major, QStringLiteral("enableWheelZoomInRoiMode"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Text selectable in thumbnail mode"), &s.textSelectableInRoiMode,
            major, QStringLiteral("textSelectableInRoiMode"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Thumbnail zoom mode"),
              {QT_TRANSLATE_NOOP("QObject", "Scale thumbnail and content"),
               QT_TRANSLATE_NOOP("QObject", "Scale content only")},
              {0, 1}, &s.thumbnailZoomMode, major, QStringLiteral("thumbnailZoomMode"));

    const QString image = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Image"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Transparent layer processing by default"),
              {QT_TRANSLATE_NOOP("QObject", "Ignore Mouse"), QT_TRANSLATE_NOOP("QObject", "Accepting Mouse"),
               QT_TRANSLATE_NOOP("QObject", "Checkerboard Image")},
              {0, 1, 2}, &s.imageTransparentLayer, major, image, QStringLiteral("transparentLayer"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Smooth zoom"), &s.imageSmoothZoom, major, image,
            QStringLiteral("smoothZoom"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Show text menu"), &s.imageShowTextPopupMenu, major, image,
            QStringLiteral("ShowTextPopupMenu"));
    manage()->addConfQString(QT_TRANSLATE_NOOP("QObject", "Text highlight colors"),
                             &s.imageTextHighlightColors, major, image, QStringLiteral("TextHighlightColors"),
                             ZuvConf::ConfDefWidgetTextHighlightColors::create);

    // The default text font is the default family at 16 pixels, whatever the system font is.
    s.textFont = QFont(GetDefaultFontFamily());
    s.textFont.setPixelSize(16);
    // Re-laying out the text pins after a change waits for the pin manager.
    const QString text = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Text"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Plain text max width"), &s.textMaxTextWidth, 32, 9999, major,
              text, QStringLiteral("pinTextMaxTextWidth"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Text padding"), &s.textMaxTextPadding, 0, 100, major, text,
              QStringLiteral("pinTextMaxTextPadding"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Double-click pin text selection"),
              {QT_TRANSLATE_NOOP("QObject", "Paragraph"), QT_TRANSLATE_NOOP("QObject", "Single line")},
              {0, 1}, &s.textDoubleClickSelection, major, text, QStringLiteral("DoubleClickSelection"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Display HTML style"), &s.textDisplayHtmlStyle, major, text,
            QStringLiteral("DisplayHtmlStyle"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "HTML max width"), &s.textHtmlMaxWidth, 32, 9999, major, text,
              QStringLiteral("pinHtmlMaxWidth"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Adaptive screen DPI"), &s.textAdaptiveDpi, major, text,
            QStringLiteral("AdptiveDPI"));
    manage()->addConfQFont(QT_TRANSLATE_NOOP("QObject", "Text font"), &s.textFont, major, text,
                           QStringLiteral("Font"));
    manage()->addConfQColor(QT_TRANSLATE_NOOP("QObject", "Text color"), &s.textColor, major, text,
                            QStringLiteral("Color"));
    manage()->addConfQColor(QT_TRANSLATE_NOOP("QObject", "Background color"), &s.textBackgroundColor, major,
                            text, QStringLiteral("BackgroudColor"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Confirmation is required when pin long text"),
            &s.textLongTextWarning, major, text, QStringLiteral("longTextWarning"));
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

void InitSaveConf()
{
    GlobalSettings::Save& s = GlobalSettings::instance().save;
    const QString name = QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png");
    if (s.quickSave.isEmpty()) {
        s.quickSave = desktopFolder() + name;
    }
    if (s.autoSave.isEmpty()) {
        s.autoSave = QDir::fromNativeSeparators(getAppDataPath(AppDirPictures)) + "/VelmoAutoSave" + name;
    }
    if (s.quickRecording.isEmpty()) {
        QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        movies = movies.isEmpty() ? desktopFolder() : QDir::fromNativeSeparators(movies);
        s.quickRecording = movies + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.mp4");
    }
    const QString major = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Save"));
    const QString g = major + QLatin1Char('.');
    numberRow(QT_TRANSLATE_NOOP("QObject", "Save image quality (0-100)"), &s.saveQuality, 0, 100, major,
              QStringLiteral("SaveQuality"));
    flagsRow(QT_TRANSLATE_NOOP("QObject", "After Manual/Quick Save"),
             {QT_TRANSLATE_NOOP("QObject", "Copy File"), QT_TRANSLATE_NOOP("QObject", "Copy Path")}, {1, 2},
             &s.afterSaveActions, major, QStringLiteral("AfterSaveActions"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Write EXIF information when copying/saving"), &s.writeExif, major,
            QStringLiteral("WriteExif"));
    // The four path rows, in the page's order, each with the settings below it.
    ZuvConf::ConfItem* manual = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Manual save"), &s.manualSave, major, QStringLiteral("ManualSave"),
        QString(), ZuvConf::ConfWidgetManualSave::CreatConfWidget);
    subSetting(manual, "rememberLastExt", &s.rememberLastExt);
    ZuvConf::ConfItem* quick = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Quick save"), &s.quickSave, major, QStringLiteral("QuickSave"),
        QString(), ZuvConf::ConfWidgetQuickSave::CreatConfWidget);
    ConfStorage::instance()->setFlag(g + "QuickSave", kLocal, true);
    subSetting(quick, "showNotification", &s.quickSaveShowNotification);
    subSetting(quick, "notifAction", &s.quickSaveNotifAction);
    subSetting(quick, "whenConflict", &s.quickSaveWhenConflict);
    ZuvConf::ConfItem* recording = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Quick Recording"), &s.quickRecording, major,
        QStringLiteral("QuickRecording"), QString(), ZuvConf::ConfWidgetQuickRecording::CreatConfWidget);
    ConfStorage::instance()->setFlag(g + "QuickRecording", kLocal, true);
    subSetting(recording, "enable", &s.quickRecordingEnable, kLocal);
    subSetting(recording, "whenConflict", &s.quickRecordingWhenConflict, kLocal);
    ZuvConf::ConfItem* autoSave = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Auto save"), &s.autoSave, major, QStringLiteral("AutoSave"), QString(),
        ZuvConf::ConfWidgetAutoSave::CreatConfWidget);
    ConfStorage::instance()->setFlag(g + "AutoSave", kLocal, true);
    subSetting(autoSave, "enable", &s.autoSaveEnable);
    subSetting(autoSave, "autoCleanupEnabled", &s.autoCleanupEnabled);
    subSetting(autoSave, "cleanupDays", &s.cleanupDays);
    subSetting(autoSave, "whenConflict", &s.autoSaveWhenConflict);
    subSetting(autoSave, "saveTypes", &s.autoSaveTypes);
}

void InitMarkConf()
{
    GlobalSettings::Mark& s = GlobalSettings::instance().mark;
    reg(QStringLiteral("Mark.Palette.Common"), &s.paletteCommon);
    reg(QStringLiteral("Mark.Palette.Mark"), &s.paletteMark);
    reg(QStringLiteral("Mark.PaletteLayout"), &s.paletteLayout);
    const QString m = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Mark"));
    const QString g = m + QLatin1Char('.');
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Use the same color for all tools"),
                          &s.useTheSameColorForAllTools, m, QStringLiteral("UseTheSameColorForAllTools"),
                          QString(), ZuvConf::ConfWidgetColorPalette::create);
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Mark secondary editing"),
              {QT_TRANSLATE_NOOP("QObject", "Disable"), QT_TRANSLATE_NOOP("QObject", "Enable"),
               QT_TRANSLATE_NOOP("QObject", "Completely Disable"),
               QT_TRANSLATE_NOOP("QObject", "Only Text Annotation Available")},
              {0, 1, 2, 4}, &s.markSecondaryEditing, m, QStringLiteral("MarkSecondaryEditing"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Quick setting mark"),
              {QT_TRANSLATE_NOOP("QObject", "Disable"), QT_TRANSLATE_NOOP("QObject", "Enable")}, {0, 1},
              &s.quicklySetMarkRect, m, QStringLiteral("QuicklySetMarkRect"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Pencil cursor type"),
              {QT_TRANSLATE_NOOP("QObject", "Cross and circle"), QT_TRANSLATE_NOOP("QObject", "Cross"),
               QT_TRANSLATE_NOOP("QObject", "Circle")},
              {3, 1, 2}, &s.pencilCursorType, m, QStringLiteral("PencilCursorType"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Pencil maximum width"), &s.maxPencilWidth, 0, 999, m,
              QStringLiteral("MaxPencilWidth"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Remember the last used annotation tool in pin"),
            &s.rememberLastToolInPin, m, QStringLiteral("rememberLastToolInPin"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Remember the last used annotation tool in screenshots"),
            &s.rememberLastToolInScreenShot, m, QStringLiteral("rememberLastToolInScreenShot"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Limit annotation content to the selection"),
            &s.limitContentToSelection, m, QStringLiteral("LimitContentToSelection"));
    manage()->addConfBool(QT_TRANSLATE_NOOP("QObject", "Adjustment of mark buttons"),
                          &GlobalSettings::instance().placeholder, m, QStringLiteral("AdjustmentMarkButtons"),
                          QString(), ConfActionGroupEdit::createMarkButtons);
    boolRow(QT_TRANSLATE_NOOP("QObject", "Disable mouse wheel to adjust annotation tools"),
            &s.disableMouseWheelAdjustTool, m, QStringLiteral("DisableMouseWheelAdjustTool"));
    numberRow(QT_TRANSLATE_NOOP("QObject", "Quick mark padding"), &s.quickMarkPadding, 0, 999, m,
              QStringLiteral("QuickMarkPadding"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Display of rounded corner control points"),
              {QT_TRANSLATE_NOOP("QObject", "not shown"), QT_TRANSLATE_NOOP("QObject", "Keeps showing"),
               QT_TRANSLATE_NOOP("QObject", "Displayed when mouse is hovered")},
              {0, 1, 2}, &s.geometryControlPointDisplay, m,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Geometry")),
              QStringLiteral("controlPointDisplay"));
    const QString serial = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Serial"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Modify other item when deleting serial item"), &s.serialAutoUpdate,
            m, serial, QStringLiteral("autoUpdateSerialItemWhenDelteSerialItem"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Serial number starts from 0 by default"), &s.serialStartFromZero, m,
            serial, QStringLiteral("startFromZero"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Global serial numbering"), &s.serialGlobalCounting, m, serial,
            QStringLiteral("globalCounting"))
        ->setConfChangedCallback([](const QString&, const ConfValue* value) {
            if (!value->get<bool>()) {
                // Numbering starts again the next time it is switched on.
                LocalStorage.remove(QStringLiteral("Mark.Serial.GlobalSerialIndex"));
                LocalStorage.save();
            }
        });
    ZuvConf::ConfItem* outline = manage()->addConfQString(
        QT_TRANSLATE_NOOP("QObject", "Serial foreground color"), &s.serialOutlineColorMode, m, serial,
        QStringLiteral("outlineColorMode"), ZuvConf::ConfWidgetSerialOutlineColor::create);
    subSetting(outline, "color", &s.serialOutlineColor);
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Serial text size"),
              {QT_TRANSLATE_NOOP("QObject", "Large"), QT_TRANSLATE_NOOP("QObject", "Medium"),
               QT_TRANSLATE_NOOP("QObject", "Small")},
              {0, 1, 2}, &s.serialTextSizeLevel, m, serial, QStringLiteral("textSizeLevel"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Serial arrow size"),
              {QT_TRANSLATE_NOOP("QObject", "Large"), QT_TRANSLATE_NOOP("QObject", "Medium"),
               QT_TRANSLATE_NOOP("QObject", "Small")},
              {0, 1, 2}, &s.serialArrowSizeLevel, m, serial, QStringLiteral("arrowSizeLevel"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Pencil drawing mode while holding down shift"),
              {QT_TRANSLATE_NOOP("QObject", "free angle straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 45 degree straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 30 degree straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 15 degree straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 10 degree straight line"),
               QT_TRANSLATE_NOOP("QObject", "Align to 5 degree straight line")},
              {0, 1, 2, 3, 4, 5}, &s.pencilShiftMode, m,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Pencil")), QStringLiteral("pencilShiftMode"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Smooth handwriting"), &s.pencilSmoothHandwriting, m,
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Pencil")), QStringLiteral("smoothHandwriting"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Broken line join style"),
              {QT_TRANSLATE_NOOP("QObject", "Rounded corner"),
               QT_TRANSLATE_NOOP("QObject", "Sharp corner (Miter)")},
              {1, 0}, &s.brokenLineJoinStyle, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Broken line")),
              QStringLiteral("brokenLineJoinStyle"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Broken line cap style"),
              {QT_TRANSLATE_NOOP("QObject", "Rounded cap"), QT_TRANSLATE_NOOP("QObject", "Square cap")},
              {1, 0}, &s.brokenLineCapStyle, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Broken line")),
              QStringLiteral("brokenLineCapStyle"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Double-click arrow to disable comment"),
            &s.arrowDisableDoubleClickComment, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Arrow")),
            QStringLiteral("disableArrowDoubleClickComment"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Hide curve control points"), &s.arrowDisableCurveControlPoint, m,
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Arrow")),
            QStringLiteral("disableArrowCurveControlPoint"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Default mode"),
              {QT_TRANSLATE_NOOP("QObject", "Any-angle mode"),
               QT_TRANSLATE_NOOP("QObject", "Eight-direction mode")},
              {0, 1}, &s.highlighterDefaultMode, m,
              QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Highlighter")), QStringLiteral("defaultMode"));
    // The values are Qt's text wrap modes.
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Automatic line wrap mode"),
              {QT_TRANSLATE_NOOP("QObject", "No Wrapping"), QT_TRANSLATE_NOOP("QObject", "Anywhere Wrapping"),
               QT_TRANSLATE_NOOP("QObject", "Word Boundary or Anywhere Wrapping")},
              {0, 3, 4}, &s.textAutoLineWrap, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Text")),
              QStringLiteral("textAutoLineWrap"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Eraser enables secondary editing"), &s.eraserReEditing, m,
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Eraser")), QStringLiteral("eraserReEditing"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Automatically process privacy mosaic"), &s.autoProcessPrivacyMosaic,
            m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Auto Mosaic")),
            QStringLiteral("autoProcessPrivacyMosaic"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Automatically add watermark when taking screenshot"),
            &s.autoAddWatermarkInScreenShot, m, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Watermark")),
            QStringLiteral("autoAddWatermarkInScreenShot"));
    initMarkEdit();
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

void InitPinMouseConf()
{
    GlobalSettings::PinMouse& s = GlobalSettings::instance().pinMouse;
    const struct
    {
        const char* name;
        int kind;
        const char* label;
        int* variable;
    } rows[] = {
        {"mouseScale", 0, QT_TRANSLATE_NOOP("QObject", "Scale"), &s.scale},
        {"mouseScaleFineTune", 0, QT_TRANSLATE_NOOP("QObject", "Fine-tune scale"), &s.scaleFineTune},
        {"mouseOpacity", 0, QT_TRANSLATE_NOOP("QObject", "Adjust transparency"), &s.opacity},
        {"mouseClose", 1, QT_TRANSLATE_NOOP("QObject", "Close"), &s.close},
        {"mouseCopyAndClose", 1, QT_TRANSLATE_NOOP("QObject", "Copy content and close"), &s.copyAndClose},
        {"mouseDestory", 1, QT_TRANSLATE_NOOP("QObject", "Destory"), &s.destroy},
        {"mouseReset", 1, QT_TRANSLATE_NOOP("QObject", "Reset"), &s.reset},
        {"selectRoiRegion", 2, QT_TRANSLATE_NOOP("QObject", "Select thumbnail region"), &s.selectRoiRegion},
        {"mouseRoi", 1, QT_TRANSLATE_NOOP("QObject", "Thumbnail"), &s.roi},
        {"moveRoiRegion", 2, QT_TRANSLATE_NOOP("QObject", "Move thumbnail region"), &s.moveRoiRegion},
        {"mouseCopy", 1, QT_TRANSLATE_NOOP("QObject", "Copy content"), &s.copy},
        {"mouseCopyText", 1, QT_TRANSLATE_NOOP("QObject", "Copy Text"), &s.copyText},
        {"mouseMenu", 1, QT_TRANSLATE_NOOP("QObject", "Menu"), &s.menu},
        {"mouseMarkBar", 1, QT_TRANSLATE_NOOP("QObject", "Markup Toolbar"), &s.markBar},
        {"mouseAdjust", 2, QT_TRANSLATE_NOOP("QObject", "Adjustment"), &s.adjust},
        {"mouseAdjustWithoutFloatLayer", 2, QT_TRANSLATE_NOOP("QObject", "Ignore OCR adjustment"),
         &s.adjustWithoutFloatLayer},
        {"mouseDragContent", 2, QT_TRANSLATE_NOOP("QObject", "Drag content"), &s.dragContent},
        {"mouseMultiSelect", 1, QT_TRANSLATE_NOOP("QObject", "Multi-select"), &s.multiSelect},
    };
    for (const auto& row : rows) {
        manage()->addConfMouseAction(
            row.label, row.variable, row.kind, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Mouse")),
            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Pin")), QLatin1String(row.name));
    }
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
                {"shotAndGifShot", QT_TRANSLATE_NOOP("QObject", "Gif shot"), 8}};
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
