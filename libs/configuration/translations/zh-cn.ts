<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>ConfigurationWindow</name>
    <message>
        <source>Velmo Configuration</source>
        <translation>Velmo 设置</translation>
    </message>
    <message>
        <source>Restore All Default</source>
        <translation>全部恢复默认</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
</context>
<context>
    <name>KeySequenceEdit</name>
    <message>
        <source>Press shortcut key</source>
        <translation>请按下快捷键</translation>
    </message>
    <message>
        <source>Clear shortcut key</source>
        <translation>清除快捷键</translation>
    </message>
    <message>
        <source>The shortcut [%1] is too simple.
To avoid conflicts with other functions and prevent accidental activations, please set a more complex hotkey combination.

Are you sure you want to use this shortcut?</source>
        <translation>快捷键 [%1] 过于简单。
为避免与其他功能冲突或被误触发，请设置更复杂的组合键。

确定要使用此快捷键吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>PrintScreen</translation>
    </message>
    <message>
        <source>The PrtSc key is used by the system&apos;s built-in screenshot tool. Do you want to replace it with Velmo?</source>
        <translation>PrtSc 键正被系统自带的截图工具使用。是否改由 Velmo 使用？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Auxiliary keys must be set</source>
        <translation>必须设置辅助键</translation>
    </message>
    <message>
        <source>Cannot set left-click separately</source>
        <translation>不能单独设置左键单击</translation>
    </message>
    <message>
        <source>Conflict with %1</source>
        <translation>与 %1 冲突</translation>
    </message>
    <message>
        <source>No conflict</source>
        <translation>无冲突</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetQColor</name>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetQFont</name>
    <message>
        <source>Select font</source>
        <translation>选择字体</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetQKeySequence</name>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Setup success.</source>
        <translation>设置成功。</translation>
    </message>
    <message>
        <source>Setup failed, the hotkey may be occupied. Click to try setup again.</source>
        <translation>设置失败，热键可能已被占用。点击重新设置。</translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation>已禁用。</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetLanguage</name>
    <message>
        <source>Follow the system</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetMouseAction</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Left Double Click</source>
        <translation>左键双击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Right Double Click</source>
        <translation>右键双击</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Middle Double Click</source>
        <translation>中键双击</translation>
    </message>
    <message>
        <source>X1(Back) Click</source>
        <translation>X1(后退)单击</translation>
    </message>
    <message>
        <source>X1(Back) Double Click</source>
        <translation>X1(后退)双击</translation>
    </message>
    <message>
        <source>X2(Forward) Click</source>
        <translation>X2(前进)单击</translation>
    </message>
    <message>
        <source>X2(Forward) Double Click</source>
        <translation>X2(前进)双击</translation>
    </message>
    <message>
        <source>Left Drag</source>
        <translation>左键拖动</translation>
    </message>
    <message>
        <source>Right Drag</source>
        <translation>右键拖动</translation>
    </message>
    <message>
        <source>Middle Drag</source>
        <translation>中键拖动</translation>
    </message>
    <message>
        <source>X1(Back) Drag</source>
        <translation>X1(后退)拖动</translation>
    </message>
    <message>
        <source>X2(Forward) Drag</source>
        <translation>X2(前进)拖动</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Win</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfigurationWindow</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Restore the defaults of this page?</source>
        <translation>确定要将当前页面恢复为默认设置吗？</translation>
    </message>
    <message>
        <source>Restore all defaults?</source>
        <translation>确定要恢复全部默认设置吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
</TS>
