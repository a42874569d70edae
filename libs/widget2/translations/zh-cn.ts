<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxWidget2::ColorPicker</name>
    <message>
        <source>Color picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DataFilterInput</name>
    <message>
        <source>Folder filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear folder filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::Divider</name>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DropdownSelect</name>
    <message>
        <source>Multi-select dropdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-select dropdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DropdownSelectPopup</name>
    <message>
        <source>Dropdown options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::IconButton</name>
    <message>
        <source>Icon button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxFolderTree</name>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxFolderTreeSectionLabel</name>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxTooltip</name>
    <message>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::NumberInput</name>
    <message>
        <source>Number input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::ScrollBar</name>
    <message>
        <source>Scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::ShortcutInput</name>
    <message>
        <source>Shortcut input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Print Screen key is used by Windows Snipping Tool. Use it as a Velmo shortcut instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut [%1] is easy to trigger accidentally. Use it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shortcut is used by another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset shortcut input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SidebarNavigation</name>
    <message>
        <source>Sidebar navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 search results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SingleRowInput</name>
    <message>
        <source>Single-line input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SingleSelect</name>
    <message>
        <source>Single select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SwitchToggle</name>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::TaskCompletion</name>
    <message>
        <source>Great move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::WindowTitleBar</name>
    <message>
        <source>Window title bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxWidget2::WindowTitleBarButtonGroup</name>
    <message>
        <source>Keep window on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
