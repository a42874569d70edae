// The catalogue's screenshot windows: the overlay, the image edit window, the save window, the
// long and the custom screenshot, the countdown, the print dialog.
#include "support/CatalogEntryKit.h"

#include "support/TranslatedTexts.h"

#include <tuple>

namespace velmo::test::catalogkit {

namespace {

// Marks drawn on a canvas: a rectangle through the geometry tool's button, dragged in `area`.
Step drawRectangleIn(std::function<QRect(CatalogSteps&)> area)
{
    return [=](CatalogSteps& steps) {
        const QRect r = area(steps);
        if (!r.isValid()) {
            return steps.fail(QStringLiteral("no canvas to draw on"));
        }
        if (!checkedNamed(steps, QStringLiteral("Geometry"), QStringLiteral("CheckBox")) &&
            !steps.clickNamed(QStringLiteral("Geometry"))) {
            return false;
        }
        steps.drag(r.topLeft() + QPoint(r.width() / 4, r.height() / 4),
                   r.topLeft() + QPoint(r.width() * 3 / 4, r.height() * 3 / 4));
        // The tool put down again: Escape then closes the canvas's window, as nothing else is open.
        return steps.clickNamed(QStringLiteral("Geometry"));
    };
}

// A checkable button the program names turned on (nothing when it is on already).
Step turnOn(const QString& name)
{
    return [=](CatalogSteps& steps) {
        return checkedNamed(steps, name, QStringLiteral("CheckBox")) ||
               steps.clickWidget([&](const ShownWidget& w) {
                   return TranslatedTexts::says(w.name, name) && w.role == QLatin1String("CheckBox") &&
                          ProgramWidgets::clickable(w);
               });
    };
}

QRect shownRect(CatalogSteps& steps, const Match& match)
{
    const std::optional<ShownWindow> w = steps.waitWindow(match);
    return w ? w->rect : QRect();
}
} // namespace

// The screenshot overlay with an area chosen.
void addOverlayEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("overlay");
    showsWindow(e, "ScreenShotWindow");
    e.open = overlayShot("Edit");
    e.addWork = drawRectangleIn([](CatalogSteps& steps) {
        const QRect s = CatalogSteps::screen();
        Q_UNUSED(steps);
        return QRect(s.width() * 3 / 10, s.height() * 3 / 10, s.width() * 3 / 10, s.height() * 3 / 10);
    });
    e.closePaths = {ClosePath::Escape, ClosePath::WindowManager};
    e.asks = QStringList{QStringLiteral("app/screenshot/ScreenShotView.cpp:ScreenShotView::close"),
                         QString::fromLatin1(kConfirmOnClose)};
    e.alsoShows = QStringList{QStringLiteral("ActionsBar"), QStringLiteral("ShotInfoBar"),
                              QStringLiteral("ShotInfoButtonBar")};
    add(e);
    addCanvas(add, e.name, "ScreenShotWindow");
    // The panels of the overlay's own bars, shown while the pointer is over their buttons;
    // the shadow's and the rounded corners' once they are on.
    for (const auto& [name, key] : QList<std::pair<const char*, PopupKey>>{
             {"moreActions",
              {"FloatPanelBtnActionGroup", "DotLabelWidthFloatPanel", nullptr, "More actions"}},
             {"areaInfo", {"FloatRectInfo", "ButtonWithFloatPanel", "ShotInfoSizeButton"}},
             {"shadow.panel", {"FloatPanelShadow", "ButtonWithFloatPanel", nullptr, "Shadow or border"}},
             {"roundedCorner.panel",
              {"FloatPanelRoundRadius", "RoundedButton", nullptr, "Rounded corner screenshot"}}}) {
        CatalogEntry panel;
        panel.name = QStringLiteral("overlay.") + l1(name);
        panel.kind = CatalogKind::Popup;
        panel.parent = e.name;
        if (panel.name.endsWith(QLatin1String(".panel"))) {
            CatalogEntry on;
            on.name = panel.name.chopped(6);
            on.kind = CatalogKind::State;
            on.parent = e.name;
            on.is = e.is;
            on.open = turnOn(QString::fromUtf8(key.openerName));
            add(on);
            panel.parent = on.name;
        }
        panel.className = l1(key.popupClass);
        panel.is = popupMatch(key, QStringLiteral("ScreenShotWindow"));
        // The size panel is made by the first hover over its button: before it the program
        // holds no such popup to find the opener by, and the button is found by its name.
        const QString openerObject = key.openerObject ? l1(key.openerObject) : QString();
        panel.open = openerObject.isEmpty() ? openFromOpener(panel.is, OpenBy::Hover)
                                            : Step([openerObject](CatalogSteps& steps) {
                                                  return steps.hoverNamed(openerObject, QString());
                                              });
        add(panel);
    }
}

