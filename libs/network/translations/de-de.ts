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
</TS>
