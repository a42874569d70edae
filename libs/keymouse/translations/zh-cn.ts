<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxKeyMouseHook</name>
    <message>
        <source>Failed to set keyboard hook</source>
        <translation>设置键盘钩子失败</translation>
    </message>
    <message>
        <source>Failed to set mouse hook</source>
        <translation>设置鼠标钩子失败</translation>
    </message>
</context>
</TS>
