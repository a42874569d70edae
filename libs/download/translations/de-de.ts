<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>JuxDownloadItem</name>
    <message>
        <source>No URLs provided</source>
        <translation>Keine Download-Adressen angegeben</translation>
    </message>
    <message>
        <source>Failed to create download directory</source>
        <translation>Der Download-Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Network access manager is unavailable</source>
        <translation>Netzwerkzugriff ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Failed to create network request</source>
        <translation>Die Netzwerkanfrage konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>All URLs failed to download</source>
        <translation>Keine der Adressen ließ sich herunterladen</translation>
    </message>
    <message>
        <source>Download file is not open</source>
        <translation>Die Download-Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Failed to write all download data</source>
        <translation>Die heruntergeladenen Daten konnten nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to read partial download for MD5 resume</source>
        <translation>Der Teil-Download für die MD5-Fortsetzung konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>MD5 calculator is unavailable</source>
        <translation>MD5-Berechnung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Failed to move completed download to its target path</source>
        <translation>Der fertige Download konnte nicht an sein Ziel verschoben werden</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>The download is larger than %1 and was stopped.</source>
        <translation>Der Download ist größer als %1 und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The download stalled and was stopped.</source>
        <translation>Der Download kam nicht mehr voran und wurde abgebrochen.</translation>
    </message>
</context>
</TS>
