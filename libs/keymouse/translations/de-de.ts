<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>JuxKeyMouseHook</name>
    <message>
        <source>Failed to set keyboard hook</source>
        <translation>Tastatur-Hook konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>Failed to set mouse hook</source>
        <translation>Maus-Hook konnte nicht eingerichtet werden</translation>
    </message>
</context>
</TS>
