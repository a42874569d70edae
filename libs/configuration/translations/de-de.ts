<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>ConfigurationWindow</name>
    <message>
        <source>Velmo Configuration</source>
        <translation>Velmo-Einstellungen</translation>
    </message>
    <message>
        <source>Restore All Default</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>KeySequenceEdit</name>
    <message>
        <source>Press shortcut key</source>
        <translation>Kürzel drücken</translation>
    </message>
    <message>
        <source>Clear shortcut key</source>
        <translation>Tastenkombination löschen</translation>
    </message>
    <message>
        <source>The shortcut [%1] is too simple.
To avoid conflicts with other functions and prevent accidental activations, please set a more complex hotkey combination.

Are you sure you want to use this shortcut?</source>
        <translation>Die Tastenkombination [%1] ist zu einfach.
Um Konflikte mit anderen Funktionen und versehentliches Auslösen zu vermeiden, wählen Sie bitte eine komplexere Kombination.

Diese Tastenkombination trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Druck-Taste</translation>
    </message>
    <message>
        <source>The PrtSc key is used by the system&apos;s built-in screenshot tool. Do you want to replace it with Velmo?</source>
        <translation>Die Druck-Taste wird vom Bildschirmfoto-Werkzeug des Systems verwendet. Soll Velmo sie übernehmen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Auxiliary keys must be set</source>
        <translation>Eine Zusatztaste ist erforderlich</translation>
    </message>
    <message>
        <source>Cannot set left-click separately</source>
        <translation>Linksklick allein ist nicht möglich</translation>
    </message>
    <message>
        <source>Conflict with %1</source>
        <translation>Konflikt mit %1</translation>
    </message>
    <message>
        <source>No conflict</source>
        <translation>Kein Konflikt</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetQColor</name>
    <message>
        <source>Restore Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetQFont</name>
    <message>
        <source>Select font</source>
        <translation>Schrift wählen</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetQKeySequence</name>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Setup success.</source>
        <translation>Eingerichtet.</translation>
    </message>
    <message>
        <source>Setup failed, the hotkey may be occupied. Click to try setup again.</source>
        <translation>Einrichten fehlgeschlagen, das Kürzel ist womöglich belegt. Klicken, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation>Deaktiviert.</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetLanguage</name>
    <message>
        <source>Follow the system</source>
        <translation>Systemsprache verwenden</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetMouseAction</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>Linker Doppelklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Right Double Click</source>
        <translation>Rechter Doppelklick</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Middle Double Click</source>
        <translation>Mittlerer Doppelklick</translation>
    </message>
    <message>
        <source>X1(Back) Click</source>
        <translation>X1 (Zurück) Klick</translation>
    </message>
    <message>
        <source>X1(Back) Double Click</source>
        <translation>X1 (Zurück) Doppelklick</translation>
    </message>
    <message>
        <source>X2(Forward) Click</source>
        <translation>X2 (Vor) Klick</translation>
    </message>
    <message>
        <source>X2(Forward) Double Click</source>
        <translation>X2 (Vor) Doppelklick</translation>
    </message>
    <message>
        <source>Left Drag</source>
        <translation>Links ziehen</translation>
    </message>
    <message>
        <source>Right Drag</source>
        <translation>Rechts ziehen</translation>
    </message>
    <message>
        <source>Middle Drag</source>
        <translation>Mitte ziehen</translation>
    </message>
    <message>
        <source>X1(Back) Drag</source>
        <translation>X1 (Zurück) ziehen</translation>
    </message>
    <message>
        <source>X2(Forward) Drag</source>
        <translation>X2 (Vor) ziehen</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Win</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfigurationWindow</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Restore the defaults of this page?</source>
        <translation>Sollen die Einstellungen dieser Seite wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Restore all defaults?</source>
        <translation>Sollen wirklich alle Einstellungen zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
