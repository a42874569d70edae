<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>JuxOcr</name>
    <message>
        <source>The image is empty or too small to recognize</source>
        <translation>Das Bild ist leer oder zu klein für die Erkennung</translation>
    </message>
    <message>
        <source>The language model is missing</source>
        <translation>Das Sprachmodell fehlt</translation>
    </message>
    <message>
        <source>The recognition engine could not load its model</source>
        <translation>Die Erkennung konnte ihr Modell nicht laden</translation>
    </message>
    <message>
        <source>The recognition engine failed</source>
        <translation>Die Erkennung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The recognition was canceled</source>
        <translation>Die Erkennung wurde abgebrochen</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, fast)</source>
        <translation>Chinesisch (vereinfacht, schnell)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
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
        <source>Follow Software</source>
        <translation>Wie Programm</translation>
    </message>
</context>
</TS>
