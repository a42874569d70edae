<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>ActionItemWidget</name>
    <message>
        <source>Always Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In More Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoMosaicActions</name>
    <message>
        <source>Mosaic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrokenLineActions</name>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End arrow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BtnEditItemGroup</name>
    <message>
        <source>This feature is unavailable during video recording.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BtnEditItemGroupConfigWidget</name>
    <message>
        <source>Edit Annotation Toolbar Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag annotation tools below to hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag tool icons to the new section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All annotation tools are in separate columns, so the toggle icon will not appear in the annotation toolbar. To change the annotation toolbar icons, go to:
System Tray Right-click Menu -&gt; Settings -&gt; Annotation -&gt; Annotation Button Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t prompt again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClearConfirmDialog</name>
    <message>
        <source>Clear confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure to clear all pin in the grouping [%1]?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClearRecordDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the record to be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some records could not be cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear record success</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorBtn</name>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorFormatEditDialog</name>
    <message>
        <source>Add Color Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Color Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter format string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter format name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saturation (HSI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saturation (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saturation (HSB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hue (natural)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lightness (nat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whiteness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blackness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lightness (CIE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromaticity A (CIE Lab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromaticity B (CIE Lab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lightness (Oklab/Oklch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromaticity A (Oklab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromaticity B (Oklab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chroma (Oklch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hue (Oklch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimal value (BGR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimal value (RGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte value (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hex lowercase one digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hex lowercase two digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hex uppercase one digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hex uppercase two digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>float with leading zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>float without leading zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The red, green, blue and alpha values can be formatted to the following formats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %ReX means red value in hex uppercase two digits format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorFormatListWidget</name>
    <message>
        <source>Manage Color Formats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorFormatManageDialog</name>
    <message>
        <source>Manage Color Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Check to enable format, double-click to edit, right-click for menu, drag to reorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Color Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete format &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfActionGroupEdit</name>
    <message>
        <source>Edit Button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfLanguage</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text recognition is not set up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfWidgetHardwareAcceleration</name>
    <message>
        <source>Hardware Acceleration Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo needs to test whether hardware acceleration works on this computer before enabling it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware acceleration is available on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware acceleration is not available on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Hardware Acceleration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware acceleration is unavailable or has not been tested. Velmo will use software encoding when hardware encoding is unavailable. Do you want to enable it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfWidgetManualSave</name>
    <message>
        <source>Copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigManage</name>
    <message>
        <source>Automatic Sync Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not bold non-default configuration items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration synchronization successful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropFloatPanel</name>
    <message>
        <source>Crop top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto cropping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomPresetDialog</name>
    <message>
        <source>%1 Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove all custom presets and restore the default presets. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Presets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomScreenshot</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a position or size before saving a preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomScreenshotContent</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom screenshot settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel custom screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start custom screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugDialog</name>
    <message>
        <source>Debug Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugInfoDialog</name>
    <message>
        <source>Screen Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Screen Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopBarHandle</name>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a delayed screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>Close Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadImageWindow</name>
    <message>
        <source>Download Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while the image is being downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to download the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse image data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to download the image.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditActionDialog</name>
    <message>
        <source>Add New Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* The system&apos;s built-in actions do not support modifying names and scripts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Program List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ignored programs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to tray menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot and...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ignored programs selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script execution error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action name can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action name already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>Line style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrokenLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditButtonsDialog</name>
    <message>
        <source>Edit Feature Area Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Drag items to adjust order. Use the dropdown to change visibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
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
</context>
<context>
    <name>EditCtrl::MagnificationSizeCtrl</name>
    <message>
        <source>Magnification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCtrl::PenSizeCtrl</name>
    <message>
        <source>Pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can also be adjusted with wheel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCtrl::RoundedSizeCtrl</name>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditItemAutoMosaic</name>
    <message>
        <source>Click to add/remove mosaic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditPaletteDialog</name>
    <message>
        <source>Palette Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Palette:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Palette:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditToolBallActionsDialog</name>
    <message>
        <source>* Drag items to adjust order. Use the dropdown to change where each action appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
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
</context>
<context>
    <name>EmbedTextInputDialog</name>
    <message>
        <source>Comment Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter comment text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmbeddedTextActions</name>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraserActions</name>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all marks? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPanelBtnActionGroup</name>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPanelEmbedTextStyle</name>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPanelHighLightStroke</name>
    <message>
        <source>Stroke Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPanelRoundRadius</name>
    <message>
        <source>Corner radius</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPanelShadow</name>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable every screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPanelTextBackground</name>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Padding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPanelTextOutline</name>
    <message>
        <source>Outline Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPanelWatermarkStyle</name>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatRectInfo</name>
    <message>
        <source>* dp = px(pixel) ÷ Scren Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryActions</name>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalMouseCommands</name>
    <message>
        <source>Not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected that you tried to use global mouse, but no mouse actions are configured.

Please go to settings to configure global mouse shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Mouse Action Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighLightActions</name>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Ctrl and scroll to adjust stroke width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageEditStatusBar</name>
    <message>
        <source>Zoom: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageEditStripMode</name>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop selected area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop the selected area from the current image?

Note: Existing annotations will be flattened into the image. Even if you undo this step, those annotations cannot be edited again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageEditWindow</name>
    <message>
        <source>Image Edit (spacebar toggle between edit/drag mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is too large to edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageTranslateBlocks</name>
    <message>
        <source>Translation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to recognize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAbstractShot</name>
    <message>
        <source>The screenshot could not be copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image was copied, but its file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot could not be put on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinning is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot could not be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No QR code detected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxActionsWidget</name>
    <message>
        <source>Tray menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup failed, the hotkey may be occupied. Click to try setup again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxDesktopBarCloseConfirmDialog</name>
    <message>
        <source>Close Permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo&apos;s new floating ball enables quick screenshots and lets you drag images and text onto it for instant pinning. Would you like to keep it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can close it anytime by clicking the close button on the floating ball.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try it out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag images and text to the floating ball to quickly pin them. Are you sure you want to close this feature?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To re-enable the floating ball, go to right-click icon Settings -&gt; System -&gt; Desktop Toolbar Display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxEditSavePath</name>
    <message>
        <source>Save path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxImageNameInput</name>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name can&apos;t contain any of the following characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The path does not exist. Please check the path and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 format does not support transparent background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will overwrite existing file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxImagePreviewMode</name>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxImageQualityControl</name>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current quality (%1) produces larger file (%2) than lossless quality 100 (%3). WEBP uses lossless compression at quality 100, which may be more efficient for this image.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxImageSizeMode</name>
    <message>
        <source>Lock aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore original size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxInfoBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxPathTagBar</name>
    <message>
        <source>Add path tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This path already has this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name is already used by another path &quot;%1&quot;. Please choose a different name for the current path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This path already exists with the name &quot;%1&quot;. Do you want to change its name to &quot;%2&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxPathTagNameDialog</name>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tag name can&apos;t contain &quot;|&quot;</source>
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
    <name>JuxPdfOutputDetail</name>
    <message>
        <source>The PDF output device is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start PDF rendering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to render PDF pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create a new PDF page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to finish PDF rendering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF could not be generated. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxPdfSettings</name>
    <message>
        <source>Page Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3 Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxQRCodeListWidget</name>
    <message>
        <source>All QR Codes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxSaveDialogWindow</name>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;switchToClassic&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#83838b;&quot;&gt;Use classic dialog&lt;/span&gt;&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background save worker is unavailable. Please close the save window, reopen it, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists. Saving will overwrite the existing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop showing save success notifications in the future?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%1&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;Reason:&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%2&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch save dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the native save dialog for the current image and all future image saves? You can change the mode later in Settings -&gt; Appearance -&gt; Save dialog style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show save success page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file copied to clipboard successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path copied to clipboard successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxSaveImageEncoder</name>
    <message>
        <source>Failed to encode image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QFPng returned empty data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxSaveImageStatusBar</name>
    <message>
        <source>Zoom: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxSaveSettingsPanel</name>
    <message>
        <source>Save Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> format is lossless compression and does not support quality adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already used by path &quot;%2&quot;. Do you want to set a new name for the current path?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path already exists with name &quot;%1&quot;. Do you want to rename it to &quot;%2&quot; and delete the current tag?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxSaveWorker</name>
    <message>
        <source>Failed to write image EXIF metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be encoded. The image may be too large or the selected image format may be unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxTableRecDialog</name>
    <message>
        <source>Table recognition failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load recognized table data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved table could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo Table Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI is recognizing the table, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Border Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Cell Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the upper-left cell&apos;s content will be kept. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied successfully. You can paste it into WPS or Word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the Excel file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to prepare the Excel file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the Excel file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Current Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Current Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Current Selection in Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current image is over 30000 pixels high and cannot be recognized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current image is over 8000 pixels wide and cannot be recognized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table recognition service is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to prepare the image for table recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table data found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxTranslate</name>
    <message>
        <source>Translation initialization failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxTranslateDialog</name>
    <message>
        <source>Velmo Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Text and Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Image Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Text Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognized text will appear here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation will appear here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please rate this translation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retranslate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current image is over 30000 pixels high and cannot be translated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current image is over 8000 pixels wide and cannot be translated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current image size is not supported for translation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCR model is not available for image translation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation result is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid V3 translation response: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected that the source language (%1) is the same as the target language. 
It has been translated to the fallback language (%2) for you.

You can set the fallback language in the settings page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source text is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send translation request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI translating, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default source language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default target language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-close Pin After Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to clipboard successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Detect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxUpgrade</name>
    <message>
        <source>The update information is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo Upgrade Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo successful upgrade to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upgrade to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Follow Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageDownloadDialog</name>
    <message>
        <source>Loading Language Packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This language has no recognition model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language download failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongShotDirCtrl</name>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongShotSaveProgressDialog</name>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongShotWidget</name>
    <message>
        <source>Long screenshots are saved as PNG or JPG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG holds at most 65000 pixels; save this screenshot as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scroll Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocr and copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear current screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to clear the current screenshot?
Tip: To start a new screenshot, please click this button again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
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
        <source>1 frame skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These frames could not be matched with certainty and were left out, so nothing was placed out of order. If part of the page is missing from the preview, scroll back slowly over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t prompt again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current screenshot has reached the maximum stitching range and cannot continue stitching.
If the green frame is not visible in the current preview window, it means the current screenshot area has exceeded the maximum stitching size (the current window content is not fully within the stitched image). Please scroll back a short distance and use the screenshot position where the green frame reappears as the reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image matching failed. Possible reasons:
1. The scrolling speed is too fast.
2. You switched to another window during capture.
3. The capture background is a dynamic image.

Try returning to the last successfully matched frame and continue the screenshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to enter super long screenshot mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot is about to enter super long screenshot mode (over 29000 pixels).

Limitations:
1. Only saving is available.
2. PNG supports up to 2 million pixels, JPG supports up to 65000 pixels.
3. Some software may not open or process super long images correctly.

If you do not need a super long screenshot, stop now and finish the current screenshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pin could be made of the long screenshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text recognition could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quick-save path cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed save to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed save to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success save to 
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed save to 
 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagnifierActions</name>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainApplication</name>
    <message>
        <source>%1 existing textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable shortcut in fullscreen game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide/Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a Velmo program running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin with Velmo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start the software update. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MosaicActions</name>
    <message>
        <source>Mosaic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Erase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MouseThroughCtrl</name>
    <message>
        <source>&lt;b&gt;Mouse Penetration&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After it is enabled, you can use the mouse directly on the controls beneath the pinned image for temporary operations or comparison.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Press and drag the mouse&lt;/b&gt; to move the pinned image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse penetration opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit mouse penetration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OcrConfirmedDialog</name>
    <message>
        <source>Velmo Text Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next time copy the text directly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text on Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese and Japanese symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to clipboard successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop showing text copy success notifications in the future?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop showing notifications when no text is detected?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text copied successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text recognition failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognizing text, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download speech audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Speech Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTS Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate speech: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save speech audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech audio saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OcrTextLayerItem</name>
    <message>
        <source>Highlighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavy Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinCommands</name>
    <message>
        <source>Close Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to close all %1 pin windows?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destory Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to destory all pins?
This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide/Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide or show all pinned windows?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pins are currently selected. Please select pins and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No available record found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data available in clipboard for pinning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selected files detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all pin images to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinDatabaseManage</name>
    <message>
        <source>Pins cannot be recorded; they may not come back after a restart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinGroup</name>
    <message>
        <source>Default Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinGroupColors</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinGroupCreateDialog</name>
    <message>
        <source>Create Pin Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set group color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinGroupDialogPlace</name>
    <message>
        <source>The related pin will be removed and cannot be undone!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinGroupManageWindow</name>
    <message>
        <source>Manage pin groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Pin Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set group color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default group cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Group Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinGroupWindow</name>
    <message>
        <source>Switch Pin Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinMutilSelect</name>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destory Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to destory all %1 selected pins?
This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to close all %1 selected pins?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Save Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently %1 pins selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed image Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Other Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 3 selected pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative Spacing Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outermost selected pins are too close to arrange with positive spacing. Continue with negative spacing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current screen does not have enough space. Reduce pin size or selected count and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinTitle</name>
    <message>
        <source>Enter title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindow</name>
    <message>
        <source>No detection text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowBase</name>
    <message>
        <source>Mouse Penetration Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Penetration Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskbar icon display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When pin is unpinned from top, do you want to show an icon on the taskbar for easy access? (You can change this in [Settings]-[Pin])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel window on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other pins hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All pins shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowColor</name>
    <message>
        <source>Copy %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowDynamicPicture</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowFile</name>
    <message>
        <source>...Total of %1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy This File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy This File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in Explorer View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowLatex</name>
    <message>
        <source>Save as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as MathML formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as Latex Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Word Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert LaTeX to MathML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert MathML to OMML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create Word document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula generated successfully, opening document...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document saved to temp directory, but failed to open automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Formula as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Files (*.svg);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save SVG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG saved successfully: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowMarkEdit</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Applied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowMenu</name>
    <message>
        <source>Mouse Penetration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Other Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Original Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Image Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy With Html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plain text to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No html text to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold down the Alt key to ignore the text and move the pin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowPixmap</name>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to pin %1 images at once.
This may cause system lag.
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width or height is less than 24 pixels.
Some subsequent operations may have errors.
Do you want to continue pinning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pinned image could not be saved; it is tried again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increased by %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced by %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate to the Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepting Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkerboard Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No QR code content detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop displaying text menus in the future?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognizing text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Detected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Selectable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No content to translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowPixmapOcrTable</name>
    <message>
        <source>Form recognition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowText</name>
    <message>
        <source>Long Text Pasting Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text in the clipboard is too long (%1 characters) and may cause stuttering, are you sure you want to pin it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display HTML Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Selectable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowTransfer</name>
    <message>
        <source>Scale: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked, right click to unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to close the pin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to destory the pin?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWindowWinRoi</name>
    <message>
        <source>Failed to start rotated window capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotated window capture stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to capture window content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create image pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale: %1%
Opacity: %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current sticker source window has been closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently, window textures do not support magnifier preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate to the Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Image Pin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PixmapUtils</name>
    <message>
        <source>Transparent Channel Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transparent parts of the image (such as shadows, rounded corners, etc.) are not supported in %1 format. It is recommended to save in PNG or WebP format. Do you want to continue saving in %1 format?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PixmapUtilsSave</name>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save path is invalid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong save path 
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder could not be created. Check that the path is valid and writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed create dir 
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic save failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success save to 
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed save to 
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source image is empty and cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be encoded. The image may be too large or the selected image format may be unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetListPanel</name>
    <message>
        <source>+ New</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Preset list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset list scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramConfDialogs</name>
    <message>
        <source>Select color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QKeyLabel</name>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineShapeComboBox</name>
    <message>
        <source>Straight Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight Bilateral Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Bilateral Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Bilateral Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension Arrow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd. product developed as an open source project. See &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select highlight color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Color Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display cursor (Press %1 to toggle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script of the action &quot;%1&quot; was changed by an imported or synchronised configuration:

%2

Run it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm changed action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be rendered for saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be saved; the editor stays open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be sent to the printer. Please check the printer and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop recording? This will end the current recording session.

(Screenshots are not supported during recording)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to start recording?

(Screenshots are not supported during recording)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPenStyleCombobox</name>
    <message>
        <source>Filling</source>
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
        <source>Dash Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Dot Dot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRCodePopupWidget</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRCodeRecDialog</name>
    <message>
        <source>QR Code Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickExportProgressDialog</name>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizing recording (0%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickScreenRecorder</name>
    <message>
        <source>Record area not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output directory not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize quick recorder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingRecoveryManager</name>
    <message>
        <source>Recovery Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interrupted recording could not be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Partly Recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovered: %1.
Not recovered: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo found an interrupted recording. Do you want to recover it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveConfirmDialog</name>
    <message>
        <source>Remove confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to remove the group [%1]?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all the pin in this group to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleOpacityIndicateItem</name>
    <message>
        <source>Scale: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenPlaybackWindow</name>
    <message>
        <source>Exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video is being exported, please wait for the export to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close this recording? The recording data will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video is being exported, please wait for the export to complete before re-recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save to
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenRecordWindow</name>
    <message>
        <source>Quick Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging video and audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording in %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop recording? This will delete the current recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record/Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause/Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Recording exports quickly after recording finishes, using the configured default save location or a location selected before recording. Please note:
1. Only MP4 video is supported.
2. Mouse and keyboard animations are not available.
3. Video boundaries and volume levels cannot be edited.
After recording completes, playback is skipped and the recording is exported directly before exiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizing recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success save to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export quick recording to
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenShotLauncher</name>
    <message>
        <source>Screenshot in %1s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenShotView</name>
    <message>
        <source>Keep Screenshot Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the current screenshot mode the next time you take a screenshot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to exit the screenshot?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotParameters</name>
    <message>
        <source>No delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot size (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width x height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-left coordinates (X, Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use fixed screenshot size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use fixed screenshot position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotPresetForm</name>
    <message>
        <source>New preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a preset title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotPresetSelect</name>
    <message>
        <source>Screenshot preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Screenshot Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to preset list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage preset list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialActions</name>
    <message>
        <source>Pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can also be adjusted with wheel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text guide line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease serial number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialIndexDialog</name>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutTipsWidget</name>
    <message>
        <source>Rectangle screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-window screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move mouse cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select parent or child UI elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust brush size/color transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect text and copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View screenshot history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the history screenshot area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle detection window or element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long screenshot/Record video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin to screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShotInfoBar</name>
    <message>
        <source>Current screenshot area, click to set manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add capture area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove capture area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Multi-window screenshot&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or remove windows here, or fine-tune the screenshot by adding or removing any area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShotInfoButtonBar</name>
    <message>
        <source>Rounded corner screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow or border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh screenshot (hold to refresh continuously)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Keep aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SocialMediaQrcode</name>
    <message>
        <source>WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Velmo on X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan to follow us on WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan to follow us on Xiaohongshu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextEditActions</name>
    <message>
        <source>Blod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThirdLicenseDialog</name>
    <message>
        <source>Third Party Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo uses these open sources. Thanks to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBall</name>
    <message>
        <source>Opaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide on Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide on Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide for Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide on Specified Programs(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBallActionItemWidget</name>
    <message>
        <source>Always Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBallDropZone</name>
    <message>
        <source>Drop here to pin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBallMenu</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBallMorePanel</name>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslateEngineJux</name>
    <message>
        <source>Failed to send translation request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image translation failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text translation failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslateSpeechControl</name>
    <message>
        <source>Save Speech Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Audio (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV Audio (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTS Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate speech: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save speech audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech audio saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download speech audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayConfigUi</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrigerGraphicEditManage</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateButton</name>
    <message>
        <source>New version available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already the latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Velmo Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo is ready for a new version
do you want to update it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version: %1(Beta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to open the page for manual download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo will be temporarily closed for software updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start the software update. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velmo</name>
    <message>
        <source>No data available in clipboard for translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window set to topmost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window topmost cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatermarkActions</name>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font family</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatermarkInputDialog</name>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatermarkItem</name>
    <message>
        <source>Unclosed dollar sign (&apos;$&apos;) in formatted path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatermarkLineEdit</name>
    <message>
        <source>Clear Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input watermark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WechatCaptureTipsDialog</name>
    <message>
        <source>Capture Failed: Please Check Your WeChat Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo was unable to capture the WeChat window. This is usually caused by a privacy setting in WeChat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;
Please go to WeChat&apos;s &lt;b&gt;Settings&lt;/b&gt; -&gt; &lt;b&gt;General page&lt;/b&gt;, and disable the &quot;&lt;b&gt;Hide Weixin main window during demonstration&lt;/b&gt;&quot; option. After that, please try capturing again.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf</name>
    <message>
        <source>Export Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exported configuration will not include the following sensitive information:
Translation API, Image save path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetRunAsAdmin</name>
    <message>
        <source>(You need to run as administrator to use this setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart as administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system did not accept the change of the elevated start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not be restarted as administrator.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetAbout</name>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Party Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log files or crash reports found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Logs and Crash Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP Files (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs exported successfully to:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be read and are not in the archive:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you encounter software issues, you can record the operation process with your phone, which will help us troubleshoot the problem faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you encounter any problems or have any suggestions while using Velmo, you can contact us by email 
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetActions</name>
    <message>
        <source>Add New Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to clear all actions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to clear all shortcuts?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Process List(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetAutoSave</name>
    <message>
        <source>Save Types:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function will automatically delete all image files with the same type as saved files that are older than %1 days in the current save folder.

Images not saved by Velmo will also be deleted. Please use this feature with caution!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetBuiltInShortcut</name>
    <message>
        <source>ScreenShot And Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScreenShot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut key operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut key [%1] is occupied by the following functions:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Do you want to clear the conflict shortcut key and set the current shortcut key?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut key conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetClearGlobalMouse</name>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetConfigManage</name>
    <message>
        <source>Export configuration successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export configuration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import configuration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import configuration successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last sync successful at: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last sync failed at: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetFallbackLanguage</name>
    <message>
        <source>Enable fallback language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallback Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetManualSave</name>
    <message>
        <source>Variable Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current window title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current window process name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system, e.g. windows / mac / linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Documents folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneDrive folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer hostname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random UUID, e.g. 550e8400-e29b-41d4-a716-446655440000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-ordered UUID v7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unix timestamp in seconds, e.g. 1778725235</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unix timestamp in milliseconds, e.g. 1778725235482</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetNetworkProxy</name>
    <message>
        <source>Use system proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a host and a port from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification passed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetSaveCommon</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetSerialOutlineColor</name>
    <message>
        <source>Follow theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetTranslateKey</name>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only image-to-image translation uses the custom API key. Image-to-text translation still uses the cloud service provided by Velmo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youdao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baidu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation with your own key is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify failed: 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetTrayConfig</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tray icon is the main entry point to the application, hiding it will make it inconvenient to configure, exit, etc. Are you sure you want to hide it?

*The configuration page can be accessed through the right-click menu of the mapping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetUpdate</name>
    <message>
        <source>If you encounter software issues, you can record the operation process with your phone, which will help us troubleshoot the problem faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on the beta update to get a version with the latest features, but the beta version may have more problems, if you encounter problems, please contact the email  
%1

%2</source>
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
        <source>Auto Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Popups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Develop version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuvConf::ManualSaveVarHelpTexts</name>
    <message>
        <source>Save Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables support modifiers &lt;b&gt;#&lt;/b&gt; (length limit) and &lt;b&gt;!&lt;/b&gt; (strip suffix).&lt;br&gt;e.g. &lt;code&gt;%title#10%&lt;/code&gt; keeps the first 10 characters of the title;&lt;br&gt;&lt;code&gt;%process!%&lt;/code&gt; removes the &lt;code&gt;.exe&lt;/code&gt; suffix from the process name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To auto-organize images by year and month, set the path to:&lt;br&gt;&lt;code&gt;$yyyy$/$MM$/Velmo_$yyyy-MM-dd_HH-mm-ss$.png&lt;/code&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: File names cannot contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
