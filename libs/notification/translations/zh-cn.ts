<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxMsgBox</name>
    <message>
        <source>Notification title</source>
        <translation>通知标题</translation>
    </message>
    <message>
        <source>Notification text</source>
        <translation>通知内容</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>JuxNotificationWindow</name>
    <message>
        <source>Notification title</source>
        <translation>通知标题</translation>
    </message>
    <message>
        <source>Notification text</source>
        <translation>通知内容</translation>
    </message>
    <message>
        <source>Main button</source>
        <translation>主按钮</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
</context>
<context>
    <name>JuxToastsMessage</name>
    <message>
        <source>This is a sample toast message.</source>
        <translation>这是一条示例提示消息。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmo Notification</source>
        <translation>Velmo 通知</translation>
    </message>
</context>
</TS>
