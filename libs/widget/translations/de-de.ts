<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>BubbleFrame</name>
    <message>
        <source>Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click me</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorRadioButton</name>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSelectButton</name>
    <message>
        <source>Change Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxBrokenLineConfigWidget</name>
    <message>
        <source>Line Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Dot Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Arrow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Arrow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfilled Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architectural Tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed Filled Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Line Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxImageView</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxPermissionDialog</name>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo needs the following permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Settings &gt; Privacy &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Velmo features also require the following permissions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxPopupMenu</name>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxProcessSelectDialog</name>
    <message>
        <source>Select Processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search process name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs (*.exe);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualInputDialog</name>
    <message>
        <source>Process Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports wildcard *, for example D:/games/*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use , to separate multiple process names, for example a.exe,games/*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectedProcessWidget</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
