<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>BubbleFrame</name>
    <message>
        <source>Hello</source>
        <translation>你好</translation>
    </message>
    <message>
        <source>Click me</source>
        <translation>点我</translation>
    </message>
</context>
<context>
    <name>ColorRadioButton</name>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>ColorSelectButton</name>
    <message>
        <source>Change Color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>自定义颜色</translation>
    </message>
</context>
<context>
    <name>JuxBrokenLineConfigWidget</name>
    <message>
        <source>Line Width:</source>
        <translation>线宽：</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Dash Dot Line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dash Dot Dot Line</source>
        <translation>双点划线</translation>
    </message>
    <message>
        <source>Line Style:</source>
        <translation>线条样式：</translation>
    </message>
    <message>
        <source>Line Color:</source>
        <translation>线条颜色：</translation>
    </message>
    <message>
        <source>Start Arrow:</source>
        <translation>起点箭头：</translation>
    </message>
    <message>
        <source>End Arrow:</source>
        <translation>终点箭头：</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Curve Mode:</source>
        <translation>曲线模式：</translation>
    </message>
    <message>
        <source>Line Arrow</source>
        <translation>线条箭头</translation>
    </message>
    <message>
        <source>Solid Arrow</source>
        <translation>实心箭头</translation>
    </message>
    <message>
        <source>Unfilled Arrow</source>
        <translation>空心箭头</translation>
    </message>
    <message>
        <source>Solid Dot</source>
        <translation>实心圆点</translation>
    </message>
    <message>
        <source>Open Circle</source>
        <translation>空心圆</translation>
    </message>
    <message>
        <source>Solid Diamond</source>
        <translation>实心菱形</translation>
    </message>
    <message>
        <source>Open Diamond</source>
        <translation>空心菱形</translation>
    </message>
    <message>
        <source>Architectural Tick</source>
        <translation>建筑标记</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Open Arrow</source>
        <translation>开放箭头</translation>
    </message>
    <message>
        <source>Closed Filled Arrow</source>
        <translation>封闭实心箭头</translation>
    </message>
    <message>
        <source>Select Line Color</source>
        <translation>选择线条颜色</translation>
    </message>
</context>
<context>
    <name>JuxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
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
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>从屏幕取色</translation>
    </message>
</context>
<context>
    <name>JuxDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>置顶</translation>
    </message>
</context>
<context>
    <name>JuxImageView</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>JuxPermissionDialog</name>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Velmo needs the following permissions</source>
        <translation>Velmo 需要以下权限</translation>
    </message>
    <message>
        <source>System Settings &gt; Privacy &gt;</source>
        <translation>系统设置 &gt; 隐私 &gt;</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Other Velmo features also require the following permissions</source>
        <translation>Velmo 的其他功能还需要以下权限</translation>
    </message>
    <message>
        <source>Turning a permission on</source>
        <translation>开启权限</translation>
    </message>
    <message>
        <source>Open the system settings, go to Privacy and choose the permission named here. Switch it on for Velmo, then come back to this window.</source>
        <translation>打开系统设置，进入“隐私”，选择此处列出的权限，为 Velmo 开启后再回到此窗口。</translation>
    </message>
    <message>
        <source>How do I turn a permission on?</source>
        <translation>如何开启权限？</translation>
    </message>
</context>
<context>
    <name>JuxPopupButton</name>
    <message>
        <source>More %1 tools</source>
        <translation>更多%1工具</translation>
    </message>
</context>
<context>
    <name>JuxPopupMenu</name>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
</context>
<context>
    <name>JuxProcessSelectDialog</name>
    <message>
        <source>Select Processes</source>
        <translation>选择进程</translation>
    </message>
    <message>
        <source>Search process name</source>
        <translation>搜索进程名</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Background Processes</source>
        <translation>后台进程</translation>
    </message>
    <message>
        <source>From File</source>
        <translation>从文件</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <source>Selected Processes</source>
        <translation>已选进程</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 项</translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation>选择程序</translation>
    </message>
    <message>
        <source>Programs (*.exe);;All Files (*.*)</source>
        <translation>程序 (*.exe);;所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>ManualInputDialog</name>
    <message>
        <source>Process Name</source>
        <translation>进程名</translation>
    </message>
    <message>
        <source>Supports wildcard *, for example D:/games/*</source>
        <translation>支持通配符 *，例如 D:/games/*</translation>
    </message>
    <message>
        <source>Use , to separate multiple process names, for example a.exe,games/*</source>
        <translation>多个进程名用 , 分隔，例如 a.exe,games/*</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>MultiSelectComboBox</name>
    <message>
        <source>Nothing</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>SaveFileFormatDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>SelectedProcessWidget</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
</TS>
