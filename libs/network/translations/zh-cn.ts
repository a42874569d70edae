<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxNetwork</name>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>URL variable &apos;{%1}&apos; is not registered. Please check the configuration.</source>
        <translation>URL 变量“{%1}”未注册，请检查配置。</translation>
    </message>
</context>
</TS>
