#include "core/ScriptPreset.h"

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
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    desktop = QDir::fromNativeSeparators(desktop);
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
        {"Pin", "velmo.pinFromClipBoard()"},
        {"Restore last closed", "velmo.restoreLastClosedPin()"},
        {"Switch pin group", "velmo.switchPinGroup()"},
        {"Close all pin window", "velmo.closeAllPin()"},
        {"Hide/Show all pin window", "velmo.hideOrShowAllPin()"},
        {"Hide/Show pins except selected", "velmo.hideOrShowPinsExceptSelected()"},
        {"Pin selected file", "velmo.pinSelectedFile()"},
        {"Open/Close mouse Penetration", "velmo.trigMousePenetration()"},
        {"Disable other shortcuts", "velmo.disableShortcuts(!velmo.isDisableShortcuts())"},
        {"Screenshot last area and save to", saveLastAreaScript().constData()},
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
