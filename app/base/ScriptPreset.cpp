#include "base/ScriptPreset.h"

#include <QCoreApplication>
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
        {QT_TRANSLATE_NOOP("QObject", "Screenshot"), "velmo.screenShotAndEdit()"},
        {QT_TRANSLATE_NOOP("QObject", "Custom screenshot"), "velmo.openCustomScreenShot()"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and copy"), "velmo.screenShot(ShotAction.Copy)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and pin"), "velmo.screenShot(ShotAction.Pin)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and copy OCR"), "velmo.screenShot(ShotAction.CopyOcrText)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and save"), "velmo.screenShot(ShotAction.Save)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and quick save"), "velmo.screenShot(ShotAction.QuickSave)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and long shot"), "velmo.screenShot(ShotAction.LongShot)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and GIF"), "velmo.screenShot(ShotAction.GifShot)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and translate"), "velmo.screenShot(ShotAction.Translate)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and close"), "velmo.screenShot(ShotAction.Close)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot and OCR table"), "velmo.screenShot(ShotAction.OcrTable)"},
        {QT_TRANSLATE_NOOP("QObject", "Pin"), "velmo.pinFromClipBoard()"},
        {QT_TRANSLATE_NOOP("QObject", "Pin from files"), "velmo.pinFromFiles([\"path1\", \"path2\"])"},
        {QT_TRANSLATE_NOOP("QObject", "Restore last closed"), "velmo.restoreLastClosedPin()"},
        // Stored by these titles: what users read is the third field.
        {"Close all pin window", "velmo.closeAllPin()", QT_TRANSLATE_NOOP("QObject", "Close all pins")},
        {"Hide/Show all pin window", "velmo.hideOrShowAllPin()",
         QT_TRANSLATE_NOOP("QObject", "Hide or show all pins")},
        {QT_TRANSLATE_NOOP("QObject", "Hide/Show pins except selected"),
         "velmo.hideOrShowPinsExceptSelected()"},
        {QT_TRANSLATE_NOOP("QObject", "Open/Close mouse Penetration"), "velmo.trigMousePenetration()"},
        {QT_TRANSLATE_NOOP("QObject", "Disable other shortcuts"),
         "velmo.disableShortcuts(!velmo.isDisableShortcuts())"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot of preset area"),
         "velmo.screenShotAndEdit()\nvelmo.setScreenShotRect(500, 500, 100, 100)"},
        {QT_TRANSLATE_NOOP("QObject", "Long screenshot"),
         "shotRect=velmo.genRectUnderCursor(640,480)\nvelmo.longScreenShot(shotRect)"},
        {QT_TRANSLATE_NOOP("QObject", "GIF screenshot"),
         "shotRect=velmo.genRectUnderCursor(640,480)\nvelmo.gifScreenShot(shotRect)"},
        {QT_TRANSLATE_NOOP("QObject", "Pause GIF screenshot"), "velmo.gifShotPause()"},
        {QT_TRANSLATE_NOOP("QObject", "Switch pin group"), "velmo.switchPinGroup()"},
        {QT_TRANSLATE_NOOP("QObject", "Switch screenshot mode"), "velmo.switchScreenshotMode()"},
        {QT_TRANSLATE_NOOP("QObject", "Execute system command(Calculator)"), "velmo.runSystem('calc')"},
        {QT_TRANSLATE_NOOP("QObject", "Shot the screen and copy"),
         "velmo.directScreenShotSpRect(JuxConst.SpRectScreenUnderMouse, ShotAction.Copy)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot active window and copy"),
         "velmo.directScreenShotSpRect(JuxConst.SpRectActiveWindow, ShotAction.Copy)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot last area and copy"),
         "shotRect=velmo.getSpRect(JuxConst.SpRectLastShotRect)\n"
         "velmo.directScreenShot(shotRect, ShotAction.Copy)"},
        {QT_TRANSLATE_NOOP("QObject", "Screenshot last area and save to"), saveLastAreaScript().constData()},
        {QT_TRANSLATE_NOOP("QObject", "Pin selected file"), "velmo.pinSelectedFile()"},
        {QT_TRANSLATE_NOOP("QObject", "Toggle window topmost under mouse"),
         "velmo.toggleWindowTopmostUnderMouse()"},
        {QT_TRANSLATE_NOOP("QObject", "Translate clipboard"), "velmo.translateClipboard()"},
        {nullptr, nullptr},
    };
    return table;
}

QString shownTitleOf(const ScriptPreset& preset)
{
    return QCoreApplication::translate("QObject", preset.shownTitle ? preset.shownTitle : preset.title);
}

QString shownSystemActionTitle(const QString& title)
{
    const QByteArray key = title.toUtf8();
    for (const ScriptPreset* entry = builtInScriptPresets(); entry->title; ++entry) {
        if (key == entry->title) {
            return shownTitleOf(*entry);
        }
    }
    return QCoreApplication::translate("QObject", key.constData());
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
    qCritical().noquote() << QStringLiteral("[findScriptPreset] Can not find preset: ") +
                                 QString::fromUtf8(title ? title : "");
    return nullptr;
}
