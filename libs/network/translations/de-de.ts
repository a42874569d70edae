<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>JuxNetwork</name>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>URL variable &apos;{%1}&apos; is not registered. Please check the configuration.</source>
        <translation>Die Adressvariable „{%1}“ ist nicht registriert. Bitte prüfen Sie die Konfiguration.</translation>
    </message>
</context>
<context>
    <name>JuxNetworkReply</name>
    <message>
        <source>Invalid request URL</source>
        <translation>Ungültige Anfrageadresse</translation>
    </message>
    <message>
        <source>Network access manager not available</source>
        <translation>Netzwerkzugriff nicht verfügbar</translation>
    </message>
    <message>
        <source>Unsupported HTTP method: </source>
        <translation>Nicht unterstützte HTTP-Methode: </translation>
    </message>
    <message>
        <source>Failed to create network request</source>
        <translation>Die Netzwerkanfrage konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Network reply is null</source>
        <translation>Keine Netzwerkantwort</translation>
    </message>
    <message>
        <source>Invalid JSON in reply</source>
        <translation>Ungültiges JSON in der Antwort</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>Signing in is not available</source>
        <translation>Die Anmeldung ist nicht verfügbar</translation>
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
        <source>The service&apos;s answer was larger than %1 and was not read.</source>
        <translation>Die Antwort des Dienstes war größer als %1 und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The service&apos;s answer could not be read.</source>
        <translation>Die Antwort des Dienstes konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>JuxProxyProbe</name>
    <message>
        <source>Request timeout</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
</context>
</TS>
