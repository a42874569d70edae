<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>ActionItemWidget</name>
    <message>
        <source>Always Show</source>
        <translation>Immer anzeigen</translation>
    </message>
    <message>
        <source>In More Menu</source>
        <translation>Im Menü „Mehr“</translation>
    </message>
    <message>
        <source>Always Hide</source>
        <translation>Immer ausblenden</translation>
    </message>
</context>
<context>
    <name>AutoMosaicActions</name>
    <message>
        <source>Mosaic mode</source>
        <translation>Mosaikmodus</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Synchronous operation</source>
        <translation>Gemeinsam bearbeiten</translation>
    </message>
</context>
<context>
    <name>BrokenLineActions</name>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Start arrow</source>
        <translation>Pfeil am Anfang</translation>
    </message>
    <message>
        <source>End arrow</source>
        <translation>Pfeil am Ende</translation>
    </message>
</context>
<context>
    <name>BtnEditItemGroup</name>
    <message>
        <source>This feature is unavailable during video recording.</source>
        <translation>Diese Funktion ist während einer Videoaufnahme nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>BtnEditItemGroupConfigWidget</name>
    <message>
        <source>Edit Annotation Toolbar Configuration</source>
        <translation>Anmerkungsleiste anpassen</translation>
    </message>
    <message>
        <source>Drag annotation tools below to hide</source>
        <translation>Werkzeuge nach unten ziehen, um sie auszublenden</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Drag tool icons to the new section.</source>
        <translation>Symbole in den neuen Bereich ziehen.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>All annotation tools are in separate columns, so the toggle icon will not appear in the annotation toolbar. To change the annotation toolbar icons, go to:
System Tray Right-click Menu -&gt; Settings -&gt; Annotation -&gt; Annotation Button Adjustment</source>
        <translation>Alle Anmerkungswerkzeuge stehen in eigenen Spalten, daher erscheint das Umschaltsymbol nicht in der Anmerkungsleiste. Die Symbole der Anmerkungsleiste ändern Sie unter:
Rechtsklick auf das Tray-Symbol -&gt; Einstellungen -&gt; Anmerkung -&gt; Anmerkungsschaltflächen anpassen</translation>
    </message>
    <message>
        <source>Don&apos;t prompt again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ClearConfirmDialog</name>
    <message>
        <source>Clear confirmation</source>
        <translation>Leeren bestätigen</translation>
    </message>
    <message>
        <source>Make sure to clear all pin in the grouping [%1]?</source>
        <translation>Alle Pins der Gruppe [%1] wirklich leeren?</translation>
    </message>
    <message>
        <source>Clear [%1]</source>
        <translation>[%1] leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ClearRecordDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear record</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Please select the record to be deleted</source>
        <translation>Bitte wählen Sie, was gelöscht werden soll</translation>
    </message>
    <message>
        <source>Some records could not be cleared</source>
        <translation>Einige Einträge konnten nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Clear record success</source>
        <translation>Verlauf gelöscht</translation>
    </message>
</context>
<context>
    <name>ColorBtn</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>ColorFormatEditDialog</name>
    <message>
        <source>Add Color Format</source>
        <translation>Farbformat hinzufügen</translation>
    </message>
    <message>
        <source>Edit Color Format</source>
        <translation>Farbformat bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Available Parameters</source>
        <translation>Verfügbare Parameter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter format string</source>
        <translation>Bitte geben Sie einen Formattext ein</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter format name</source>
        <translation>Bitte geben Sie einen Formatnamen ein</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Schwarz (Key)</translation>
    </message>
    <message>
        <source>black key</source>
        <translation>Schwarz (Key)</translation>
    </message>
    <message>
        <source>hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>saturation (HSI)</source>
        <translation>Sättigung (HSI)</translation>
    </message>
    <message>
        <source>saturation (HSL)</source>
        <translation>Sättigung (HSL)</translation>
    </message>
    <message>
        <source>saturation (HSB)</source>
        <translation>Sättigung (HSB)</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>hue (natural)</source>
        <translation>Farbton (natürlich)</translation>
    </message>
    <message>
        <source>lightness (natural)</source>
        <translation>Helligkeit (natürlich)</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Hellwert</translation>
    </message>
    <message>
        <source>whiteness</source>
        <translation>Weißanteil</translation>
    </message>
    <message>
        <source>blackness</source>
        <translation>Schwarzanteil</translation>
    </message>
    <message>
        <source>lightness (CIE)</source>
        <translation>Helligkeit (CIE)</translation>
    </message>
    <message>
        <source>chromaticity A (CIE Lab)</source>
        <translation>Farbwert A (CIE Lab)</translation>
    </message>
    <message>
        <source>chromaticity B (CIE Lab)</source>
        <translation>Farbwert B (CIE Lab)</translation>
    </message>
    <message>
        <source>lightness (Oklab/Oklch)</source>
        <translation>Helligkeit (Oklab/Oklch)</translation>
    </message>
    <message>
        <source>chromaticity A (Oklab)</source>
        <translation>Farbwert A (Oklab)</translation>
    </message>
    <message>
        <source>chromaticity B (Oklab)</source>
        <translation>Farbwert B (Oklab)</translation>
    </message>
    <message>
        <source>chroma (Oklch)</source>
        <translation>Buntheit (Oklch)</translation>
    </message>
    <message>
        <source>hue (Oklch)</source>
        <translation>Farbton (Oklch)</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>X-Wert</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Y-Wert</translation>
    </message>
    <message>
        <source>Z value</source>
        <translation>Z-Wert</translation>
    </message>
    <message>
        <source>decimal value (BGR)</source>
        <translation>Dezimalwert (BGR)</translation>
    </message>
    <message>
        <source>decimal value (RGB)</source>
        <translation>Dezimalwert (RGB)</translation>
    </message>
    <message>
        <source>color name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>byte value (default)</source>
        <translation>Bytewert (Standard)</translation>
    </message>
    <message>
        <source>hex lowercase one digit</source>
        <translation>Hex, klein, einstellig</translation>
    </message>
    <message>
        <source>hex lowercase two digits</source>
        <translation>Hex, klein, zweistellig</translation>
    </message>
    <message>
        <source>hex uppercase one digit</source>
        <translation>Hex, groß, einstellig</translation>
    </message>
    <message>
        <source>hex uppercase two digits</source>
        <translation>Hex, groß, zweistellig</translation>
    </message>
    <message>
        <source>float with leading zero</source>
        <translation>Kommazahl mit führender Null</translation>
    </message>
    <message>
        <source>float without leading zero</source>
        <translation>Kommazahl ohne führende Null</translation>
    </message>
    <message>
        <source>The red, green, blue and alpha values can be formatted to the following formats:</source>
        <translation>Rot-, Grün-, Blau- und Alphawert lassen sich in diesen Formaten ausgeben:</translation>
    </message>
    <message>
        <source>Example: %ReX means red value in hex uppercase two digits format.</source>
        <translation>Beispiel: %ReX ist der Rotwert als zweistellige Hexzahl in Großbuchstaben.</translation>
    </message>
</context>
<context>
    <name>ColorFormatListWidget</name>
    <message>
        <source>Manage Color Formats</source>
        <translation>Farbformate verwalten</translation>
    </message>
</context>
<context>
    <name>ColorFormatManageDialog</name>
    <message>
        <source>Manage Color Formats</source>
        <translation>Farbformate verwalten</translation>
    </message>
    <message>
        <source>Tip: Check to enable format, double-click to edit, right-click for menu, drag to reorder</source>
        <translation>Tipp: Haken aktiviert ein Format, Doppelklick bearbeitet, Rechtsklick öffnet das Menü, Ziehen ordnet neu</translation>
    </message>
    <message>
        <source>Add Color Format</source>
        <translation>Farbformat hinzufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>Neues Format</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete format &quot;%1&quot;?</source>
        <translation>Format „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ConfActionGroupEdit</name>
    <message>
        <source>Edit Button</source>
        <translation>Schaltflächen anpassen</translation>
    </message>
</context>
<context>
    <name>ConfLanguage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Text recognition is not set up</source>
        <translation>Texterkennung ist nicht eingerichtet</translation>
    </message>
</context>
<context>
    <name>ConfWidgetHardwareAcceleration</name>
    <message>
        <source>Hardware Acceleration Test</source>
        <translation>Test der Hardwarebeschleunigung</translation>
    </message>
    <message>
        <source>Velmo needs to test whether hardware acceleration works on this computer before enabling it.</source>
        <translation>Velmo muss prüfen, ob die Hardwarebeschleunigung auf diesem Computer funktioniert, bevor sie aktiviert wird.</translation>
    </message>
    <message>
        <source>Skip Test</source>
        <translation>Test überspringen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Hardware acceleration is available on this computer.</source>
        <translation>Hardwarebeschleunigung ist auf diesem Computer verfügbar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hardware acceleration is not available on this computer.</source>
        <translation>Hardwarebeschleunigung ist auf diesem Computer nicht verfügbar.</translation>
    </message>
    <message>
        <source>Keep Disabled</source>
        <translation>Deaktiviert lassen</translation>
    </message>
    <message>
        <source>Enable Anyway</source>
        <translation>Trotzdem aktivieren</translation>
    </message>
    <message>
        <source>Enable Hardware Acceleration?</source>
        <translation>Hardwarebeschleunigung aktivieren?</translation>
    </message>
    <message>
        <source>Hardware acceleration is unavailable or has not been tested. Velmo will use software encoding when hardware encoding is unavailable. Do you want to enable it anyway?</source>
        <translation>Hardwarebeschleunigung ist nicht verfügbar oder wurde nicht getestet. Ohne Hardwarecodierung verwendet Velmo die Softwarecodierung. Trotzdem aktivieren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Wird getestet …</translation>
    </message>
</context>
<context>
    <name>ConfWidgetManualSave</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>ConfigManage</name>
    <message>
        <source>Automatic Sync Configuration</source>
        <translation>Einstellungen automatisch synchronisieren</translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Import Configuration</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Do not bold non-default configuration items</source>
        <translation>Geänderte Einstellungen nicht fett anzeigen</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Configuration synchronization successful</source>
        <translation>Einstellungen synchronisiert</translation>
    </message>
</context>
<context>
    <name>CropFloatPanel</name>
    <message>
        <source>Crop top</source>
        <translation>Oben zuschneiden</translation>
    </message>
    <message>
        <source>Crop bottom</source>
        <translation>Unten zuschneiden</translation>
    </message>
    <message>
        <source>Auto cropping</source>
        <translation>Automatisch zuschneiden</translation>
    </message>
    <message>
        <source>Crop left</source>
        <translation>Links zuschneiden</translation>
    </message>
    <message>
        <source>Crop right</source>
        <translation>Rechts zuschneiden</translation>
    </message>
</context>
<context>
    <name>CustomPresetDialog</name>
    <message>
        <source>%1 Copy</source>
        <translation>%1 Kopie</translation>
    </message>
    <message>
        <source>Restore Default Presets</source>
        <translation>Standardvorlagen wiederherstellen</translation>
    </message>
    <message>
        <source>This will remove all custom presets and restore the default presets. This action cannot be undone.</source>
        <translation>Alle eigenen Vorlagen werden entfernt und die Standardvorlagen wiederhergestellt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Manage Presets</source>
        <translation>Vorlagen verwalten</translation>
    </message>
</context>
<context>
    <name>CustomScreenshot</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Select a position or size before saving a preset.</source>
        <translation>Wählen Sie eine Position oder Größe, bevor Sie eine Vorlage speichern.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom Screenshot</source>
        <translation>Eigener Screenshot</translation>
    </message>
</context>
<context>
    <name>CustomScreenshotContent</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Custom screenshot settings</source>
        <translation>Einstellungen für eigenen Screenshot</translation>
    </message>
    <message>
        <source>Cancel custom screenshot</source>
        <translation>Eigenen Screenshot abbrechen</translation>
    </message>
    <message>
        <source>Start custom screenshot</source>
        <translation>Eigenen Screenshot starten</translation>
    </message>
</context>
<context>
    <name>DebugDialog</name>
    <message>
        <source>Debug Information</source>
        <translation>Debug-Informationen</translation>
    </message>
    <message>
        <source>Make crash</source>
        <translation>Absturz auslösen</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>DebugInfoDialog</name>
    <message>
        <source>Screen Info</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Download Tasks</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Debug Information</source>
        <translation>Debug-Informationen</translation>
    </message>
    <message>
        <source>Copy Screen Information</source>
        <translation>Bildschirmdaten kopieren</translation>
    </message>
    <message>
        <source>Trigger Crash</source>
        <translation>Absturz auslösen</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>DesktopBarHandle</name>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Take a screenshot</source>
        <translation>Einen Screenshot aufnehmen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Pin from clipboard</source>
        <translation>Aus der Zwischenablage anheften</translation>
    </message>
    <message>
        <source>Delayed Screenshot</source>
        <translation>Verzögerter Screenshot</translation>
    </message>
    <message>
        <source>Take a delayed screenshot</source>
        <translation>Verzögert aufnehmen</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>Scrolling screenshot</source>
        <translation>Scrollender Screenshot</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Record screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Translate text</source>
        <translation>Text übersetzen</translation>
    </message>
    <message>
        <source>Table Recognition</source>
        <translation>Tabellenerkennung</translation>
    </message>
    <message>
        <source>Recognize table</source>
        <translation>Tabelle erkennen</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>Recognize formula</source>
        <translation>Formel erkennen</translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation>Aktualisiert</translation>
    </message>
</context>
<context>
    <name>DigClearRecord</name>
    <message>
        <source>Clear record data</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear screenshot history</source>
        <translation>Screenshot-Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear screenshot range history</source>
        <translation>Verlauf der Aufnahmebereiche löschen</translation>
    </message>
    <message>
        <source>Clear Pin history</source>
        <translation>Pin-Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear Pin on screen</source>
        <translation>Pins auf dem Bildschirm entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DownloadImageWindow</name>
    <message>
        <source>Download Image</source>
        <translation>Bild herunterladen</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Bild wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Please wait while the image is being downloaded.</source>
        <translation>Bitte warten, das Bild wird heruntergeladen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to download the image.</source>
        <translation>Das Bild konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy image link</source>
        <translation>Bildlink kopieren</translation>
    </message>
    <message>
        <source>Invalid image link.</source>
        <translation>Ungültiger Bildlink.</translation>
    </message>
    <message>
        <source>Failed to parse image data.</source>
        <translation>Die Bilddaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation>Zeitüberschreitung der Anfrage.</translation>
    </message>
    <message>
        <source>Unable to download the image.
%1</source>
        <translation>Das Bild konnte nicht heruntergeladen werden.
%1</translation>
    </message>
</context>
<context>
    <name>EditActionDialog</name>
    <message>
        <source>Add New Action</source>
        <translation>Neue Aktion</translation>
    </message>
    <message>
        <source>Action Name:</source>
        <translation>Name der Aktion:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Test Script</source>
        <translation>Skript testen</translation>
    </message>
    <message>
        <source>* The system&apos;s built-in actions do not support modifying names and scripts.</source>
        <translation>* Name und Skript der eingebauten Aktionen lassen sich nicht ändern.</translation>
    </message>
    <message>
        <source>Ignore Program List</source>
        <translation>Ignorierte Programme</translation>
    </message>
    <message>
        <source>Select ignored programs...</source>
        <translation>Ignorierte Programme wählen...</translation>
    </message>
    <message>
        <source>Add to tray menu</source>
        <translation>Zum Tray-Menü hinzufügen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Screenshot and...</source>
        <translation>Screenshot und ...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>%1 ignored programs selected</source>
        <translation>%1 ignorierte Programme gewählt</translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Script execution error:</source>
        <translation>Fehler beim Ausführen des Skripts:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Action name can not be empty</source>
        <translation>Der Name der Aktion darf nicht leer sein</translation>
    </message>
    <message>
        <source>Script can not be empty</source>
        <translation>Das Skript darf nicht leer sein</translation>
    </message>
    <message>
        <source>Action name already exists</source>
        <translation>Eine Aktion mit diesem Namen gibt es schon</translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>Line style</source>
        <translation>Linienstil</translation>
    </message>
    <message>
        <source>Arrow style</source>
        <translation>Pfeilstil</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Blend mode</source>
        <translation>Mischmodus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Durchscheinend</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Broken line</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
</context>
<context>
    <name>EditButtonsDialog</name>
    <message>
        <source>Edit Feature Area Configuration</source>
        <translation>Funktionsleiste anpassen</translation>
    </message>
    <message>
        <source>* Drag items to adjust order. Use the drop-down list to change visibility.</source>
        <translation>* Ziehen ändert die Reihenfolge, die Auswahlliste die Sichtbarkeit.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditCtrl::MagnificationSizeCtrl</name>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
</context>
<context>
    <name>EditCtrl::PenSizeCtrl</name>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Can also be adjusted with wheel.</source>
        <translation>Auch mit dem Mausrad einstellbar.</translation>
    </message>
</context>
<context>
    <name>EditCtrl::RoundedSizeCtrl</name>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
</context>
<context>
    <name>EditItemAutoMosaic</name>
    <message>
        <source>Click to add/remove mosaic</source>
        <translation>Klicken, um Mosaik hinzuzufügen oder zu entfernen</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Wird erkannt...</translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation>Kopieren und schließen</translation>
    </message>
    <message>
        <source>Do you want to copy the current screenshot and close it?</source>
        <translation>Den aktuellen Screenshot kopieren und schließen?</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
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
        <source>QR codes (%1)</source>
        <translation>QR-Codes (%1)</translation>
    </message>
    <message>
        <source>avatars (%1)</source>
        <translation>Avatare (%1)</translation>
    </message>
    <message>
        <source>names beside avatars (%1)</source>
        <translation>Namen neben Avataren (%1)</translation>
    </message>
    <message>
        <source>other areas (%1)</source>
        <translation>andere Bereiche (%1)</translation>
    </message>
    <message>
        <source>The text could not be read: telephone numbers, e-mail and IP addresses, links, account and card numbers were not looked for.</source>
        <translation>Der Text konnte nicht gelesen werden: Telefonnummern, E-Mail- und IP-Adressen, Links, Konto- und Kartennummern wurden nicht gesucht.</translation>
    </message>
    <message>
        <source>Nothing is hidden.</source>
        <translation>Nichts ist verdeckt.</translation>
    </message>
    <message>
        <source>Hidden: %1.</source>
        <translation>Verdeckt: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two kinds</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>EditPaletteDialog</name>
    <message>
        <source>Palette Configuration</source>
        <translation>Farbpalette anpassen</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Double Line</source>
        <translation>Zweizeilig</translation>
    </message>
    <message>
        <source>Common Palette:</source>
        <translation>Allgemeine Palette:</translation>
    </message>
    <message>
        <source>Mark Palette:</source>
        <translation>Anmerkungspalette:</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>EditToolBallActionsDialog</name>
    <message>
        <source>* Drag items to adjust order. Use the drop-down list to change where each action appears.</source>
        <translation>* Ziehen ändert die Reihenfolge, die Auswahlliste den Ort jeder Aktion.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EmbedTextInputDialog</name>
    <message>
        <source>Comment Text</source>
        <translation>Kommentartext</translation>
    </message>
    <message>
        <source>Enter comment text:</source>
        <translation>Kommentartext eingeben:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
</context>
<context>
    <name>EmbeddedTextActions</name>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Schriftart</translation>
    </message>
</context>
<context>
    <name>EraserActions</name>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Clear All Marks</source>
        <translation>Alle Anmerkungen löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all marks? This action cannot be undone.</source>
        <translation>Wirklich alle Anmerkungen löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>FloatPanelBtnActionGroup</name>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
</context>
<context>
    <name>FloatPanelEmbedTextStyle</name>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
</context>
<context>
    <name>FloatPanelHighLightStroke</name>
    <message>
        <source>Stroke Width</source>
        <translation>Strichbreite</translation>
    </message>
</context>
<context>
    <name>FloatPanelRoundRadius</name>
    <message>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
</context>
<context>
    <name>FloatPanelShadow</name>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Enable every screenshot</source>
        <translation>Bei jedem Screenshot</translation>
    </message>
</context>
<context>
    <name>FloatPanelTextBackground</name>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Innenabstand</translation>
    </message>
</context>
<context>
    <name>FloatPanelTextOutline</name>
    <message>
        <source>Outline Size</source>
        <translation>Konturbreite</translation>
    </message>
</context>
<context>
    <name>FloatPanelWatermarkStyle</name>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
</context>
<context>
    <name>FloatRectInfo</name>
    <message>
        <source>* dp = px (pixels) ÷ screen scale</source>
        <translation>* dp = px (Pixel) ÷ Bildschirmskalierung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>FormAbout</name>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Rate this app</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Debug Information</source>
        <translation>Debug-Informationen</translation>
    </message>
</context>
<context>
    <name>FormAutoSave</name>
    <message>
        <source>Auto save</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Auto cleanup screenshots older than</source>
        <translation>Screenshots automatisch löschen, die älter sind als</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
</context>
<context>
    <name>FormManualSave</name>
    <message>
        <source>Manual save</source>
        <translation>Manuell speichern</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Remember the last extension used</source>
        <translation>Zuletzt verwendete Endung merken</translation>
    </message>
</context>
<context>
    <name>FormQuickSave</name>
    <message>
        <source>Locate file</source>
        <translation>Datei zeigen</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Quick save</source>
        <translation>Schnell speichern</translation>
    </message>
    <message>
        <source>Show notification</source>
        <translation>Benachrichtigung anzeigen</translation>
    </message>
</context>
<context>
    <name>GeometryActions</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filling</source>
        <translation>Füllung</translation>
    </message>
</context>
<context>
    <name>GlobalMouseCommands</name>
    <message>
        <source>Not configured</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Detected that you tried to use global mouse, but no mouse actions are configured.

Please go to settings to configure global mouse shortcuts.</source>
        <translation>Sie haben die globale Maus verwendet, aber keine Mausaktion ist eingerichtet.

