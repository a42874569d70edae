<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>ActionsBar</name>
    <message>
        <source>Hold down the mouse to drag the annotation toolbar.</source>
        <translation>按住鼠标可拖动标注工具栏。</translation>
    </message>
    <message>
        <source>Drag to move</source>
        <translation>拖动以移动</translation>
    </message>
</context>
<context>
    <name>MoveMarker</name>
    <message>
        <source>Hold down the mouse to drag the annotation toolbar.</source>
        <translation>按住鼠标可拖动标注工具栏。</translation>
    </message>
    <message>
        <source>Hold down the mouse to move the toolbar, double-click to set the position automatically</source>
        <translation>按住鼠标可移动工具栏，双击可自动设置位置</translation>
    </message>
</context>
</TS>
