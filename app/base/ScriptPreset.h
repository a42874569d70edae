#pragma once

#include <QByteArray>
#include <QString>

// A titled script of the built-in preset table (the scripts of the system actions and of the
// preset actions users pick from).
struct ScriptPreset
{
    const char* title = nullptr; // null ends a table; also the key a system action is stored by
    const char* script = nullptr;
    // What users read where the stored title cannot change; null: the title.
    const char* shownTitle = nullptr;
};

// What users read of a preset, translated.
QString shownTitleOf(const ScriptPreset& preset);
// The same for a system action stored by `title` (its preset's, else the title translated).
QString shownSystemActionTitle(const QString& title);

// The built-in table, ended by an entry with a null title.
const ScriptPreset* builtInScriptPresets();

// The first entry whose title equals `title` byte for byte; null (with a log line) otherwise.
const ScriptPreset* findScriptPreset(const char* title, const ScriptPreset* table = nullptr);

// "Screenshot last area and save to": saves the last screenshot area to the desktop.
QByteArray makeSaveLastAreaPresetScript();
// The same for a given folder.
QByteArray makeSaveLastAreaPresetScript(QString folder);
