<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>JuxColorBlock</name>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>JuxColorBlockMain</name>
    <message>
        <source>Click to set color, wheel to adjust opacity, Ctrl+wheel to adjust brightness</source>
        <translation>Klicken wählt die Farbe, Mausrad die Deckkraft, Strg+Mausrad die Helligkeit</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>JuxColorDeleteButton</name>
    <message>
        <source>Delete color</source>
        <translation>Farbe löschen</translation>
    </message>
</context>
<context>
    <name>JuxColorPalette</name>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Add color</source>
        <translation>Farbe hinzufügen</translation>
    </message>
</context>
</TS>
