<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxOcr</name>
    <message>
        <source>The image is empty or too small to recognise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language model is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recognition engine could not load its model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recognition engine failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recognition was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese (Simplified, fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
