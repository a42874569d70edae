<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxOcr</name>
    <message>
        <source>The image is empty or too small to recognize</source>
        <translation>图片为空或太小，无法识别</translation>
    </message>
    <message>
        <source>The language model is missing</source>
        <translation>缺少语言模型</translation>
    </message>
    <message>
        <source>The recognition engine could not load its model</source>
        <translation>识别引擎无法加载模型</translation>
    </message>
    <message>
        <source>The recognition engine failed</source>
        <translation>识别引擎出错</translation>
    </message>
    <message>
        <source>The recognition was canceled</source>
        <translation>识别已取消</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Chinese (Simplified, fast)</source>
        <translation>简体中文（快速）</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Follow Software</source>
        <translation>跟随软件</translation>
    </message>
</context>
</TS>