Bitte richten Sie die Kürzel der globalen Maus in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Global Mouse Action Failed</source>
        <translation>Aktion der globalen Maus fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>HighLightActions</name>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Hold Ctrl and scroll to adjust stroke width</source>
        <translation>Strg gedrückt halten und scrollen, um die Strichbreite zu ändern</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Strichbreite</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
</context>
<context>
    <name>ImageEditStatusBar</name>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Größe: %1 x %2</translation>
    </message>
</context>
<context>
    <name>ImageEditStripMode</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Crop selected area</source>
        <translation>Auswahl zuschneiden</translation>
    </message>
    <message>
        <source>Crop the selected area from the current image?

Note: Existing annotations will be flattened into the image. Even if you undo this step, those annotations cannot be edited again.</source>
        <translation>Das Bild auf den gewählten Bereich zuschneiden?

Hinweis: Vorhandene Anmerkungen werden ins Bild eingerechnet. Auch wenn Sie den Schritt rückgängig machen, lassen sie sich nicht mehr bearbeiten.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImageEditWindow</name>
    <message>
        <source>Image Edit (the space bar switches between editing and moving)</source>
        <translation>Bild bearbeiten (Leertaste wechselt zwischen Bearbeiten und Verschieben)</translation>
    </message>
    <message>
        <source>Delete rows</source>
        <translation>Zeilen löschen</translation>
    </message>
    <message>
        <source>Delete columns</source>
        <translation>Spalten löschen</translation>
    </message>
    <message>
        <source>The image is too large to edit</source>
        <translation>Das Bild ist zu groß zum Bearbeiten</translation>
    </message>
    <message>
        <source>Close without saving? The changes to the picture will be lost.</source>
        <translation>Ohne Speichern schließen? Die Änderungen am Bild gehen verloren.</translation>
    </message>
</context>
<context>
    <name>ImageTranslateResultWidget</name>
    <message>
        <source>Translation failed</source>
        <translation>Übersetzung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to recognize</source>
        <translation>Nicht erkennbar</translation>
    </message>
</context>
<context>
    <name>InitConfManage</name>
    <message>
        <source>Settings reset</source>
        <translation>Einstellungen zurückgesetzt</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Velmo started with its default settings.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden, deshalb wurde Velmo mit den Standardeinstellungen gestartet.</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Velmo started with its default settings. The unreadable file was kept as:
%1</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden, deshalb wurde Velmo mit den Standardeinstellungen gestartet. Die unlesbare Datei wurde aufbewahrt als:
%1</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>Datei zeigen</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>JuxAbstractShot</name>
    <message>
        <source>The screenshot could not be copied</source>
        <translation>Der Screenshot konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>The image was copied, but its file could not be written</source>
        <translation>Das Bild wurde kopiert, aber seine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The screenshot could not be put on the clipboard</source>
        <translation>Der Screenshot konnte nicht in die Zwischenablage gelegt werden</translation>
    </message>
    <message>
        <source>The screenshot could not be saved</source>
        <translation>Der Screenshot konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The screenshot could not be exported</source>
        <translation>Der Screenshot konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>No QR code detected</source>
        <translation>Kein QR-Code erkannt</translation>
    </message>
    <message>
        <source>No pin could be made of the screenshot</source>
        <translation>Aus dem Screenshot ließ sich kein Pin machen</translation>
    </message>
</context>
<context>
    <name>JuxActionsWidget</name>
    <message>
        <source>Tray menu</source>
        <translation>Tray-Menü</translation>
    </message>
    <message>
        <source>Edit Action</source>
        <translation>Aktion bearbeiten</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Aktion löschen</translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation>Deaktiviert.</translation>
    </message>
    <message>
        <source>Setup success.</source>
        <translation>Eingerichtet.</translation>
    </message>
    <message>
        <source>Setup failed, the hotkey may be occupied. Click to try setup again.</source>
        <translation>Einrichten fehlgeschlagen, das Kürzel ist womöglich belegt. Klicken, um es erneut zu versuchen.</translation>
    </message>
</context>
<context>
    <name>JuxDesktopBarCloseConfirmDialog</name>
    <message>
        <source>Close Permanently</source>
        <translation>Dauerhaft schließen</translation>
    </message>
    <message>
        <source>Velmo&apos;s new floating ball enables quick screenshots and lets you drag images and text onto it for instant pinning. Would you like to keep it?</source>
        <translation>Mit der neuen schwebenden Kugel machen Sie schnell Screenshots und heften Bilder und Texte an, indem Sie sie auf die Kugel ziehen. Möchten Sie sie behalten?</translation>
    </message>
    <message>
        <source>You can close it anytime by clicking the close button on the floating ball.</source>
        <translation>Sie können sie jederzeit über die Schließen-Schaltfläche der Kugel schließen.</translation>
    </message>
    <message>
        <source>Try it out!</source>
        <translation>Ausprobieren!</translation>
    </message>
    <message>
        <source>Drag images and text to the floating ball to quickly pin them. Are you sure you want to close this feature?</source>
        <translation>Ziehen Sie Bilder und Texte auf die schwebende Kugel, um sie schnell anzuheften. Diese Funktion wirklich schließen?</translation>
    </message>
    <message>
        <source>To re-enable the floating ball, go to right-click icon Settings -&gt; System -&gt; Desktop Toolbar Display.</source>
        <translation>Um die schwebende Kugel wieder einzuschalten: Rechtsklick auf das Symbol -&gt; Einstellungen -&gt; System -&gt; Desktop-Leiste.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>JuxEditSavePath</name>
    <message>
        <source>Save path</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>JuxImageNameInput</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>A file name can&apos;t contain any of the following characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Ein Dateiname darf keines dieser Zeichen enthalten: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>%1
The path does not exist. Please check the path and try again.</source>
        <translation>%1
Der Pfad existiert nicht. Bitte prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>%1 format does not support transparent background</source>
        <translation>Das Format %1 unterstützt keinen transparenten Hintergrund</translation>
    </message>
    <message>
        <source>Will overwrite existing file</source>
        <translation>Überschreibt die vorhandene Datei</translation>
    </message>
</context>
<context>
    <name>JuxImagePreviewMode</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>Codiert</translation>
    </message>
</context>
<context>
    <name>JuxImageQualityControl</name>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Current quality (%1) produces larger file (%2) than lossless quality 100 (%3). WEBP uses lossless compression at quality 100, which may be more efficient for this image.</source>
        <translation>Mit der aktuellen Qualität (%1) wird die Datei (%2) größer als verlustfrei mit Qualität 100 (%3). Bei Qualität 100 komprimiert WEBP verlustfrei, was für dieses Bild effizienter sein kann.</translation>
    </message>
</context>
<context>
    <name>JuxImageSizeMode</name>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Restore original size</source>
        <translation>Originalgröße wiederherstellen</translation>
    </message>
    <message>
        <source>W</source>
        <comment>width</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>H</source>
        <comment>height</comment>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>JuxPathTagBar</name>
    <message>
        <source>Add path tag</source>
        <translation>Pfad-Lesezeichen hinzufügen</translation>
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
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This path already has this name</source>
        <translation>Dieser Pfad hat bereits diesen Namen</translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation>Name bereits vergeben</translation>
    </message>
    <message>
        <source>This name is already used by another path &quot;%1&quot;. Please choose a different name for the current path.</source>
        <translation>Der Name wird bereits für den Pfad „%1“ verwendet. Bitte wählen Sie einen anderen Namen für den aktuellen Pfad.</translation>
    </message>
    <message>
        <source>Path Already Exists</source>
        <translation>Pfad bereits vorhanden</translation>
    </message>
    <message>
        <source>This path already exists with the name &quot;%1&quot;. Do you want to change its name to &quot;%2&quot;?</source>
        <translation>Dieser Pfad ist bereits unter dem Namen „%1“ gespeichert. In „%2“ umbenennen?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>JuxPathTagNameDialog</name>
    <message>
        <source>Tag Name</source>
        <translation>Name des Lesezeichens</translation>
    </message>
    <message>
        <source>A tag name can&apos;t contain &quot;|&quot;</source>
        <translation>Ein Name darf kein „|“ enthalten</translation>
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
    <name>JuxPdfOutput</name>
    <message>
        <source>The PDF output device is unavailable.</source>
        <translation>Das PDF-Ausgabegerät ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation>Das Quellbild ist leer</translation>
    </message>
    <message>
        <source>Failed to start PDF rendering.</source>
        <translation>PDF-Erstellung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to render PDF pages.</source>
        <translation>PDF-Seiten konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to create a new PDF page.</source>
        <translation>Neue PDF-Seite konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Failed to finish PDF rendering.</source>
        <translation>PDF-Erstellung konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The PDF could not be generated. Please try again.</source>
        <translation>Das PDF konnte nicht erstellt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>JuxPdfSettings</name>
    <message>
        <source>Page Size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>A4 Paper</source>
        <translation>A4-Papier</translation>
    </message>
    <message>
        <source>A3 Paper</source>
        <translation>A3-Papier</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Seitenaufteilung</translation>
    </message>
    <message>
        <source>Single Page</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>Multi-Page</source>
        <translation>Mehrere Seiten</translation>
    </message>
</context>
<context>
    <name>JuxQRCodeListWidget</name>
    <message>
        <source>All QR Codes (%1)</source>
        <translation>Alle QR-Codes (%1)</translation>
    </message>
</context>
<context>
    <name>JuxSaveDialogWindow</name>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;switchToClassic&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#83838b;&quot;&gt;Use classic dialog&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;switchToClassic&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#83838b;&quot;&gt;Klassischen Dialog verwenden&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The background save worker is unavailable. Please close the save window, reopen it, and try again.</source>
        <translation>Der Speicherdienst im Hintergrund ist nicht verfügbar. Bitte schließen Sie das Speicherfenster, öffnen Sie es erneut und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Datei bereits vorhanden</translation>
    </message>
    <message>
        <source>This file already exists. Saving will overwrite the existing file.</source>
        <translation>Diese Datei existiert bereits. Beim Speichern wird sie überschrieben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Wird gespeichert</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Do you want to stop showing save success notifications in the future?</source>
        <translation>Künftig keine Meldung nach erfolgreichem Speichern mehr anzeigen?</translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation>Die Datei konnte aus unbekanntem Grund nicht gespeichert werden. Bitte wählen Sie einen anderen Speicherort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Location:&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%1&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;Reason:&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%2&lt;/span&gt;</source>
        <translation>Ort:&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%1&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;Grund:&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch save dialog</source>
        <translation>Speicherdialog wechseln</translation>
    </message>
    <message>
        <source>Use the native save dialog for the current image and all future image saves? You can change the mode later in Settings -&gt; Appearance -&gt; Save dialog style.</source>
        <translation>Für dieses und alle künftigen Bilder den Speicherdialog des Systems verwenden? Sie können das später unter Einstellungen -&gt; Darstellung -&gt; Stil des Speicherdialogs ändern.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Copy image file</source>
        <translation>Bilddatei kopieren</translation>
    </message>
    <message>
        <source>Copy image path</source>
        <translation>Bildpfad kopieren</translation>
    </message>
    <message>
        <source>Show save success page</source>
        <translation>Seite „Gespeichert“ anzeigen</translation>
    </message>
    <message>
        <source>Image file copied to clipboard successfully</source>
        <translation>Bilddatei in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Path copied to clipboard successfully</source>
        <translation>Pfad in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Close without saving? The screenshot will be lost.</source>
        <translation>Ohne Speichern schließen? Der Screenshot geht verloren.</translation>
    </message>
</context>
<context>
    <name>JuxSaveImageEncoder</name>
    <message>
        <source>Failed to encode image: %1</source>
        <translation>Bild konnte nicht codiert werden: %1</translation>
    </message>
    <message>
        <source>The PNG encoder returned no data</source>
        <translation>Der PNG-Codierer lieferte keine Daten</translation>
    </message>
    <message>
        <source>Encoding error: %1</source>
        <translation>Codierfehler: %1</translation>
    </message>
</context>
<context>
    <name>JuxSaveImageStatusBar</name>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Output: %1 x %2</source>
        <translation>Ausgabe: %1 x %2</translation>
    </message>
    <message>
        <source>Original: %1 x %2</source>
        <translation>Original: %1 x %2</translation>
    </message>
</context>
<context>
    <name>JuxSaveSettingsPanel</name>
    <message>
        <source>Save Path</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation>Geschätzte Größe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Estimating...</source>
        <translation>Wird geschätzt...</translation>
    </message>
    <message>
        <source>The image could not be encoded</source>
        <translation>Das Bild konnte nicht codiert werden</translation>
    </message>
    <message>
        <source> format is lossless compression and does not support quality adjustment</source>
        <translation>-Format komprimiert verlustfrei, die Qualität ist nicht einstellbar</translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation>Name bereits vergeben</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already used by path &quot;%2&quot;. Do you want to set a new name for the current path?</source>
        <translation>Der Name „%1“ wird bereits vom Pfad „%2“ verwendet. Einen neuen Namen für den aktuellen Pfad festlegen?</translation>
    </message>
    <message>
        <source>Path Already Exists</source>
        <translation>Pfad bereits vorhanden</translation>
    </message>
    <message>
        <source>Path already exists with name &quot;%1&quot;. Do you want to rename it to &quot;%2&quot; and delete the current tag?</source>
        <translation>Der Pfad ist bereits unter dem Namen „%1“ gespeichert. In „%2“ umbenennen und das aktuelle Lesezeichen löschen?</translation>
    </message>
