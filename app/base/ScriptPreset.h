#pragma once

#include <QByteArray>

// A titled script of the built-in preset table (the scripts of the system actions and of the
// preset actions users pick from).
struct ScriptPreset
{
    const char* title = nullptr; // null ends a table
    const char* script = nullptr;
};

// The built-in table, ended by an entry with a null title.
const ScriptPreset* builtInScriptPresets();

// The first entry whose title equals `title` byte for byte; null (with a log line) otherwise.
const ScriptPreset* findScriptPreset(const char* title, const ScriptPreset* table = nullptr);

// "Screenshot last area and save to": saves the last screenshot area to the desktop.
QByteArray makeSaveLastAreaPresetScript();
// The same for a given folder.
QByteArray makeSaveLastAreaPresetScript(QString folder);
