<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxColorBlock</name>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>JuxColorBlockMain</name>
    <message>
        <source>Click to set color, wheel to adjust opacity, Ctrl+wheel to adjust brightness</source>
        <translation>点击设置颜色，滚轮调整不透明度，Ctrl+滚轮调整亮度</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>JuxColorDeleteButton</name>
    <message>
        <source>Delete color</source>
        <translation>删除颜色</translation>
    </message>
</context>
<context>
    <name>JuxColorPalette</name>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Add color</source>
        <translation>添加颜色</translation>
    </message>
</context>
</TS>
