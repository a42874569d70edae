// The catalogue's recording windows: the recording frame and the playback of a recording.
#include "support/CatalogEntryKit.h"

#include <QTest>

namespace velmo::test::catalogkit {

// The recording frame of an area.
void addRecordingEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("recording");
    showsWindow(e, "ScreenRecordWindow");
    e.alsoShows = QStringList{QStringLiteral("ActionsBar")};
    e.open = overlayShot("GifShot");
    add(e);
    for (const auto& [name, key] : QList<std::pair<const char*, PopupKey>>{
             {"keysAndMouse", {"FloatPlaneKeyboardMouseCtrl", "KeyboardMouseCtrlLabel"}},
             {"sound", {"FloatPlaneRecordAudioCtrl", "RecordAudioCtrlWidget"}},
             {"mode", {"RecordModePanel", "JuxRecordButton", "PlayPauseButton"}},
             {"frameRate", {"FloatPlaneFps", "JuxRecordFpsLabel"}},
             {"time", {"FloatPlaneRecordTime", "JuxRecordTimeLable"}}}) {
        add(popupEntry(e.name, name, key, "ScreenRecordWindow", OpenBy::Hover));
    }
}

// The playback window of a short recording: recorded from the recording frame until its
// clock shows a second.
void addPlaybackEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("playback");
    showsWindow(e, "ScreenPlaybackWindow");
    e.open = [](CatalogSteps& steps) {
        if (!overlayShot("GifShot")(steps) || !steps.waitWindow(windowOfClass("ScreenRecordWindow"))) {
            return steps.fail(QStringLiteral("no recording frame"));
        }
        if (!steps.clickNamed(QStringLiteral("Record"))) {
            return false;
        }
        if (!steps.widgets().waitText(QStringLiteral("00:01"), 60000)) {
            return steps.fail(QStringLiteral("the recording's clock did not run"));
        }
        if (!steps.clickNamed(QStringLiteral("Stop")) ||
            !steps.waitWindow(windowOfClass("ScreenPlaybackWindow"))) {
            return steps.fail(QStringLiteral("no playback after the stop"));
        }
        // The recording frame goes after the playback shows: it is no window of the playback's.
        const bool frameGone = QTest::qWaitFor(
            [&] {
                const std::optional<QList<ShownWidget>> all = steps.widgets().read();
                const QList<ShownWindow> shown = steps.widgets().windows();
                return all && std::none_of(shown.begin(), shown.end(), [](const ShownWindow& w) {
                           return w.className == QLatin1String("ScreenRecordWindow");
                       });
            },
            30000);
        return frameGone || steps.fail(QStringLiteral("the recording frame stayed"));
    };
    // The recording exists nowhere else until it is exported. Escape does not close it.
    e.addWork = [](CatalogSteps&) { return true; };
    e.closePaths = {ClosePath::CloseButton, ClosePath::WindowManager};
    e.clickClose = [](CatalogSteps& steps) {
        return steps.clickNamed(QStringLiteral("Close"), QStringLiteral("ActionsBar"));
    };
    e.asks = QStringList{
        QStringLiteral("app/recording/ScreenPlaybackWindow.cpp:ScreenPlaybackWindow::confirmClose")};
    e.alsoShows = QStringList{QStringLiteral("ActionsBar")};
    add(e);
    for (const auto& [name, key] : QList<std::pair<const char*, PopupKey>>{
             {"cursor", {"FloatPlaneCursorCtrl", "CursorCtrlWidget"}},
             {"keys", {"FloatPlaneKeyboardCtrl", "KeyboardCtrlWidget"}},
             {"progress", {"FloatPlaneProgressCtrl", "ProgressCtrlWidget"}},
             {"speed", {"FloatPlanePlaySpeed", "PlaySpeedLabel"}},
             {"format", {"FloatPlaneEncodeFormat", "EncodeFormatLabel"}},
             {"quality", {"SaveQualityPanel", "JuxIconButton", nullptr, "Save"}}}) {
        add(popupEntry(e.name, name, key, "ScreenPlaybackWindow", OpenBy::Hover));
    }
}

} // namespace velmo::test::catalogkit
