// Every action of the overlay, each run on a shot with marks drawn: the marks go with what the
// action hands on, or the user is asked first (and the shot with its marks is in the history
// whatever the answer), or the shot stays with its marks, and a change of its area is a step that
// undo takes back. The actions come from the sources: the ShotAction values, the tool bar's
// buttons, the built-in shortcuts' scripts, the view's slots (which scripts reach) and its mouse
// actions; one neither run here nor listed with its reason fails the test. The controls of the
// bars and panels beside the selection: OverlayBarsKeepMarksTest.cpp.
#include "OverlayMarksFixture.h"

#include "actions/ActionBarButtons.h"
#include "actions/BtnActionInfoWithConf.h"
#include "base/ScriptPreset.h"
#include "base/seams/ScriptSeam.h"

#include <QMetaEnum>
#include <QMetaMethod>

#include <iostream>
#include <map>

using namespace velmo::test;
using namespace OverlayMarks;

namespace OverlayActionsKeepMarksTest {

class OverlayActionsKeepMarks : public OverlayMarksFixture
{
};

Case act(int action, Outcome outcome)
{
    return {outcome, [action](OverlayMarksFixture* t) { t->view->runAction(action); }};
}

// Each ShotAction value, as runAction runs it (scripts, settings and the hotkeys reach it so).
const std::map<QString, Case>& shotActionCases()
{
    static const std::map<QString, Case> cases{
        {"Edit", act(ShotAction::Edit, Outcome::Keeps)},
        {"Copy", act(ShotAction::Copy, Outcome::Carries)},
        {"Pin", act(ShotAction::Pin, Outcome::Carries)},
        {"LongShot", act(ShotAction::LongShot, Outcome::Asks)},
        {"GifShot", act(ShotAction::GifShot, Outcome::Asks)},
        {"CopyOcrText", act(ShotAction::CopyOcrText, Outcome::Carries)},
        {"Save", act(ShotAction::Save, Outcome::Carries)},
        {"QuickSave", act(ShotAction::QuickSave, Outcome::Carries)},
        {"Translate", act(ShotAction::Translate, Outcome::Carries)},
        {"Close", act(ShotAction::Close, Outcome::Asks)},
        {"OcrTable", act(ShotAction::OcrTable, Outcome::Carries)},
        {"LatexRecognition", act(ShotAction::LatexRecognition, Outcome::Carries)},
        {"WinRoi", act(ShotAction::WinRoi, Outcome::Asks)},
        {"Print", act(ShotAction::Print, Outcome::Carries)},
        {"CopyQRCodeText", act(ShotAction::CopyQRCodeText, Outcome::Asks)},
        {"AirDrop", act(ShotAction::AirDrop, Outcome::Keeps)},
        {"NoAction", act(ShotAction::NoAction, Outcome::Keeps)},
        {"ImageEdit", act(ShotAction::ImageEdit, Outcome::Carries)},
    };
    return cases;
}

// What each built-in shortcut's script of the overlay does, by its title; the script run is the
// registry's own.
const std::map<QString, Outcome>& scriptCases()
{
    static const std::map<QString, Outcome> cases{
        {"Close", Outcome::Asks},
        {"Copy", Outcome::Carries},
        {"Save To File", Outcome::Carries},
        {"Quick Save", Outcome::Carries},
        {"Print", Outcome::Carries},
        {"Detect Text And Copy", Outcome::Carries},
        {"Redo Mark", Outcome::Keeps},
        {"Enable/Disable Editing Marks", Outcome::Keeps},
        {"Show Magnifier/Auxiliary", Outcome::Keeps},
        {"Copy Color", Outcome::Asks},
        {"Copy Mouse Coordinates", Outcome::Asks},
        {"Switch Color Format", Outcome::Keeps},
        {"Translate", Outcome::Carries},
        {"Forms Recognition", Outcome::Carries},
        {"LaTeX Recognition", Outcome::Carries},
        {"Move Cursor Up", Outcome::Keeps},
        {"Move Cursor Down", Outcome::Keeps},
        {"Move Cursor Left", Outcome::Keeps},
        {"Move Cursor Right", Outcome::Keeps},
        {"Set Mark Mode To Geometry", Outcome::Keeps},
        {"Set Mark Mode To Broken Line", Outcome::Keeps},
        {"Set Mark Mode To Arrow", Outcome::Keeps},
        {"Set Mark Mode To Serial ", Outcome::Keeps},
        {"Set Mark Mode To Pencil", Outcome::Keeps},
        {"Set Mark Mode To Marker", Outcome::Keeps},
        {"Set Mark Mode To Mosaic", Outcome::Keeps},
        {"Set Mark Mode To Text", Outcome::Keeps},
        {"Set Mark Mode To Eraser", Outcome::Keeps},
        {"Set Mark Mode To Spotlight", Outcome::Keeps},
        {"Set Mark Mode To Watermark", Outcome::Keeps},
        {"Set Mark Mode To Magnifier", Outcome::Keeps},
        {"Set Mark Mode To Auto Mosaic", Outcome::Keeps},
        {"Simulate scroll wheel up", Outcome::Keeps},
        {"Simulate scroll wheel down", Outcome::Keeps},
        {"Pin Image", Outcome::Carries},
        {"Copy Image", Outcome::Carries},
        {"Show/hide Cursor", Outcome::Keeps},
        {"Select Screen Or All", Outcome::AreaStep},
        {"Previous screenshot area", Outcome::AreaStep},
        {"Next screenshot area", Outcome::Keeps},
        {"Previous screenshot", Outcome::OtherShot},
        {"Next screenshot", Outcome::Keeps},
        {"Enable/Disable QR Code Detection", Outcome::Keeps},
        {"Long Screenshot", Outcome::Asks},
        {"Screen Recording", Outcome::Asks},
        {"Pause/Continue Recording", Outcome::Keeps},
        {"Move Select Up", Outcome::AreaStep},
        {"Move Select Down", Outcome::AreaStep},
        {"Move Select Left", Outcome::AreaStep},
        {"Move Select Right", Outcome::AreaStep},
        {"Shrink Select Up", Outcome::AreaStep},
        {"Shrink Select Down", Outcome::AreaStep},
        {"Shrink Select Left", Outcome::AreaStep},
        {"Shrink Select Right", Outcome::AreaStep},
        {"Expand Select Up", Outcome::AreaStep},
        {"Expand Select Down", Outcome::AreaStep},
        {"Expand Select Left", Outcome::AreaStep},
        {"Expand Select Right", Outcome::AreaStep},
        {"Toggle detection window/element", Outcome::Keeps},
        {"Switch screenshot mode", Outcome::Keeps},
        {"Switch to previous screenshot mode", Outcome::Keeps},
        {"Hide Mark Bar", Outcome::Keeps},
        {"Pin Window Region", Outcome::Asks},
        {"Switch Coordinate Mode", Outcome::Keeps},
        {"Start Refresh", Outcome::Keeps},
    };
    return cases;
}

// Scripts listed, not run, with the reason.
const std::map<QString, const char*>& scriptsListed()
{
    static const std::map<QString, const char*> listed{
        {"Undo Mark", "the user's own undo of a mark; redo gives it back (the area cases run it)"},
        {"Clear All Marks", "removes the marks themselves, as the user asks, for good; it neither replaces nor "
                           "leaves the shot"},
    };
    return listed;
}

Case call(std::function<void(OverlayMarksFixture*)> f, Outcome outcome)
{
    return {outcome, std::move(f)};
}

// The view's slots that scripts reach, by signature.
const std::map<QString, Case>& slotCases()
{
    using T = OverlayMarksFixture;
    static const std::map<QString, Case> cases{
        {"close()", call([](T* t) { t->slot("close()"); }, Outcome::Asks)},
        {"longShot()", call([](T* t) { t->slot("longShot()"); }, Outcome::Asks)},
        {"gifShot()", call([](T* t) { t->slot("gifShot()"); }, Outcome::Asks)},
        {"copyOcrText()", call([](T* t) { t->slot("copyOcrText()"); }, Outcome::Carries)},
        {"refreshPreview(bool)", call([](T* t) {
             t->view->refreshPreview(true);
             t->view->refreshPreview(false);
         }, Outcome::Keeps)},
        {"resetStatus()", call([](T* t) { t->slot("resetStatus()"); }, Outcome::AreaStep)},
        {"setShotScreenRect(QRect)",
         call([](T* t) { t->view->setShotScreenRect(QRect(30, 30, 150, 100).translated(t->view->origin())); },
              Outcome::AreaStep)},
        {"setShotRect(QRect)", call([](T* t) { t->view->setShotRect(QRect(30, 30, 150, 100)); }, Outcome::AreaStep)},
        {"setShotRectRatio(double)", call([](T* t) { t->view->setShotRectRatio(1.0); }, Outcome::Keeps)},
        {"setShotRectRoundRadius(double)", call([](T* t) { t->view->setShotRectRoundRadius(6.0); }, Outcome::Keeps)},
        {"selectScreenOrAll()", call([](T* t) { t->slot("selectScreenOrAll()"); }, Outcome::AreaStep)},
        {"switchDetWinOrEle()", call([](T* t) { t->slot("switchDetWinOrEle()"); }, Outcome::Keeps)},
        {"setShowAuxiliary(bool)", call([](T* t) { t->view->setShowAuxiliary(true); }, Outcome::Keeps)},
        {"onSectionChangeEnd()", call([](T* t) { t->slot("onSectionChangeEnd()"); }, Outcome::Keeps)},
        {"switchSelectModeFromShortcut()", call([](T* t) { t->slot("switchSelectModeFromShortcut()"); }, Outcome::Keeps)},
        {"switchPreviousSelectModeFromShortcut()",
         call([](T* t) { t->slot("switchPreviousSelectModeFromShortcut()"); }, Outcome::Keeps)},
        {"addCaptureArea()", call([](T* t) { t->slot("addCaptureArea()"); }, Outcome::Keeps)},
        {"removeCaptureArea()", call([](T* t) { t->slot("removeCaptureArea()"); }, Outcome::Keeps)},
        {"moveSelectBy(int,int)", call([](T* t) { t->view->moveSelectBy(8, 6); }, Outcome::AreaStep)},
        {"adjustSelectBy(int,int,int,int)", call([](T* t) { t->view->adjustSelectBy(-5, -5, 5, 5); }, Outcome::AreaStep)},
        {"setCursorVisible(bool)", call([](T* t) { t->view->setCursorVisible(false); }, Outcome::Keeps)},
        {"copyColor()", call([](T* t) { t->slot("copyColor()"); }, Outcome::Asks)},
        {"copyMouseCoordinate()", call([](T* t) { t->slot("copyMouseCoordinate()"); }, Outcome::Asks)},
        {"switchColorFormat()", call([](T* t) { t->slot("switchColorFormat()"); }, Outcome::Keeps)},
        {"redoMark()", call([](T* t) { t->slot("redoMark()"); }, Outcome::Keeps)},
        {"refreshCurrentArea()", call([](T* t) { t->slot("refreshCurrentArea()"); }, Outcome::Retakes)},
        {"onShadowPreviewPanelVisibleChanged(bool)",
         call([](T* t) { t->view->onShadowPreviewPanelVisibleChanged(true); }, Outcome::Keeps)},
        {"setHistoryShot(int)", call([](T* t) { t->view->setHistoryShot(-1); }, Outcome::OtherShot)},
        {"setHistoryShotRect(int)", call([](T* t) { t->view->setHistoryShotRect(-1); }, Outcome::AreaStep)},
        {"setQRCodeDetectEnable(bool)", call([](T* t) { t->view->setQRCodeDetectEnable(false); }, Outcome::Keeps)},
        {"startRefreshFromShortcut()", call([](T* t) { t->slot("startRefreshFromShortcut()"); }, Outcome::Keeps)},
        {"stopRefreshFromShortcut()", call([](T* t) {
             t->slot("startRefreshFromShortcut()");
             t->slot("stopRefreshFromShortcut()");
         }, Outcome::Retakes)},
        {"switchCoordinateMode()", call([](T* t) { t->slot("switchCoordinateMode()"); }, Outcome::Keeps)},
        {"setMarkBarVisible(bool)", call([](T* t) { t->view->setMarkBarVisible(false); }, Outcome::Keeps)},
        {"setMarkItemReoperateEnable(bool)", call([](T* t) { t->view->setMarkItemReoperateEnable(false); }, Outcome::Keeps)},
        {"switchMarkEditTypeTo(QString)", call([](T* t) { t->view->switchMarkEditTypeTo(QStringLiteral("Pencil")); }, Outcome::Keeps)},
        {"simulateWheel(int)", call([](T* t) { t->view->simulateWheel(120); }, Outcome::Keeps)},
        {"copyScreenColorAndApplyToMark()", call([](T* t) { t->view->copyScreenColorAndApplyToMark(); }, Outcome::Keeps)},
    };
    return cases;
}

// Slots listed, not run, with the reason.
const std::map<QString, const char*>& slotsListed()
{
    static const std::map<QString, const char*> listed{
        {"runAction(int)", "runs a ShotAction value: every value has its case above"},
        {"undoMark()", "the user's own undo of a mark; the area cases run it"},
        {"clearAllMark()", "removes the marks themselves, as the user asks, for good; it neither replaces nor "
                           "leaves the shot"},
        {"showAdjustRectDialog()", "opens the custom area window, whose area comes through setShotRect(QRect)"},
        {"getShotScreenRect()", "reads only"},
        {"getShotRect()", "reads only"},
        {"getShotRectRatio()", "reads only"},
        {"getShotRectRoundRadius()", "reads only"},
        {"isShowAuxiliary()", "reads only"},
        {"isPathSelectMode()", "reads only"},
        {"getScreenshotStatus()", "reads only"},
        {"isCursorVisible()", "reads only"},
        {"qrCodeDetectEnable()", "reads only"},
        {"getQRCodeResultJson()", "reads only"},
        {"qrCodeResultReady()", "reads only"},
        {"isMarkBarVisible()", "reads only"},
        {"isMarkItemReoperateEnable()", "reads only"},
    };
    return listed;
}

// The view's mouse actions, which run the settings' actions or close().
const std::map<QString, Case>& mouseCases()
{
    using T = OverlayMarksFixture;
    static const std::map<QString, Case> cases{
        {"middle click (Pin by default)", call([](T* t) {
             t->mouse(QEvent::MouseButtonPress, Qt::MiddleButton);
             t->mouse(QEvent::MouseButtonRelease, Qt::MiddleButton);
         }, Outcome::Carries)},
        {"left double click (Copy by default)", call([](T* t) { t->doubleClick(Qt::LeftButton); }, Outcome::Carries)},
        {"right double click", call([](T* t) { t->doubleClick(Qt::RightButton); }, Outcome::Asks)},
        {"right click", call([](T* t) {
             t->mouse(QEvent::MouseButtonPress, Qt::RightButton);
             t->mouse(QEvent::MouseButtonRelease, Qt::RightButton);
         }, Outcome::Keeps)},
    };
    return cases;
}

TEST_F(OverlayActionsKeepMarks, EveryActionCarriesTheMarksOrAsksOrKeepsThem)
{
    QStringList unknown;
    int covered = 0;
    const auto runCase = [&](const QString& name, const Case& c) {
        check(name, c);
        ++covered;
    };

    // ShotAction, from its meta-enum.
    const QMetaEnum actions = QMetaEnum::fromType<ShotAction::ShotActionEnum>();
    for (int i = 0; i < actions.keyCount(); ++i) {
        const QString key = QLatin1String(actions.key(i));
        const auto found = shotActionCases().find(key);
        if (found == shotActionCases().end()) {
            unknown << QStringLiteral("ShotAction.") + key;
            continue;
        }
        runCase(QStringLiteral("ShotAction.") + key, found->second);
    }

    // The tool bar's buttons, each run by its button where the bar shows it.
    const BtnActionInfoWithConf* buttons = ActionBarButtons::screenShotButtons();
    for (int i = 0; i < ActionBarButtons::kScreenShotCount; ++i) {
        const BtnActionInfoWithConf& info = buttons[i];
        const int action = info.id.toInt();
        const QString name = QStringLiteral("button ") + info.configKey;
        const auto found = shotActionCases().find(QLatin1String(actions.valueToKey(action)));
        if (found == shotActionCases().end()) {
            unknown << name;
            continue;
        }
        if (info.area() == BtnActionInfo::AreaHidden) {
            // Not on the bar until the user places it there: its action ran as its ShotAction.
            continue;
        }
        runCase(name, {found->second.outcome, [action](OverlayMarksFixture* t) { t->clickBarButton(action); }});
    }

    // The built-in shortcuts' scripts of the overlay.
    QStringList presetTitles;
    for (const ScriptPreset* preset = BuiltInShortcutManage::shotPresets(); preset->title; ++preset) {
        const QString title = QLatin1String(preset->title);
        presetTitles << title;
        const auto found = scriptCases().find(title);
        if (found != scriptCases().end()) {
            const QString text = QLatin1String(preset->script);
            runCase(QStringLiteral("shortcut ") + title,
                    {found->second, [text](OverlayMarksFixture* t) { ScriptSeam::current().runWithShotView(t->view, text); }});
        } else if (scriptsListed().count(title) == 0) {
            unknown << QStringLiteral("shortcut ") + title;
        }
    }

    // The view's public slots, its own and its base's.
    QStringList slotSignatures;
    const QMetaObject& meta = ScreenShotView::staticMetaObject;
    for (int i = TrigerGraphicView::staticMetaObject.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Public) {
            continue;
        }
        const QString signature = QString::fromLatin1(method.methodSignature());
        slotSignatures << signature;
        const auto found = slotCases().find(signature);
        if (found != slotCases().end()) {
            runCase(QStringLiteral("slot ") + signature, found->second);
        } else if (slotsListed().count(signature) == 0) {
            unknown << QStringLiteral("slot ") + signature;
        }
    }

