<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AudioCtrlWidget</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>CameraCtrlWidget</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>CursorCtrlWidget</name>
    <message>
        <source>Pointer</source>
        <translation>Mauszeiger</translation>
    </message>
</context>
<context>
    <name>EncodeFormatLabel</name>
    <message>
        <source>Export format</source>
        <translation>Exportformat</translation>
    </message>
</context>
<context>
    <name>FloatPlaneAudioCtrl</name>
    <message>
        <source>System Audio</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
</context>
<context>
    <name>FloatPlaneCameraCtrl</name>
    <message>
        <source>Enable Camera Overlay</source>
        <translation>Kamerabild einblenden</translation>
    </message>
    <message>
        <source>Camera Device (max 2)</source>
        <translation>Kamera (max. 2)</translation>
    </message>
    <message>
        <source>Rotate camera clockwise 90 degrees</source>
        <translation>Kamera um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Mirror camera</source>
        <translation>Kamera spiegeln</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
</context>
<context>
    <name>FloatPlaneCursorCtrl</name>
    <message>
        <source>Show cursor</source>
        <translation>Mauszeiger zeigen</translation>
    </message>
    <message>
        <source>Cursor size</source>
        <translation>Zeigergröße</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
</context>
<context>
    <name>FloatPlaneEncodeFormat</name>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Image, highly compatible, lower quality.</source>
        <translation>Bild, sehr kompatibel, geringere Qualität.</translation>
    </message>
    <message>
        <source>WEBP</source>
        <translation>WEBP</translation>
    </message>
    <message>
        <source>Image, good quality, moderate compatibility.</source>
        <translation>Bild, gute Qualität, mittlere Kompatibilität.</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Video, small size, good quality.</source>
        <translation>Video, kleine Datei, gute Qualität.</translation>
    </message>
</context>
<context>
    <name>FloatPlaneKeyboardCtrl</name>
    <message>
        <source>Modifier Keys</source>
        <translation>Zusatztasten</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, Win/Meta</source>
        <translation>Strg, Umschalt, Alt, Win/Meta</translation>
    </message>
    <message>
        <source>Character Keys</source>
        <translation>Zeichentasten</translation>
    </message>
    <message>
        <source>A-Z, 0-9</source>
        <translation>A-Z, 0-9</translation>
    </message>
    <message>
        <source>Combinations Keys</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Ctrl+A, ALT+B, Shift/Ctrl/Alt/Win+C, ...</source>
        <translation>Strg+A, Alt+B, Umschalt/Strg/Alt/Win+C, ...</translation>
    </message>
    <message>
        <source>Other Keys</source>
        <translation>Andere Tasten</translation>
    </message>
    <message>
        <source>F1-F12, ESC, TAB, SPACE, ENTER, ...</source>
        <translation>F1-F12, Esc, Tab, Leertaste, Eingabe, ...</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Tastentext</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
<context>
    <name>FloatPlaneKeyboardMouseCtrl</name>
    <message>
        <source>Record Keyboard Actions</source>
        <translation>Tastatur aufzeichnen</translation>
    </message>
    <message>
        <source>Record Mouse Actions</source>
        <translation>Maus aufzeichnen</translation>
    </message>
</context>
<context>
    <name>FloatPlaneProgressCtrl</name>
    <message>
        <source>Show progress</source>
        <translation>Fortschritt zeigen</translation>
    </message>
    <message>
        <source>Countdown Style</source>
        <translation>Countdown-Stil</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
<context>
    <name>FloatPlaneRecordAudioCtrl</name>
    <message>
        <source>Record System Audio</source>
        <translation>Systemton aufnehmen</translation>
    </message>
    <message>
        <source>Record Microphone Audio</source>
        <translation>Mikrofon aufnehmen</translation>
    </message>
</context>
<context>
    <name>FloatPlaneRecordTime</name>
    <message>
        <source>Record delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>-%1s</source>
        <translation>-%1 s</translation>
    </message>
</context>
<context>
    <name>JuxPlaybackExportDialog</name>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auto-exit recording after encoding</source>
        <translation>Nach dem Codieren Aufnahme beenden</translation>
    </message>
    <message>
        <source>Exit Record</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Failed to generate video track</source>
        <translation>Die Videospur konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>Failed to mix audio and video tracks</source>
        <translation>Ton- und Videospur konnten nicht zusammengeführt werden</translation>
    </message>
    <message>
        <source>An error occurred during export: %1</source>
        <translation>Beim Export ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred during export</source>
        <translation>Beim Export ist ein unbekannter Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Encoding completed.</source>
        <translation>Codierung abgeschlossen.</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>The sound could not be added; the video was saved without sound.</source>
        <translation>Der Ton konnte nicht hinzugefügt werden; das Video wurde ohne Ton gespeichert.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Failed to save the exported file</source>
        <translation>Die exportierte Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>JuxRecordButton</name>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>JuxRecordFpsLabel</name>
    <message>
        <source>%1FPS</source>
        <translation>%1 FPS</translation>
    </message>
</context>
<context>
    <name>KeyboardCtrlWidget</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>KeyboardMouseCtrlLabel</name>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
</context>
<context>
    <name>ProgressCtrlWidget</name>
    <message>
        <source>Progress bar</source>
        <translation>Fortschrittsleiste</translation>
    </message>
</context>
<context>
    <name>RecordAudioCtrlWidget</name>
    <message>
        <source>No system audio device detected</source>
        <translation>Kein Systemtongerät gefunden</translation>
    </message>
    <message>
        <source>No system audio playback device detected.</source>
        <translation>Kein Gerät zur Tonwiedergabe gefunden.</translation>
    </message>
    <message>
        <source>No microphone device detected</source>
        <translation>Kein Mikrofon gefunden</translation>
    </message>
    <message>
        <source>No microphone device detected.</source>
        <translation>Kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>Cannot modify during recording</source>
        <translation>Während der Aufnahme nicht änderbar</translation>
    </message>
    <message>
        <source>Device Not Available</source>
        <translation>Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>Please check your audio device settings.</source>
        <translation>Bitte prüfen Sie die Einstellungen Ihres Audiogeräts.</translation>
    </message>
    <message>
        <source>Cannot Modify</source>
        <translation>Nicht änderbar</translation>
    </message>
    <message>
        <source>Cannot modify audio recording settings during recording.</source>
        <translation>Die Toneinstellungen lassen sich während der Aufnahme nicht ändern.</translation>
    </message>
    <message>
        <source>Please stop recording first.</source>
        <translation>Bitte beenden Sie zuerst die Aufnahme.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>RecordModePanel</name>
    <message>
        <source>Recording Mode</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>Normal Recording</source>
        <translation>Normale Aufnahme</translation>
    </message>
    <message>
        <source>Quick Recording</source>
        <translation>Schnellaufnahme</translation>
    </message>
</context>
<context>
    <name>SaveQualityPanel</name>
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
</context>
</TS>