// The image edit window of a shot.
void addImageEditEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("imageEdit");
    showsWindow(e, "ImageEditWindow");
    e.open = overlayShot("ImageEdit");
    e.addWork = drawRectangleIn([](CatalogSteps& steps) {
        const QRect w = shownRect(steps, windowOfClass("ImageEditWindow"));
        return w.adjusted(w.width() / 4, w.height() / 4, -w.width() / 4, -w.height() / 4);
    });
    e.closePaths = {ClosePath::Escape, ClosePath::CloseButton, ClosePath::WindowManager};
    e.asks = QStringList{
        QStringLiteral("app/editor/imageedit/ImageEditWindow.cpp:ImageEditWindow::ImageEditWindow"),
        QString::fromLatin1(kConfirmOnClose)};
    e.alsoShows = QStringList{QStringLiteral("ActionsBar")};
    add(e);
    addCanvas(add, e.name, "ImageEditWindow");
}

// The save window of a shot chosen in the overlay: it holds the only copy of the shot.
void addSaveEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("save");
    showsWindow(e, "JuxSaveDialogWindow");
    e.open = overlayShot("Save");
    e.addWork = [](CatalogSteps&) { return true; };
    e.closePaths = {ClosePath::Escape, ClosePath::CloseButton, ClosePath::WindowManager};
    e.asks =
        QStringList{QStringLiteral("app/saving/JuxSaveDialogWindow.cpp:JuxSaveDialogWindow::initConnections"),
                    QStringLiteral("app/saving/JuxSaveDialogWindow.cpp:JuxSaveDialogWindow::mayCloseUnsaved"),
                    QString::fromLatin1(kConfirmOnClose)};
    add(e);
    CatalogEntry format;
    format.name = QStringLiteral("save.format");
    format.kind = CatalogKind::Popup;
    format.parent = e.name;
    format.className = QStringLiteral("QComboBoxPrivateContainer");
    format.is = popupMatch({"QComboBoxPrivateContainer", "QComboBox", "fileFormatComboBox"},
                           QStringLiteral("JuxSaveDialogWindow"));
    format.open = openFromOpener(format.is, OpenBy::Click);
    add(format);
    // Its dialogs: a name for the folder, another folder.
    for (const auto& [name, dialogClass, button] :
         {std::tuple<const char*, const char*, const char*>{"tagName", "JuxPathTagNameDialog",
                                                            "pathTagAddButton"},
          {"folder", "QFileDialog", "savePathChangeButton"}}) {
        CatalogEntry dialog;
        dialog.name = e.name + QLatin1Char('.') + l1(name);
        dialog.kind = CatalogKind::Dialog;
        dialog.parent = e.name;
        showsWindow(dialog, dialogClass);
        dialog.open = clickToOpen(l1(button), "JuxSaveDialogWindow");
        add(dialog);
    }
}

// The long screenshot of an area, the custom screenshot.
void addLongAndCustomShotEntries(CatalogAdder& add)
{
    CatalogEntry l;
    l.name = QStringLiteral("longshot");
    showsWindow(l, "LongShotWidget");
    l.alsoShows = QStringList{QStringLiteral("LongImagePreview"), QStringLiteral("LongShotMaskOverlay"),
                              QStringLiteral("ActionsBar")};
    l.open = [](CatalogSteps& steps) {
        // With its preview beside it, which comes a moment after the window.
        return overlayShot("LongShot")(steps) &&
               (steps.waitWindow(windowOfClass("LongImagePreview")).has_value() ||
                steps.fail(QStringLiteral("no preview of the long screenshot")));
    };
    add(l);
    add(popupEntry(l.name, "crop", {"CropFloatPanel", "JuxIconButton", "CropButton"}, "", OpenBy::Hover));
    add(popupEntry(l.name, "direction", {"QComboBoxPrivateContainer", "LongShotDirCtrl", "LongShotDirCtrl"},
                   "", OpenBy::Click));
    CatalogEntry c;
    c.name = QStringLiteral("customShot");
    showsWindow(c, "CustomScreenshot");
    c.open = [](CatalogSteps& steps) {
        steps.script(QStringLiteral("velmo.openCustomScreenShot()"));
        return true;
    };
    add(c);
    add(popupEntry(
        c.name, "preset",
        {"JuxWidget2::DropdownSelectPopup", "ScreenshotPresetSelect", "customScreenshotPresetSelect"},
        "CustomScreenshot", OpenBy::Click));
    add(popupEntry(
        c.name, "delay",
        {"JuxWidget2::DropdownSelectPopup", "JuxWidget2::DropdownSelect", nullptr, "Screenshot delay"},
        "CustomScreenshot", OpenBy::Click));
}

// The countdown of a delayed screenshot, long enough to be looked at; the print dialog of a
// shot.
void addCountdownAndPrintEntries(CatalogAdder& add)
{
    CatalogEntry countdown = windowEntry("countdown", "JuxCountdownDialog", [](CatalogSteps& steps) {
        steps.script(QStringLiteral("velmo.delayScreenShotWithTips(60)"));
        return true;
    });
    countdown.leavesKeyboard = QStringLiteral(
        "the delay is for setting up the screen to be shot: the keys and clicks stay with the windows under it");
    add(countdown);

    CatalogEntry e = windowEntry("print", "QPrintDialog", directShot("Print"));
    add(e);
    add(popupEntry(e.name, "printer", {"QComboBoxPrivateContainer", "QComboBox", "printers"}, "QPrintDialog",
                   OpenBy::Click));
}

} // namespace velmo::test::catalogkit
