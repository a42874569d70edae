<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>ActionsBar</name>
    <message>
        <source>Hold down the mouse to drag the annotation toolbar.</source>
        <translation>Maustaste gedrückt halten, um die Anmerkungsleiste zu ziehen.</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>Ziehen zum Verschieben</translation>
    </message>
</context>
<context>
    <name>MoveMarker</name>
    <message>
        <source>Hold down the mouse to drag the annotation toolbar.</source>
        <translation>Maustaste gedrückt halten, um die Anmerkungsleiste zu ziehen.</translation>
    </message>
    <message>
        <source>Hold down the mouse to move the toolbar, double-click to set the position automatically</source>
        <translation>Maustaste gedrückt halten zum Verschieben, Doppelklick setzt die Position automatisch</translation>
    </message>
</context>
</TS>
