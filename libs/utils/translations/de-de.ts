<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AvifImageEncoder</name>
    <message>
        <source>The AVIF encoder is not available</source>
        <translation>Der AVIF-Codec ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>ImageOutputExif</name>
    <message>
        <source>Failed to write image EXIF metadata.</source>
        <translation>Die EXIF-Daten des Bildes konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Failed to encode image.</source>
        <translation>Das Bild konnte nicht codiert werden.</translation>
    </message>
</context>
<context>
    <name>JuxMetaDataClass</name>
    <message>
        <source>Copyright © %1 Velmo. All rights reserved.</source>
        <translation>Copyright © %1 Velmo. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The file could not be saved because the target disk may be out of space or temporarily unavailable. Please check the available disk space and try again.</source>
        <translation>Die Datei konnte nicht gespeichert werden; auf dem Ziellaufwerk ist womöglich kein Platz mehr oder es ist vorübergehend nicht erreichbar. Bitte prüfen Sie den freien Speicher und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A temporary file could not be created or opened in the selected folder for saving. This location may not be writable, or access to files in this folder may currently be blocked by the system or another application.</source>
        <translation>Im gewählten Ordner konnte keine temporäre Datei angelegt oder geöffnet werden. Der Ort ist womöglich schreibgeschützt, oder das System oder ein anderes Programm blockiert den Zugriff auf Dateien dort.</translation>
    </message>
    <message>
        <source>The save operation was interrupted. Please try again.</source>
        <translation>Das Speichern wurde unterbrochen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The save operation timed out. Please try again later.</source>
        <translation>Zeitüberschreitung beim Speichern. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The existing file could not be replaced. It may be in use by another application, or this location may require higher privileges.</source>
        <translation>Die vorhandene Datei konnte nicht ersetzt werden. Womöglich ist sie in einem anderen Programm geöffnet, oder der Ort erfordert höhere Rechte.</translation>
    </message>
    <message>
        <source>The image data was written to a temporary file, but replacing the final file failed. The target file may be in use by an image viewer, File Explorer preview, a sync service, or antivirus software. Please close related applications and try again, or save with a different file name.</source>
        <translation>Die Bilddaten stehen in einer temporären Datei, aber die Zieldatei ließ sich nicht ersetzen. Womöglich nutzt sie ein Bildbetrachter, die Vorschau des Dateimanagers, ein Synchronisierungsdienst oder ein Virenschutz. Schließen Sie diese Programme und versuchen Sie es erneut, oder speichern Sie unter anderem Namen.</translation>
    </message>
    <message>
        <source>You do not have permission to save to this location. This folder usually requires administrator privileges. Please save to a writable folder such as Desktop, Pictures, or Documents, or run the program as administrator and try again.</source>
        <translation>Sie dürfen an diesem Ort nicht speichern. Dieser Ordner erfordert meist Administratorrechte. Speichern Sie in einen beschreibbaren Ordner wie Desktop, Bilder oder Dokumente, oder führen Sie das Programm als Administrator aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Copying the temporary file failed during saving. The disk may have an error, there may not be enough space, or the file may be in use by another application.</source>
        <translation>Beim Speichern schlug das Kopieren der temporären Datei fehl. Womöglich hat das Laufwerk einen Fehler, zu wenig Platz, oder die Datei wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation>Die Datei konnte aus unbekanntem Grund nicht gespeichert werden. Bitte wählen Sie einen anderen Speicherort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Variable &apos;%1&apos; not found.</source>
        <translation>Variable „%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>Unclosed dollar sign (&apos;$&apos;) in formatted path.</source>
        <translation>Nicht geschlossenes Dollarzeichen („$“) im Pfadmuster.</translation>
    </message>
    <message>
        <source>Unclosed percent sign (&apos;%&apos;) in formatted path.</source>
        <translation>Nicht geschlossenes Prozentzeichen („%“) im Pfadmuster.</translation>
    </message>
    <message>
        <source>The formatted path is empty.</source>
        <translation>Das Pfadmuster ist leer.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
</context>
</TS>
