<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxWidget2::ColorPicker</name>
    <message>
        <source>Color picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>颜色值</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DataFilterInput</name>
    <message>
        <source>Folder filter</source>
        <translation>文件夹筛选</translation>
    </message>
    <message>
        <source>Filter folders</source>
        <translation>筛选文件夹</translation>
    </message>
    <message>
        <source>Clear folder filter</source>
        <translation>清除文件夹筛选</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::Divider</name>
    <message>
        <source>Separator</source>
        <translation>分隔线</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DropdownSelect</name>
    <message>
        <source>Multi-select drop-down list</source>
        <translation>多选下拉框</translation>
    </message>
    <message>
        <source>Single-select drop-down list</source>
        <translation>单选下拉框</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已选择 %1 项</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DropdownSelectPopup</name>
    <message>
        <source>Drop-down options</source>
        <translation>下拉选项</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::IconButton</name>
    <message>
        <source>Icon button</source>
        <translation>图标按钮</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxFolderTree</name>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>没有匹配的文件夹</translation>
    </message>
    <message>
        <source>Folder tree</source>
        <translation>文件夹树</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>文件夹名称</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxFolderTreeSectionLabel</name>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxTooltip</name>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::NumberInput</name>
    <message>
        <source>Number input</source>
        <translation>数字输入框</translation>
    </message>
    <message>
        <source>Numeric value</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::ScrollBar</name>
    <message>
        <source>Scroll bar</source>
        <translation>滚动条</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>搜索文字</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>搜索设置</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::ShortcutInput</name>
    <message>
        <source>Shortcut input</source>
        <translation>快捷键输入框</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>请按键...</translation>
    </message>
    <message>
        <source>Shortcut not set</source>
        <translation>未设置快捷键</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>按下快捷键</translation>
    </message>
    <message>
        <source>Set shortcut</source>
        <translation>设置快捷键</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>The Print Screen key is used by Windows Snipping Tool. Use it as a Velmo shortcut instead?</source>
        <translation>Print Screen 键已被 Windows 截图工具使用。要改为 Velmo 的快捷键吗？</translation>
    </message>
    <message>
        <source>Simple shortcut</source>
        <translation>简单快捷键</translation>
    </message>
    <message>
        <source>Shortcut [%1] is easy to trigger accidentally. Use it anyway?</source>
        <translation>快捷键 [%1] 容易误触，仍要使用吗？</translation>
    </message>
    <message>
        <source>This shortcut is used by another application.</source>
        <translation>此快捷键已被其他应用程序使用。</translation>
    </message>
    <message>
        <source>Reset shortcut input</source>
        <translation>重置快捷键输入</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>清除快捷键</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SidebarNavigation</name>
    <message>
        <source>Sidebar navigation</source>
        <translation>侧边栏导航</translation>
    </message>
    <message>
        <source>%1 search results</source>
        <translation>%1 个搜索结果</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SingleRowInput</name>
    <message>
        <source>Single-line input</source>
        <translation>单行输入框</translation>
    </message>
    <message>
        <source>Text input</source>
        <translation>文字输入</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SingleSelect</name>
    <message>
        <source>Single select</source>
        <translation>单选</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SwitchToggle</name>
    <message>
        <source>Toggle</source>
        <translation>开关</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::TaskCompletion</name>
    <message>
        <source>Great move</source>
        <translation>干得好</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>待完成</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::WindowTitleBar</name>
    <message>
        <source>Window title bar</source>
        <translation>窗口标题栏</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::WindowTitleBarButtonGroup</name>
    <message>
        <source>Keep window on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>还原窗口</translation>
    </message>
</context>
</TS>
