// The settings groups of pins: the pin windows and their mouse actions.
#include "config/SettingsGroups.h"

#include "base/GlobalSettings.h"
#include "config/SettingsGroupRows.h"
#include "config/pages/ConfDefWidgetMousePenetrationToolBar.h"
#include "config/pages/ConfDefWidgetTextHighlightColors.h"
#include "style/FontUtils.h"

#include <QFont>

using namespace SettingsGroupRows;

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
        QT_TRANSLATE_NOOP("QObject", "Disable"),          QT_TRANSLATE_NOOP("QObject", "Around the pointer"),
        QT_TRANSLATE_NOOP("QObject", "Around the center"),     QT_TRANSLATE_NOOP("QObject", "Around the top left corner"),
        QT_TRANSLATE_NOOP("QObject", "Around the top right corner"),   QT_TRANSLATE_NOOP("QObject", "Around the bottom left corner"),
        QT_TRANSLATE_NOOP("QObject", "Around the bottom right corner")};
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Mouse wheel zoom mode"), scaleModes, {}, &s.mouseWheelScaleMode,
              major, QStringLiteral("MouseWheelScaleMode"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "Middle button zoom mode"), scaleModes, {}, &s.midButtonScaleMode,
              major, QStringLiteral("MidButtonScaleMode"));
    boolRow(QT_TRANSLATE_NOOP("QObject", "Use borders to control window size"), &s.resizeByMouseOnBorder,
            major, QStringLiteral("resizeByMouseOnBorder"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "When repeating pin"),
              {QT_TRANSLATE_NOOP("QObject", "No Action"), QT_TRANSLATE_NOOP("QObject", "Shake the pin"),
               QT_TRANSLATE_NOOP("QObject", "Restore the last closed pin"),
               QT_TRANSLATE_NOOP("QObject", "Repeat pin")},
              {0, 1, 2, 3}, &s.actionOnRepeatPin, major, QStringLiteral("ActionOnRepeatPin"));
    choiceRow(QT_TRANSLATE_NOOP("QObject", "When the pin is replaced"),
              {QT_TRANSLATE_NOOP("QObject", "No Action"), QT_TRANSLATE_NOOP("QObject", "Close source pin"),
               QT_TRANSLATE_NOOP("QObject", "Destroy source pin")},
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
        {"mouseDestory", 1, QT_TRANSLATE_NOOP("QObject", "Destroy"), &s.destroy},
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
