#include "base/ScriptPreset.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include <cstring>

namespace {

const QByteArray& saveLastAreaScript()
{
    static const QByteArray script = makeSaveLastAreaPresetScript();
    return script;
}

} // namespace

QByteArray makeSaveLastAreaPresetScript()
{
    return makeSaveLastAreaPresetScript(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QByteArray makeSaveLastAreaPresetScript(QString desktop)
{
    desktop = QDir::fromNativeSeparators(desktop);
    // The folder ends up inside a script string literal: a quote or backslash in it must not end
    // the literal early.
    desktop.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    const QString script =
        QStringLiteral("shotRect=velmo.getSpRect(JuxConst.SpRectLastShotRect)\n"
                       "velmo.directScreenShotAndSaveTo(shotRect, \"%1/Velmo_$yyyy-MM-dd_HH-mm-ss$.png\")")
            .arg(desktop);
    return script.toUtf8();
}

const ScriptPreset* builtInScriptPresets()
{
    static const ScriptPreset table[] = {
        {"Screenshot", "velmo.screenShotAndEdit()"},
        {"Custom screenshot", "velmo.openCustomScreenShot()"},
        {"Screenshot and copy", "velmo.screenShot(ShotAction.Copy)"},
        {"Screenshot and pin", "velmo.screenShot(ShotAction.Pin)"},
        {"Screenshot and copy OCR", "velmo.screenShot(ShotAction.CopyOcrText)"},
        {"Screenshot and save", "velmo.screenShot(ShotAction.Save)"},
        {"Screenshot and quick save", "velmo.screenShot(ShotAction.QuickSave)"},
        {"Screenshot and long shot", "velmo.screenShot(ShotAction.LongShot)"},
        {"Screenshot and GIF", "velmo.screenShot(ShotAction.GifShot)"},
        {"Screenshot and translate", "velmo.screenShot(ShotAction.Translate)"},
        {"Screenshot and close", "velmo.screenShot(ShotAction.Close)"},
        {"Screenshot and OCR table", "velmo.screenShot(ShotAction.OcrTable)"},
        {"Pin", "velmo.pinFromClipBoard()"},
        {"Pin from files", "velmo.pinFromFiles([\"path1\", \"path2\"])"},
        {"Restore last closed", "velmo.restoreLastClosedPin()"},
        {"Close all pin window", "velmo.closeAllPin()"},
        {"Hide/Show all pin window", "velmo.hideOrShowAllPin()"},
        {"Hide/Show pins except selected", "velmo.hideOrShowPinsExceptSelected()"},
        {"Open/Close mouse Penetration", "velmo.trigMousePenetration()"},
        {"Disable other shortcuts", "velmo.disableShortcuts(!velmo.isDisableShortcuts())"},
        {"Screenshot of preset area",
         "velmo.screenShotAndEdit()\nvelmo.setScreenShotRect(500, 500, 100, 100)"},
        {"Long screenshot", "shotRect=velmo.genRectUnderCursor(640,480)\nvelmo.longScreenShot(shotRect)"},
        {"Gif screenshot", "shotRect=velmo.genRectUnderCursor(640,480)\nvelmo.gifScreenShot(shotRect)"},
        {"Pause Gif screenshot", "velmo.gifShotPause()"},
        {"Switch pin group", "velmo.switchPinGroup()"},
        {"Switch screenshot mode", "velmo.switchScreenshotMode()"},
        {"Execute system command(Calculator)", "velmo.runSystem('calc')"},
        {"Shot the screen and copy",
         "velmo.directScreenShotSpRect(JuxConst.SpRectScreenUnderMouse, ShotAction.Copy)"},
        {"Screenshot active window and copy",
         "velmo.directScreenShotSpRect(JuxConst.SpRectActiveWindow, ShotAction.Copy)"},
        {"Screenshot last area and copy", "shotRect=velmo.getSpRect(JuxConst.SpRectLastShotRect)\n"
                                          "velmo.directScreenShot(shotRect, ShotAction.Copy)"},
        {"Screenshot last area and save to", saveLastAreaScript().constData()},
        {"Pin selected file", "velmo.pinSelectedFile()"},
        {"Toggle window topmost under mouse", "velmo.toggleWindowTopmostUnderMouse()"},
        {"Translate clipboard", "velmo.translateClipboard()"},
        {nullptr, nullptr},
    };
    return table;
}

const ScriptPreset* findScriptPreset(const char* title, const ScriptPreset* table)
{
    if (!table) {
        table = builtInScriptPresets();
    }
    if (title) {
        for (const ScriptPreset* entry = table; entry->title; ++entry) {
            if (std::strcmp(entry->title, title) == 0) {
                return entry;
            }
        }
    }
    qCritical().noquote() << QStringLiteral("Can not find preset: ") + QString::fromUtf8(title ? title : "");
    return nullptr;
}