    for (const auto& [name, c] : mouseCases()) {
        runCase(QStringLiteral("mouse ") + name, c);
    }

    EXPECT_TRUE(unknown.isEmpty()) << "actions neither run nor listed: " << qPrintable(unknown.join(", "));
    // And the tables name nothing the sources no longer have.
    QStringList stale;
    for (const auto& [key, c] : shotActionCases()) {
        if (actions.keyToValue(key.toLatin1().constData()) < 0) {
            stale << QStringLiteral("ShotAction.") + key;
        }
    }
    for (const auto& [title, outcome] : scriptCases()) {
        if (!presetTitles.contains(title)) {
            stale << QStringLiteral("shortcut ") + title;
        }
    }
    for (const auto& [title, reason] : scriptsListed()) {
        if (!presetTitles.contains(title)) {
            stale << QStringLiteral("shortcut ") + title;
        }
    }
    for (const auto& [signature, c] : slotCases()) {
        if (!slotSignatures.contains(signature)) {
            stale << QStringLiteral("slot ") + signature;
        }
    }
    for (const auto& [signature, reason] : slotsListed()) {
        if (!slotSignatures.contains(signature)) {
            stale << QStringLiteral("slot ") + signature;
        }
    }
    EXPECT_TRUE(stale.isEmpty()) << "listed but not in the sources: " << qPrintable(stale.join(", "));
    std::cout << "[ OverlayActionsKeepMarks ] " << covered << " actions run with marks drawn" << std::endl;
}

} // namespace OverlayActionsKeepMarksTest