</context>
<context>
    <name>JuxSaveWorker</name>
    <message>
        <source>Failed to write image EXIF metadata.</source>
        <translation>Die EXIF-Daten des Bildes konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation>Das Quellbild ist leer</translation>
    </message>
    <message>
        <source>The image could not be encoded. The image may be too large or the selected image format may be unavailable.</source>
        <translation>Das Bild konnte nicht codiert werden. Es ist womöglich zu groß oder das gewählte Format ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>JuxTableRecDialog</name>
    <message>
        <source>Table recognition failed: %1</source>
        <translation>Tabellenerkennung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Failed to load recognized table data.</source>
        <translation>Die erkannten Tabellendaten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The saved table could not be read.</source>
        <translation>Die gespeicherte Tabelle konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Velmo Table Recognition</source>
        <translation>Velmo Tabellenerkennung</translation>
    </message>
    <message>
        <source>AI is recognizing the table, please wait...</source>
        <translation>Die KI erkennt die Tabelle, bitte warten...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Table Border Style</source>
        <translation>Tabellenrahmen</translation>
    </message>
    <message>
        <source>No Borders</source>
        <translation>Keine Rahmen</translation>
    </message>
    <message>
        <source>Outer Border</source>
        <translation>Außenrahmen</translation>
    </message>
    <message>
        <source>All Cell Borders</source>
        <translation>Alle Zellrahmen</translation>
    </message>
    <message>
        <source>Content Alignment</source>
        <translation>Ausrichtung des Inhalts</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation>Pin nach der Erkennung schließen</translation>
    </message>
    <message>
        <source>Merge Cells</source>
        <translation>Zellen verbinden</translation>
    </message>
    <message>
        <source>Only the upper-left cell&apos;s content will be kept. Continue?</source>
        <translation>Nur der Inhalt der oberen linken Zelle bleibt erhalten. Fortfahren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Copied successfully. You can paste it into WPS or Word.</source>
        <translation>Kopiert. Sie können es in WPS oder Word einfügen.</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-Datei speichern</translation>
    </message>
    <message>
        <source>XLSX (*.xlsx)</source>
        <translation>XLSX (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to save the Excel file.</source>
        <translation>Die Excel-Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to prepare the Excel file.</source>
        <translation>Die Excel-Datei konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Failed to open the Excel file.</source>
        <translation>Die Excel-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>Open in Excel</source>
        <translation>In Excel öffnen</translation>
    </message>
    <message>
        <source>Clear Contents</source>
        <translation>Inhalt löschen</translation>
    </message>
    <message>
        <source>Split Cells</source>
        <translation>Zellen teilen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Zeile oberhalb einfügen</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Zeile unterhalb einfügen</translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation>Markierte Zeilen löschen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Insert Column Left</source>
        <translation>Spalte links einfügen</translation>
    </message>
    <message>
        <source>Insert Column Right</source>
        <translation>Spalte rechts einfügen</translation>
    </message>
    <message>
        <source>Delete Selected Columns</source>
        <translation>Markierte Spalten löschen</translation>
    </message>
    <message>
        <source>Copy Current Selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>Save Current Selection</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Print Current Selection</source>
        <translation>Auswahl drucken</translation>
    </message>
    <message>
        <source>Open Current Selection in Excel</source>
        <translation>Auswahl in Excel öffnen</translation>
    </message>
    <message>
        <source>The current image is over 30000 pixels high and cannot be recognized.</source>
        <translation>Das Bild ist höher als 30000 Pixel und kann nicht erkannt werden.</translation>
    </message>
    <message>
        <source>The current image is over 8000 pixels wide and cannot be recognized.</source>
        <translation>Das Bild ist breiter als 8000 Pixel und kann nicht erkannt werden.</translation>
    </message>
    <message>
        <source>Image Too Large</source>
        <translation>Bild zu groß</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Table recognition service is not available</source>
        <translation>Die Tabellenerkennung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Failed to prepare the image for table recognition</source>
        <translation>Das Bild konnte nicht für die Tabellenerkennung vorbereitet werden</translation>
    </message>
    <message>
        <source>No table data found.</source>
        <translation>Keine Tabellendaten gefunden.</translation>
    </message>
    <message>
        <source>Close without saving? The changes to the table will be lost.</source>
        <translation>Ohne Speichern schließen? Die Änderungen an der Tabelle gehen verloren.</translation>
    </message>
</context>
<context>
    <name>JuxTranslate</name>
    <message>
        <source>Translation initialization failed.</source>
        <translation>Die Übersetzung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Translate error.</source>
        <translation>Übersetzungsfehler.</translation>
    </message>
</context>
<context>
    <name>JuxTranslateDialog</name>
    <message>
        <source>Velmo Translation</source>
        <translation>Velmo Übersetzung</translation>
    </message>
    <message>
        <source>Swap languages</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show Text and Image</source>
        <translation>Text und Bild anzeigen</translation>
    </message>
    <message>
        <source>Show Image Only</source>
        <translation>Nur Bild anzeigen</translation>
    </message>
    <message>
        <source>Show Text Only</source>
        <translation>Nur Text anzeigen</translation>
    </message>
    <message>
        <source>Recognized text will appear here...</source>
        <translation>Der erkannte Text erscheint hier...</translation>
    </message>
    <message>
        <source>Translation will appear here...</source>
        <translation>Die Übersetzung erscheint hier...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Please rate this translation:</source>
        <translation>Wie gut ist diese Übersetzung?</translation>
    </message>
    <message>
        <source>Retranslate</source>
        <translation>Neu übersetzen</translation>
    </message>
    <message>
        <source>Show original text</source>
        <translation>Originaltext anzeigen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>The current image is over 30000 pixels high and cannot be translated.</source>
        <translation>Das Bild ist höher als 30000 Pixel und kann nicht übersetzt werden.</translation>
    </message>
    <message>
        <source>The current image is over 8000 pixels wide and cannot be translated.</source>
        <translation>Das Bild ist breiter als 8000 Pixel und kann nicht übersetzt werden.</translation>
    </message>
    <message>
        <source>Image Too Large</source>
        <translation>Bild zu groß</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The current image size is not supported for translation.</source>
        <translation>Diese Bildgröße kann nicht übersetzt werden.</translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation>Das Quellbild ist leer</translation>
    </message>
    <message>
        <source>OCR model is not available for image translation.</source>
        <translation>Für die Bildübersetzung ist kein Texterkennungsmodell verfügbar.</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>Ungültiges Antwortformat</translation>
    </message>
    <message>
        <source>Translation result is empty</source>
        <translation>Das Übersetzungsergebnis ist leer</translation>
    </message>
    <message>
        <source>Invalid V3 translation response: %1</source>
        <translation>Ungültige Übersetzungsantwort (V3): %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Detected that the source language (%1) is the same as the target language. 
It has been translated to the fallback language (%2) for you.

You can set the fallback language in the settings page.</source>
        <translation>Die Ausgangssprache (%1) ist dieselbe wie die Zielsprache. 
Daher wurde in die Ausweichsprache (%2) übersetzt.

Die Ausweichsprache legen Sie in den Einstellungen fest.</translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation>Nicht mehr erinnern</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Übersetzung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Source text is empty</source>
        <translation>Der Ausgangstext ist leer</translation>
    </message>
    <message>
        <source>Failed to send translation request</source>
        <translation>Die Übersetzungsanfrage konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>AI translating, please wait...</source>
        <translation>Die KI übersetzt, bitte warten...</translation>
    </message>
    <message>
        <source>Default source language</source>
        <translation>Standard-Ausgangssprache</translation>
    </message>
    <message>
        <source>Default target language</source>
        <translation>Standard-Zielsprache</translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Auto-close Pin After Translation</source>
        <translation>Pin nach der Übersetzung schließen</translation>
    </message>
    <message>
        <source>Copied to clipboard successfully</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Auto Detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>OCR block id is empty.</source>
        <translation>Die Kennung eines Textblocks ist leer.</translation>
    </message>
    <message>
        <source>OCR text block is empty.</source>
        <translation>Ein erkannter Textblock ist leer.</translation>
    </message>
    <message>
        <source>OCR image region is empty.</source>
        <translation>Ein erkannter Bildbereich ist leer.</translation>
    </message>
    <message>
        <source>OCR block type is invalid.</source>
        <translation>Ein erkannter Block hat einen ungültigen Typ.</translation>
    </message>
    <message>
        <source>No text regions were detected in the image.</source>
        <translation>Im Bild wurden keine Textbereiche gefunden.</translation>
    </message>
    <message>
        <source>Response version is not v3.</source>
        <translation>Die Antwort hat nicht die Version 3.</translation>
    </message>
    <message>
        <source>Response language information is incomplete.</source>
        <translation>Die Sprachangaben der Antwort sind unvollständig.</translation>
    </message>
    <message>
        <source>Response block count does not match the request.</source>
        <translation>Die Zahl der Blöcke in der Antwort passt nicht zur Anfrage.</translation>
    </message>
    <message>
        <source>Response contains an unknown block id.</source>
        <translation>Die Antwort enthält eine unbekannte Block-Kennung.</translation>
    </message>
    <message>
        <source>Response contains a duplicate block id.</source>
        <translation>Die Antwort enthält eine Block-Kennung doppelt.</translation>
    </message>
    <message>
        <source>Response block type does not match the request.</source>
        <translation>Der Blocktyp der Antwort passt nicht zur Anfrage.</translation>
    </message>
    <message>
        <source>Response block status is invalid.</source>
        <translation>Ein Block der Antwort hat einen ungültigen Status.</translation>
    </message>
    <message>
        <source>A successful image response block is missing source text.</source>
        <translation>Einem erfolgreichen Bildblock der Antwort fehlt der Ausgangstext.</translation>
    </message>
    <message>
        <source>A successful response block is missing translated text.</source>
        <translation>Einem erfolgreichen Block der Antwort fehlt die Übersetzung.</translation>
    </message>
    <message>
        <source>A failed response block is missing an error message.</source>
        <translation>Einem fehlgeschlagenen Block der Antwort fehlt die Fehlermeldung.</translation>
    </message>
    <message>
        <source>Response does not contain every requested block id.</source>
        <translation>Die Antwort enthält nicht alle angefragten Blöcke.</translation>
    </message>
</context>
<context>
    <name>JuxUpgrade</name>
    <message>
        <source>The update information is incomplete.</source>
        <translation>Die Update-Informationen sind unvollständig.</translation>
    </message>
    <message>
        <source>Velmo Upgrade Success</source>
        <translation>Velmo wurde aktualisiert</translation>
    </message>
    <message>
        <source>Velmo successful upgrade to %1</source>
        <translation>Velmo wurde auf %1 aktualisiert</translation>
    </message>
    <message>
        <source>Update Details</source>
        <translation>Details zum Update</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to upgrade to %1</source>
        <translation>Update auf %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Manual Download</source>
        <translation>Manuell herunterladen</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Velmo.</source>
        <translation>Aktualisierungen sind für diese Kopie von Velmo nicht eingerichtet.</translation>
    </message>
    <message>
        <source>The downloaded update to version %1 does not carry the signature of Velmo&apos;s maker. It was deleted and nothing was installed.</source>
        <translation>Die heruntergeladene Aktualisierung auf Version %1 trägt nicht die Signatur des Herstellers von Velmo. Sie wurde gelöscht, und nichts wurde installiert.</translation>
    </message>
    <message>
        <source>Update refused</source>
        <translation>Aktualisierung abgelehnt</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed and is not tried again. The new version can be downloaded from the website.</source>
        <translation>Das Update auf Version %1 konnte nicht installiert werden und wird nicht erneut versucht. Die neue Version kann von der Website heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Update not installed</source>
        <translation>Update nicht installiert</translation>
    </message>
    <message>
        <source>Velmo %1 goes on as it was.</source>
        <translation>Velmo %1 läuft unverändert weiter.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Follow Software</source>
        <translation>Wie Programm</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>LanguageDownloadDialog</name>
    <message>
        <source>Loading Language Packs</source>
        <translation>Sprachpakete werden geladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This language has no recognition model</source>
        <translation>Für diese Sprache gibt es kein Erkennungsmodell</translation>
    </message>
    <message>
        <source>The recognition model of %1 is not installed. Install the package %2 and choose the language again.</source>
        <translation>Das Erkennungsmodell für %1 ist nicht installiert. Installieren Sie das Paket %2 und wählen Sie die Sprache erneut.</translation>
    </message>
    <message>
        <source>Language download failed. Install the package %1 and choose the language again.</source>
        <translation>Download der Sprache fehlgeschlagen. Installieren Sie das Paket %1 und wählen Sie die Sprache erneut.</translation>
    </message>
</context>
<context>
    <name>LongShotDirCtrl</name>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
</context>
<context>
    <name>LongShotSaveProgressDialog</name>
    <message>
        <source>Saving</source>
        <translation>Wird gespeichert</translation>
    </message>
    <message>
        <source>Save progress:</source>
        <translation>Speichern:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>LongShotWidget</name>
    <message>
        <source>Long screenshots are saved as PNG or JPG.</source>
        <translation>Lange Screenshots werden als PNG oder JPG gespeichert.</translation>
    </message>
    <message>
        <source>JPG holds at most 65000 pixels; save this screenshot as PNG.</source>
        <translation>JPG fasst höchstens 65000 Pixel; speichern Sie diesen Screenshot als PNG.</translation>
    </message>
    <message>
        <source>Auto Scroll Screenshot</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Detect text and copy</source>
        <translation>Text erkennen und kopieren</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Schnell speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation>Kopieren und schließen</translation>
    </message>
    <message>
        <source>Clear current screenshot</source>
        <translation>Aktuellen Screenshot verwerfen</translation>
    </message>
    <message>
        <source>Do you want to clear the current screenshot?
Tip: To start a new screenshot, please click this button again.</source>
        <translation>Den aktuellen Screenshot verwerfen?
Tipp: Für einen neuen Screenshot klicken Sie diese Schaltfläche erneut.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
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
        <source>1 frame skipped</source>
        <translation>1 Bild übersprungen</translation>
    </message>
    <message>
        <source>%1 frames skipped</source>
        <translation>%1 Bilder übersprungen</translation>
    </message>
    <message>
        <source>These frames could not be matched with certainty and were left out, so nothing was placed out of order. If part of the page is missing from the preview, scroll back slowly over it.</source>
        <translation>Diese Bilder ließen sich nicht sicher zuordnen und wurden ausgelassen, damit nichts an der falschen Stelle landet. Fehlt ein Teil der Seite in der Vorschau, scrollen Sie langsam darüber zurück.</translation>
    </message>
    <message>
        <source>Don&apos;t prompt again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The current screenshot has reached the maximum stitching range and cannot continue stitching.
If the green frame is not visible in the current preview window, it means the current screenshot area has exceeded the maximum stitching size (the current window content is not fully within the stitched image). Please scroll back a short distance and use the screenshot position where the green frame reappears as the reference.</source>
        <translation>Der Screenshot hat die größte mögliche Länge erreicht und kann nicht weiter zusammengesetzt werden.
Ist der grüne Rahmen in der Vorschau nicht zu sehen, liegt der Aufnahmebereich über der größten Länge (der Fensterinhalt ist nicht ganz im Bild). Scrollen Sie ein kleines Stück zurück und nehmen Sie die Stelle, an der der grüne Rahmen wieder erscheint, als Bezug.</translation>
    </message>
    <message>
        <source>Match Failed</source>
        <translation>Zuordnung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Image matching failed. Possible reasons:
1. The scrolling speed is too fast.
2. You switched to another window during capture.
3. The capture background is a dynamic image.

Try returning to the last successfully matched frame and continue the screenshot.</source>
        <translation>Die Bilder ließen sich nicht zuordnen. Mögliche Gründe:
1. Es wurde zu schnell gescrollt.
2. Während der Aufnahme wurde ein anderes Fenster aktiv.
3. Der Hintergrund ist bewegt.

Kehren Sie zum letzten passenden Bild zurück und setzen Sie den Screenshot fort.</translation>
    </message>
    <message>
        <source>About to enter super long screenshot mode</source>
        <translation>Überlanger Screenshot beginnt</translation>
    </message>
    <message>
        <source>The screenshot is about to enter super long screenshot mode (over 29000 pixels).

Limitations:
1. Only saving is available.
2. PNG supports up to 2 million pixels, JPG supports up to 65000 pixels.
3. Some software may not open or process super long images correctly.

If you do not need a super long screenshot, stop now and finish the current screenshot.</source>
        <translation>Der Screenshot wird gleich überlang (über 29000 Pixel).

Einschränkungen:
1. Nur Speichern ist möglich.
2. PNG fasst bis zu 2 Millionen Pixel, JPG bis zu 65000 Pixel.
3. Manche Programme können überlange Bilder nicht richtig öffnen oder bearbeiten.

Wenn Sie keinen überlangen Screenshot brauchen, halten Sie jetzt an und beenden Sie den Screenshot.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>No pin could be made of the long screenshot.</source>
        <translation>Aus dem langen Screenshot ließ sich kein Pin machen.</translation>
    </message>
    <message>
        <source>Text recognition could not start.</source>
        <translation>Die Texterkennung konnte nicht starten.</translation>
    </message>
    <message>
        <source>The quick-save path cannot be used.</source>
        <translation>Der Pfad für schnelles Speichern ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>Failed to save to %1: %2</source>
        <translation>Speichern nach %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Speichern nach %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Saved to
%1</source>
        <translation>Gespeichert unter
%1</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>Datei zeigen</translation>
    </message>
    <message>
        <source>The image was not saved.</source>
        <translation>Das Bild wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save progress:</source>
        <translation>Speichern:</translation>
    </message>
    <message>
        <source>Failed to save to
%1</source>
        <translation>Speichern fehlgeschlagen:
%1</translation>
    </message>
</context>
<context>
    <name>MagnifierActions</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Link Type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Punktlinie</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Erase Mark</source>
        <translation>Anmerkungen entfernen</translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
</context>
<context>
    <name>MainApplication</name>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Disable shortcut</source>
        <translation>Kürzel deaktivieren</translation>
    </message>
    <message>
        <source>Disable shortcuts in full-screen games</source>
        <translation>Kürzel in Vollbildspielen deaktivieren</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Neu starten zum Aktualisieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Hide/Show all</source>
        <translation>Alle ein-/ausblenden</translation>
    </message>
    <message>
        <source>Clear record</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Pin Groups</source>
        <translation>Pin-Gruppen</translation>
    </message>
    <message>
        <source>Create new group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Manage groups</source>
        <translation>Gruppen verwalten</translation>
    </message>
    <message>
        <source>Repeat run</source>
        <translation>Bereits gestartet</translation>
    </message>
    <message>
        <source>There is already a Velmo program running</source>
        <translation>Velmo läuft bereits</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>Kürzelkonflikt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pin with Velmo</source>
        <translation>Mit Velmo anheften</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to start the software update. Please try again.</source>
        <translation>Das Update konnte nicht gestartet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Pins (%1)</source>
        <translation>Pins (%1)</translation>
    </message>
</context>
<context>
    <name>MosaicActions</name>
    <message>
        <source>Mosaic mode</source>
        <translation>Mosaikmodus</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Smart Erase</source>
        <translation>Intelligent entfernen</translation>
    </message>
</context>
<context>
    <name>MouseThroughCtrl</name>
    <message>
        <source>&lt;b&gt;Mouse Penetration&lt;/b&gt;</source>
        <translation>&lt;b&gt;Durchklicken&lt;/b&gt;</translation>
    </message>
    <message>
        <source>After it is enabled, you can use the mouse directly on the controls beneath the pinned image for temporary operations or comparison.</source>
        <translation>Danach bedienen Sie mit der Maus direkt die Elemente unter dem angehefteten Bild, etwa für kurze Eingaben oder zum Vergleichen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Press and drag the mouse&lt;/b&gt; to move the pinned image.</source>
        <translation>&lt;b&gt;Maus gedrückt halten und ziehen&lt;/b&gt;, um das Bild zu verschieben.</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Mouse penetration opacity</source>
        <translation>Deckkraft beim Durchklicken</translation>
    </message>
    <message>
        <source>Exit mouse penetration</source>
        <translation>Durchklicken beenden</translation>
    </message>
</context>
<context>
    <name>NetworkProxyConfig</name>
    <message>
        <source>Proxy type:</source>
        <translation>Proxy-Typ:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Please click the verification button, it will take effect only after verification is passed</source>
        <translation>Bitte klicken Sie auf „Prüfen“; die Einstellung gilt erst nach erfolgreicher Prüfung</translation>
    </message>
</context>
<context>
    <name>OcrConfirmedDialog</name>
    <message>
        <source>Velmo Text Recognition</source>
        <translation>Velmo Texterkennung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Layout Settings</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Next time copy the text directly</source>
        <translation>Text nächstes Mal direkt kopieren</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>Zeilenumbrüche entfernen</translation>
    </message>
    <message>
        <source>Multi Line</source>
        <translation>Mehrzeilig</translation>
    </message>
    <message>
        <source>Remove Spaces</source>
        <translation>Leerzeichen entfernen</translation>
    </message>
    <message>
        <source>Copy Text on Close</source>
        <translation>Text beim Schließen kopieren</translation>
    </message>
    <message>
        <source>Highlight Selected Text</source>
        <translation>Markierten Text hervorheben</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Satzzeichen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>English symbols</source>
        <translation>Englische Zeichen</translation>
    </message>
    <message>
        <source>Chinese and Japanese symbols</source>
        <translation>Chinesische und japanische Zeichen</translation>
    </message>
    <message>
        <source>Vertical Text</source>
        <translation>Vertikaler Text</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Auto-close Window</source>
        <translation>Fenster automatisch schließen</translation>
    </message>
    <message>
        <source>Copy All Text</source>
        <translation>Gesamten Text kopieren</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Markierten Text kopieren</translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation>Pin nach der Erkennung schließen</translation>
    </message>
    <message>
        <source>Recognition Language:</source>
        <translation>Erkennungssprache:</translation>
    </message>
    <message>
        <source>Copied to clipboard successfully</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Do you want to stop showing text copy success notifications in the future?</source>
        <translation>Künftig keine Meldung mehr anzeigen, wenn Text kopiert wurde?</translation>
    </message>
    <message>
        <source>Do you want to stop showing notifications when no text is detected?</source>
        <translation>Künftig keine Meldung mehr anzeigen, wenn kein Text erkannt wird?</translation>
    </message>
    <message>
        <source>Text copied successfully</source>
        <translation>Text kopiert</translation>
    </message>
    <message>
        <source>No text detected</source>
        <translation>Kein Text erkannt</translation>
    </message>
    <message>
        <source>Text recognition failed: %1</source>
        <translation>Texterkennung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Recognizing text, please wait...</source>
        <translation>Text wird erkannt, bitte warten...</translation>
    </message>
    <message>
        <source>Download speech audio</source>
        <translation>Sprachausgabe herunterladen</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Save Speech Audio</source>
        <translation>Sprachausgabe speichern</translation>
    </message>
    <message>
        <source>Speech Error</source>
        <translation>Fehler bei der Sprachausgabe</translation>
    </message>
    <message>
        <source>Failed to generate speech: %1</source>
        <translation>Sprachausgabe fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Audio Error</source>
        <translation>Audiofehler</translation>
    </message>
    <message>
        <source>Failed to save speech audio</source>
        <translation>Die Sprachausgabe konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Speech audio saved successfully</source>
        <translation>Sprachausgabe gespeichert</translation>
    </message>
</context>
<context>
    <name>OcrMediaAudioOutput</name>
    <message>
        <source>The audio cannot be played</source>
        <translation>Die Audiodatei lässt sich nicht abspielen</translation>
    </message>
</context>
<context>
    <name>OcrSpeechFiles</name>
    <message>
        <source>Generated audio has an invalid WAV format</source>
        <translation>Die erzeugte Audiodatei hat kein gültiges WAV-Format</translation>
    </message>
    <message>
        <source>Generated audio segments use incompatible formats</source>
        <translation>Die erzeugten Audioteile haben unverträgliche Formate</translation>
    </message>
    <message>
        <source>No audio data is available</source>
        <translation>Keine Audiodaten vorhanden</translation>
    </message>
    <message>
        <source>Generated audio is too long to join</source>
        <translation>Die erzeugte Audiodatei ist zu lang zum Zusammenfügen</translation>
    </message>
    <message>
        <source>Failed to read generated audio</source>
        <translation>Die erzeugte Audiodatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to create the temporary audio directory</source>
        <translation>Der temporäre Audioordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to write the selected file: %1</source>
        <translation>Die gewählte Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>OcrSpeechOutput</name>
    <message>
        <source>Failed to cache audio</source>
        <translation>Audiodaten konnten nicht zwischengespeichert werden</translation>
    </message>
    <message>
        <source>Speech service is not available</source>
        <translation>Der Sprachdienst ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>Ungültiges Antwortformat</translation>
    </message>
    <message>
        <source>Audio URL is empty</source>
        <translation>Die Audioadresse ist leer</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>Audio konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Downloaded audio is empty</source>
        <translation>Die heruntergeladene Audiodatei ist leer</translation>
    </message>
</context>
<context>
    <name>OcrTextLayerItem</name>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Wavy Line</source>
        <translation>Wellenlinie</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Gerade Linie</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>OptOutToast</name>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Continue to show</source>
        <translation>Weiter anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>PinCommands</name>
    <message>
        <source>Close Confirmation</source>
        <translation>Schließen bestätigen</translation>
    </message>
    <message>
        <source>Close all %1 pins?</source>
        <translation>Wirklich alle %1 Pins schließen?</translation>
    </message>
    <message>
        <source>Destroy Pins</source>
        <translation>Verwerfen bestätigen</translation>
    </message>
    <message>
        <source>Destroy all pins?
This cannot be undone.</source>
        <translation>Wirklich alle Pins verwerfen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Hide/Show all</source>
        <translation>Alle ein-/ausblenden</translation>
    </message>
    <message>
        <source>Hide or show all pinned windows?</source>
        <translation>Alle angehefteten Fenster ein- oder ausblenden?</translation>
    </message>
    <message>
        <source>No pins are currently selected. Please select pins and try again.</source>
        <translation>Keine Pins ausgewählt. Bitte wählen Sie Pins und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Wiederherstellen fehlgeschlagen</translation>
    </message>
    <message>
        <source>No available record found</source>
        <translation>Kein Eintrag zum Wiederherstellen gefunden</translation>
    </message>
    <message>
        <source>No data available in clipboard for pinning</source>
        <translation>Die Zwischenablage enthält nichts zum Anheften</translation>
    </message>
    <message>
        <source>Velmo Notification</source>
        <translation>Velmo-Benachrichtigung</translation>
    </message>
    <message>
        <source>No selected files detected</source>
        <translation>Keine ausgewählten Dateien gefunden</translation>
    </message>
    <message>
        <source>Modify Hotkeys</source>
        <translation>Kürzel ändern</translation>
    </message>
    <message>
        <source>Save all pin images to</source>
        <translation>Alle Pin-Bilder speichern unter</translation>
    </message>
</context>
<context>
    <name>PinDatabaseManage</name>
    <message>
        <source>Pins cannot be recorded; they may not come back after a restart.</source>
        <translation>Pins können nicht gespeichert werden; nach einem Neustart fehlen sie womöglich.</translation>
    </message>
    <message>
        <source>Pins database damaged</source>
        <translation>Pin-Datenbank beschädigt</translation>
    </message>
    <message>
        <source>The pins database could not be read, so Velmo started a new one and brought back the pins it could: %1.</source>
        <translation>Die Pin-Datenbank konnte nicht gelesen werden. Velmo hat eine neue angelegt und die Pins zurückgeholt, die sich retten ließen: %1.</translation>
    </message>
    <message>
        <source>Of these, %1 were made by an earlier version and are in the history, without their titles and groups.</source>
        <translation>Davon wurden %1 mit einer früheren Version angelegt; sie stehen im Verlauf, ohne Titel und Gruppe.</translation>
    </message>
    <message>
        <source>The damaged database was kept as:
%1</source>
        <translation>Die beschädigte Datenbank wurde aufbewahrt als:
%1</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>Datei zeigen</translation>
    </message>
</context>
<context>
    <name>PinGroup</name>
    <message>
        <source>Default Group</source>
        <translation>Standardgruppe</translation>
    </message>
</context>
<context>
    <name>PinGroupColors</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
</context>
<context>
    <name>PinGroupCreateDialog</name>
    <message>
        <source>Create Pin Group</source>
        <translation>Pin-Gruppe anlegen</translation>
    </message>
    <message>
        <source>New Group Name:</source>
        <translation>Name der neuen Gruppe:</translation>
    </message>
    <message>
        <source>Enter Group Name</source>
        <translation>Gruppennamen eingeben</translation>
    </message>
    <message>
        <source>Set group color</source>
        <translation>Gruppenfarbe festlegen</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Switch to New Group</source>
        <translation>Zur neuen Gruppe wechseln</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Group name can&apos;t be empty</source>
        <translation>Der Gruppenname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Group name already exists</source>
        <translation>Diesen Gruppennamen gibt es schon</translation>
    </message>
</context>
<context>
    <name>PinGroupDialogPlace</name>
    <message>
        <source>The related pin will be removed and cannot be undone!</source>
        <translation>Die zugehörigen Pins werden entfernt. Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
</context>
<context>
    <name>PinGroupManageWindow</name>
    <message>
        <source>Manage pin groups</source>
        <translation>Pin-Gruppen verwalten</translation>
    </message>
    <message>
        <source>Create Pin Group</source>
        <translation>Pin-Gruppe anlegen</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Set group color</source>
        <translation>Gruppenfarbe festlegen</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Apply the changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>The default group cannot be removed</source>
        <translation>Die Standardgruppe kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Clear Group Pin</source>
        <translation>Pins der Gruppe leeren</translation>
    </message>
    <message>
        <source>Group name can&apos;t be empty</source>
        <translation>Der Gruppenname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Group name already exists</source>
        <translation>Diesen Gruppennamen gibt es schon</translation>
    </message>
</context>
<context>
    <name>PinGroupWindow</name>
    <message>
        <source>Switch Pin Group</source>
        <translation>Pin-Gruppe wechseln</translation>
    </message>
    <message>
        <source>Pin Groups</source>
        <translation>Pin-Gruppen</translation>
    </message>
</context>
<context>
    <name>PinMutilSelect</name>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Destroy Pins</source>
        <translation>Verwerfen bestätigen</translation>
    </message>
    <message>
        <source>Close Confirmation</source>
        <translation>Schließen bestätigen</translation>
    </message>
    <message>
        <source>Destroy all %1 selected pins?
This cannot be undone.</source>
        <translation>Wirklich alle %1 ausgewählten Pins verwerfen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Close all %1 selected pins?</source>
        <translation>Wirklich alle %1 ausgewählten Pins schließen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Select Save Directory</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Saved %1 images</source>
        <translation>%1 Bilder gespeichert</translation>
    </message>
    <message>
        <source>Currently %1 pins selected</source>
        <translation>%1 Pins ausgewählt</translation>
    </message>
    <message>
        <source>Displayed image Save As...</source>
        <translation>Angezeigtes Bild speichern unter...</translation>
    </message>
    <message>
        <source>Hide Other Pins</source>
        <translation>Andere Pins ausblenden</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Align to Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align to Center</source>
        <translation>Mittig ausrichten</translation>
    </message>
    <message>
        <source>Align to Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align to Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align to Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Compact Layout</source>
        <translation>Kompakt anordnen</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>In Gruppe verschieben</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Destroy</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Move to new group</source>
        <translation>In neue Gruppe verschieben</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>Deckkraft: %1%</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>At least 3 selected pins</source>
        <translation>Mindestens 3 Pins auswählen</translation>
    </message>
    <message>
        <source>Negative Spacing Detected</source>
        <translation>Negativer Abstand</translation>
    </message>
    <message>
        <source>The outermost selected pins are too close to arrange with positive spacing. Continue with negative spacing?</source>
        <translation>Die äußeren ausgewählten Pins liegen zu dicht für einen positiven Abstand. Mit negativem Abstand fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Nicht genug Platz</translation>
    </message>
    <message>
        <source>The current screen does not have enough space. Reduce pin size or selected count and try again.</source>
        <translation>Auf diesem Bildschirm ist nicht genug Platz. Verkleinern Sie die Pins oder wählen Sie weniger aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PinTitle</name>
    <message>
        <source>Enter title</source>
        <translation>Titel eingeben</translation>
    </message>
</context>
<context>
    <name>PinWindow</name>
    <message>
        <source>No detection text</source>
        <translation>Kein Text erkannt</translation>
    </message>
    <message>
        <source>Color Copied</source>
        <translation>Farbe kopiert</translation>
    </message>
    <message>
        <source>Coordinates Copied</source>
        <translation>Koordinaten kopiert</translation>
    </message>
</context>
<context>
    <name>PinWindowBase</name>
    <message>
        <source>Mouse Penetration Enabled</source>
        <translation>Durchklicken ein</translation>
    </message>
    <message>
        <source>Mouse Penetration Disabled</source>
        <translation>Durchklicken aus</translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Taskbar icon display</source>
        <translation>Symbol in der Taskleiste</translation>
    </message>
    <message>
        <source>When pin is unpinned from top, do you want to show an icon on the taskbar for easy access? (You can change this in [Settings]-[Pin])</source>
        <translation>Soll ein Pin, der nicht mehr im Vordergrund bleibt, ein Symbol in der Taskleiste zeigen, damit Sie ihn leicht wiederfinden? (Änderbar unter [Einstellungen]-[Pin])</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>Symbol zeigen</translation>
    </message>
    <message>
        <source>Don&apos;t show</source>
        <translation>Nicht zeigen</translation>
    </message>
    <message>
        <source>Cancel window on top</source>
        <translation>Nicht mehr im Vordergrund</translation>
    </message>
    <message>
        <source>Other pins hidden</source>
        <translation>Andere Pins ausgeblendet</translation>
    </message>
    <message>
        <source>All pins shown</source>
        <translation>Alle Pins eingeblendet</translation>
    </message>
</context>
<context>
    <name>PinWindowColor</name>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
</context>
<context>
    <name>PinWindowDynamicPicture</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Speed Down</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Reset Speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Speed: %1x</source>
        <translation>Tempo: %1x</translation>
    </message>
    <message>
        <source>Frame: %1/%2</source>
        <translation>Bild: %1/%2</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Abspielen/Pause</translation>
    </message>
</context>
<context>
    <name>PinWindowFile</name>
    <message>
        <source>...Total of %1 items</source>
        <translation>...insgesamt %1 Elemente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy This File</source>
        <translation>Diese Datei kopieren</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Copy All Files</source>
        <translation>Alle Dateien kopieren</translation>
    </message>
    <message>
        <source>Copy This File Path</source>
        <translation>Pfad dieser Datei kopieren</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Dateipfad kopieren</translation>
    </message>
    <message>
        <source>Copy All File Path</source>
        <translation>Alle Dateipfade kopieren</translation>
    </message>
    <message>
        <source>Reveal in Explorer View</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
</context>
<context>
    <name>PinWindowLatex</name>
    <message>
        <source>Save as SVG</source>
        <translation>Als SVG speichern</translation>
    </message>
    <message>
        <source>Copy as MathML formula</source>
        <translation>Als MathML-Formel kopieren</translation>
    </message>
    <message>
        <source>Copy as Latex Code</source>
        <translation>Als LaTeX-Code kopieren</translation>
    </message>
    <message>
        <source>Open Word Document</source>
        <translation>Word-Dokument öffnen</translation>
    </message>
    <message>
        <source>Failed to convert LaTeX to MathML</source>
        <translation>LaTeX konnte nicht in MathML umgewandelt werden</translation>
    </message>
    <message>
        <source>Failed to convert MathML to OMML</source>
        <translation>MathML konnte nicht in OMML umgewandelt werden</translation>
    </message>
    <message>
        <source>Failed to create Word document</source>
        <translation>Das Word-Dokument konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Formula generated successfully, opening document...</source>
        <translation>Formel erstellt, Dokument wird geöffnet...</translation>
    </message>
    <message>
        <source>Document saved to temp directory, but failed to open automatically</source>
        <translation>Das Dokument wurde im temporären Ordner gespeichert, ließ sich aber nicht automatisch öffnen</translation>
    </message>
    <message>
        <source>Save Formula as SVG</source>
        <translation>Formel als SVG speichern</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG-Dateien (*.svg)</translation>
    </message>
    <message>
        <source>Failed to save SVG file</source>
        <translation>Die SVG-Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>SVG saved successfully: %1</source>
        <translation>SVG gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>PinWindowMarkEdit</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Color Applied</source>
        <translation>Farbe übernommen</translation>
    </message>
    <message>
        <source>Clear Mark</source>
        <translation>Anmerkungen löschen</translation>
    </message>
</context>
<context>
    <name>PinWindowMenu</name>
    <message>
        <source>Mouse Penetration</source>
        <translation>Durchklicken</translation>
    </message>
    <message>
        <source>Window Shade</source>
        <translation>Fensterschatten</translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Hide Other Pins</source>
        <translation>Andere Pins ausblenden</translation>
    </message>
    <message>
        <source>Thumbnail Mode</source>
        <translation>Miniaturmodus</translation>
    </message>
    <message>
        <source>Set title</source>
        <translation>Titel festlegen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Destroy</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>In Gruppe verschieben</translation>
    </message>
    <message>
        <source>Move to new group</source>
        <translation>In neue Gruppe verschieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy Original Image</source>
        <translation>Originalbild kopieren</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Original Image Save As...</source>
        <translation>Originalbild speichern unter...</translation>
    </message>
    <message>
        <source>Copy Plain Text</source>
        <translation>Reinen Text kopieren</translation>
    </message>
    <message>
        <source>Copy with HTML</source>
        <translation>Mit HTML kopieren</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Anmerken</translation>
    </message>
    <message>
        <source>Hide Mark</source>
        <translation>Anmerkungen ausblenden</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Cancel Save</source>
        <translation>Speichern abbrechen</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Schnell speichern</translation>
    </message>
    <message>
        <source>Print Pin</source>
        <translation>Pin drucken</translation>
    </message>
    <message>
        <source>No plain text to copy</source>
        <translation>Kein reiner Text zum Kopieren</translation>
    </message>
    <message>
        <source>Plain text copied</source>
        <translation>Reiner Text kopiert</translation>
    </message>
    <message>
        <source>No HTML text to copy</source>
        <translation>Kein HTML-Text zum Kopieren</translation>
    </message>
    <message>
        <source>Hold down the Alt key to ignore the text and move the pin</source>
        <translation>Alt gedrückt halten, um den Text zu ignorieren und den Pin zu verschieben</translation>
    </message>
    <message>
        <source>Translation is not supported for this pin</source>
        <translation>Dieser Pin kann nicht übersetzt werden</translation>
    </message>
</context>
<context>
    <name>PinWindowPixmap</name>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Auswahl merken und nicht mehr fragen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Performance Warning</source>
        <translation>Leistungswarnung</translation>
    </message>
    <message>
        <source>You are about to pin %1 images at once.
This may cause system lag.
Do you want to continue?</source>
        <translation>Sie heften gleich %1 Bilder auf einmal an.
Das kann das System verlangsamen.
Fortfahren?</translation>
    </message>
    <message>
        <source>Size Warning</source>
        <translation>Größenwarnung</translation>
    </message>
    <message>
        <source>Width or height is less than 24 pixels.
Some subsequent operations may have errors.
Do you want to continue pinning?</source>
        <translation>Breite oder Höhe ist kleiner als 24 Pixel.
Manche späteren Schritte können fehlschlagen.
Trotzdem anheften?</translation>
    </message>
    <message>
        <source>The pinned image could not be saved; it is tried again.</source>
        <translation>Das angeheftete Bild konnte nicht gespeichert werden; es wird erneut versucht.</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Wird übersetzt</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>Deckkraft: %1%</translation>
    </message>
    <message>
        <source>Increased by %1%</source>
        <translation>Um %1% erhöht</translation>
    </message>
    <message>
        <source>Reduced by %1%</source>
        <translation>Um %1% verringert</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>Rotate to the Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate to the left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Reverse Color</source>
        <translation>Farben umkehren</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Helligkeit anpassen</translation>
    </message>
    <message>
        <source>Reset All Processing</source>
        <translation>Alle Bearbeitungen zurücksetzen</translation>
    </message>
    <message>
        <source>Transparent Layer</source>
        <translation>Transparente Ebene</translation>
    </message>
    <message>
        <source>Ignore Mouse</source>
        <translation>Maus ignorieren</translation>
    </message>
    <message>
        <source>Accepting Mouse</source>
        <translation>Maus annehmen</translation>
    </message>
    <message>
        <source>Checkerboard Image</source>
        <translation>Schachbrettmuster</translation>
    </message>
    <message>
        <source>Cut out</source>
        <translation>Freistellen</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>No text detected</source>
        <translation>Kein Text erkannt</translation>
    </message>
    <message>
        <source>Recognition Language</source>
        <translation>Erkennungssprache</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>QR Code Recognition</source>
        <translation>QR-Code erkennen</translation>
    </message>
    <message>
        <source>No QR code content detected</source>
        <translation>Kein QR-Code-Inhalt erkannt</translation>
    </message>
    <message>
        <source>Language not supported</source>
        <translation>Sprache nicht unterstützt</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Wird erkannt...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Do you want to stop displaying text menus in the future?</source>
        <translation>Textmenüs künftig nicht mehr anzeigen?</translation>
    </message>
    <message>
        <source>Continue to show</source>
        <translation>Weiter anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Recognizing text...</source>
        <translation>Text wird erkannt...</translation>
    </message>
    <message>
        <source>No Text</source>
        <translation>Kein Text</translation>
    </message>
    <message>
        <source>Copy Detected Text</source>
        <translation>Erkannten Text kopieren</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Markierten Text kopieren</translation>
    </message>
    <message>
        <source>Copy All Text</source>
        <translation>Gesamten Text kopieren</translation>
    </message>
    <message>
        <source>Detecting Text</source>
        <translation>Text wird erkannt</translation>
    </message>
    <message>
        <source>Detect Text</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>Text Selectable</source>
        <translation>Text markierbar</translation>
    </message>
    <message>
        <source>No content to translate</source>
        <translation>Nichts zu übersetzen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Übersetzen in</translation>
    </message>
</context>
<context>
    <name>PinWindowPixmapOcrTable</name>
    <message>
        <source>Form recognition</source>
        <translation>Tabellenerkennung</translation>
    </message>
</context>
<context>
    <name>PinWindowRoute</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture cannot be shown</source>
        <translation>Bild kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Pictures cannot be shown</source>
        <translation>Bilder können nicht angezeigt werden</translation>
    </message>
    <message>
        <source>%1 has more pixels than Velmo can show.</source>
        <translation>%1 hat mehr Pixel, als Velmo anzeigen kann.</translation>
    </message>
    <message>
        <source>%1 could not be read as a picture: it is damaged or cut short.</source>
        <translation>%1 konnte nicht als Bild gelesen werden: Die Datei ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>%1 could not be read as pictures: they are damaged, cut short or too large.</source>
        <translation>%1 konnten nicht als Bilder gelesen werden: Sie sind beschädigt, unvollständig oder zu groß.</translation>
    </message>
    <message>
        <source>It is pinned as a file instead.</source>
        <translation>Sie wird stattdessen als Datei angeheftet.</translation>
    </message>
    <message>
        <source>They are pinned as files instead.</source>
        <translation>Sie werden stattdessen als Dateien angeheftet.</translation>
    </message>
</context>
<context>
    <name>PinWindowText</name>
    <message>
        <source>Long Text Pasting Confirmation</source>
        <translation>Langen Text anheften?</translation>
    </message>
    <message>
        <source>The text in the clipboard is too long (%1 characters) and may cause stuttering, are you sure you want to pin it?</source>
        <translation>Der Text in der Zwischenablage ist sehr lang (%1 Zeichen) und kann zu Rucklern führen. Wirklich anheften?</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Translating...</source>
        <translation>Wird übersetzt...</translation>
    </message>
    <message>
        <source>Ignore Format</source>
        <translation>Formatierung ignorieren</translation>
    </message>
    <message>
        <source>Display HTML Format</source>
        <translation>HTML-Formatierung anzeigen</translation>
    </message>
    <message>
        <source>Translation is not available</source>
        <translation>Übersetzung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Markierten Text kopieren</translation>
    </message>
    <message>
        <source>Text Selectable</source>
        <translation>Text markierbar</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Übersetzung fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>PinWindowTransfer</name>
    <message>
        <source>Scale: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Locked, right click to unlock</source>
        <translation>Gesperrt, Rechtsklick zum Entsperren</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>Deckkraft: %1%</translation>
    </message>
    <message>
        <source>Close this pin?</source>
        <translation>Pin wirklich schließen?</translation>
    </message>
    <message>
        <source>Destroy this pin?</source>
        <translation>Pin wirklich verwerfen?</translation>
    </message>
</context>
<context>
    <name>PinWindowWinRoi</name>
    <message>
        <source>Failed to start rotated window capture</source>
        <translation>Die gedrehte Fensteraufnahme konnte nicht starten</translation>
    </message>
    <message>
        <source>Rotated window capture stopped</source>
        <translation>Die gedrehte Fensteraufnahme wurde beendet</translation>
    </message>
    <message>
        <source>Failed to capture window content</source>
        <translation>Der Fensterinhalt konnte nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>Failed to create image pin</source>
        <translation>Der Bild-Pin konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Scale: %1%
Opacity: %2%</source>
        <translation>Zoom: %1%
Deckkraft: %2%</translation>
    </message>
    <message>
        <source>The current sticker source window has been closed.</source>
        <translation>Das Quellfenster dieses Pins wurde geschlossen.</translation>
    </message>
    <message>
        <source>Currently, window textures do not support magnifier preview</source>
        <translation>Fenster-Pins haben keine Lupenvorschau</translation>
    </message>
    <message>
        <source>Rotate to the Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate to the left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Reset All Processing</source>
        <translation>Alle Bearbeitungen zurücksetzen</translation>
    </message>
    <message>
        <source>Convert to Image Pin</source>
        <translation>In Bild-Pin umwandeln</translation>
    </message>
</context>
<context>
    <name>PinWriteFailures</name>
    <message>
        <source>A pin could not be saved.</source>
        <translation>Ein Pin konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PixmapUtils</name>
    <message>
        <source>Transparent Channel Warning</source>
        <translation>Warnung: Transparenz</translation>
    </message>
    <message>
        <source>The transparent parts of the image (such as shadows, rounded corners, etc.) are not supported in %1 format. It is recommended to save in PNG or WebP format. Do you want to continue saving in %1 format?</source>
        <translation>Transparente Bildteile (etwa Schatten oder abgerundete Ecken) werden im Format %1 nicht unterstützt. Empfohlen ist PNG oder WebP. Trotzdem im Format %1 speichern?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>The path is empty.</source>
        <translation>Der Pfad ist leer.</translation>
    </message>
    <message>
        <source>The save path is invalid: %1</source>
        <translation>Der Speicherpfad ist ungültig: %1</translation>
    </message>
    <message>
        <source>Wrong save path 
 %1</source>
        <translation>Falscher Speicherpfad 
 %1</translation>
    </message>
    <message>
        <source>The destination folder could not be created. Check that the path is valid and writable.</source>
        <translation>Der Zielordner konnte nicht angelegt werden. Prüfen Sie, ob der Pfad gültig und beschreibbar ist.</translation>
    </message>
    <message>
        <source>Failed create dir 
 %1</source>
        <translation>Ordner konnte nicht angelegt werden 
 %1</translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation>Die Datei konnte aus unbekanntem Grund nicht gespeichert werden. Bitte wählen Sie einen anderen Speicherort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Auto Save Failed</source>
        <translation>Automatisches Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Automatic save failed.</source>
        <translation>Automatisches Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>Datei zeigen</translation>
    </message>
    <message>
        <source>Saved to
%1</source>
        <translation>Gespeichert unter
%1</translation>
    </message>
    <message>
        <source>Failed to save to
%1</source>
        <translation>Speichern fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>The source image is empty and cannot be saved.</source>
        <translation>Das Quellbild ist leer und kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The image could not be encoded. The image may be too large or the selected image format may be unavailable.</source>
        <translation>Das Bild konnte nicht codiert werden. Es ist womöglich zu groß oder das gewählte Format ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>PointInfoWidget</name>
    <message>
        <source>%1: Copy color value</source>
        <translation>%1: Farbwert kopieren</translation>
    </message>
    <message>
        <source>%1: Switch color format</source>
        <translation>%1: Farbformat wechseln</translation>
    </message>
    <message>
        <source>%1: Switch global/relative coordinates</source>
        <translation>%1: Globale/relative Koordinaten</translation>
    </message>
</context>
<context>
    <name>PresetListPanel</name>
    <message>
        <source>+ New</source>
        <translation>+ Neu</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Vorlage</numerusform>
            <numerusform>%n Vorlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset list</source>
        <translation>Vorlagenliste</translation>
    </message>
    <message>
        <source>Preset list scroll bar</source>
        <translation>Bildlaufleiste der Vorlagenliste</translation>
    </message>
    <message>
        <source>Restore default presets</source>
        <translation>Standardvorlagen wiederherstellen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Create preset</source>
        <translation>Vorlage anlegen</translation>
    </message>
</context>
<context>
    <name>PresetShotRects</name>
    <message>
        <source>Xiaohongshu Post</source>
        <translation>Xiaohongshu-Beitrag</translation>
    </message>
    <message>
        <source>1080 x 1440 (3:4) portrait image for Xiaohongshu posts</source>
        <translation>1080 x 1440 (3:4) Hochformat für Xiaohongshu-Beiträge</translation>
    </message>
    <message>
        <source>Short Video</source>
        <translation>Kurzvideo</translation>
    </message>
    <message>
        <source>1080 x 1920 (9:16) vertical video for Douyin, Kuaishou and WeChat Channels</source>
        <translation>1080 x 1920 (9:16) Hochkantvideo für Douyin, Kuaishou und WeChat Channels</translation>
    </message>
    <message>
        <source>WeChat Article Cover</source>
        <translation>WeChat-Artikelbild</translation>
    </message>
    <message>
        <source>900 x 383 (2.35:1) headline cover for WeChat Official Account articles</source>
        <translation>900 x 383 (2,35:1) Titelbild für Artikel eines WeChat-Dienstkontos</translation>
    </message>
    <message>
        <source>Bilibili Video Cover</source>
        <translation>Bilibili-Vorschaubild</translation>
    </message>
    <message>
        <source>1146 x 717 landscape thumbnail for Bilibili videos</source>
        <translation>1146 x 717 Vorschaubild im Querformat für Bilibili-Videos</translation>
    </message>
    <message>
        <source>E-commerce Product Image</source>
        <translation>Produktbild für Onlineshops</translation>
    </message>
    <message>
        <source>800 x 800 (1:1) product image for Taobao, JD.com and Xiaohongshu</source>
        <translation>800 x 800 (1:1) Produktbild für Taobao, JD.com und Xiaohongshu</translation>
    </message>
    <message>
        <source>Social Post - Square</source>
        <translation>Social-Media-Beitrag – quadratisch</translation>
    </message>
    <message>
        <source>1080 x 1080 (1:1) image for Instagram, Facebook, X and LinkedIn</source>
        <translation>1080 x 1080 (1:1) Bild für Instagram, Facebook, X und LinkedIn</translation>
    </message>
    <message>
        <source>Social Post - Portrait</source>
        <translation>Social-Media-Beitrag – hoch</translation>
    </message>
    <message>
        <source>1080 x 1350 (4:5) portrait image for Instagram and Facebook feeds</source>
        <translation>1080 x 1350 (4:5) Hochformat für Instagram- und Facebook-Feeds</translation>
    </message>
    <message>
        <source>Story / Short Video</source>
        <translation>Story / Kurzvideo</translation>
    </message>
    <message>
        <source>1080 x 1920 (9:16) vertical canvas for Stories, Reels, TikTok and YouTube Shorts</source>
        <translation>1080 x 1920 (9:16) Hochkant für Stories, Reels, TikTok und YouTube Shorts</translation>
    </message>
    <message>
        <source>Social Post - Landscape</source>
        <translation>Social-Media-Beitrag – quer</translation>
    </message>
    <message>
        <source>1200 x 628 (1.91:1) landscape image for X and LinkedIn posts</source>
        <translation>1200 x 628 (1,91:1) Querformat für Beiträge auf X und LinkedIn</translation>
    </message>
    <message>
        <source>Full HD Video</source>
        <translation>Full-HD-Video</translation>
    </message>
    <message>
        <source>1920 x 1080 (16:9) Full HD canvas for YouTube and general video</source>
        <translation>1920 x 1080 (16:9) Full-HD-Fläche für YouTube und andere Videos</translation>
    </message>
</context>
<context>
    <name>ProgramConfDialogs</name>
    <message>
        <source>Select color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>QKeyLabel</name>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
</context>
<context>
    <name>QLineShapeComboBox</name>
    <message>
        <source>Straight Arrow</source>
        <translation>Gerader Pfeil</translation>
    </message>
    <message>
        <source>Straight Bilateral Arrow</source>
        <translation>Gerader Doppelpfeil</translation>
    </message>
    <message>
        <source>Line Arrow</source>
        <translation>Linienpfeil</translation>
    </message>
    <message>
        <source>Line Bilateral Arrow</source>
        <translation>Linien-Doppelpfeil</translation>
    </message>
    <message>
        <source>Arrow Outline</source>
        <translation>Pfeil mit Umriss</translation>
    </message>
    <message>
        <source>Arrow Fill</source>
        <translation>Gefüllter Pfeil</translation>
    </message>
    <message>
        <source>Dimension Line</source>
        <translation>Maßlinie</translation>
    </message>
    <message>
        <source>Solid Arrow</source>
        <translation>Voller Pfeil</translation>
    </message>
    <message>
        <source>Solid Bilateral Arrow</source>
        <translation>Voller Doppelpfeil</translation>
    </message>
    <message>
        <source>Dimension Arrow</source>
        <translation>Maßpfeil</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Über Qt&lt;/h3&gt;&lt;p&gt;Dieses Programm verwendet Qt Version %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd. product developed as an open source project. See &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt ist ein C++-Baukasten für plattformübergreifende Anwendungsentwicklung.&lt;/p&gt;&lt;p&gt;Qt ist unter mehreren Lizenzen erhältlich, die den Bedürfnissen der verschiedenen Nutzer entgegenkommen.&lt;/p&gt;&lt;p&gt;Qt unter unserer kommerziellen Lizenz eignet sich für die Entwicklung proprietärer oder kommerzieller Software, deren Quelltext Sie nicht mit Dritten teilen möchten oder bei der Sie die Bedingungen der GNU (L)GPL nicht einhalten können.&lt;/p&gt;&lt;p&gt;Qt unter der GNU (L)GPL eignet sich für die Entwicklung von Qt-&amp;nbsp;Anwendungen, sofern Sie die Bedingungen der jeweiligen Lizenzen einhalten können.&lt;/p&gt;&lt;p&gt;Eine Übersicht der Qt-Lizenzen finden Sie unter &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. und andere Mitwirkende.&lt;/p&gt;&lt;p&gt;Qt und das Qt-Logo sind Marken der The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt ist ein Produkt der The Qt Company Ltd., das als Open-Source-Projekt entwickelt wird. Weitere Informationen finden Sie unter &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select highlight color</source>
        <translation>Markierfarbe wählen</translation>
    </message>
    <message>
        <source>Edit Color Palette</source>
        <translation>Farbpalette bearbeiten</translation>
    </message>
    <message>
        <source>Display cursor</source>
        <translation>Mauszeiger zeigen</translation>
    </message>
    <message>
        <source>Display cursor (Press %1 to toggle)</source>
        <translation>Mauszeiger zeigen (%1 schaltet um)</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print ScreenShot</source>
        <translation>Screenshot drucken</translation>
    </message>
    <message>
        <source>The script of the action &quot;%1&quot; was changed by an imported or synchronized configuration:

%2

Run it?</source>
        <translation>Das Skript der Aktion „%1“ wurde durch eine importierte oder synchronisierte Konfiguration geändert:

%2

Ausführen?</translation>
    </message>
    <message>
        <source>Confirm changed action</source>
        <translation>Geänderte Aktion bestätigen</translation>
    </message>
    <message>
        <source>The image could not be rendered for saving</source>
        <translation>Das Bild konnte nicht zum Speichern aufbereitet werden</translation>
    </message>
    <message>
        <source>The image could not be saved; the editor stays open</source>
        <translation>Das Bild konnte nicht gespeichert werden; der Editor bleibt offen</translation>
    </message>
    <message>
        <source>The image could not be copied</source>
        <translation>Das Bild konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>The image could not be sent to the printer. Please check the printer and try again.</source>
        <translation>Das Bild konnte nicht an den Drucker gesendet werden. Bitte prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Do you want to stop recording? This will end the current recording session.

(Screenshots are not supported during recording)</source>
        <translation>Aufnahme beenden? Die laufende Aufnahme wird damit abgeschlossen.

(Während einer Aufnahme sind keine Screenshots möglich)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Do you want to start recording?

(Screenshots are not supported during recording)</source>
        <translation>Aufnahme starten?

(Während einer Aufnahme sind keine Screenshots möglich)</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Table recognition</source>
        <translation>Tabellenerkennung</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Schnell speichern</translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation>Kopieren und schließen</translation>
    </message>
    <message>
        <source>Long screenshot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Pin to screen</source>
        <translation>An den Bildschirm heften</translation>
    </message>
    <message>
        <source>Quick save</source>
        <translation>Schnell speichern</translation>
    </message>
    <message>
        <source>LaTeX recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>Window Pin</source>
        <translation>Fenster-Pin</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save To File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Detect Text And Copy</source>
        <translation>Text erkennen und kopieren</translation>
    </message>
    <message>
        <source>Undo Mark</source>
        <translation>Anmerkung rückgängig</translation>
    </message>
    <message>
        <source>Redo Mark</source>
        <translation>Anmerkung wiederholen</translation>
    </message>
    <message>
        <source>Clear All Marks</source>
        <translation>Alle Anmerkungen löschen</translation>
    </message>
    <message>
        <source>Enable/Disable Editing Marks</source>
        <translation>Anmerkungen bearbeitbar ein/aus</translation>
    </message>
    <message>
        <source>Show Magnifier/Auxiliary</source>
        <translation>Lupe/Hilfslinien zeigen</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Farbe kopieren</translation>
    </message>
    <message>
        <source>Copy Mouse Coordinates</source>
        <translation>Mauskoordinaten kopieren</translation>
    </message>
    <message>
        <source>Switch Color Format</source>
        <translation>Farbformat wechseln</translation>
    </message>
    <message>
        <source>Forms Recognition</source>
        <translation>Tabellenerkennung</translation>
    </message>
    <message>
        <source>LaTeX Recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>Move Cursor Up</source>
        <translation>Zeiger nach oben</translation>
    </message>
    <message>
        <source>Move Cursor Down</source>
        <translation>Zeiger nach unten</translation>
    </message>
    <message>
        <source>Move Cursor Left</source>
        <translation>Zeiger nach links</translation>
    </message>
    <message>
        <source>Move Cursor Right</source>
        <translation>Zeiger nach rechts</translation>
    </message>
    <message>
        <source>Set Mark Mode To Geometry</source>
        <translation>Werkzeug: Form</translation>
    </message>
    <message>
        <source>Set Mark Mode To Broken Line</source>
        <translation>Werkzeug: Polylinie</translation>
    </message>
    <message>
        <source>Set Mark Mode To Arrow</source>
        <translation>Werkzeug: Pfeil</translation>
    </message>
    <message>
        <source>Set Mark Mode To Serial </source>
        <translation>Werkzeug: Nummer</translation>
    </message>
    <message>
        <source>Set Mark Mode To Pencil</source>
        <translation>Werkzeug: Stift</translation>
    </message>
    <message>
        <source>Set Mark Mode To Marker</source>
        <translation>Werkzeug: Textmarker</translation>
    </message>
    <message>
        <source>Set Mark Mode To Mosaic</source>
        <translation>Werkzeug: Mosaik</translation>
    </message>
    <message>
        <source>Set Mark Mode To Text</source>
        <translation>Werkzeug: Text</translation>
    </message>
    <message>
        <source>Set Mark Mode To Eraser</source>
        <translation>Werkzeug: Radierer</translation>
    </message>
    <message>
        <source>Set Mark Mode To Spotlight</source>
        <translation>Werkzeug: Spotlight</translation>
    </message>
    <message>
        <source>Set Mark Mode To Watermark</source>
        <translation>Werkzeug: Wasserzeichen</translation>
    </message>
    <message>
        <source>Set Mark Mode To Magnifier</source>
        <translation>Werkzeug: Lupe</translation>
    </message>
    <message>
        <source>Set Mark Mode To Auto Mosaic</source>
        <translation>Werkzeug: Auto-Mosaik</translation>
    </message>
    <message>
        <source>Simulate scroll wheel up</source>
        <translation>Mausrad nach oben</translation>
    </message>
    <message>
        <source>Simulate scroll wheel down</source>
        <translation>Mausrad nach unten</translation>
    </message>
    <message>
        <source>Pin Image</source>
        <translation>Bild anheften</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Show/hide Cursor</source>
        <translation>Mauszeiger ein/aus</translation>
    </message>
    <message>
        <source>Select Screen Or All</source>
        <translation>Bildschirm oder alles wählen</translation>
    </message>
    <message>
        <source>Previous screenshot area</source>
        <translation>Vorheriger Aufnahmebereich</translation>
    </message>
    <message>
        <source>Next screenshot area</source>
        <translation>Nächster Aufnahmebereich</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Vorheriger Screenshot</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Nächster Screenshot</translation>
    </message>
    <message>
        <source>Enable/Disable QR Code Detection</source>
        <translation>QR-Code-Erkennung ein/aus</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Pause/Continue Recording</source>
        <translation>Aufnahme pausieren/fortsetzen</translation>
    </message>
    <message>
        <source>Move Select Up</source>
        <translation>Auswahl nach oben</translation>
    </message>
    <message>
        <source>Move Select Down</source>
        <translation>Auswahl nach unten</translation>
    </message>
    <message>
        <source>Move Select Left</source>
        <translation>Auswahl nach links</translation>
    </message>
    <message>
        <source>Move Select Right</source>
        <translation>Auswahl nach rechts</translation>
    </message>
    <message>
        <source>Shrink Select Up</source>
        <translation>Auswahl oben verkleinern</translation>
    </message>
    <message>
        <source>Shrink Select Down</source>
        <translation>Auswahl unten verkleinern</translation>
    </message>
    <message>
        <source>Shrink Select Left</source>
        <translation>Auswahl links verkleinern</translation>
    </message>
    <message>
        <source>Shrink Select Right</source>
        <translation>Auswahl rechts verkleinern</translation>
    </message>
    <message>
        <source>Expand Select Up</source>
        <translation>Auswahl oben erweitern</translation>
    </message>
    <message>
        <source>Expand Select Down</source>
        <translation>Auswahl unten erweitern</translation>
    </message>
    <message>
        <source>Expand Select Left</source>
        <translation>Auswahl links erweitern</translation>
    </message>
    <message>
        <source>Expand Select Right</source>
        <translation>Auswahl rechts erweitern</translation>
    </message>
    <message>
        <source>Toggle detection window/element</source>
        <translation>Fenster/Element-Erkennung wechseln</translation>
    </message>
    <message>
        <source>Switch screenshot mode</source>
        <translation>Screenshot-Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to previous screenshot mode</source>
        <translation>Zum vorigen Screenshot-Modus</translation>
    </message>
    <message>
        <source>Hide Mark Bar</source>
        <translation>Anmerkungsleiste ausblenden</translation>
    </message>
    <message>
        <source>Pin Window Region</source>
        <translation>Fensterbereich anheften</translation>
    </message>
    <message>
        <source>Switch Coordinate Mode</source>
        <translation>Koordinatenmodus wechseln</translation>
    </message>
    <message>
        <source>Start Refresh</source>
        <translation>Bild aktualisieren</translation>
    </message>
    <message>
        <source>Destroy Pin</source>
        <translation>Pin verwerfen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Stays On Top</source>
        <translation>Im Vordergrund halten</translation>
    </message>
    <message>
        <source>Show Mark Bar</source>
        <translation>Anmerkungsleiste zeigen</translation>
    </message>
    <message>
        <source>Window Shadow</source>
        <translation>Fensterschatten</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Destroy</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Move Window Up</source>
        <translation>Fenster nach oben</translation>
    </message>
    <message>
        <source>Move Window Down</source>
        <translation>Fenster nach unten</translation>
    </message>
    <message>
        <source>Move Window Left</source>
        <translation>Fenster nach links</translation>
    </message>
    <message>
        <source>Move Window Right</source>
        <translation>Fenster nach rechts</translation>
    </message>
    <message>
        <source>Copy Plain Text</source>
        <translation>Reinen Text kopieren</translation>
    </message>
    <message>
        <source>Copy HTML Text</source>
        <translation>HTML-Text kopieren</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatur</translation>
    </message>
    <message>
        <source>Set Title</source>
        <translation>Titel festlegen</translation>
    </message>
    <message>
        <source>Hide Mark</source>
        <translation>Anmerkungen ausblenden</translation>
    </message>
    <message>
        <source>Move to New Group</source>
        <translation>In neue Gruppe verschieben</translation>
    </message>
    <message>
        <source>Hide Other Pins</source>
        <translation>Andere Pins ausblenden</translation>
    </message>
    <message>
        <source>Switch Pin</source>
        <translation>Pin wechseln</translation>
    </message>
    <message>
        <source>Auto Scroll Screenshot</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message>
        <source>Crop top/left</source>
        <translation>Oben/links zuschneiden</translation>
    </message>
    <message>
        <source>Crop bottom/right</source>
        <translation>Unten/rechts zuschneiden</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Select all recognized text</source>
        <translation>Erkannten Text ganz markieren</translation>
    </message>
    <message>
        <source>Rotate to the Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate to the left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Reverse Color</source>
        <translation>Farben umkehren</translation>
    </message>
    <message>
        <source>Brightness Increased by 10%</source>
        <translation>Helligkeit +10%</translation>
    </message>
    <message>
        <source>Brightness Reduced by 10%</source>
        <translation>Helligkeit −10%</translation>
    </message>
    <message>
        <source>Opacity Increased by 10%</source>
        <translation>Deckkraft +10%</translation>
    </message>
    <message>
        <source>Opacity Reduced by 10%</source>
        <translation>Deckkraft −10%</translation>
    </message>
    <message>
        <source>Reset All Processing</source>
        <translation>Alle Bearbeitungen zurücksetzen</translation>
    </message>
    <message>
        <source>Text Selectable</source>
        <translation>Text markierbar</translation>
    </message>
    <message>
        <source>QR Code Recognition</source>
        <translation>QR-Code erkennen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text Selection Mode</source>
        <translation>Textauswahlmodus</translation>
    </message>
    <message>
        <source>Ignore Format</source>
        <translation>Formatierung ignorieren</translation>
    </message>
    <message>
        <source>Select All Text</source>
        <translation>Gesamten Text markieren</translation>
    </message>
    <message>
        <source>Convert to Image Pin</source>
        <translation>In Bild-Pin umwandeln</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Account/VIP</source>
        <translation>Konto/VIP</translation>
    </message>
    <message>
        <source>Shortcuts/Actions</source>
        <translation>Kürzel/Aktionen</translation>
    </message>
    <message>
        <source>Built-in Shortcut</source>
        <translation>Eingebaute Kürzel</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Export/Import</translation>
    </message>
    <message>
        <source>Global Mouse</source>
        <translation>Globale Maus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Ignore copy keystroke macros</source>
        <translation>Makros für Kopiertasten ignorieren</translation>
    </message>
    <message>
        <source>Copy image as file</source>
        <translation>Bild als Datei kopieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Copy as PNG</source>
        <translation>Als PNG kopieren</translation>
    </message>
    <message>
        <source>Copy as JPG</source>
        <translation>Als JPG kopieren</translation>
    </message>
    <message>
        <source>Copy as WEBP</source>
        <translation>Als WEBP kopieren</translation>
    </message>
    <message>
        <source>Copy as BMP</source>
        <translation>Als BMP kopieren</translation>
    </message>
    <message>
        <source>Copy as AVIF</source>
        <translation>Als AVIF kopieren</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Text Recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Text layout</source>
        <translation>Textanordnung</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>Zeilenumbrüche entfernen</translation>
    </message>
    <message>
        <source>Multi Line</source>
        <translation>Mehrzeilig</translation>
    </message>
    <message>
        <source>Show dialog when</source>
        <translation>Dialog zeigen bei</translation>
    </message>
    <message>
        <source>Copy Pin selected text</source>
        <translation>Markierten Pin-Text kopieren</translation>
    </message>
    <message>
        <source>Copy Pin all text</source>
        <translation>Gesamten Pin-Text kopieren</translation>
    </message>
    <message>
        <source>Punctuation processing</source>
        <translation>Satzzeichen</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Convert to half-width</source>
        <translation>In Halbbreite umwandeln</translation>
    </message>
    <message>
        <source>Convert to full-width</source>
        <translation>In Vollbreite umwandeln</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Remove Spaces</source>
        <translation>Leerzeichen entfernen</translation>
    </message>
    <message>
        <source>Translation mode</source>
        <translation>Übersetzungsmodus</translation>
    </message>
    <message>
        <source>Image to Text</source>
        <translation>Bild zu Text</translation>
    </message>
    <message>
        <source>Image to Image</source>
        <translation>Bild zu Bild</translation>
    </message>
    <message>
        <source>Enable fallback language</source>
        <translation>Ausweichsprache verwenden</translation>
    </message>
    <message>
        <source>Translate service</source>
        <translation>Übersetzungsdienst</translation>
    </message>
    <message>
        <source>Pin To Screen</source>
        <translation>An den Bildschirm heften</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Disable shortcuts</source>
        <translation>Kürzel deaktivieren</translation>
    </message>
    <message>
        <source>Hide/Show all pin windows</source>
        <translation>Alle Pins ein-/ausblenden</translation>
    </message>
    <message>
        <source>Taskbar Tray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>Action On Single Click</source>
        <translation>Aktion bei Einfachklick</translation>
    </message>
    <message>
        <source>Action On Double Click</source>
        <translation>Aktion bei Doppelklick</translation>
    </message>
    <message>
        <source>Action On Middle Click</source>
        <translation>Aktion bei Mittelklick</translation>
    </message>
    <message>
        <source>Start automatically after boot</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Run After Boot</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Context menu mode</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Image files only</source>
        <translation>Nur Bilddateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Explorer Context Menu</source>
        <translation>Kontextmenü im Dateimanager</translation>
    </message>
    <message>
        <source>Desktop tool Bar display</source>
        <translation>Desktop-Leiste</translation>
    </message>
    <message>
        <source>Floating ball mode</source>
        <translation>Schwebende Kugel</translation>
    </message>
    <message>
        <source>Toolbar mode</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>Als Administrator ausführen</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Update-Einstellungen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Netzwerk-Proxy</translation>
    </message>
    <message>
        <source>Automatically send usage statistics (no private data)</source>
        <translation>Nutzungsstatistik automatisch senden (ohne private Daten)</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>Nutzungsdaten teilen</translation>
    </message>
    <message>
        <source>Theme Mode</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Wie System</translation>
    </message>
    <message>
        <source>Theme Font</source>
        <translation>Schriftart der Oberfläche</translation>
    </message>
    <message>
        <source>Theme Color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Lock Pin Color</source>
        <translation>Farbe gesperrter Pins</translation>
    </message>
    <message>
        <source>Unselected Area Color When Screenshot</source>
        <translation>Farbe außerhalb der Auswahl</translation>
    </message>
    <message>
        <source>Shadow On Mouse Penetration</source>
        <translation>Schatten beim Durchklicken</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Tray-Symbol</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Symbolgröße der Leiste</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Color selection box style</source>
        <translation>Stil der Farbauswahl</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Save dialog style</source>
        <translation>Stil des Speicherdialogs</translation>
    </message>
    <message>
        <source>Selection border width</source>
        <translation>Rahmenbreite der Auswahl</translation>
    </message>
    <message>
        <source>Selection border color</source>
        <translation>Rahmenfarbe der Auswahl</translation>
    </message>
    <message>
        <source>Anchor point display</source>
        <translation>Ankerpunkte</translation>
    </message>
    <message>
        <source>Show four directions</source>
        <translation>Vier Richtungen zeigen</translation>
    </message>
    <message>
        <source>Show eight directions</source>
        <translation>Acht Richtungen zeigen</translation>
    </message>
    <message>
        <source>Show selection box switching animation</source>
        <translation>Animation beim Wechsel der Auswahl</translation>
    </message>
    <message>
        <source>Interface Element Detection</source>
        <translation>UI-Erkennung</translation>
    </message>
    <message>
        <source>No Detection</source>
        <translation>Keine Erkennung</translation>
    </message>
    <message>
        <source>Only Window</source>
        <translation>Nur Fenster</translation>
    </message>
    <message>
        <source>Detection Elements</source>
        <translation>Elemente erkennen</translation>
    </message>
    <message>
        <source>Element detection padding</source>
        <translation>Abstand um erkannte Elemente</translation>
    </message>
    <message>
        <source>Polygon corner radius</source>
        <translation>Eckenradius von Polygonen</translation>
    </message>
    <message>
        <source>Auto expand selection when clicking outside the selected area</source>
        <translation>Auswahl bei Klick außerhalb automatisch erweitern</translation>
    </message>
    <message>
        <source>Default Display</source>
        <translation>Standardmäßig sichtbar</translation>
    </message>
    <message>
        <source>Default Hidden</source>
        <translation>Standardmäßig ausgeblendet</translation>
    </message>
    <message>
        <source>Show Auxiliary Lines</source>
        <translation>Hilfslinien zeigen</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>Nicht zeigen</translation>
    </message>
    <message>
        <source>Press Alt to display</source>
        <translation>Bei gedrückter Alt-Taste</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Immer zeigen</translation>
    </message>
    <message>
        <source>Auxiliary lines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Mouse indicator line</source>
        <translation>Zeigerlinie</translation>
    </message>
    <message>
        <source>Selection center line</source>
        <translation>Mittellinie der Auswahl</translation>
    </message>
    <message>
        <source>Selection border line</source>
        <translation>Randlinie der Auswahl</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Rule of thirds grid</source>
        <translation>Drittelraster</translation>
    </message>
    <message>
        <source>Show Info Bar</source>
        <translation>Infoleiste zeigen</translation>
    </message>
    <message>
        <source>Show Magnifying</source>
        <translation>Lupe zeigen</translation>
    </message>
    <message>
        <source>Magnifying content</source>
        <translation>Inhalt der Lupe</translation>
    </message>
    <message>
        <source>Grid lines</source>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>Cross lines</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Center point line</source>
        <translation>Mittelpunktlinie</translation>
    </message>
    <message>
        <source>Screenshot Border</source>
        <translation>Rand des Screenshots</translation>
    </message>
    <message>
        <source>Screenshot control point</source>
        <translation>Anfasser des Screenshots</translation>
    </message>
    <message>
        <source>Mark control line</source>
        <translation>Steuerlinie der Anmerkung</translation>
    </message>
    <message>
        <source>Mouse coordinate</source>
        <translation>Mauskoordinaten</translation>
    </message>
    <message>
        <source>Magnifying power</source>
        <translation>Vergrößerung der Lupe</translation>
    </message>
    <message>
        <source>Magnifying glass showing shortcut tips</source>
        <translation>Kürzel-Hinweise in der Lupe</translation>
    </message>
    <message>
        <source>Magnifying glass grid line color</source>
        <translation>Gitterfarbe der Lupe</translation>
    </message>
    <message>
        <source>Magnifying color format</source>
        <translation>Farbformat der Lupe</translation>
    </message>
    <message>
        <source>Smooth zoom magnifier content</source>
        <translation>Lupeninhalt weich zoomen</translation>
    </message>
    <message>
        <source>Confirmation required when closing via key</source>
        <translation>Schließen per Taste bestätigen</translation>
    </message>
    <message>
        <source>Show shortcut tips</source>
        <translation>Kürzel-Hinweise zeigen</translation>
    </message>
    <message>
        <source>QR code detection mode</source>
        <translation>QR-Code-Erkennung</translation>
    </message>
    <message>
        <source>Completely Disable</source>
        <translation>Ganz deaktiviert</translation>
    </message>
    <message>
        <source>Manually Enable</source>
        <translation>Manuell einschalten</translation>
    </message>
    <message>
        <source>Auto Enable</source>
        <translation>Automatisch einschalten</translation>
    </message>
    <message>
        <source>Directly Show Content</source>
        <translation>Inhalt direkt zeigen</translation>
    </message>
    <message>
        <source>Number of historical screenshot</source>
        <translation>Anzahl gemerkter Screenshots</translation>
    </message>
    <message>
        <source>Number of historical screenshot areas</source>
        <translation>Anzahl gemerkter Aufnahmebereiche</translation>
    </message>
    <message>
        <source>Pin and copy to clipboard</source>
        <translation>Beim Anheften auch kopieren</translation>
    </message>
    <message>
        <source>Paste screenshot to input focus after copying</source>
        <translation>Nach dem Kopieren ins Eingabefeld einfügen</translation>
    </message>
    <message>
        <source>Sound effect playback timing</source>
        <translation>Klang abspielen bei</translation>
    </message>
    <message>
        <source>Start screenshot time</source>
        <translation>Start des Screenshots</translation>
    </message>
    <message>
        <source>Pin screenshot</source>
        <translation>Screenshot anheften</translation>
    </message>
    <message>
        <source>Copy screenshot</source>
        <translation>Screenshot kopieren</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>No Action</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Detect text and copy</source>
        <translation>Text erkennen und kopieren</translation>
    </message>
    <message>
        <source>Left double-click action</source>
        <translation>Aktion bei Doppelklick links</translation>
    </message>
    <message>
        <source>Middle click action</source>
        <translation>Aktion bei Mittelklick</translation>
    </message>
    <message>
        <source>Wheel function</source>
        <translation>Funktion des Mausrads</translation>
    </message>
    <message>
        <source>Switching parent and child elements</source>
        <translation>Zwischen über- und untergeordneten Elementen wechseln</translation>
    </message>
    <message>
        <source>Resize selection</source>
        <translation>Auswahlgröße ändern</translation>
    </message>
    <message>
        <source>After entering the long screenshot</source>
        <translation>Nach Start des langen Screenshots</translation>
    </message>
    <message>
        <source>Do Not Start Screenshot Automatically</source>
        <translation>Nicht automatisch starten</translation>
    </message>
    <message>
        <source>Show Start/Stop Button</source>
        <translation>Start/Stopp-Schaltfläche zeigen</translation>
    </message>
    <message>
        <source>Vertical Screenshot</source>
        <translation>Vertikaler Screenshot</translation>
    </message>
    <message>
        <source>Horizontal Screenshot</source>
        <translation>Horizontaler Screenshot</translation>
    </message>
    <message>
        <source>Auto crop when scrolling direction changes</source>
        <translation>Bei Richtungswechsel automatisch zuschneiden</translation>
    </message>
    <message>
        <source>Respond to shortcuts</source>
        <translation>Auf Kürzel reagieren</translation>
    </message>
    <message>
        <source>Copy high-DPI images reduced to</source>
        <translation>Kopie bei hoher DPI verkleinern auf</translation>
    </message>
    <message>
        <source>No reduction</source>
        <translation>Nicht verkleinern</translation>
    </message>
    <message>
        <source>Reduced to 100%</source>
        <translation>Auf 100 % verkleinern</translation>
    </message>
    <message>
        <source>Reduced to 150%</source>
        <translation>Auf 150 % verkleinern</translation>
    </message>
    <message>
        <source>Reduced to 200%</source>
        <translation>Auf 200 % verkleinern</translation>
    </message>
    <message>
        <source>Reduced to 250%</source>
        <translation>Auf 250 % verkleinern</translation>
    </message>
    <message>
        <source>Reduced to 300%</source>
        <translation>Auf 300 % verkleinern</translation>
    </message>
    <message>
        <source>Adjustment of function buttons</source>
        <translation>Funktionsschaltflächen anpassen</translation>
    </message>
    <message>
        <source>Display secondary button area</source>
        <translation>Zweiten Schaltflächenbereich zeigen</translation>
    </message>
    <message>
        <source>Dynamic Screenshot</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Exit recording after encoding</source>
        <translation>Aufnahme nach dem Codieren beenden</translation>
    </message>
    <message>
        <source>Don&apos;t show audio recording warning again</source>
        <translation>Warnung zur Tonaufnahme nicht mehr zeigen</translation>
    </message>
    <message>
        <source>Enable hardware acceleration</source>
        <translation>Hardwarebeschleunigung verwenden</translation>
    </message>
    <message>
        <source>Smooth mouse track</source>
        <translation>Mausspur glätten</translation>
    </message>
    <message>
        <source>Toolbar display mode when recording</source>
        <translation>Werkzeugleiste während der Aufnahme</translation>
    </message>
    <message>
        <source>Ask each time</source>
        <translation>Jedes Mal fragen</translation>
    </message>
    <message>
        <source>Always hide in capture</source>
        <translation>In der Aufnahme immer ausblenden</translation>
    </message>
    <message>
        <source>Number of key history records</source>
        <translation>Anzahl angezeigter Tasten</translation>
    </message>
    <message>
        <source>Key display time in seconds</source>
        <translation>Anzeigedauer der Tasten (Sekunden)</translation>
    </message>
    <message>
        <source>Maximum number of character keys to merge</source>
        <translation>Max. zusammengefasste Zeichentasten</translation>
    </message>
    <message>
        <source>Simplify mouse animations</source>
        <translation>Mausanimationen vereinfachen</translation>
    </message>
    <message>
        <source>Supported pin types</source>
        <translation>Unterstützte Pin-Arten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Latex Formula</source>
        <translation>LaTeX-Formel</translation>
    </message>
    <message>
        <source>Restore unclosed pin on startup</source>
        <translation>Offene Pins beim Start wiederherstellen</translation>
    </message>
    <message>
        <source>Text is selectable by default</source>
        <translation>Text standardmäßig markierbar</translation>
    </message>
    <message>
        <source>Prohibited operations when locked</source>
        <translation>Bei Sperre verhindern</translation>
    </message>
    <message>
        <source>Disable move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Disable close by click</source>
        <translation>Schließen per Klick</translation>
    </message>
    <message>
        <source>Disable close by key</source>
        <translation>Schließen per Taste</translation>
    </message>
    <message>
        <source>Disable accept drag</source>
        <translation>Hineinziehen</translation>
    </message>
    <message>
        <source>Show Locked Tips</source>
        <translation>Sperrhinweise zeigen</translation>
    </message>
    <message>
        <source>Show Menu Shortcut</source>
        <translation>Kürzel im Menü zeigen</translation>
    </message>
    <message>
        <source>Pin display position</source>
        <translation>Position neuer Pins</translation>
    </message>
    <message>
        <source>Screenshot location</source>
        <translation>Ort des Screenshots</translation>
    </message>
    <message>
        <source>Mouse location</source>
        <translation>Mausposition</translation>
    </message>
    <message>
        <source>Primary screen center</source>
        <translation>Mitte des Hauptbildschirms</translation>
    </message>
    <message>
        <source>Mouse screen center</source>
        <translation>Mitte des Mausbildschirms</translation>
    </message>
    <message>
        <source>Order of Restore Pin</source>
        <translation>Reihenfolge beim Wiederherstellen</translation>
    </message>
    <message>
        <source>Sort by closure time</source>
        <translation>Nach Schließzeit</translation>
    </message>
    <message>
        <source>Sort by creation time</source>
        <translation>Nach Erstellzeit</translation>
    </message>
    <message>
        <source>Secondary confirmation required</source>
        <translation>Rückfrage erforderlich</translation>
    </message>
    <message>
        <source>Close pin via key</source>
        <translation>Pin per Taste schließen</translation>
    </message>
    <message>
        <source>Destroy pin via key</source>
        <translation>Pin per Taste verwerfen</translation>
    </message>
    <message>
        <source>Close pin via mouse</source>
        <translation>Pin per Maus schließen</translation>
    </message>
    <message>
        <source>Destroy pin via mouse</source>
        <translation>Pin per Maus verwerfen</translation>
    </message>
    <message>
        <source>Show Window Shadow</source>
        <translation>Fensterschatten zeigen</translation>
    </message>
    <message>
        <source>Number of historical pin retained</source>
        <translation>Anzahl gemerkter Pins</translation>
    </message>
    <message>
        <source>Pin window default opacity</source>
        <translation>Standard-Deckkraft von Pins</translation>
    </message>
    <message>
        <source>Zoom step size using scroll wheel (%)</source>
        <translation>Zoomschritt mit dem Mausrad (%)</translation>
    </message>
    <message>
        <source>Fine-tune zoom step size using scroll wheel (%)</source>
        <translation>Feiner Zoomschritt mit dem Mausrad (%)</translation>
    </message>
    <message>
        <source>Step of wheel to adjust the opacity (%)</source>
        <translation>Deckkraftschritt mit dem Mausrad (%)</translation>
    </message>
    <message>
        <source>Opacity reduced with mouse penetration enabled</source>
        <translation>Deckkraft beim Durchklicken</translation>
    </message>
    <message>
        <source>Show toolbar when mouse penetration enabled</source>
        <translation>Werkzeugleiste beim Durchklicken zeigen</translation>
    </message>
    <message>
        <source>Around the pointer</source>
        <translation>Am Mauszeiger</translation>
    </message>
    <message>
        <source>Around the center</source>
        <translation>An der Mitte</translation>
    </message>
    <message>
        <source>Around the top left corner</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Around the top right corner</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Around the bottom left corner</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Around the bottom right corner</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Mouse wheel zoom mode</source>
        <translation>Zoom mit dem Mausrad</translation>
    </message>
    <message>
        <source>Middle button zoom mode</source>
        <translation>Zoom mit der mittleren Taste</translation>
    </message>
    <message>
        <source>Use borders to control window size</source>
        <translation>Fenstergröße über den Rand ändern</translation>
    </message>
    <message>
        <source>When repeating pin</source>
        <translation>Beim erneuten Anheften</translation>
    </message>
    <message>
        <source>Shake the pin</source>
        <translation>Pin-Fenster schütteln</translation>
    </message>
    <message>
        <source>Restore the last closed pin</source>
        <translation>Zuletzt geschlossenen Pin wiederherstellen</translation>
    </message>
    <message>
        <source>Repeat pin</source>
        <translation>Erneut anheften</translation>
    </message>
    <message>
        <source>When the pin is replaced</source>
        <translation>Wenn der Pin ersetzt wird</translation>
    </message>
    <message>
        <source>Close source pin</source>
        <translation>Quell-Pin schließen</translation>
    </message>
    <message>
        <source>Destroy source pin</source>
        <translation>Quell-Pin verwerfen</translation>
    </message>
    <message>
        <source>Title position</source>
        <translation>Position des Titels</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>Image type when saving or copying</source>
        <translation>Bild beim Speichern oder Kopieren</translation>
    </message>
    <message>
        <source>Displayed Image</source>
        <translation>Angezeigtes Bild</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Pin window stays on top</source>
        <translation>Pin-Fenster im Vordergrund</translation>
    </message>
    <message>
        <source>Show taskbar icon when pin is unpinned from top</source>
        <translation>Taskleistensymbol, wenn nicht im Vordergrund</translation>
    </message>
    <message>
        <source>Auto shrink when Pin is too large</source>
        <translation>Zu große Pins automatisch verkleinern</translation>
    </message>
    <message>
        <source>Hide other pins when shaking</source>
        <translation>Andere Pins beim Schütteln ausblenden</translation>
    </message>
    <message>
        <source>Keep other pins hidden when creating a new pin</source>
        <translation>Andere Pins bei neuem Pin ausgeblendet lassen</translation>
    </message>
    <message>
        <source>Enable wheel zoom in thumbnail mode</source>
        <translation>Mausrad-Zoom im Miniaturmodus</translation>
    </message>
    <message>
        <source>Text selectable in thumbnail mode</source>
        <translation>Text im Miniaturmodus markierbar</translation>
    </message>
    <message>
        <source>Thumbnail zoom mode</source>
        <translation>Zoom im Miniaturmodus</translation>
    </message>
    <message>
        <source>Scale thumbnail and content</source>
        <translation>Miniatur und Inhalt skalieren</translation>
    </message>
    <message>
        <source>Scale content only</source>
        <translation>Nur Inhalt skalieren</translation>
    </message>
    <message>
        <source>Transparent layer processing by default</source>
        <translation>Transparente Ebene standardmäßig</translation>
    </message>
    <message>
        <source>Ignore Mouse</source>
        <translation>Maus ignorieren</translation>
    </message>
    <message>
        <source>Accepting Mouse</source>
        <translation>Maus annehmen</translation>
    </message>
    <message>
        <source>Checkerboard Image</source>
        <translation>Schachbrettmuster</translation>
    </message>
    <message>
        <source>Smooth zoom</source>
        <translation>Weich zoomen</translation>
    </message>
    <message>
        <source>Show text menu</source>
        <translation>Textmenü zeigen</translation>
    </message>
    <message>
        <source>Text highlight colors</source>
        <translation>Farben zum Hervorheben</translation>
    </message>
    <message>
        <source>Plain text max width</source>
        <translation>Max. Breite von reinem Text</translation>
    </message>
    <message>
        <source>Text padding</source>
        <translation>Textabstand</translation>
    </message>
    <message>
        <source>Double-click pin text selection</source>
        <translation>Doppelklick im Pin-Text markiert</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Einzelne Zeile</translation>
    </message>
    <message>
        <source>Display HTML style</source>
        <translation>HTML-Formatierung zeigen</translation>
    </message>
    <message>
        <source>HTML max width</source>
        <translation>Max. Breite von HTML</translation>
    </message>
    <message>
        <source>Adaptive screen DPI</source>
        <translation>An Bildschirm-DPI anpassen</translation>
    </message>
    <message>
        <source>Text font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Confirmation is required when pin long text</source>
        <translation>Langen Text erst nach Rückfrage anheften</translation>
    </message>
    <message>
        <source>Save image quality (0-100)</source>
        <translation>Bildqualität beim Speichern (0-100)</translation>
    </message>
    <message>
        <source>After Manual/Quick Save</source>
        <translation>Nach manuellem/schnellem Speichern</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Write EXIF information when copying/saving</source>
        <translation>EXIF-Daten beim Kopieren/Speichern schreiben</translation>
    </message>
    <message>
        <source>Manual save</source>
        <translation>Manuell speichern</translation>
    </message>
    <message>
        <source>Quick Recording</source>
        <translation>Schnellaufnahme</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Use the same color for all tools</source>
        <translation>Eine Farbe für alle Werkzeuge</translation>
    </message>
    <message>
        <source>Mark secondary editing</source>
        <translation>Anmerkungen nachbearbeiten</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Only Text Annotation Available</source>
        <translation>Nur Textanmerkungen</translation>
    </message>
    <message>
        <source>Quick setting mark</source>
        <translation>Anmerkung schnell setzen</translation>
    </message>
    <message>
        <source>Pencil cursor type</source>
        <translation>Zeiger des Stifts</translation>
    </message>
    <message>
        <source>Cross and circle</source>
        <translation>Kreuz und Kreis</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Pencil maximum width</source>
        <translation>Max. Stiftbreite</translation>
    </message>
    <message>
        <source>Remember the last used annotation tool in pin</source>
        <translation>Letztes Anmerkungswerkzeug im Pin merken</translation>
    </message>
    <message>
        <source>Remember the last used annotation tool in screenshots</source>
        <translation>Letztes Anmerkungswerkzeug im Screenshot merken</translation>
    </message>
    <message>
        <source>Limit annotation content to the selection</source>
        <translation>Anmerkungen auf die Auswahl beschränken</translation>
    </message>
    <message>
        <source>Adjustment of mark buttons</source>
        <translation>Anmerkungsschaltflächen anpassen</translation>
    </message>
    <message>
        <source>Disable mouse wheel to adjust annotation tools</source>
        <translation>Werkzeuge nicht per Mausrad einstellen</translation>
    </message>
    <message>
        <source>Quick mark padding</source>
        <translation>Abstand der Schnellanmerkung</translation>
    </message>
    <message>
        <source>Display of rounded corner control points</source>
        <translation>Anfasser für abgerundete Ecken</translation>
    </message>
    <message>
        <source>not shown</source>
        <translation>Nicht zeigen</translation>
    </message>
    <message>
        <source>Keeps showing</source>
        <translation>Immer zeigen</translation>
    </message>
    <message>
        <source>Displayed when mouse is hovered</source>
        <translation>Beim Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Modify other item when deleting serial item</source>
        <translation>Andere Nummern beim Löschen anpassen</translation>
    </message>
    <message>
        <source>Serial number starts from 0 by default</source>
        <translation>Nummerierung beginnt bei 0</translation>
    </message>
    <message>
        <source>Global serial numbering</source>
        <translation>Durchgehende Nummerierung</translation>
    </message>
    <message>
        <source>Serial foreground color</source>
        <translation>Vordergrundfarbe der Nummer</translation>
    </message>
    <message>
        <source>Serial text size</source>
        <translation>Textgröße der Nummer</translation>
    </message>
    <message>
        <source>Serial arrow size</source>
        <translation>Pfeilgröße der Nummer</translation>
    </message>
    <message>
        <source>Pencil drawing mode while holding down shift</source>
        <translation>Stift mit gedrückter Umschalttaste</translation>
    </message>
    <message>
        <source>free angle straight line</source>
        <translation>Gerade Linie in jedem Winkel</translation>
    </message>
    <message>
        <source>Align to 45 degree straight line</source>
        <translation>Gerade in 45°-Schritten</translation>
    </message>
    <message>
        <source>Align to 30 degree straight line</source>
        <translation>Gerade in 30°-Schritten</translation>
    </message>
    <message>
        <source>Align to 15 degree straight line</source>
        <translation>Gerade in 15°-Schritten</translation>
    </message>
    <message>
        <source>Align to 10 degree straight line</source>
        <translation>Gerade in 10°-Schritten</translation>
    </message>
    <message>
        <source>Align to 5 degree straight line</source>
        <translation>Gerade in 5°-Schritten</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Smooth handwriting</source>
        <translation>Handschrift glätten</translation>
    </message>
    <message>
        <source>Broken line join style</source>
        <translation>Eckenstil der Polylinie</translation>
    </message>
    <message>
        <source>Rounded corner</source>
        <translation>Abgerundete Ecke</translation>
    </message>
    <message>
        <source>Sharp corner (Miter)</source>
        <translation>Spitze Ecke (Gehrung)</translation>
    </message>
    <message>
        <source>Broken line</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Broken line cap style</source>
        <translation>Linienenden der Polylinie</translation>
    </message>
    <message>
        <source>Rounded cap</source>
        <translation>Rundes Ende</translation>
    </message>
    <message>
        <source>Square cap</source>
        <translation>Eckiges Ende</translation>
    </message>
    <message>
        <source>Double-click arrow to disable comment</source>
        <translation>Kommentar per Doppelklick auf Pfeil aus</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Hide curve control points</source>
        <translation>Kurvenpunkte ausblenden</translation>
    </message>
    <message>
        <source>Default mode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>Any-angle mode</source>
        <translation>Beliebiger Winkel</translation>
    </message>
    <message>
        <source>Eight-direction mode</source>
        <translation>Acht Richtungen</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Automatic line wrap mode</source>
        <translation>Automatischer Zeilenumbruch</translation>
    </message>
    <message>
        <source>No Wrapping</source>
        <translation>Kein Umbruch</translation>
    </message>
    <message>
        <source>Anywhere Wrapping</source>
        <translation>Umbruch an jeder Stelle</translation>
    </message>
    <message>
        <source>Word Boundary or Anywhere Wrapping</source>
        <translation>An Wortgrenzen, sonst überall</translation>
    </message>
    <message>
        <source>Eraser enables secondary editing</source>
        <translation>Radierer bearbeitet Anmerkungen nach</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Automatically process privacy mosaic</source>
        <translation>Datenschutz-Mosaik automatisch anwenden</translation>
    </message>
    <message>
        <source>Auto Mosaic</source>
        <translation>Auto-Mosaik</translation>
    </message>
    <message>
        <source>Automatically add watermark when taking screenshot</source>
        <translation>Beim Screenshot automatisch Wasserzeichen einfügen</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Globale Kürzel</translation>
    </message>
    <message>
        <source>Disable shortcuts when in full-screen games</source>
        <translation>Kürzel in Vollbildspielen deaktivieren</translation>
    </message>
    <message>
        <source>Mixing keypad and main keyboard</source>
        <translation>Ziffernblock und Haupttastatur gleich behandeln</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Fine-tune scale</source>
        <translation>Fein zoomen</translation>
    </message>
    <message>
        <source>Adjust transparency</source>
        <translation>Deckkraft ändern</translation>
    </message>
    <message>
        <source>Copy content and close</source>
        <translation>Inhalt kopieren und schließen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Select thumbnail region</source>
        <translation>Miniaturbereich wählen</translation>
    </message>
    <message>
        <source>Move thumbnail region</source>
        <translation>Miniaturbereich verschieben</translation>
    </message>
    <message>
        <source>Copy content</source>
        <translation>Inhalt kopieren</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Markup Toolbar</source>
        <translation>Anmerkungsleiste</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Ignore OCR adjustment</source>
        <translation>OCR-Ebene beim Anpassen ignorieren</translation>
    </message>
    <message>
        <source>Drag content</source>
        <translation>Inhalt ziehen</translation>
    </message>
    <message>
        <source>Multi-select</source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Screenshot and pin</source>
        <translation>Screenshot und anheften</translation>
    </message>
    <message>
        <source>Screenshot and copy</source>
        <translation>Screenshot und kopieren</translation>
    </message>
    <message>
        <source>Screenshot and copy text</source>
        <translation>Screenshot und Text kopieren</translation>
    </message>
    <message>
        <source>Screenshot and quick save</source>
        <translation>Screenshot und schnell speichern</translation>
    </message>
    <message>
        <source>Screenshot and translate</source>
        <translation>Screenshot und übersetzen</translation>
    </message>
    <message>
        <source>Screenshot and edit</source>
        <translation>Screenshot und bearbeiten</translation>
    </message>
    <message>
        <source>Screenshot and save</source>
        <translation>Screenshot und speichern</translation>
    </message>
    <message>
        <source>Long shot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>GIF shot</source>
        <translation>GIF-Aufnahme</translation>
    </message>
    <message>
        <source>Show Mask when using Global Mouse Screenshot</source>
        <translation>Abdunkeln beim Screenshot per globaler Maus</translation>
    </message>
    <message>
        <source>Ignore Process List</source>
        <translation>Ignorierte Programme</translation>
    </message>
    <message>
        <source>Close Confirmation</source>
        <translation>Schließen bestätigen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Custom screenshot</source>
        <translation>Eigener Screenshot</translation>
    </message>
    <message>
        <source>Screenshot and copy OCR</source>
        <translation>Screenshot und Text erkennen</translation>
    </message>
    <message>
        <source>Screenshot and long shot</source>
        <translation>Screenshot und langer Screenshot</translation>
    </message>
    <message>
        <source>Screenshot and GIF</source>
        <translation>Screenshot und GIF</translation>
    </message>
    <message>
        <source>Screenshot and close</source>
        <translation>Screenshot und schließen</translation>
    </message>
    <message>
        <source>Screenshot and OCR table</source>
        <translation>Screenshot und Tabellenerkennung</translation>
    </message>
    <message>
        <source>Pin from files</source>
        <translation>Dateien anheften</translation>
    </message>
    <message>
        <source>Restore last closed</source>
        <translation>Letzten Pin wiederherstellen</translation>
    </message>
    <message>
        <source>Close all pins</source>
        <translation>Alle Pins schließen</translation>
    </message>
    <message>
        <source>Hide or show all pins</source>
        <translation>Alle Pins ein-/ausblenden</translation>
    </message>
    <message>
        <source>Hide/Show pins except selected</source>
        <translation>Pins außer Auswahl ein-/ausblenden</translation>
    </message>
    <message>
        <source>Open/Close mouse Penetration</source>
        <translation>Durchklicken ein/aus</translation>
    </message>
    <message>
        <source>Disable other shortcuts</source>
        <translation>Andere Kürzel deaktivieren</translation>
    </message>
    <message>
        <source>Screenshot of preset area</source>
        <translation>Screenshot eines festen Bereichs</translation>
    </message>
    <message>
        <source>GIF screenshot</source>
        <translation>GIF-Aufnahme</translation>
    </message>
    <message>
        <source>Pause GIF screenshot</source>
        <translation>GIF-Aufnahme pausieren</translation>
    </message>
    <message>
        <source>Switch pin group</source>
        <translation>Pin-Gruppe wechseln</translation>
    </message>
    <message>
        <source>Execute system command(Calculator)</source>
        <translation>Systembefehl ausführen (Rechner)</translation>
    </message>
    <message>
        <source>Shot the screen and copy</source>
        <translation>Bildschirm aufnehmen und kopieren</translation>
    </message>
    <message>
        <source>Screenshot active window and copy</source>
        <translation>Aktives Fenster aufnehmen und kopieren</translation>
    </message>
    <message>
        <source>Screenshot last area and copy</source>
        <translation>Letzten Bereich aufnehmen und kopieren</translation>
    </message>
    <message>
        <source>Screenshot last area and save to</source>
        <translation>Letzten Bereich aufnehmen und speichern unter</translation>
    </message>
    <message>
        <source>Pin selected file</source>
        <translation>Ausgewählte Datei anheften</translation>
    </message>
    <message>
        <source>Toggle window topmost under mouse</source>
        <translation>Fenster unter der Maus im Vordergrund halten</translation>
    </message>
    <message>
        <source>Translate clipboard</source>
        <translation>Zwischenablage übersetzen</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>ISO 24h</source>
        <translation>ISO 24 h</translation>
    </message>
    <message>
        <source>China, Japan, Korea, ISO standard (24-hour)</source>
        <translation>China, Japan, Korea, ISO-Norm (24 Stunden)</translation>
    </message>
    <message>
        <source>Slash 24h</source>
        <translation>Schrägstrich 24 h</translation>
    </message>
    <message>
        <source>China and Japan common slash format</source>
        <translation>In China und Japan üblich, mit Schrägstrichen</translation>
    </message>
    <message>
        <source>EU 24h</source>
        <translation>EU 24 h</translation>
    </message>
    <message>
        <source>Most European countries</source>
        <translation>Die meisten europäischen Länder</translation>
    </message>
    <message>
        <source>US 24h</source>
        <translation>US 24 h</translation>
    </message>
    <message>
        <source>United States month-day-year</source>
        <translation>USA, Monat-Tag-Jahr</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>International date only</source>
        <translation>Nur internationales Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Time only, 24-hour</source>
        <translation>Nur Uhrzeit, 24 Stunden</translation>
    </message>
    <message>
        <source>Time 12h</source>
        <translation>Uhrzeit 12 h</translation>
    </message>
    <message>
        <source>Time only, 12-hour AM/PM</source>
        <translation>Nur Uhrzeit, 12 Stunden AM/PM</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Date and time with abbreviated weekday</source>
        <translation>Datum und Uhrzeit mit kurzem Wochentag</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Programming and logs with milliseconds</source>
        <translation>Für Programme und Protokolle, mit Millisekunden</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Database and filename compact format</source>
        <translation>Kompakt für Datenbanken und Dateinamen</translation>
    </message>
    <message>
        <source>US 12h</source>
        <translation>US 12 h</translation>
    </message>
    <message>
        <source>United States and Canada 12-hour AM/PM</source>
        <translation>USA und Kanada, 12 Stunden AM/PM</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
</context>
<context>
    <name>QPenStyleCombobox</name>
    <message>
        <source>Filling</source>
        <translation>Füllung</translation>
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
        <source>Dash Dot</source>
        <translation>Strich-Punkt</translation>
    </message>
    <message>
        <source>Dash Dot Dot</source>
        <translation>Strich-Punkt-Punkt</translation>
    </message>
</context>
<context>
    <name>QRCodePopupWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Link öffnen</translation>
    </message>
</context>
<context>
    <name>QRCodeRecDialog</name>
    <message>
        <source>QR Code Recognition</source>
        <translation>QR-Code erkennen</translation>
    </message>
    <message>
        <source>QR Code List:</source>
        <translation>QR-Codes:</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>QuickExportProgressDialog</name>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>Finalizing recording (0%)</source>
        <translation>Aufnahme wird abgeschlossen (0%)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>QuickScreenRecorder</name>
    <message>
        <source>Record area not set</source>
        <translation>Kein Aufnahmebereich festgelegt</translation>
    </message>
    <message>
        <source>Output directory not set</source>
        <translation>Kein Ausgabeordner festgelegt</translation>
    </message>
    <message>
        <source>Failed to initialize quick recorder</source>
        <translation>Die Schnellaufnahme konnte nicht vorbereitet werden</translation>
    </message>
</context>
<context>
    <name>RecordingRecoveryManager</name>
    <message>
        <source>Recovery Failed</source>
        <translation>Wiederherstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The interrupted recording could not be recovered.</source>
        <translation>Die unterbrochene Aufnahme konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Recording Partly Recovered</source>
        <translation>Aufnahme teilweise wiederhergestellt</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Recovered: %1.
Not recovered: %2.</source>
        <translation>Wiederhergestellt: %1.
Nicht wiederhergestellt: %2.</translation>
    </message>
    <message>
        <source>Recover Recording</source>
        <translation>Aufnahme wiederherstellen</translation>
    </message>
    <message>
        <source>Velmo found an interrupted recording. Do you want to recover it?</source>
        <translation>Velmo hat eine unterbrochene Aufnahme gefunden. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmDialog</name>
    <message>
        <source>Remove confirmation</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Remove the group [%1]?</source>
        <translation>Gruppe [%1] wirklich entfernen?</translation>
    </message>
    <message>
        <source>Move all the pin in this group to</source>
        <translation>Alle Pins dieser Gruppe verschieben nach</translation>
    </message>
    <message>
        <source>Remove [%1]</source>
        <translation>[%1] entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScaleOpacityIndicateItem</name>
    <message>
        <source>Scale: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>Deckkraft: %1%</translation>
    </message>
</context>
<context>
    <name>ScreenPlaybackWindow</name>
    <message>
        <source>Exporting</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video is being exported, please wait for the export to complete.</source>
        <translation>Das Video wird exportiert, bitte warten Sie, bis der Export abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Close Recording</source>
        <translation>Aufnahme schließen</translation>
    </message>
    <message>
        <source>Do you want to close this recording? The recording data will be deleted.</source>
        <translation>Diese Aufnahme schließen? Die Aufnahmedaten werden gelöscht.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Video is being exported, please wait for the export to complete before re-recording.</source>
        <translation>Das Video wird exportiert; bitte warten Sie den Export ab, bevor Sie neu aufnehmen.</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Abspielen/Pause</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Schnell speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Save Recording</source>
        <translation>Aufnahme speichern</translation>
    </message>
    <message>
        <source>Failed to save to
%1</source>
        <translation>Speichern fehlgeschlagen:
%1</translation>
    </message>
</context>
<context>
    <name>ScreenRecordWindow</name>
    <message>
        <source>Quick Recording</source>
        <translation>Schnellaufnahme</translation>
    </message>
    <message>
        <source>Merging video and audio</source>
        <translation>Video und Ton werden zusammengeführt</translation>
    </message>
    <message>
        <source>Copying video</source>
        <translation>Video wird kopiert</translation>
    </message>
    <message>
        <source>Recording in %1s</source>
        <translation>Aufnahme in %1 s</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Do you want to stop recording? This will delete the current recording.</source>
        <translation>Aufnahme beenden? Die aktuelle Aufnahme wird gelöscht.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Record/Stop</source>
        <translation>Aufnehmen/Stopp</translation>
    </message>
    <message>
        <source>Pause/Continue</source>
        <translation>Pause/Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Quick Recording exports quickly after recording finishes, using the configured default save location or a location selected before recording. Please note:
1. Only MP4 video is supported.
2. Mouse and keyboard animations are not available.
3. Video boundaries and volume levels cannot be edited.
After recording completes, playback is skipped and the recording is exported directly before exiting.</source>
        <translation>Die Schnellaufnahme wird direkt nach dem Ende exportiert, an den eingestellten Standardort oder an einen vor der Aufnahme gewählten Ort. Bitte beachten Sie:
1. Nur MP4-Video wird unterstützt.
2. Maus- und Tastaturanimationen sind nicht verfügbar.
3. Videogrenzen und Lautstärke lassen sich nicht bearbeiten.
Nach der Aufnahme entfällt die Wiedergabe; die Aufnahme wird direkt exportiert und das Fenster geschlossen.</translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation>Nicht mehr erinnern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Quality</source>
        <translation>Exportqualität</translation>
    </message>
    <message>
        <source>Economy Quality</source>
        <translation>Sparsam</translation>
    </message>
    <message>
        <source>Standard Quality</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Original Quality</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Save Recording</source>
        <translation>Aufnahme speichern</translation>
    </message>
    <message>
        <source>Finalizing recording</source>
        <translation>Aufnahme wird abgeschlossen</translation>
    </message>
    <message>
        <source>Saved to
%1</source>
        <translation>Gespeichert unter
%1</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>Datei zeigen</translation>
    </message>
    <message>
        <source>Failed to export quick recording to
%1</source>
        <translation>Die Schnellaufnahme konnte nicht exportiert werden nach
%1</translation>
    </message>
</context>
<context>
    <name>ScreenShotLauncher</name>
    <message>
        <source>Screenshot in %1s</source>
        <translation>Screenshot in %1 s</translation>
    </message>
</context>
<context>
    <name>ScreenShotView</name>
    <message>
        <source>Keep Screenshot Mode</source>
        <translation>Screenshot-Modus beibehalten</translation>
    </message>
    <message>
        <source>Use the current screenshot mode the next time you take a screenshot?</source>
        <translation>Beim nächsten Screenshot den aktuellen Modus verwenden?</translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation>Nicht mehr erinnern</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exit the screenshot?</source>
        <translation>Screenshot wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>ScreenshotParameters</name>
    <message>
        <source>No delay</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Screenshot parameters</source>
        <translation>Screenshot-Parameter</translation>
    </message>
    <message>
        <source>Screenshot size (px)</source>
        <translation>Screenshot-Größe (px)</translation>
    </message>
    <message>
        <source>Width x height</source>
        <translation>Breite x Höhe</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Screenshot position</source>
        <translation>Screenshot-Position</translation>
    </message>
    <message>
        <source>Top-left coordinates (X, Y)</source>
        <translation>Obere linke Ecke (X, Y)</translation>
    </message>
    <message>
        <source>Screenshot delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Breite und Höhe tauschen</translation>
    </message>
    <message>
        <source>Use fixed screenshot size</source>
        <translation>Feste Größe verwenden</translation>
    </message>
    <message>
        <source>Use fixed screenshot position</source>
        <translation>Feste Position verwenden</translation>
    </message>
</context>
<context>
    <name>ScreenshotPresetForm</name>
    <message>
        <source>New preset</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Edit preset</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy preset</source>
        <translation>Vorlage kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Enter a preset title</source>
        <translation>Titel der Vorlage eingeben</translation>
    </message>
    <message>
        <source>Preset title</source>
        <translation>Titel der Vorlage</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Optional description</source>
        <translation>Optionale Beschreibung</translation>
    </message>
    <message>
        <source>Preset description</source>
        <translation>Beschreibung der Vorlage</translation>
    </message>
</context>
<context>
    <name>ScreenshotPresetSelect</name>
    <message>
        <source>Screenshot preset</source>
        <translation>Screenshot-Vorlage</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Vorlagen...</translation>
    </message>
    <message>
        <source>Last Screenshot Area</source>
        <translation>Letzter Aufnahmebereich</translation>
    </message>
    <message>
        <source>Add to preset list</source>
        <translation>Zu den Vorlagen hinzufügen</translation>
    </message>
    <message>
        <source>Manage preset list</source>
        <translation>Vorlagen verwalten</translation>
    </message>
</context>
<context>
    <name>SerialActions</name>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Can also be adjusted with wheel.</source>
        <translation>Auch mit dem Mausrad einstellbar.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Text guide line</source>
        <translation>Hilfslinie zum Text</translation>
    </message>
    <message>
        <source>Increase serial number</source>
        <translation>Nummer erhöhen</translation>
    </message>
    <message>
        <source>Decrease serial number</source>
        <translation>Nummer verringern</translation>
    </message>
</context>
<context>
    <name>SerialIndexDialog</name>
    <message>
        <source>Serial Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Input number</source>
        <translation>Nummer eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ShortcutTipsWidget</name>
    <message>
        <source>Rectangle screenshot</source>
        <translation>Rechteckiger Screenshot</translation>
    </message>
    <message>
        <source>Free screenshot</source>
        <translation>Freihand-Screenshot</translation>
    </message>
    <message>
        <source>Polygon screenshot</source>
        <translation>Polygon-Screenshot</translation>
    </message>
    <message>
        <source>Multi-window screenshot</source>
        <translation>Mehrere Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Move mouse cursor</source>
        <translation>Mauszeiger bewegen</translation>
    </message>
    <message>
        <source>Select the parent or a child element</source>
        <translation>Über- oder untergeordnetes Element wählen</translation>
    </message>
    <message>
        <source>Adjust brush size/color transparency</source>
        <translation>Pinselgröße/Farbtransparenz ändern</translation>
    </message>
    <message>
        <source>Detect text and copy</source>
        <translation>Text erkennen und kopieren</translation>
    </message>
    <message>
        <source>View screenshot history</source>
        <translation>Screenshot-Verlauf ansehen</translation>
    </message>
    <message>
        <source>Use the history screenshot area</source>
        <translation>Früheren Aufnahmebereich verwenden</translation>
    </message>
    <message>
        <source>Show or hide the cursor</source>
        <translation>Mauszeiger ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle detection window or element</source>
        <translation>Fenster- oder Elementerkennung wechseln</translation>
    </message>
    <message>
        <source>Long screenshot/Record video</source>
        <translation>Langer Screenshot/Video aufnehmen</translation>
    </message>
    <message>
        <source>Pin to screen</source>
        <translation>An den Bildschirm heften</translation>
    </message>
    <message>
        <source>Clear all marks</source>
        <translation>Alle Anmerkungen löschen</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Wechseln zu %1</translation>
    </message>
</context>
<context>
    <name>ShotInfoBar</name>
    <message>
        <source>Current screenshot area, click to set manually</source>
        <translation>Aktueller Aufnahmebereich, klicken zum manuellen Festlegen</translation>
    </message>
    <message>
        <source>Add capture area</source>
        <translation>Aufnahmebereich hinzufügen</translation>
    </message>
    <message>
        <source>Remove capture area</source>
        <translation>Aufnahmebereich entfernen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multi-window screenshot&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mehrere Fenster aufnehmen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Add or remove windows here, or fine-tune the screenshot by adding or removing any area.</source>
        <translation>Fügen Sie hier Fenster hinzu oder entfernen Sie sie, oder passen Sie den Screenshot mit beliebigen Bereichen an.</translation>
    </message>
</context>
<context>
    <name>ShotInfoButtonBar</name>
    <message>
        <source>Rounded corner screenshot</source>
        <translation>Screenshot mit runden Ecken</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Decode QR code</source>
        <translation>QR-Code lesen</translation>
    </message>
    <message>
        <source>Shadow or border</source>
        <translation>Schatten oder Rahmen</translation>
    </message>
    <message>
        <source>Refresh screenshot (hold to refresh continuously)</source>
        <translation>Screenshot aktualisieren (gedrückt halten für laufende Aktualisierung)</translation>
    </message>
    <message>
        <source>Don&apos;t Keep aspect ratio</source>
        <translation>Seitenverhältnis nicht beibehalten</translation>
    </message>
</context>
<context>
    <name>SocialMediaQrcode</name>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <translation>Xiaohongshu</translation>
    </message>
    <message>
        <source>Follow Velmo on X</source>
        <translation>Velmo auf X folgen</translation>
    </message>
    <message>
        <source>Follow Velmo on WeChat</source>
        <translation>Velmo auf WeChat folgen</translation>
    </message>
    <message>
        <source>Follow Velmo on Xiaohongshu</source>
        <translation>Velmo auf Xiaohongshu folgen</translation>
    </message>
</context>
<context>
    <name>BtnActionGroup</name>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>TextEditActions</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Textumriss</translation>
    </message>
    <message>
        <source>Text background</source>
        <translation>Texthintergrund</translation>
    </message>
</context>
<context>
    <name>ThirdLicenseDialog</name>
    <message>
        <source>Third Party Copyright</source>
        <translation>Drittanbieter-Lizenzen</translation>
    </message>
    <message>
        <source>Velmo uses these open sources. Thanks to them.</source>
        <translation>Velmo verwendet diese Open-Source-Projekte. Vielen Dank an sie.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
</context>
<context>
    <name>ToolBall</name>
    <message>
        <source>Opaque</source>
        <translation>Deckend</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>Hide in Full Screen</source>
        <translation>Bei Vollbild ausblenden</translation>
    </message>
    <message>
        <source>Hide on Screenshot</source>
        <translation>Beim Screenshot ausblenden</translation>
    </message>
    <message>
        <source>Hide for Today</source>
        <translation>Für heute ausblenden</translation>
    </message>
    <message>
        <source>Close Permanently</source>
        <translation>Dauerhaft schließen</translation>
    </message>
    <message>
        <source>Icon Mode</source>
        <translation>Symbolmodus</translation>
    </message>
    <message>
        <source>Toolbar Mode</source>
        <translation>Leistenmodus</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Customize Buttons</source>
        <translation>Schaltflächen anpassen</translation>
    </message>
    <message>
        <source>Hide on Specified Programs(%1)</source>
        <translation>In bestimmten Programmen ausblenden (%1)</translation>
    </message>
    <message>
        <source>Delayed Screenshot</source>
        <translation>Verzögerter Screenshot</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Idle Opacity</source>
        <translation>Deckkraft im Ruhezustand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ToolBallActionItemWidget</name>
    <message>
        <source>Always Show</source>
        <translation>Immer anzeigen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Always Hide</source>
        <translation>Immer ausblenden</translation>
    </message>
</context>
<context>
    <name>ToolBallDropZone</name>
    <message>
        <source>Drop here to pin</source>
        <translation>Zum Anheften hier ablegen</translation>
    </message>
</context>
<context>
    <name>ToolBallMenu</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
</context>
<context>
    <name>ToolBallMorePanel</name>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
</context>
<context>
    <name>TranslateEngine</name>
    <message>
        <source>Failed to create network request</source>
        <translation>Die Netzwerkanfrage konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>TranslateEngineJux</name>
    <message>
        <source>Failed to send translation request</source>
        <translation>Die Übersetzungsanfrage konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Image translation failed!</source>
        <translation>Bildübersetzung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Text translation failed!</source>
        <translation>Textübersetzung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>TranslateKeyConfig</name>
    <message>
        <source>Translation service:</source>
        <translation>Übersetzungsdienst:</translation>
    </message>
    <message>
        <source>Using custom API Key</source>
        <translation>Eigenen API-Schlüssel verwenden</translation>
    </message>
    <message>
        <source>APP ID:</source>
        <translation>APP-ID:</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>Geheimer Schlüssel:</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>TranslatePublicEngine</name>
    <message>
        <source>The translation service cannot translate into this language.</source>
        <translation>In diese Sprache kann der Übersetzungsdienst nicht übersetzen.</translation>
    </message>
</context>
<context>
    <name>TranslateSpeechControl</name>
    <message>
        <source>Save Speech Audio</source>
        <translation>Sprachausgabe speichern</translation>
    </message>
    <message>
        <source>MP3 Audio (*.mp3)</source>
        <translation>MP3-Audio (*.mp3)</translation>
    </message>
    <message>
        <source>WAV Audio (*.wav)</source>
        <translation>WAV-Audio (*.wav)</translation>
    </message>
    <message>
        <source>Speech Error</source>
        <translation>Fehler bei der Sprachausgabe</translation>
    </message>
    <message>
        <source>Failed to generate speech: %1</source>
        <translation>Sprachausgabe fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Audio Error</source>
        <translation>Audiofehler</translation>
    </message>
    <message>
        <source>Failed to save speech audio</source>
        <translation>Die Sprachausgabe konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Speech audio saved successfully</source>
        <translation>Sprachausgabe gespeichert</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Download speech audio</source>
        <translation>Sprachausgabe herunterladen</translation>
    </message>
</context>
<context>
    <name>TrayConfigUi</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>TrigerGraphicEditManage</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>UpdateButton</name>
    <message>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Already the latest version</source>
        <translation>Neueste Version installiert</translation>
    </message>
    <message>
        <source>Check for updates failed</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy</source>
        <translation>Aktualisierungen sind für diese Kopie nicht eingerichtet</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Velmo Update</source>
        <translation>Velmo-Update</translation>
    </message>
    <message>
        <source>Velmo is ready for a new version
do you want to update it now?</source>
        <translation>Eine neue Version von Velmo ist bereit.
Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Updated details</source>
        <translation>Neuerungen</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Upgrade Later</source>
        <translation>Später aktualisieren</translation>
    </message>
    <message>
        <source>Cancel Upgrade</source>
        <translation>Update abbrechen</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>New Version: %1(Beta)</source>
        <translation>Neue Version: %1 (Beta)</translation>
    </message>
    <message>
        <source>New Version: %1</source>
        <translation>Neue Version: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Whether to open the page for manual download.</source>
        <translation>Die Seite zum manuellen Herunterladen öffnen?</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Velmo will be temporarily closed for software updates</source>
        <translation>Velmo wird für das Update kurz geschlossen</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to start the software update. Please try again.</source>
        <translation>Das Update konnte nicht gestartet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Update refused</source>
        <translation>Aktualisierung abgelehnt</translation>
    </message>
</context>
<context>
    <name>Velmo</name>
    <message>
        <source>No data available in clipboard for translation</source>
        <translation>Die Zwischenablage enthält nichts zum Übersetzen</translation>
    </message>
    <message>
        <source>Window set to topmost</source>
        <translation>Fenster bleibt im Vordergrund</translation>
    </message>
    <message>
        <source>Window no longer on top</source>
        <translation>Fenster nicht mehr im Vordergrund</translation>
    </message>
</context>
<context>
    <name>WatermarkActions</name>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Wasserzeichenstil</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Schriftart</translation>
    </message>
</context>
<context>
    <name>WatermarkInputDialog</name>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Uhrzeit einfügen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Input Watermark</source>
        <translation>Wasserzeichen eingeben</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>WatermarkItem</name>
    <message>
        <source>Unclosed dollar sign (&apos;$&apos;) in formatted path.</source>
        <translation>Nicht geschlossenes Dollarzeichen („$“) im Pfadmuster.</translation>
    </message>
</context>
<context>
    <name>WatermarkLineEdit</name>
    <message>
        <source>Clear Watermark</source>
        <translation>Wasserzeichen löschen</translation>
    </message>
    <message>
        <source>Input watermark</source>
        <translation>Wasserzeichen eingeben</translation>
    </message>
</context>
<context>
    <name>WechatCaptureTipsDialog</name>
    <message>
        <source>Capture Failed: Please Check Your WeChat Settings</source>
        <translation>Aufnahme fehlgeschlagen: Bitte prüfen Sie die WeChat-Einstellungen</translation>
    </message>
    <message>
        <source>Velmo was unable to capture the WeChat window. This is usually caused by a privacy setting in WeChat.</source>
        <translation>Velmo konnte das WeChat-Fenster nicht aufnehmen. Meist liegt das an einer Datenschutzeinstellung in WeChat.</translation>
    </message>
    <message>
        <source>&lt;html&gt;
Please go to WeChat&apos;s &lt;b&gt;Settings&lt;/b&gt; -&gt; &lt;b&gt;General page&lt;/b&gt;, and disable the &quot;&lt;b&gt;Hide Weixin main window during demonstration&lt;/b&gt;&quot; option. After that, please try capturing again.&lt;/html&gt;</source>
        <translation>&lt;html&gt;
Öffnen Sie in WeChat &lt;b&gt;Einstellungen&lt;/b&gt; -&gt; &lt;b&gt;Allgemein&lt;/b&gt; und schalten Sie die Option „&lt;b&gt;Hide Weixin main window during demonstration&lt;/b&gt;“ aus. Versuchen Sie die Aufnahme danach erneut.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Continue Screenshots</source>
        <translation>Weiter aufnehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetMousePenetrationToolBar</name>
    <message>
        <source>Disable Mouse Penetration Toolbar</source>
        <translation>Werkzeugleiste beim Durchklicken ausschalten</translation>
    </message>
    <message>
        <source>After disabling, the toolbar will no longer be shown when mouse penetration is active.

You will not be able to adjust opacity or move the pin window via the toolbar during mouse penetration.

Please make sure you have set a shortcut key for &quot;Open/Close mouse Penetration&quot;.

You can set it in: Settings -&gt; Shortcuts/Actions -&gt; &quot;Open/Close mouse Penetration&quot;</source>
        <translation>Danach erscheint die Werkzeugleiste beim Durchklicken nicht mehr.

Sie können die Deckkraft dann nicht über die Leiste ändern und das Pin-Fenster nicht über die Leiste verschieben.

Bitte legen Sie ein Kürzel für „Open/Close mouse Penetration“ fest.

Das geht unter: Einstellungen -&gt; Kürzel/Aktionen -&gt; „Open/Close mouse Penetration“</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetRunAsAdmin</name>
    <message>
        <source>(You need to run as administrator to use this setting)</source>
        <translation>(Für diese Einstellung muss Velmo als Administrator laufen)</translation>
    </message>
    <message>
        <source>Restart as administrator</source>
        <translation>Als Administrator neu starten</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>Als Administrator ausführen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The system did not accept the change of the elevated start.</source>
        <translation>Das System hat die Änderung des Starts mit erhöhten Rechten nicht übernommen.</translation>
    </message>
    <message>
        <source>The program could not be restarted as administrator.</source>
        <translation>Das Programm konnte nicht als Administrator neu gestartet werden.</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetAbout</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Copy Email</source>
        <translation>E-Mail-Adresse kopieren</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Third Party Copyright</source>
        <translation>Drittanbieter-Lizenzen</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>Protokolle exportieren</translation>
    </message>
    <message>
        <source>No log files or crash reports found.</source>
        <translation>Keine Protokolle oder Absturzberichte gefunden.</translation>
    </message>
    <message>
        <source>Export Logs and Crash Reports</source>
        <translation>Protokolle und Absturzberichte exportieren</translation>
    </message>
    <message>
        <source>ZIP Files (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Failed to export logs</source>
        <translation>Protokolle konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>Logs exported successfully to:
%1</source>
        <translation>Protokolle exportiert nach:
%1</translation>
    </message>
    <message>
        <source>These files could not be read and are not in the archive:
%1</source>
        <translation>Diese Dateien ließen sich nicht lesen und fehlen im Archiv:
%1</translation>
    </message>
    <message>
        <source>If you encounter software issues, you can record the operation process with your phone, which will help us troubleshoot the problem faster</source>
        <translation>Wenn Probleme auftreten, filmen Sie den Ablauf am besten mit dem Handy; so können wir den Fehler schneller finden</translation>
    </message>
    <message>
        <source>If you encounter any problems or have any suggestions while using Velmo, you can contact us by email 
%1

%2</source>
        <translation>Bei Problemen oder Vorschlägen zu Velmo erreichen Sie uns per E-Mail 
%1

%2</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetActions</name>
    <message>
        <source>Add New Action</source>
        <translation>Neue Aktion</translation>
    </message>
    <message>
        <source>Clear All Actions</source>
        <translation>Alle Aktionen löschen</translation>
    </message>
    <message>
        <source>Clear All Shortcuts</source>
        <translation>Alle Kürzel löschen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Clear all actions?</source>
        <translation>Wirklich alle Aktionen löschen?</translation>
    </message>
    <message>
        <source>Clear all shortcuts?</source>
        <translation>Wirklich alle Kürzel löschen?</translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Ignore Process List(%1)</source>
        <translation>Ignorierte Programme (%1)</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetAutoSave</name>
    <message>
        <source>Save Types:</source>
        <translation>Arten:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This function will automatically delete all image files with the same type as saved files that are older than %1 days in the current save folder.

Images not saved by Velmo will also be deleted. Please use this feature with caution!</source>
        <translation>Diese Funktion löscht im aktuellen Speicherordner automatisch alle Bilddateien vom Typ der gespeicherten Dateien, die älter als %1 Tage sind.

Auch Bilder, die nicht von Velmo stammen, werden gelöscht. Bitte verwenden Sie diese Funktion mit Vorsicht!</translation>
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
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetBuiltInShortcut</name>
    <message>
        <source>Screenshot and Pin</source>
        <translation>Screenshot und Pin</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>Pin Window</source>
        <translation>Pin-Fenster</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>%1 Pin</source>
        <translation>%1-Pin</translation>
    </message>
    <message>
        <source>Shortcut key operation</source>
        <translation>Kürzelaktion</translation>
    </message>
    <message>
        <source>The shortcut key [%1] is occupied by the following functions:

</source>
        <translation>Das Kürzel [%1] ist bereits diesen Funktionen zugewiesen:

</translation>
    </message>
    <message>
        <source>
Do you want to clear the conflict shortcut key and set the current shortcut key?</source>
        <translation>
Die Zuweisung dort entfernen und das Kürzel hier festlegen?</translation>
    </message>
    <message>
        <source>Shortcut key conflict</source>
        <translation>Kürzelkonflikt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetClearGlobalMouse</name>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetConfigManage</name>
    <message>
        <source>Export configuration successful</source>
        <translation>Einstellungen exportiert</translation>
    </message>
    <message>
        <source>Export configuration failed</source>
        <translation>Export der Einstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Import configuration failed</source>
        <translation>Import der Einstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Import configuration successful</source>
        <translation>Einstellungen importiert</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Wird synchronisiert</translation>
    </message>
    <message>
        <source>Last sync successful at: %1</source>
        <translation>Zuletzt synchronisiert: %1</translation>
    </message>
    <message>
        <source>Last sync failed at: %1, %2</source>
        <translation>Letzte Synchronisierung fehlgeschlagen: %1, %2</translation>
    </message>
    <message>
        <source>Velmo Settings (*.juxconf)</source>
        <translation>Velmo-Einstellungen (*.juxconf)</translation>
    </message>
    <message>
        <source>Export Reminder</source>
        <translation>Hinweis zum Export</translation>
    </message>
    <message>
        <source>The exported configuration will not include the following sensitive information:
Translation API, Image save path</source>
        <translation>Diese vertraulichen Angaben sind nicht im Export enthalten:
Übersetzungs-API, Speicherpfad für Bilder</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Import Configuration</source>
        <translation>Einstellungen importieren</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetFallbackLanguage</name>
    <message>
        <source>Enable fallback language</source>
        <translation>Ausweichsprache verwenden</translation>
    </message>
    <message>
        <source>Fallback Language</source>
        <translation>Ausweichsprache</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetManualSave</name>
    <message>
        <source>Variable Reference</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Save time</source>
        <translation>Zeitpunkt des Speicherns</translation>
    </message>
    <message>
        <source>Current window title</source>
        <translation>Titel des aktuellen Fensters</translation>
    </message>
    <message>
        <source>Current window process name</source>
        <translation>Prozessname des aktuellen Fensters</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>Bildbreite (Pixel)</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>Bildhöhe (Pixel)</translation>
    </message>
    <message>
        <source>Operating system, e.g. windows / mac / linux</source>
        <translation>Betriebssystem, z. B. windows / mac / linux</translation>
    </message>
    <message>
        <source>My Documents folder</source>
        <translation>Ordner „Dokumente“</translation>
    </message>
    <message>
        <source>Desktop folder</source>
        <translation>Desktop-Ordner</translation>
    </message>
    <message>
        <source>OneDrive folder</source>
        <translation>OneDrive-Ordner</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Rechnername</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Random UUID, e.g. 550e8400-e29b-41d4-a716-446655440000</source>
        <translation>Zufällige UUID, z. B. 550e8400-e29b-41d4-a716-446655440000</translation>
    </message>
    <message>
        <source>Time-ordered UUID v7</source>
        <translation>Zeitlich geordnete UUID v7</translation>
    </message>
    <message>
        <source>Unix timestamp in seconds, e.g. 1778725235</source>
        <translation>Unix-Zeitstempel in Sekunden, z. B. 1778725235</translation>
    </message>
    <message>
        <source>Unix timestamp in milliseconds, e.g. 1778725235482</source>
        <translation>Unix-Zeitstempel in Millisekunden, z. B. 1778725235482</translation>
    </message>
    <message>
        <source>Save Variables</source>
        <translation>Variablen für Dateinamen</translation>
    </message>
    <message>
        <source>Variables support modifiers &lt;b&gt;#&lt;/b&gt; (length limit) and &lt;b&gt;!&lt;/b&gt; (strip suffix).&lt;br&gt;e.g. &lt;code&gt;%title#10%&lt;/code&gt; keeps the first 10 characters of the title;&lt;br&gt;&lt;code&gt;%process!%&lt;/code&gt; removes the &lt;code&gt;.exe&lt;/code&gt; suffix from the process name.</source>
        <translation>Variablen kennen die Zusätze &lt;b&gt;#&lt;/b&gt; (Längengrenze) und &lt;b&gt;!&lt;/b&gt; (Endung entfernen).&lt;br&gt;Beispiel: &lt;code&gt;%title#10%&lt;/code&gt; behält die ersten 10 Zeichen des Titels;&lt;br&gt;&lt;code&gt;%process!%&lt;/code&gt; entfernt die Endung &lt;code&gt;.exe&lt;/code&gt; vom Prozessnamen.</translation>
    </message>
    <message>
        <source>To auto-organize images by year and month, set the path to:&lt;br&gt;&lt;code&gt;$yyyy$/$MM$/Velmo_$yyyy-MM-dd_HH-mm-ss$.png&lt;/code&gt;</source>
        <translation>Um Bilder nach Jahr und Monat zu ordnen, legen Sie diesen Pfad fest:&lt;br&gt;&lt;code&gt;$yyyy$/$MM$/Velmo_$yyyy-MM-dd_HH-mm-ss$.png&lt;/code&gt;</translation>
    </message>
    <message>
        <source>Note: File names cannot contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Hinweis: Dateinamen dürfen keines dieser Zeichen enthalten: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetNetworkProxy</name>
    <message>
        <source>Use system proxy</source>
        <translation>System-Proxy verwenden</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Verification failed:
%1</source>
        <translation>Prüfung fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Enter a host and a port from 1 to 65535.</source>
        <translation>Geben Sie einen Host und einen Port von 1 bis 65535 ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Verification passed</source>
        <translation>Prüfung erfolgreich</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetSaveCommon</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file path does not exist!</source>
        <translation>Der Dateipfad existiert nicht!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>If file exists:</source>
        <translation>Wenn Datei existiert:</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Add numeric suffix</source>
        <translation>Nummer anhängen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Invalid character &apos;%1&apos;</source>
        <translation>Ungültiges Zeichen „%1“</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Ungültiger Pfad</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetSerialOutlineColor</name>
    <message>
        <source>Follow theme</source>
        <translation>Wie Akzentfarbe</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetTranslateKey</name>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Only image-to-image translation uses the custom API key. Image-to-text translation still uses the cloud service provided by Velmo.</source>
        <translation>Nur die Übersetzung Bild zu Bild nutzt den eigenen API-Schlüssel. Bild zu Text läuft weiter über den Clouddienst von Velmo.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Youdao</source>
        <translation>Youdao</translation>
    </message>
    <message>
        <source>Baidu</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>Setup Tutorial</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Verify failed: 
%1</source>
        <translation>Prüfung fehlgeschlagen: 
%1</translation>
    </message>
    <message>
        <source>Verify success!</source>
        <translation>Prüfung erfolgreich!</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetTrayConfig</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The tray icon is the main entry point to the application, hiding it will make it inconvenient to configure, exit, etc. Are you sure you want to hide it?

*The configuration page can be accessed through the right-click menu of the mapping.</source>
        <translation>Das Tray-Symbol ist der wichtigste Zugang zum Programm; ohne es sind Einstellungen, Beenden usw. umständlich. Wirklich ausblenden?

*Die Einstellungen erreichen Sie auch über das Rechtsklickmenü eines Pins.</translation>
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
    <name>ZuvConf::ConfWidgetUpdate</name>
    <message>
        <source>If you encounter software issues, you can record the operation process with your phone, which will help us troubleshoot the problem faster</source>
        <translation>Wenn Probleme auftreten, filmen Sie den Ablauf am besten mit dem Handy; so können wir den Fehler schneller finden</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>Beta-Updates</translation>
    </message>
    <message>
        <source>Turn on the beta update to get a version with the latest features, but the beta version may have more problems, if you encounter problems, please contact the email  
%1

%2</source>
        <translation>Mit Beta-Updates erhalten Sie die neuesten Funktionen, Betaversionen können aber mehr Fehler haben. Bei Problemen schreiben Sie bitte an  
%1

%2</translation>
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
        <source>Auto Upgrade</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Update Popups</source>
        <translation>Update-Hinweis anzeigen</translation>
    </message>
    <message>
        <source>No Check</source>
        <translation>Nicht suchen</translation>
    </message>
    <message>
        <source>Official version</source>
        <translation>Offizielle Version</translation>
    </message>
    <message>
        <source>Beta version</source>
        <translation>Betaversion</translation>
    </message>
    <message>
        <source>Develop version</source>
        <translation>Entwicklerversion</translation>
    </message>
</context>
<context>
    <name>ShotLeaveGuard</name>
    <message>
        <source>Leave the Screenshot</source>
        <translation>Screenshot verlassen</translation>
    </message>
    <message>
        <source>Closing the screenshot leaves your marks behind. Close it?</source>
        <translation>Beim Schließen bleiben Ihre Anmerkungen zurück. Screenshot schließen?</translation>
    </message>
    <message>
        <source>The long screenshot starts from this area without your marks. Start it?</source>
        <translation>Der lange Screenshot beginnt in diesem Bereich ohne Ihre Anmerkungen. Starten?</translation>
    </message>
    <message>
        <source>The recording starts from this area without your marks. Start it?</source>
        <translation>Die Aufnahme beginnt in diesem Bereich ohne Ihre Anmerkungen. Starten?</translation>
    </message>
    <message>
        <source>The window pin shows the live window without your marks. Pin it?</source>
        <translation>Der Fenster-Pin zeigt das laufende Fenster ohne Ihre Anmerkungen. Anheften?</translation>
    </message>
    <message>
        <source>Only the text of the QR code is copied, without your marks. Copy it?</source>
        <translation>Nur der Text des QR-Codes wird kopiert, ohne Ihre Anmerkungen. Kopieren?</translation>
    </message>
    <message>
        <source>Opening the link of the QR code ends the screenshot without your marks. Open it?</source>
        <translation>Das Öffnen des Links im QR-Code beendet den Screenshot ohne Ihre Anmerkungen. Öffnen?</translation>
    </message>
    <message>
        <source>Copying the color ends the screenshot without your marks. Copy it?</source>
        <translation>Das Kopieren der Farbe beendet den Screenshot ohne Ihre Anmerkungen. Kopieren?</translation>
    </message>
    <message>
        <source>Copying the coordinates ends the screenshot without your marks. Copy them?</source>
        <translation>Das Kopieren der Koordinaten beendet den Screenshot ohne Ihre Anmerkungen. Kopieren?</translation>
    </message>
    <message>
        <source>The screenshot with your marks stays in the screenshot history.</source>
        <translation>Der Screenshot mit Ihren Anmerkungen bleibt im Screenshot-Verlauf.</translation>
    </message>
    <message>
        <source>The screenshot with your marks stays in the screenshot history: press &quot;%1&quot; in the next screenshot to bring it back.</source>
        <translation>Der Screenshot mit Ihren Anmerkungen bleibt im Screenshot-Verlauf: Drücken Sie im nächsten Screenshot die Taste „%1“, um ihn zurückzuholen.</translation>
    </message>
</context>
</TS>
