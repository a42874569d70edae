<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>BubbleFrame</name>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Click me</source>
        <translation>Klick mich</translation>
    </message>
</context>
<context>
    <name>ColorRadioButton</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>ColorSelectButton</name>
    <message>
        <source>Change Color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Eigene Farbe</translation>
    </message>
</context>
<context>
    <name>JuxBrokenLineConfigWidget</name>
    <message>
        <source>Line Width:</source>
        <translation>Linienbreite:</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Punktlinie</translation>
    </message>
    <message>
        <source>Dash Dot Line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>Dash Dot Dot Line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
    <message>
        <source>Line Style:</source>
        <translation>Linienstil:</translation>
    </message>
    <message>
        <source>Line Color:</source>
        <translation>Linienfarbe:</translation>
    </message>
    <message>
        <source>Start Arrow:</source>
        <translation>Anfangspfeil:</translation>
    </message>
    <message>
        <source>End Arrow:</source>
        <translation>Endpfeil:</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Curve Mode:</source>
        <translation>Kurvenmodus:</translation>
    </message>
    <message>
        <source>Line Arrow</source>
        <translation>Linienpfeil</translation>
    </message>
    <message>
        <source>Solid Arrow</source>
        <translation>Voller Pfeil</translation>
    </message>
    <message>
        <source>Unfilled Arrow</source>
        <translation>Ungefüllter Pfeil</translation>
    </message>
    <message>
        <source>Solid Dot</source>
        <translation>Voller Punkt</translation>
    </message>
    <message>
        <source>Open Circle</source>
        <translation>Offener Kreis</translation>
    </message>
    <message>
        <source>Solid Diamond</source>
        <translation>Volle Raute</translation>
    </message>
    <message>
        <source>Open Diamond</source>
        <translation>Offene Raute</translation>
    </message>
    <message>
        <source>Architectural Tick</source>
        <translation>Architektenstrich</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Open Arrow</source>
        <translation>Offener Pfeil</translation>
    </message>
    <message>
        <source>Closed Filled Arrow</source>
        <translation>Geschlossener gefüllter Pfeil</translation>
    </message>
    <message>
        <source>Select Line Color</source>
        <translation>Linienfarbe wählen</translation>
    </message>
</context>
<context>
    <name>JuxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
</context>
<context>
    <name>JuxDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Im Vordergrund halten</translation>
    </message>
</context>
<context>
    <name>JuxImageView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>JuxPermissionDialog</name>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Velmo needs the following permissions</source>
        <translation>Velmo benötigt diese Berechtigungen</translation>
    </message>
    <message>
        <source>System Settings &gt; Privacy &gt;</source>
        <translation>Systemeinstellungen &gt; Datenschutz &gt;</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Other Velmo features also require the following permissions</source>
        <translation>Weitere Funktionen von Velmo benötigen außerdem diese Berechtigungen</translation>
    </message>
    <message>
        <source>Turning a permission on</source>
        <translation>Berechtigung einschalten</translation>
    </message>
    <message>
        <source>Open the system settings, go to Privacy and choose the permission named here. Switch it on for Velmo, then come back to this window.</source>
        <translation>Öffnen Sie die Systemeinstellungen, gehen Sie zu Datenschutz und wählen Sie die hier genannte Berechtigung. Schalten Sie sie für Velmo ein und kehren Sie dann zu diesem Fenster zurück.</translation>
    </message>
    <message>
        <source>How do I turn a permission on?</source>
        <translation>Wie schalte ich eine Berechtigung ein?</translation>
    </message>
</context>
<context>
    <name>JuxPopupButton</name>
    <message>
        <source>More %1 tools</source>
        <translation>Weitere Werkzeuge: %1</translation>
    </message>
</context>
<context>
    <name>JuxPopupMenu</name>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
</context>
<context>
    <name>JuxProcessSelectDialog</name>
    <message>
        <source>Select Processes</source>
        <translation>Prozesse wählen</translation>
    </message>
    <message>
        <source>Search process name</source>
        <translation>Prozessname suchen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Background Processes</source>
        <translation>Hintergrundprozesse</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>Aus Datei</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>Selected Processes</source>
        <translation>Ausgewählte Prozesse</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation>Programm wählen</translation>
    </message>
    <message>
        <source>Programs (*.exe);;All Files (*.*)</source>
        <translation>Programme (*.exe);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>ManualInputDialog</name>
    <message>
        <source>Process Name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Supports wildcard *, for example D:/games/*</source>
        <translation>Platzhalter * möglich, z. B. D:/games/*</translation>
    </message>
    <message>
        <source>Use , to separate multiple process names, for example a.exe,games/*</source>
        <translation>Mehrere Prozessnamen mit , trennen, z. B. a.exe,games/*</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>MultiSelectComboBox</name>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
</context>
<context>
    <name>SaveFileFormatDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>SelectedProcessWidget</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
</TS>
