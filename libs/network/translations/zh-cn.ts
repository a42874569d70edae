<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxNetwork</name>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL variable &apos;{%1}&apos; is not registered. Please check the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
