<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>JuxMsgBox</name>
    <message>
        <source>Notification title</source>
        <translation>Titel der Meldung</translation>
    </message>
    <message>
        <source>Notification text</source>
        <translation>Text der Meldung</translation>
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
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>JuxNotificationWindow</name>
    <message>
        <source>Notification title</source>
        <translation>Titel der Meldung</translation>
    </message>
    <message>
        <source>Notification text</source>
        <translation>Text der Meldung</translation>
    </message>
    <message>
        <source>Main button</source>
        <translation>Hauptschaltfläche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>JuxToastsMessage</name>
    <message>
        <source>This is a sample toast message.</source>
        <translation>Dies ist eine Beispielmeldung.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmo Notification</source>
        <translation>Velmo-Benachrichtigung</translation>
    </message>
</context>
</TS>
