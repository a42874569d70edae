<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>ActionItemWidget</name>
    <message>
        <source>Always Show</source>
        <translation>始终显示</translation>
    </message>
    <message>
        <source>In More Menu</source>
        <translation>在“更多”菜单中</translation>
    </message>
    <message>
        <source>Always Hide</source>
        <translation>始终隐藏</translation>
    </message>
</context>
<context>
    <name>AutoMosaicActions</name>
    <message>
        <source>Mosaic mode</source>
        <translation>马赛克模式</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Synchronous operation</source>
        <translation>同步操作</translation>
    </message>
</context>
<context>
    <name>BrokenLineActions</name>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Start arrow</source>
        <translation>起点箭头</translation>
    </message>
    <message>
        <source>End arrow</source>
        <translation>终点箭头</translation>
    </message>
</context>
<context>
    <name>BtnEditItemGroup</name>
    <message>
        <source>This feature is unavailable during video recording.</source>
        <translation>录像期间无法使用此功能。</translation>
    </message>
</context>
<context>
    <name>BtnEditItemGroupConfigWidget</name>
    <message>
        <source>Edit Annotation Toolbar Configuration</source>
        <translation>编辑标注工具栏配置</translation>
    </message>
    <message>
        <source>Drag annotation tools below to hide</source>
        <translation>将标注工具拖到下方即可隐藏</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Drag tool icons to the new section.</source>
        <translation>将工具图标拖到新的分组中。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>All annotation tools are in separate columns, so the toggle icon will not appear in the annotation toolbar. To change the annotation toolbar icons, go to:
System Tray Right-click Menu -&gt; Settings -&gt; Annotation -&gt; Annotation Button Adjustment</source>
        <translation>所有标注工具都在单独的列中，因此标注工具栏中不会出现切换图标。如需更改标注工具栏图标，请前往：
托盘右键菜单 -&gt; 设置 -&gt; 标注 -&gt; 调整标注按钮</translation>
    </message>
    <message>
        <source>Don&apos;t prompt again</source>
        <translation>不再提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ClearConfirmDialog</name>
    <message>
        <source>Clear confirmation</source>
        <translation>清空确认</translation>
    </message>
    <message>
        <source>Make sure to clear all pin in the grouping [%1]?</source>
        <translation>确定要清空分组 [%1] 中的所有贴图吗？</translation>
    </message>
    <message>
        <source>Clear [%1]</source>
        <translation>清空 [%1]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ClearRecordDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear record</source>
        <translation>清除记录</translation>
    </message>
    <message>
        <source>Please select the record to be deleted</source>
        <translation>请选择要删除的记录</translation>
    </message>
    <message>
        <source>Some records could not be cleared</source>
        <translation>部分记录无法清除</translation>
    </message>
    <message>
        <source>Clear record success</source>
        <translation>记录已清除</translation>
    </message>
</context>
<context>
    <name>ColorBtn</name>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>ColorFormatEditDialog</name>
    <message>
        <source>Add Color Format</source>
        <translation>添加颜色格式</translation>
    </message>
    <message>
        <source>Edit Color Format</source>
        <translation>编辑颜色格式</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Available Parameters</source>
        <translation>可用参数</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter format string</source>
        <translation>请输入格式字符串</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>校验错误</translation>
    </message>
    <message>
        <source>Please enter format name</source>
        <translation>请输入格式名称</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黑（K）</translation>
    </message>
    <message>
        <source>black key</source>
        <translation>黑（K）</translation>
    </message>
    <message>
        <source>hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>saturation (HSI)</source>
        <translation>饱和度（HSI）</translation>
    </message>
    <message>
        <source>saturation (HSL)</source>
        <translation>饱和度（HSL）</translation>
    </message>
    <message>
        <source>saturation (HSB)</source>
        <translation>饱和度（HSB）</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>hue (natural)</source>
        <translation>色相（自然）</translation>
    </message>
    <message>
        <source>lightness (natural)</source>
        <translation>明度（自然）</translation>
    </message>
    <message>
        <source>value</source>
        <translation>明度值</translation>
    </message>
    <message>
        <source>whiteness</source>
        <translation>白度</translation>
    </message>
    <message>
        <source>blackness</source>
        <translation>黑度</translation>
    </message>
    <message>
        <source>lightness (CIE)</source>
        <translation>明度（CIE）</translation>
    </message>
    <message>
        <source>chromaticity A (CIE Lab)</source>
        <translation>色度 A（CIE Lab）</translation>
    </message>
    <message>
        <source>chromaticity B (CIE Lab)</source>
        <translation>色度 B（CIE Lab）</translation>
    </message>
    <message>
        <source>lightness (Oklab/Oklch)</source>
        <translation>明度（Oklab/Oklch）</translation>
    </message>
    <message>
        <source>chromaticity A (Oklab)</source>
        <translation>色度 A（Oklab）</translation>
    </message>
    <message>
        <source>chromaticity B (Oklab)</source>
        <translation>色度 B（Oklab）</translation>
    </message>
    <message>
        <source>chroma (Oklch)</source>
        <translation>彩度（Oklch）</translation>
    </message>
    <message>
        <source>hue (Oklch)</source>
        <translation>色相（Oklch）</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>X 值</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Y 值</translation>
    </message>
    <message>
        <source>Z value</source>
        <translation>Z 值</translation>
    </message>
    <message>
        <source>decimal value (BGR)</source>
        <translation>十进制值（BGR）</translation>
    </message>
    <message>
        <source>decimal value (RGB)</source>
        <translation>十进制值（RGB）</translation>
    </message>
    <message>
        <source>color name</source>
        <translation>颜色名称</translation>
    </message>
    <message>
        <source>byte value (default)</source>
        <translation>字节值（默认）</translation>
    </message>
    <message>
        <source>hex lowercase one digit</source>
        <translation>十六进制小写一位</translation>
    </message>
    <message>
        <source>hex lowercase two digits</source>
        <translation>十六进制小写两位</translation>
    </message>
    <message>
        <source>hex uppercase one digit</source>
        <translation>十六进制大写一位</translation>
    </message>
    <message>
        <source>hex uppercase two digits</source>
        <translation>十六进制大写两位</translation>
    </message>
    <message>
        <source>float with leading zero</source>
        <translation>带前导零的小数</translation>
    </message>
    <message>
        <source>float without leading zero</source>
        <translation>不带前导零的小数</translation>
    </message>
    <message>
        <source>The red, green, blue and alpha values can be formatted to the following formats:</source>
        <translation>红、绿、蓝和透明度的值可以格式化为以下格式：</translation>
    </message>
    <message>
        <source>Example: %ReX means red value in hex uppercase two digits format.</source>
        <translation>示例：%ReX 表示以两位大写十六进制格式显示红色值。</translation>
    </message>
</context>
<context>
    <name>ColorFormatListWidget</name>
    <message>
        <source>Manage Color Formats</source>
        <translation>管理颜色格式</translation>
    </message>
</context>
<context>
    <name>ColorFormatManageDialog</name>
    <message>
        <source>Manage Color Formats</source>
        <translation>管理颜色格式</translation>
    </message>
    <message>
        <source>Tip: Check to enable format, double-click to edit, right-click for menu, drag to reorder</source>
        <translation>提示：勾选以启用格式，双击编辑，右键打开菜单，拖动调整顺序</translation>
    </message>
    <message>
        <source>Add Color Format</source>
        <translation>添加颜色格式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>New Format</source>
        <translation>新建格式</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete format &quot;%1&quot;?</source>
        <translation>确定要删除格式“%1”吗？</translation>
    </message>
</context>
<context>
    <name>ConfActionGroupEdit</name>
    <message>
        <source>Edit Button</source>
        <translation>编辑按钮</translation>
    </message>
</context>
<context>
    <name>ConfLanguage</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Text recognition is not set up</source>
        <translation>文字识别尚未设置</translation>
    </message>
</context>
<context>
    <name>ConfWidgetHardwareAcceleration</name>
    <message>
        <source>Hardware Acceleration Test</source>
        <translation>硬件加速测试</translation>
    </message>
    <message>
        <source>Velmo needs to test whether hardware acceleration works on this computer before enabling it.</source>
        <translation>启用前，Velmo 需要测试硬件加速能否在此电脑上正常工作。</translation>
    </message>
    <message>
        <source>Skip Test</source>
        <translation>跳过测试</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Hardware acceleration is available on this computer.</source>
        <translation>此电脑支持硬件加速。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hardware acceleration is not available on this computer.</source>
        <translation>此电脑不支持硬件加速。</translation>
    </message>
    <message>
        <source>Keep Disabled</source>
        <translation>保持禁用</translation>
    </message>
    <message>
        <source>Enable Anyway</source>
        <translation>仍然启用</translation>
    </message>
    <message>
        <source>Enable Hardware Acceleration?</source>
        <translation>启用硬件加速？</translation>
    </message>
    <message>
        <source>Hardware acceleration is unavailable or has not been tested. Velmo will use software encoding when hardware encoding is unavailable. Do you want to enable it anyway?</source>
        <translation>硬件加速不可用或尚未测试。硬件编码不可用时，Velmo 将使用软件编码。仍要启用吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>正在测试…</translation>
    </message>
</context>
<context>
    <name>ConfWidgetManualSave</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>ConfigManage</name>
    <message>
        <source>Automatic Sync Configuration</source>
        <translation>自动同步配置</translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Import Configuration</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Do not bold non-default configuration items</source>
        <translation>非默认配置项不加粗显示</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Configuration synchronization successful</source>
        <translation>配置同步成功</translation>
    </message>
</context>
<context>
    <name>CropFloatPanel</name>
    <message>
        <source>Crop top</source>
        <translation>裁剪顶部</translation>
    </message>
    <message>
        <source>Crop bottom</source>
        <translation>裁剪底部</translation>
    </message>
    <message>
        <source>Auto cropping</source>
        <translation>自动裁剪</translation>
    </message>
    <message>
        <source>Crop left</source>
        <translation>裁剪左侧</translation>
    </message>
    <message>
        <source>Crop right</source>
        <translation>裁剪右侧</translation>
    </message>
</context>
<context>
    <name>CustomPresetDialog</name>
    <message>
        <source>%1 Copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>Restore Default Presets</source>
        <translation>恢复默认预设</translation>
    </message>
    <message>
        <source>This will remove all custom presets and restore the default presets. This action cannot be undone.</source>
        <translation>这将删除所有自定义预设并恢复默认预设。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Manage Presets</source>
        <translation>管理预设</translation>
    </message>
</context>
<context>
    <name>CustomScreenshot</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Select a position or size before saving a preset.</source>
        <translation>保存预设前，请先选择位置或尺寸。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Custom Screenshot</source>
        <translation>自定义截图</translation>
    </message>
</context>
<context>
    <name>CustomScreenshotContent</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Custom screenshot settings</source>
        <translation>自定义截图设置</translation>
    </message>
    <message>
        <source>Cancel custom screenshot</source>
        <translation>取消自定义截图</translation>
    </message>
    <message>
        <source>Start custom screenshot</source>
        <translation>开始自定义截图</translation>
    </message>
</context>
<context>
    <name>DebugDialog</name>
    <message>
        <source>Debug Information</source>
        <translation>调试信息</translation>
    </message>
    <message>
        <source>Make crash</source>
        <translation>触发崩溃</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>系统语言</translation>
    </message>
</context>
<context>
    <name>DebugInfoDialog</name>
    <message>
        <source>Screen Info</source>
        <translation>屏幕信息</translation>
    </message>
    <message>
        <source>Download Tasks</source>
        <translation>下载任务</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Debug Information</source>
        <translation>调试信息</translation>
    </message>
    <message>
        <source>Copy Screen Information</source>
        <translation>复制屏幕信息</translation>
    </message>
    <message>
        <source>Trigger Crash</source>
        <translation>触发崩溃</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>DesktopBarHandle</name>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Take a screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>Pin from clipboard</source>
        <translation>从剪贴板贴图</translation>
    </message>
    <message>
        <source>Delayed Screenshot</source>
        <translation>延时截图</translation>
    </message>
    <message>
        <source>Take a delayed screenshot</source>
        <translation>延时截图</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字识别</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>Scrolling screenshot</source>
        <translation>滚动截图</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Record screen</source>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translate text</source>
        <translation>翻译文字</translation>
    </message>
    <message>
        <source>Table Recognition</source>
        <translation>表格识别</translation>
    </message>
    <message>
        <source>Recognize table</source>
        <translation>识别表格</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>公式识别</translation>
    </message>
    <message>
        <source>Recognize formula</source>
        <translation>识别公式</translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation>刷新成功</translation>
    </message>
</context>
<context>
    <name>DigClearRecord</name>
    <message>
        <source>Clear record data</source>
        <translation>清除记录数据</translation>
    </message>
    <message>
        <source>Clear screenshot history</source>
        <translation>清除截图历史</translation>
    </message>
    <message>
        <source>Clear screenshot range history</source>
        <translation>清除截图区域历史</translation>
    </message>
    <message>
        <source>Clear Pin history</source>
        <translation>清除贴图历史</translation>
    </message>
    <message>
        <source>Clear Pin on screen</source>
        <translation>清除屏幕上的贴图</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DownloadImageWindow</name>
    <message>
        <source>Download Image</source>
        <translation>下载图片</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>正在下载图片...</translation>
    </message>
    <message>
        <source>Please wait while the image is being downloaded.</source>
        <translation>正在下载图片，请稍候。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Unable to download the image.</source>
        <translation>无法下载该图片。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy image link</source>
        <translation>复制图片链接</translation>
    </message>
    <message>
        <source>Invalid image link.</source>
        <translation>图片链接无效。</translation>
    </message>
    <message>
        <source>Failed to parse image data.</source>
        <translation>无法解析图片数据。</translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>Unable to download the image.
%1</source>
        <translation>无法下载该图片。
%1</translation>
    </message>
</context>
<context>
    <name>EditActionDialog</name>
    <message>
        <source>Add New Action</source>
        <translation>添加新操作</translation>
    </message>
    <message>
        <source>Action Name:</source>
        <translation>操作名称：</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Test Script</source>
        <translation>测试脚本</translation>
    </message>
    <message>
        <source>* The system&apos;s built-in actions do not support modifying names and scripts.</source>
        <translation>* 系统内置操作不支持修改名称和脚本。</translation>
    </message>
    <message>
        <source>Ignore Program List</source>
        <translation>忽略程序列表</translation>
    </message>
    <message>
        <source>Select ignored programs...</source>
        <translation>选择要忽略的程序...</translation>
    </message>
    <message>
        <source>Add to tray menu</source>
        <translation>添加到托盘菜单</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Screenshot and...</source>
        <translation>截图并...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>%1 ignored programs selected</source>
        <translation>已选择 %1 个忽略的程序</translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation>刷新成功</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Script execution error:</source>
        <translation>脚本执行错误：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Action name can not be empty</source>
        <translation>操作名称不能为空</translation>
    </message>
    <message>
        <source>Script can not be empty</source>
        <translation>脚本不能为空</translation>
    </message>
    <message>
        <source>Action name already exists</source>
        <translation>操作名称已存在</translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>Line style</source>
        <translation>线条样式</translation>
    </message>
    <message>
        <source>Arrow style</source>
        <translation>箭头样式</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Blend mode</source>
        <translation>混合模式</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>正片叠底</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Broken line</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
</context>
<context>
    <name>EditButtonsDialog</name>
    <message>
        <source>Edit Feature Area Configuration</source>
        <translation>编辑功能区配置</translation>
    </message>
    <message>
        <source>* Drag items to adjust order. Use the drop-down list to change visibility.</source>
        <translation>* 拖动项目调整顺序，使用下拉框更改可见性。</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EditCtrl::MagnificationSizeCtrl</name>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
</context>
<context>
    <name>EditCtrl::PenSizeCtrl</name>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Can also be adjusted with wheel.</source>
        <translation>也可以用滚轮调整。</translation>
    </message>
</context>
<context>
    <name>EditCtrl::RoundedSizeCtrl</name>
    <message>
        <source>Rounded</source>
        <translation>圆角</translation>
    </message>
</context>
<context>
    <name>EditItemAutoMosaic</name>
    <message>
        <source>Click to add/remove mosaic</source>
        <translation>点击添加/移除马赛克</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>正在检测...</translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation>复制并关闭</translation>
    </message>
    <message>
        <source>Do you want to copy the current screenshot and close it?</source>
        <translation>要复制当前截图并关闭吗？</translation>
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
        <source>QR codes (%1)</source>
        <translation>二维码（%1）</translation>
    </message>
    <message>
        <source>avatars (%1)</source>
        <translation>头像（%1）</translation>
    </message>
    <message>
        <source>names beside avatars (%1)</source>
        <translation>头像旁的名字（%1）</translation>
    </message>
    <message>
        <source>other areas (%1)</source>
        <translation>其他区域（%1）</translation>
    </message>
    <message>
        <source>The text could not be read: telephone numbers, e-mail and IP addresses, links, account and card numbers were not looked for.</source>
        <translation>无法读取文字：未查找电话号码、电子邮件和 IP 地址、链接、账号和卡号。</translation>
    </message>
    <message>
        <source>Nothing is hidden.</source>
        <translation>没有遮盖任何内容。</translation>
    </message>
    <message>
        <source>Hidden: %1.</source>
        <translation>已遮盖：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two kinds</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>EditPaletteDialog</name>
    <message>
        <source>Palette Configuration</source>
        <translation>调色板配置</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>布局：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>单行</translation>
    </message>
    <message>
        <source>Double Line</source>
        <translation>双行</translation>
    </message>
    <message>
        <source>Common Palette:</source>
        <translation>通用调色板：</translation>
    </message>
    <message>
        <source>Mark Palette:</source>
        <translation>标注调色板：</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
</context>
<context>
    <name>EditToolBallActionsDialog</name>
    <message>
        <source>* Drag items to adjust order. Use the drop-down list to change where each action appears.</source>
        <translation>* 拖动项目调整顺序，使用下拉框更改每个操作的显示位置。</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EmbedTextInputDialog</name>
    <message>
        <source>Comment Text</source>
        <translation>注释文字</translation>
    </message>
    <message>
        <source>Enter comment text:</source>
        <translation>输入注释文字：</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>文字样式</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
</context>
<context>
    <name>EmbeddedTextActions</name>
    <message>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>字体</translation>
    </message>
</context>
<context>
    <name>EraserActions</name>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear All Marks</source>
        <translation>清除所有标注</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all marks? This action cannot be undone.</source>
        <translation>确定要清除所有标注吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
</context>
<context>
    <name>FloatPanelBtnActionGroup</name>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
</context>
<context>
    <name>FloatPanelEmbedTextStyle</name>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
</context>
<context>
    <name>FloatPanelHighLightStroke</name>
    <message>
        <source>Stroke Width</source>
        <translation>描边宽度</translation>
    </message>
</context>
<context>
    <name>FloatPanelRoundRadius</name>
    <message>
        <source>Corner radius</source>
        <translation>圆角半径</translation>
    </message>
</context>
<context>
    <name>FloatPanelShadow</name>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Enable every screenshot</source>
        <translation>每次截图都启用</translation>
    </message>
</context>
<context>
    <name>FloatPanelTextBackground</name>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>内边距</translation>
    </message>
</context>
<context>
    <name>FloatPanelTextOutline</name>
    <message>
        <source>Outline Size</source>
        <translation>描边粗细</translation>
    </message>
</context>
<context>
    <name>FloatPanelWatermarkStyle</name>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
</context>
<context>
    <name>FloatRectInfo</name>
    <message>
        <source>* dp = px (pixels) ÷ screen scale</source>
        <translation>* dp = px（像素）÷ 屏幕缩放比例</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>FormAbout</name>
    <message>
        <source>Velmo</source>
        <translation>Velmo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Rate this app</source>
        <translation>给应用评分</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Debug Information</source>
        <translation>调试信息</translation>
    </message>
</context>
<context>
    <name>FormAutoSave</name>
    <message>
        <source>Auto save</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>Auto cleanup screenshots older than</source>
        <translation>自动清理早于以下时间的截图：</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
</context>
<context>
    <name>FormManualSave</name>
    <message>
        <source>Manual save</source>
        <translation>手动保存</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>Remember the last extension used</source>
        <translation>记住上次使用的扩展名</translation>
    </message>
</context>
<context>
    <name>FormQuickSave</name>
    <message>
        <source>Locate file</source>
        <translation>定位文件</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Quick save</source>
        <translation>快速保存</translation>
    </message>
    <message>
        <source>Show notification</source>
        <translation>显示通知</translation>
    </message>
</context>
<context>
    <name>GeometryActions</name>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Filling</source>
        <translation>填充</translation>
    </message>
</context>
<context>
    <name>GlobalMouseCommands</name>
    <message>
        <source>Not configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Detected that you tried to use global mouse, but no mouse actions are configured.

Please go to settings to configure global mouse shortcuts.</source>
        <translation>检测到您尝试使用全局鼠标，但尚未配置任何鼠标操作。

请前往设置配置全局鼠标快捷操作。</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Global Mouse Action Failed</source>
        <translation>全局鼠标操作失败</translation>
    </message>
</context>
<context>
    <name>HighLightActions</name>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Hold Ctrl and scroll to adjust stroke width</source>
        <translation>按住 Ctrl 并滚动滚轮可调整描边宽度</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>描边宽度</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
</context>
<context>
    <name>ImageEditStatusBar</name>
    <message>
        <source>Zoom: %1%</source>
        <translation>缩放：%1%</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>尺寸：%1 x %2</translation>
    </message>
</context>
<context>
    <name>ImageEditStripMode</name>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Crop selected area</source>
        <translation>裁剪所选区域</translation>
    </message>
    <message>
        <source>Crop the selected area from the current image?

Note: Existing annotations will be flattened into the image. Even if you undo this step, those annotations cannot be edited again.</source>
        <translation>要将当前图片裁剪为所选区域吗？

注意：现有标注将合并到图片中。即使撤销此步骤，这些标注也无法再次编辑。</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImageEditWindow</name>
    <message>
        <source>Image Edit (the space bar switches between editing and moving)</source>
        <translation>图片编辑（空格键切换编辑/拖动模式）</translation>
    </message>
    <message>
        <source>Delete rows</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Delete columns</source>
        <translation>删除列</translation>
    </message>
    <message>
        <source>The image is too large to edit</source>
        <translation>图片太大，无法编辑</translation>
    </message>
    <message>
        <source>Close without saving? The changes to the picture will be lost.</source>
        <translation>不保存就关闭？对图片的修改将会丢失。</translation>
    </message>
</context>
<context>
    <name>ImageTranslateResultWidget</name>
    <message>
        <source>Translation failed</source>
        <translation>翻译失败</translation>
    </message>
    <message>
        <source>Unable to recognize</source>
        <translation>无法识别</translation>
    </message>
</context>
<context>
    <name>InitConfManage</name>
    <message>
        <source>Settings reset</source>
        <translation>设置已重置</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Velmo started with its default settings.</source>
        <translation>无法读取设置文件，因此 Velmo 以默认设置启动。</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Velmo started with its default settings. The unreadable file was kept as:
%1</source>
        <translation>无法读取设置文件，因此 Velmo 以默认设置启动。无法读取的文件已保留为：
%1</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>定位文件</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
</context>
<context>
    <name>JuxAbstractShot</name>
    <message>
        <source>The screenshot could not be copied</source>
        <translation>无法复制截图</translation>
    </message>
    <message>
        <source>The image was copied, but its file could not be written</source>
        <translation>图片已复制，但无法写入其文件</translation>
    </message>
    <message>
        <source>The screenshot could not be put on the clipboard</source>
        <translation>无法将截图放入剪贴板</translation>
    </message>
    <message>
        <source>The screenshot could not be saved</source>
        <translation>无法保存截图</translation>
    </message>
    <message>
        <source>The screenshot could not be exported</source>
        <translation>无法导出截图</translation>
    </message>
    <message>
        <source>No QR code detected</source>
        <translation>未检测到二维码</translation>
    </message>
    <message>
        <source>No pin could be made of the screenshot</source>
        <translation>无法将截图贴到屏幕上</translation>
    </message>
</context>
<context>
    <name>JuxActionsWidget</name>
    <message>
        <source>Tray menu</source>
        <translation>托盘菜单</translation>
    </message>
    <message>
        <source>Edit Action</source>
        <translation>编辑操作</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>删除操作</translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation>已禁用。</translation>
    </message>
    <message>
        <source>Setup success.</source>
        <translation>设置成功。</translation>
    </message>
    <message>
        <source>Setup failed, the hotkey may be occupied. Click to try setup again.</source>
        <translation>设置失败，热键可能已被占用。点击重新设置。</translation>
    </message>
</context>
<context>
    <name>JuxDesktopBarCloseConfirmDialog</name>
    <message>
        <source>Close Permanently</source>
        <translation>永久关闭</translation>
    </message>
    <message>
        <source>Velmo&apos;s new floating ball enables quick screenshots and lets you drag images and text onto it for instant pinning. Would you like to keep it?</source>
        <translation>Velmo 全新的悬浮球可以快速截图，还能把图片和文字拖到上面立即贴图。要保留它吗？</translation>
    </message>
    <message>
        <source>You can close it anytime by clicking the close button on the floating ball.</source>
        <translation>您可以随时点击悬浮球上的关闭按钮关闭它。</translation>
    </message>
    <message>
        <source>Try it out!</source>
        <translation>试一试！</translation>
    </message>
    <message>
        <source>Drag images and text to the floating ball to quickly pin them. Are you sure you want to close this feature?</source>
        <translation>将图片和文字拖到悬浮球上即可快速贴图。确定要关闭此功能吗？</translation>
    </message>
    <message>
        <source>To re-enable the floating ball, go to right-click icon Settings -&gt; System -&gt; Desktop Toolbar Display.</source>
        <translation>如需重新启用悬浮球，请前往右键图标菜单 -&gt; 设置 -&gt; 系统 -&gt; 桌面工具栏显示。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>JuxEditSavePath</name>
    <message>
        <source>Save path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>JuxImageNameInput</name>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>A file name can&apos;t contain any of the following characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>文件名不能包含下列任何字符：\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation>找不到路径</translation>
    </message>
    <message>
        <source>%1
The path does not exist. Please check the path and try again.</source>
        <translation>%1
该路径不存在。请检查路径后重试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>%1 format does not support transparent background</source>
        <translation>%1 格式不支持透明背景</translation>
    </message>
    <message>
        <source>Will overwrite existing file</source>
        <translation>将覆盖现有文件</translation>
    </message>
</context>
<context>
    <name>JuxImagePreviewMode</name>
    <message>
        <source>Source</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>编码后</translation>
    </message>
</context>
<context>
    <name>JuxImageQualityControl</name>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>Current quality (%1) produces larger file (%2) than lossless quality 100 (%3). WEBP uses lossless compression at quality 100, which may be more efficient for this image.</source>
        <translation>当前质量（%1）生成的文件（%2）比质量 100 的无损压缩（%3）更大。WEBP 在质量 100 时使用无损压缩，对此图片可能更高效。</translation>
    </message>
</context>
<context>
    <name>JuxImageSizeMode</name>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Restore original size</source>
        <translation>恢复原始尺寸</translation>
    </message>
    <message>
        <source>W</source>
        <comment>width</comment>
        <translation>宽</translation>
    </message>
    <message>
        <source>H</source>
        <comment>height</comment>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>JuxPathTagBar</name>
    <message>
        <source>Add path tag</source>
        <translation>添加路径标签</translation>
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
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This path already has this name</source>
        <translation>此路径已经使用了这个名称</translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation>名称已存在</translation>
    </message>
    <message>
        <source>This name is already used by another path &quot;%1&quot;. Please choose a different name for the current path.</source>
        <translation>此名称已被另一个路径“%1”使用。请为当前路径选择其他名称。</translation>
    </message>
    <message>
        <source>Path Already Exists</source>
        <translation>路径已存在</translation>
    </message>
    <message>
        <source>This path already exists with the name &quot;%1&quot;. Do you want to change its name to &quot;%2&quot;?</source>
        <translation>此路径已以名称“%1”存在。要将其名称改为“%2”吗？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>JuxPathTagNameDialog</name>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>A tag name can&apos;t contain &quot;|&quot;</source>
        <translation>标签名称不能包含“|”</translation>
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
    <name>JuxPdfOutput</name>
    <message>
        <source>The PDF output device is unavailable.</source>
        <translation>PDF 输出设备不可用。</translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation>源图片为空</translation>
    </message>
    <message>
        <source>Failed to start PDF rendering.</source>
        <translation>无法开始生成 PDF。</translation>
    </message>
    <message>
        <source>Failed to render PDF pages.</source>
        <translation>无法渲染 PDF 页面。</translation>
    </message>
    <message>
        <source>Failed to create a new PDF page.</source>
        <translation>无法创建新的 PDF 页面。</translation>
    </message>
    <message>
        <source>Failed to finish PDF rendering.</source>
        <translation>无法完成 PDF 生成。</translation>
    </message>
    <message>
        <source>The PDF could not be generated. Please try again.</source>
        <translation>无法生成 PDF，请重试。</translation>
    </message>
</context>
<context>
    <name>JuxPdfSettings</name>
    <message>
        <source>Page Size</source>
        <translation>页面大小</translation>
    </message>
    <message>
        <source>A4 Paper</source>
        <translation>A4 纸</translation>
    </message>
    <message>
        <source>A3 Paper</source>
        <translation>A3 纸</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>页边距</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>适中</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>分页</translation>
    </message>
    <message>
        <source>Single Page</source>
        <translation>单页</translation>
    </message>
    <message>
        <source>Multi-Page</source>
        <translation>多页</translation>
    </message>
</context>
<context>
    <name>JuxQRCodeListWidget</name>
    <message>
        <source>All QR Codes (%1)</source>
        <translation>全部二维码（%1）</translation>
    </message>
</context>
<context>
    <name>JuxSaveDialogWindow</name>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;switchToClassic&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#83838b;&quot;&gt;Use classic dialog&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;switchToClassic&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#83838b;&quot;&gt;使用经典对话框&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The background save worker is unavailable. Please close the save window, reopen it, and try again.</source>
        <translation>后台保存程序不可用。请关闭保存窗口后重新打开，然后重试。</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>This file already exists. Saving will overwrite the existing file.</source>
        <translation>该文件已存在。保存将覆盖现有文件。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Do you want to stop showing save success notifications in the future?</source>
        <translation>以后不再显示保存成功的通知吗？</translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation>由于未知原因无法保存文件。请换一个保存位置后重试。</translation>
    </message>
    <message>
        <source>Location:&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%1&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;Reason:&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%2&lt;/span&gt;</source>
        <translation>位置：&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%1&lt;/span&gt;&lt;br/&gt;&lt;br/&gt;原因：&lt;br/&gt;&lt;span style=&quot;color:#8C8C8C;&quot;&gt;%2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Switch save dialog</source>
        <translation>切换保存对话框</translation>
    </message>
    <message>
        <source>Use the native save dialog for the current image and all future image saves? You can change the mode later in Settings -&gt; Appearance -&gt; Save dialog style.</source>
        <translation>当前图片及以后所有图片都使用系统保存对话框吗？稍后可在 设置 -&gt; 外观 -&gt; 保存对话框样式 中更改。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Copy image file</source>
        <translation>复制图片文件</translation>
    </message>
    <message>
        <source>Copy image path</source>
        <translation>复制图片路径</translation>
    </message>
    <message>
        <source>Show save success page</source>
        <translation>显示保存成功页面</translation>
    </message>
    <message>
        <source>Image file copied to clipboard successfully</source>
        <translation>图片文件已复制到剪贴板</translation>
    </message>
    <message>
        <source>Path copied to clipboard successfully</source>
        <translation>路径已复制到剪贴板</translation>
    </message>
    <message>
        <source>Close without saving? The screenshot will be lost.</source>
        <translation>不保存就关闭吗？截图将会丢失。</translation>
    </message>
</context>
<context>
    <name>JuxSaveImageEncoder</name>
    <message>
        <source>Failed to encode image: %1</source>
        <translation>图片编码失败：%1</translation>
    </message>
    <message>
        <source>The PNG encoder returned no data</source>
        <translation>PNG 编码器返回了空数据</translation>
    </message>
    <message>
        <source>Encoding error: %1</source>
        <translation>编码错误：%1</translation>
    </message>
</context>
<context>
    <name>JuxSaveImageStatusBar</name>
    <message>
        <source>Zoom: %1%</source>
        <translation>缩放：%1%</translation>
    </message>
    <message>
        <source>Output: %1 x %2</source>
        <translation>输出：%1 x %2</translation>
    </message>
    <message>
        <source>Original: %1 x %2</source>
        <translation>原始：%1 x %2</translation>
    </message>
</context>
<context>
    <name>JuxSaveSettingsPanel</name>
    <message>
        <source>Save Path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation>预计大小</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Estimating...</source>
        <translation>正在估算...</translation>
    </message>
    <message>
        <source>The image could not be encoded</source>
        <translation>无法编码该图片</translation>
    </message>
    <message>
        <source> format is lossless compression and does not support quality adjustment</source>
        <translation> 格式为无损压缩，不支持调整质量</translation>
    </message>
    <message>
        <source>Name Already Exists</source>
        <translation>名称已存在</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already used by path &quot;%2&quot;. Do you want to set a new name for the current path?</source>
        <translation>名称“%1”已被路径“%2”使用。要为当前路径设置新名称吗？</translation>
    </message>
    <message>
        <source>Path Already Exists</source>
        <translation>路径已存在</translation>
    </message>
    <message>
        <source>Path already exists with name &quot;%1&quot;. Do you want to rename it to &quot;%2&quot; and delete the current tag?</source>
        <translation>该路径已以名称“%1”存在。要将其重命名为“%2”并删除当前标签吗？</translation>
    </message>
</context>
<context>
    <name>JuxSaveWorker</name>
    <message>
        <source>Failed to write image EXIF metadata.</source>
        <translation>无法写入图片的 EXIF 元数据。</translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation>源图片为空</translation>
    </message>
    <message>
        <source>The image could not be encoded. The image may be too large or the selected image format may be unavailable.</source>
        <translation>无法编码该图片。图片可能过大，或所选图片格式不可用。</translation>
    </message>
</context>
<context>
    <name>JuxTableRecDialog</name>
    <message>
        <source>Table recognition failed: %1</source>
        <translation>表格识别失败：%1</translation>
    </message>
    <message>
        <source>Failed to load recognized table data.</source>
        <translation>无法加载识别出的表格数据。</translation>
    </message>
    <message>
        <source>The saved table could not be read.</source>
        <translation>无法读取已保存的表格。</translation>
    </message>
    <message>
        <source>Velmo Table Recognition</source>
        <translation>Velmo 表格识别</translation>
    </message>
    <message>
        <source>AI is recognizing the table, please wait...</source>
        <translation>AI 正在识别表格，请稍候...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原图</translation>
    </message>
    <message>
        <source>Table Border Style</source>
        <translation>表格边框样式</translation>
    </message>
    <message>
        <source>No Borders</source>
        <translation>无边框</translation>
    </message>
    <message>
        <source>Outer Border</source>
        <translation>外边框</translation>
    </message>
    <message>
        <source>All Cell Borders</source>
        <translation>所有单元格边框</translation>
    </message>
    <message>
        <source>Content Alignment</source>
        <translation>内容对齐</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation>识别后自动关闭贴图</translation>
    </message>
    <message>
        <source>Merge Cells</source>
        <translation>合并单元格</translation>
    </message>
    <message>
        <source>Only the upper-left cell&apos;s content will be kept. Continue?</source>
        <translation>只会保留左上角单元格的内容。是否继续？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Copied successfully. You can paste it into WPS or Word.</source>
        <translation>复制成功，可粘贴到 WPS 或 Word 中。</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>保存 Excel 文件</translation>
    </message>
    <message>
        <source>XLSX (*.xlsx)</source>
        <translation>XLSX (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to save the Excel file.</source>
        <translation>无法保存 Excel 文件。</translation>
    </message>
    <message>
        <source>Failed to prepare the Excel file.</source>
        <translation>无法准备 Excel 文件。</translation>
    </message>
    <message>
        <source>Failed to open the Excel file.</source>
        <translation>无法打开 Excel 文件。</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>打印表格</translation>
    </message>
    <message>
        <source>Open in Excel</source>
        <translation>在 Excel 中打开</translation>
    </message>
    <message>
        <source>Clear Contents</source>
        <translation>清除内容</translation>
    </message>
    <message>
        <source>Split Cells</source>
        <translation>拆分单元格</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>在上方插入行</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>在下方插入行</translation>
    </message>
    <message>
        <source>Delete Selected Rows</source>
        <translation>删除所选行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Insert Column Left</source>
        <translation>在左侧插入列</translation>
    </message>
    <message>
        <source>Insert Column Right</source>
        <translation>在右侧插入列</translation>
    </message>
    <message>
        <source>Delete Selected Columns</source>
        <translation>删除所选列</translation>
    </message>
    <message>
        <source>Copy Current Selection</source>
        <translation>复制当前所选</translation>
    </message>
    <message>
        <source>Save Current Selection</source>
        <translation>保存当前所选</translation>
    </message>
    <message>
        <source>Print Current Selection</source>
        <translation>打印当前所选</translation>
    </message>
    <message>
        <source>Open Current Selection in Excel</source>
        <translation>在 Excel 中打开当前所选</translation>
    </message>
    <message>
        <source>The current image is over 30000 pixels high and cannot be recognized.</source>
        <translation>当前图片高度超过 30000 像素，无法识别。</translation>
    </message>
    <message>
        <source>The current image is over 8000 pixels wide and cannot be recognized.</source>
        <translation>当前图片宽度超过 8000 像素，无法识别。</translation>
    </message>
    <message>
        <source>Image Too Large</source>
        <translation>图片过大</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Table recognition service is not available</source>
        <translation>表格识别服务不可用</translation>
    </message>
    <message>
        <source>Failed to prepare the image for table recognition</source>
        <translation>无法为表格识别准备图片</translation>
    </message>
    <message>
        <source>No table data found.</source>
        <translation>未找到表格数据。</translation>
    </message>
    <message>
        <source>Close without saving? The changes to the table will be lost.</source>
        <translation>不保存就关闭？对表格的修改将会丢失。</translation>
    </message>
</context>
<context>
    <name>JuxTranslate</name>
    <message>
        <source>Translation initialization failed.</source>
        <translation>翻译初始化失败。</translation>
    </message>
    <message>
        <source>Translate error.</source>
        <translation>翻译出错。</translation>
    </message>
</context>
<context>
    <name>JuxTranslateDialog</name>
    <message>
        <source>Velmo Translation</source>
        <translation>Velmo 翻译</translation>
    </message>
    <message>
        <source>Swap languages</source>
        <translation>交换语言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show Text and Image</source>
        <translation>显示文字和图片</translation>
    </message>
    <message>
        <source>Show Image Only</source>
        <translation>仅显示图片</translation>
    </message>
    <message>
        <source>Show Text Only</source>
        <translation>仅显示文字</translation>
    </message>
    <message>
        <source>Recognized text will appear here...</source>
        <translation>识别出的文字将显示在这里...</translation>
    </message>
    <message>
        <source>Translation will appear here...</source>
        <translation>译文将显示在这里...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>朗读</translation>
    </message>
    <message>
        <source>Please rate this translation:</source>
        <translation>请为本次翻译评分：</translation>
    </message>
    <message>
        <source>Retranslate</source>
        <translation>重新翻译</translation>
    </message>
    <message>
        <source>Show original text</source>
        <translation>显示原文</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>译文</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The current image is over 30000 pixels high and cannot be translated.</source>
        <translation>当前图片高度超过 30000 像素，无法翻译。</translation>
    </message>
    <message>
        <source>The current image is over 8000 pixels wide and cannot be translated.</source>
        <translation>当前图片宽度超过 8000 像素，无法翻译。</translation>
    </message>
    <message>
        <source>Image Too Large</source>
        <translation>图片过大</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The current image size is not supported for translation.</source>
        <translation>不支持翻译当前尺寸的图片。</translation>
    </message>
    <message>
        <source>Source image is empty</source>
        <translation>源图片为空</translation>
    </message>
    <message>
        <source>OCR model is not available for image translation.</source>
        <translation>图片翻译所需的 OCR 模型不可用。</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>响应格式无效</translation>
    </message>
    <message>
        <source>Translation result is empty</source>
        <translation>翻译结果为空</translation>
    </message>
    <message>
        <source>Invalid V3 translation response: %1</source>
        <translation>无效的 V3 翻译响应：%1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Detected that the source language (%1) is the same as the target language. 
It has been translated to the fallback language (%2) for you.

You can set the fallback language in the settings page.</source>
        <translation>检测到源语言（%1）与目标语言相同。
已为您翻译成备用语言（%2）。

您可以在设置页面中设置备用语言。</translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>翻译失败：%1</translation>
    </message>
    <message>
        <source>Source text is empty</source>
        <translation>原文为空</translation>
    </message>
    <message>
        <source>Failed to send translation request</source>
        <translation>无法发送翻译请求</translation>
    </message>
    <message>
        <source>AI translating, please wait...</source>
        <translation>AI 正在翻译，请稍候...</translation>
    </message>
    <message>
        <source>Default source language</source>
        <translation>默认源语言</translation>
    </message>
    <message>
        <source>Default target language</source>
        <translation>默认目标语言</translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Auto-close Pin After Translation</source>
        <translation>翻译后自动关闭贴图</translation>
    </message>
    <message>
        <source>Copied to clipboard successfully</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Auto Detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>OCR block id is empty.</source>
        <translation>OCR 文本块 ID 为空。</translation>
    </message>
    <message>
        <source>OCR text block is empty.</source>
        <translation>OCR 文本块为空。</translation>
    </message>
    <message>
        <source>OCR image region is empty.</source>
        <translation>OCR 图片区域为空。</translation>
    </message>
    <message>
        <source>OCR block type is invalid.</source>
        <translation>OCR 文本块类型无效。</translation>
    </message>
    <message>
        <source>No text regions were detected in the image.</source>
        <translation>未在图片中检测到文字区域。</translation>
    </message>
    <message>
        <source>Response version is not v3.</source>
        <translation>响应版本不是 v3。</translation>
    </message>
    <message>
        <source>Response language information is incomplete.</source>
        <translation>响应中的语言信息不完整。</translation>
    </message>
    <message>
        <source>Response block count does not match the request.</source>
        <translation>响应中的文本块数量与请求不符。</translation>
    </message>
    <message>
        <source>Response contains an unknown block id.</source>
        <translation>响应中包含未知的文本块 ID。</translation>
    </message>
    <message>
        <source>Response contains a duplicate block id.</source>
        <translation>响应中包含重复的文本块 ID。</translation>
    </message>
    <message>
        <source>Response block type does not match the request.</source>
        <translation>响应中的文本块类型与请求不符。</translation>
    </message>
    <message>
        <source>Response block status is invalid.</source>
        <translation>响应中的文本块状态无效。</translation>
    </message>
    <message>
        <source>A successful image response block is missing source text.</source>
        <translation>成功的图片响应块缺少原文。</translation>
    </message>
    <message>
        <source>A successful response block is missing translated text.</source>
        <translation>成功的响应块缺少译文。</translation>
    </message>
    <message>
        <source>A failed response block is missing an error message.</source>
        <translation>失败的响应块缺少错误信息。</translation>
    </message>
    <message>
        <source>Response does not contain every requested block id.</source>
        <translation>响应未包含所有请求的文本块 ID。</translation>
    </message>
</context>
<context>
    <name>JuxUpgrade</name>
    <message>
        <source>The update information is incomplete.</source>
        <translation>更新信息不完整。</translation>
    </message>
    <message>
        <source>Velmo Upgrade Success</source>
        <translation>Velmo 升级成功</translation>
    </message>
    <message>
        <source>Velmo successful upgrade to %1</source>
        <translation>Velmo 已成功升级到 %1</translation>
    </message>
    <message>
        <source>Update Details</source>
        <translation>更新详情</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>Failed to upgrade to %1</source>
        <translation>升级到 %1 失败</translation>
    </message>
    <message>
        <source>Manual Download</source>
        <translation>手动下载</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy of Velmo.</source>
        <translation>此 Velmo 副本未设置更新。</translation>
    </message>
    <message>
        <source>The downloaded update to version %1 does not carry the signature of Velmo&apos;s maker. It was deleted and nothing was installed.</source>
        <translation>下载的 %1 版本更新没有 Velmo 制作者的签名。它已被删除，未安装任何内容。</translation>
    </message>
    <message>
        <source>Update refused</source>
        <translation>更新已拒绝</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed and is not tried again. The new version can be downloaded from the website.</source>
        <translation>无法安装版本 %1 的更新，将不再重试。可从网站下载新版本。</translation>
    </message>
    <message>
        <source>Update not installed</source>
        <translation>更新未安装</translation>
    </message>
    <message>
        <source>Velmo %1 goes on as it was.</source>
        <translation>Velmo %1 保持原样继续运行。</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Follow Software</source>
        <translation>跟随软件</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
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
        <source>Indonesian</source>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>马来语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>LanguageDownloadDialog</name>
    <message>
        <source>Loading Language Packs</source>
        <translation>正在加载语言包</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This language has no recognition model</source>
        <translation>此语言没有识别模型</translation>
    </message>
    <message>
        <source>The recognition model of %1 is not installed. Install the package %2 and choose the language again.</source>
        <translation>未安装%1的识别模型。请安装软件包 %2，然后重新选择该语言。</translation>
    </message>
    <message>
        <source>Language download failed. Install the package %1 and choose the language again.</source>
        <translation>语言下载失败。请安装软件包 %1，然后重新选择该语言。</translation>
    </message>
</context>
<context>
    <name>LongShotDirCtrl</name>
    <message>
        <source>Vertical</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横向</translation>
    </message>
</context>
<context>
    <name>LongShotSaveProgressDialog</name>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Save progress:</source>
        <translation>保存进度：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1（%2%）</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>正在取消...</translation>
    </message>
</context>
<context>
    <name>LongShotWidget</name>
    <message>
        <source>Long screenshots are saved as PNG or JPG.</source>
        <translation>长截图保存为 PNG 或 JPG 格式。</translation>
    </message>
    <message>
        <source>JPG holds at most 65000 pixels; save this screenshot as PNG.</source>
        <translation>JPG 最多支持 65000 像素，请将此截图保存为 PNG。</translation>
    </message>
    <message>
        <source>Auto Scroll Screenshot</source>
        <translation>自动滚动截图</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>开始/停止</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Detect text and copy</source>
        <translation>识别文字并复制</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>快速保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation>复制并关闭</translation>
    </message>
    <message>
        <source>Clear current screenshot</source>
        <translation>清除当前截图</translation>
    </message>
    <message>
        <source>Do you want to clear the current screenshot?
Tip: To start a new screenshot, please click this button again.</source>
        <translation>要清除当前截图吗？
提示：如需开始新的截图，请再次点击此按钮。</translation>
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
        <source>1 frame skipped</source>
        <translation>跳过了 1 帧</translation>
    </message>
    <message>
        <source>%1 frames skipped</source>
        <translation>跳过了 %1 帧</translation>
    </message>
    <message>
        <source>These frames could not be matched with certainty and were left out, so nothing was placed out of order. If part of the page is missing from the preview, scroll back slowly over it.</source>
        <translation>这些帧无法确定地匹配，因此已被跳过，以免拼接顺序出错。如果预览中缺少页面的某部分，请缓慢回滚经过该处。</translation>
    </message>
    <message>
        <source>Don&apos;t prompt again</source>
        <translation>不再提示</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The current screenshot has reached the maximum stitching range and cannot continue stitching.
If the green frame is not visible in the current preview window, it means the current screenshot area has exceeded the maximum stitching size (the current window content is not fully within the stitched image). Please scroll back a short distance and use the screenshot position where the green frame reappears as the reference.</source>
        <translation>当前截图已达到最大拼接范围，无法继续拼接。
如果当前预览窗口中看不到绿色边框，说明当前截图区域已超过最大拼接尺寸（当前窗口内容未完全位于拼接图片内）。请向回滚动一小段距离，以绿色边框重新出现时的截图位置为参考。</translation>
    </message>
    <message>
        <source>Match Failed</source>
        <translation>匹配失败</translation>
    </message>
    <message>
        <source>Image matching failed. Possible reasons:
1. The scrolling speed is too fast.
2. You switched to another window during capture.
3. The capture background is a dynamic image.

Try returning to the last successfully matched frame and continue the screenshot.</source>
        <translation>图片匹配失败。可能的原因：
1. 滚动速度过快。
2. 截图过程中切换到了其他窗口。
3. 截图背景是动态图像。

请尝试回到上一个匹配成功的画面，继续截图。</translation>
    </message>
    <message>
        <source>About to enter super long screenshot mode</source>
        <translation>即将进入超长截图模式</translation>
    </message>
    <message>
        <source>The screenshot is about to enter super long screenshot mode (over 29000 pixels).

Limitations:
1. Only saving is available.
2. PNG supports up to 2 million pixels, JPG supports up to 65000 pixels.
3. Some software may not open or process super long images correctly.

If you do not need a super long screenshot, stop now and finish the current screenshot.</source>
        <translation>截图即将进入超长截图模式（超过 29000 像素）。

限制：
1. 只能保存。
2. PNG 最多支持 200 万像素，JPG 最多支持 65000 像素。
3. 部分软件可能无法正确打开或处理超长图片。

如果不需要超长截图，请立即停止并完成当前截图。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>No pin could be made of the long screenshot.</source>
        <translation>无法将长截图贴到屏幕上。</translation>
    </message>
    <message>
        <source>Text recognition could not start.</source>
        <translation>无法启动文字识别。</translation>
    </message>
    <message>
        <source>The quick-save path cannot be used.</source>
        <translation>快速保存路径不可用。</translation>
    </message>
    <message>
        <source>Failed to save to %1: %2</source>
        <translation>保存到 %1 失败：%2</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>保存到 %1 失败</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Saved to
%1</source>
        <translation>已保存到
%1</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>定位文件</translation>
    </message>
    <message>
        <source>The image was not saved.</source>
        <translation>图片未保存。</translation>
    </message>
    <message>
        <source>Save progress:</source>
        <translation>保存进度：</translation>
    </message>
    <message>
        <source>Failed to save to
%1</source>
        <translation>保存失败：
%1</translation>
    </message>
</context>
<context>
    <name>MagnifierActions</name>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Link Type</source>
        <translation>连线类型</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Erase Mark</source>
        <translation>擦除标注</translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation>抗锯齿</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
</context>
<context>
    <name>MainApplication</name>
    <message>
        <source>Configuration</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Disable shortcut</source>
        <translation>禁用快捷键</translation>
    </message>
    <message>
        <source>Disable shortcuts in full-screen games</source>
        <translation>全屏游戏时禁用快捷键</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>重启以更新</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Hide/Show all</source>
        <translation>全部显示/隐藏</translation>
    </message>
    <message>
        <source>Clear record</source>
        <translation>清除记录</translation>
    </message>
    <message>
        <source>Pin Groups</source>
        <translation>贴图分组</translation>
    </message>
    <message>
        <source>Create new group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Manage groups</source>
        <translation>管理分组</translation>
    </message>
    <message>
        <source>Repeat run</source>
        <translation>重复运行</translation>
    </message>
    <message>
        <source>There is already a Velmo program running</source>
        <translation>已有一个 Velmo 程序正在运行</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>快捷键冲突</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Pin with Velmo</source>
        <translation>用 Velmo 贴图</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Failed to start the software update. Please try again.</source>
        <translation>无法启动软件更新，请重试。</translation>
    </message>
    <message>
        <source>Pins (%1)</source>
        <translation>贴图 (%1)</translation>
    </message>
</context>
<context>
    <name>MosaicActions</name>
    <message>
        <source>Mosaic mode</source>
        <translation>马赛克模式</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Smart Erase</source>
        <translation>智能擦除</translation>
    </message>
</context>
<context>
    <name>MouseThroughCtrl</name>
    <message>
        <source>&lt;b&gt;Mouse Penetration&lt;/b&gt;</source>
        <translation>&lt;b&gt;鼠标穿透&lt;/b&gt;</translation>
    </message>
    <message>
        <source>After it is enabled, you can use the mouse directly on the controls beneath the pinned image for temporary operations or comparison.</source>
        <translation>开启后，可以直接用鼠标操作贴图下方的控件，便于临时操作或对比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Press and drag the mouse&lt;/b&gt; to move the pinned image.</source>
        <translation>&lt;b&gt;按住并拖动鼠标&lt;/b&gt;即可移动贴图。</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Mouse penetration opacity</source>
        <translation>鼠标穿透时的不透明度</translation>
    </message>
    <message>
        <source>Exit mouse penetration</source>
        <translation>退出鼠标穿透</translation>
    </message>
</context>
<context>
    <name>NetworkProxyConfig</name>
    <message>
        <source>Proxy type:</source>
        <translation>代理类型：</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Please click the verification button, it will take effect only after verification is passed</source>
        <translation>请点击验证按钮，验证通过后才会生效</translation>
    </message>
</context>
<context>
    <name>OcrConfirmedDialog</name>
    <message>
        <source>Velmo Text Recognition</source>
        <translation>Velmo 文字识别</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Layout Settings</source>
        <translation>排版设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原图</translation>
    </message>
    <message>
        <source>Next time copy the text directly</source>
        <translation>下次直接复制文字</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>去除换行</translation>
    </message>
    <message>
        <source>Multi Line</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Remove Spaces</source>
        <translation>去除空格</translation>
    </message>
    <message>
        <source>Copy Text on Close</source>
        <translation>关闭时复制文字</translation>
    </message>
    <message>
        <source>Highlight Selected Text</source>
        <translation>高亮所选文字</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>标点符号</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>English symbols</source>
        <translation>英文符号</translation>
    </message>
    <message>
        <source>Chinese and Japanese symbols</source>
        <translation>中日文符号</translation>
    </message>
    <message>
        <source>Vertical Text</source>
        <translation>竖排文字</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>Left to Right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Auto-close Window</source>
        <translation>自动关闭窗口</translation>
    </message>
    <message>
        <source>Copy All Text</source>
        <translation>复制全部文字</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>复制所选文字</translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation>识别后自动关闭贴图</translation>
    </message>
    <message>
        <source>Recognition Language:</source>
        <translation>识别语言：</translation>
    </message>
    <message>
        <source>Copied to clipboard successfully</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Do you want to stop showing text copy success notifications in the future?</source>
        <translation>以后不再显示文字复制成功的通知吗？</translation>
    </message>
    <message>
        <source>Do you want to stop showing notifications when no text is detected?</source>
        <translation>以后未检测到文字时不再显示通知吗？</translation>
    </message>
    <message>
        <source>Text copied successfully</source>
        <translation>文字复制成功</translation>
    </message>
    <message>
        <source>No text detected</source>
        <translation>未检测到文字</translation>
    </message>
    <message>
        <source>Text recognition failed: %1</source>
        <translation>文字识别失败：%1</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Recognizing text, please wait...</source>
        <translation>正在识别文字，请稍候...</translation>
    </message>
    <message>
        <source>Download speech audio</source>
        <translation>下载朗读音频</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>朗读</translation>
    </message>
    <message>
        <source>Save Speech Audio</source>
        <translation>保存朗读音频</translation>
    </message>
    <message>
        <source>Speech Error</source>
        <translation>语音合成错误</translation>
    </message>
    <message>
        <source>Failed to generate speech: %1</source>
        <translation>生成语音失败：%1</translation>
    </message>
    <message>
        <source>Audio Error</source>
        <translation>音频错误</translation>
    </message>
    <message>
        <source>Failed to save speech audio</source>
        <translation>无法保存朗读音频</translation>
    </message>
    <message>
        <source>Speech audio saved successfully</source>
        <translation>朗读音频保存成功</translation>
    </message>
</context>
<context>
    <name>OcrMediaAudioOutput</name>
    <message>
        <source>The audio cannot be played</source>
        <translation>无法播放该音频</translation>
    </message>
</context>
<context>
    <name>OcrSpeechFiles</name>
    <message>
        <source>Generated audio has an invalid WAV format</source>
        <translation>生成的音频不是有效的 WAV 格式</translation>
    </message>
    <message>
        <source>Generated audio segments use incompatible formats</source>
        <translation>生成的音频片段格式不兼容</translation>
    </message>
    <message>
        <source>No audio data is available</source>
        <translation>没有可用的音频数据</translation>
    </message>
    <message>
        <source>Generated audio is too long to join</source>
        <translation>生成的音频过长，无法合并</translation>
    </message>
    <message>
        <source>Failed to read generated audio</source>
        <translation>无法读取生成的音频</translation>
    </message>
    <message>
        <source>Failed to create the temporary audio directory</source>
        <translation>无法创建临时音频目录</translation>
    </message>
    <message>
        <source>Failed to write the selected file: %1</source>
        <translation>无法写入所选文件：%1</translation>
    </message>
</context>
<context>
    <name>OcrSpeechOutput</name>
    <message>
        <source>Failed to cache audio</source>
        <translation>无法缓存音频</translation>
    </message>
    <message>
        <source>Speech service is not available</source>
        <translation>语音服务不可用</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>响应格式无效</translation>
    </message>
    <message>
        <source>Audio URL is empty</source>
        <translation>音频地址为空</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>无法下载音频</translation>
    </message>
    <message>
        <source>Downloaded audio is empty</source>
        <translation>下载的音频为空</translation>
    </message>
</context>
<context>
    <name>OcrTextLayerItem</name>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Wavy Line</source>
        <translation>波浪线</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>OptOutToast</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Continue to show</source>
        <translation>继续显示</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
</context>
<context>
    <name>PinCommands</name>
    <message>
        <source>Close Confirmation</source>
        <translation>关闭确认</translation>
    </message>
    <message>
        <source>Close all %1 pins?</source>
        <translation>确定要关闭全部 %1 个贴图窗口吗？</translation>
    </message>
    <message>
        <source>Destroy Pins</source>
        <translation>销毁确认</translation>
    </message>
    <message>
        <source>Destroy all pins?
This cannot be undone.</source>
        <translation>确定要销毁所有贴图吗？
此操作无法撤销。</translation>
    </message>
    <message>
        <source>Hide/Show all</source>
        <translation>全部显示/隐藏</translation>
    </message>
    <message>
        <source>Hide or show all pinned windows?</source>
        <translation>要显示或隐藏所有贴图窗口吗？</translation>
    </message>
    <message>
        <source>No pins are currently selected. Please select pins and try again.</source>
        <translation>当前没有选中的贴图。请选择贴图后重试。</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>恢复失败</translation>
    </message>
    <message>
        <source>No available record found</source>
        <translation>未找到可用的记录</translation>
    </message>
    <message>
        <source>No data available in clipboard for pinning</source>
        <translation>剪贴板中没有可贴图的数据</translation>
    </message>
    <message>
        <source>Velmo Notification</source>
        <translation>Velmo 通知</translation>
    </message>
    <message>
        <source>No selected files detected</source>
        <translation>未检测到选中的文件</translation>
    </message>
    <message>
        <source>Modify Hotkeys</source>
        <translation>修改热键</translation>
    </message>
    <message>
        <source>Save all pin images to</source>
        <translation>将所有贴图图片保存到</translation>
    </message>
</context>
<context>
    <name>PinDatabaseManage</name>
    <message>
        <source>Pins cannot be recorded; they may not come back after a restart.</source>
        <translation>无法记录贴图，重启后它们可能无法恢复。</translation>
    </message>
    <message>
        <source>Pins database damaged</source>
        <translation>贴图数据库已损坏</translation>
    </message>
    <message>
        <source>The pins database could not be read, so Velmo started a new one and brought back the pins it could: %1.</source>
        <translation>无法读取贴图数据库，Velmo 已新建一个，并找回了能找回的贴图：%1 个。</translation>
    </message>
    <message>
        <source>Of these, %1 were made by an earlier version and are in the history, without their titles and groups.</source>
        <translation>其中 %1 个由旧版本创建，已放入历史记录，但没有标题和分组。</translation>
    </message>
    <message>
        <source>The damaged database was kept as:
%1</source>
        <translation>损坏的数据库已保留为：
%1</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>定位文件</translation>
    </message>
</context>
<context>
    <name>PinGroup</name>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>PinGroupColors</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
</context>
<context>
    <name>PinGroupCreateDialog</name>
    <message>
        <source>Create Pin Group</source>
        <translation>创建贴图分组</translation>
    </message>
    <message>
        <source>New Group Name:</source>
        <translation>新分组名称：</translation>
    </message>
    <message>
        <source>Enter Group Name</source>
        <translation>输入分组名称</translation>
    </message>
    <message>
        <source>Set group color</source>
        <translation>设置分组颜色</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Switch to New Group</source>
        <translation>切换到新分组</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group name can&apos;t be empty</source>
        <translation>分组名称不能为空</translation>
    </message>
    <message>
        <source>Group name already exists</source>
        <translation>分组名称已存在</translation>
    </message>
</context>
<context>
    <name>PinGroupDialogPlace</name>
    <message>
        <source>The related pin will be removed and cannot be undone!</source>
        <translation>相关贴图将被移除，且无法撤销！</translation>
    </message>
</context>
<context>
    <name>PinGroupManageWindow</name>
    <message>
        <source>Manage pin groups</source>
        <translation>管理贴图分组</translation>
    </message>
    <message>
        <source>Create Pin Group</source>
        <translation>创建贴图分组</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>分组名称：</translation>
    </message>
    <message>
        <source>Set group color</source>
        <translation>设置分组颜色</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Apply the changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>The default group cannot be removed</source>
        <translation>默认分组无法删除</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Clear Group Pin</source>
        <translation>清空分组贴图</translation>
    </message>
    <message>
        <source>Group name can&apos;t be empty</source>
        <translation>分组名称不能为空</translation>
    </message>
    <message>
        <source>Group name already exists</source>
        <translation>分组名称已存在</translation>
    </message>
</context>
<context>
    <name>PinGroupWindow</name>
    <message>
        <source>Switch Pin Group</source>
        <translation>切换贴图分组</translation>
    </message>
    <message>
        <source>Pin Groups</source>
        <translation>贴图分组</translation>
    </message>
</context>
<context>
    <name>PinMutilSelect</name>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Destroy Pins</source>
        <translation>销毁确认</translation>
    </message>
    <message>
        <source>Close Confirmation</source>
        <translation>关闭确认</translation>
    </message>
    <message>
        <source>Destroy all %1 selected pins?
This cannot be undone.</source>
        <translation>确定要销毁选中的全部 %1 个贴图吗？
此操作无法撤销。</translation>
    </message>
    <message>
        <source>Close all %1 selected pins?</source>
        <translation>确定要关闭选中的全部 %1 个贴图吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Select Save Directory</source>
        <translation>选择保存目录</translation>
    </message>
    <message>
        <source>Saved %1 images</source>
        <translation>已保存 %1 张图片</translation>
    </message>
    <message>
        <source>Currently %1 pins selected</source>
        <translation>当前已选中 %1 个贴图</translation>
    </message>
    <message>
        <source>Displayed image Save As...</source>
        <translation>将显示的图片另存为...</translation>
    </message>
    <message>
        <source>Hide Other Pins</source>
        <translation>隐藏其他贴图</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Align to Top</source>
        <translation>顶部对齐</translation>
    </message>
    <message>
        <source>Align to Center</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>Align to Bottom</source>
        <translation>底部对齐</translation>
    </message>
    <message>
        <source>Align to Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align to Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>水平分布</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>垂直分布</translation>
    </message>
    <message>
        <source>Compact Layout</source>
        <translation>紧凑布局</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>移动到分组</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Destroy</source>
        <translation>销毁</translation>
    </message>
    <message>
        <source>Move to new group</source>
        <translation>移动到新分组</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>不透明度：%1%</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>缩放：%1%</translation>
    </message>
    <message>
        <source>At least 3 selected pins</source>
        <translation>至少选择 3 个贴图</translation>
    </message>
    <message>
        <source>Negative Spacing Detected</source>
        <translation>检测到负间距</translation>
    </message>
    <message>
        <source>The outermost selected pins are too close to arrange with positive spacing. Continue with negative spacing?</source>
        <translation>选中的最外侧贴图距离太近，无法以正间距排列。是否以负间距继续？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>The current screen does not have enough space. Reduce pin size or selected count and try again.</source>
        <translation>当前屏幕空间不足。请缩小贴图或减少选中数量后重试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PinTitle</name>
    <message>
        <source>Enter title</source>
        <translation>输入标题</translation>
    </message>
</context>
<context>
    <name>PinWindow</name>
    <message>
        <source>No detection text</source>
        <translation>未检测到文字</translation>
    </message>
    <message>
        <source>Color Copied</source>
        <translation>颜色已复制</translation>
    </message>
    <message>
        <source>Coordinates Copied</source>
        <translation>坐标已复制</translation>
    </message>
</context>
<context>
    <name>PinWindowBase</name>
    <message>
        <source>Mouse Penetration Enabled</source>
        <translation>鼠标穿透已开启</translation>
    </message>
    <message>
        <source>Mouse Penetration Disabled</source>
        <translation>鼠标穿透已关闭</translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Taskbar icon display</source>
        <translation>任务栏图标显示</translation>
    </message>
    <message>
        <source>When pin is unpinned from top, do you want to show an icon on the taskbar for easy access? (You can change this in [Settings]-[Pin])</source>
        <translation>贴图取消置顶后，是否在任务栏显示图标以便访问？（可在[设置]-[贴图]中更改）</translation>
    </message>
    <message>
        <source>Show icon</source>
        <translation>显示图标</translation>
    </message>
    <message>
        <source>Don&apos;t show</source>
        <translation>不显示</translation>
    </message>
    <message>
        <source>Cancel window on top</source>
        <translation>取消窗口置顶</translation>
    </message>
    <message>
        <source>Other pins hidden</source>
        <translation>其他贴图已隐藏</translation>
    </message>
    <message>
        <source>All pins shown</source>
        <translation>所有贴图已显示</translation>
    </message>
</context>
<context>
    <name>PinWindowColor</name>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
</context>
<context>
    <name>PinWindowDynamicPicture</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Speed Down</source>
        <translation>减速</translation>
    </message>
    <message>
        <source>Reset Speed</source>
        <translation>重置速度</translation>
    </message>
    <message>
        <source>Speed: %1x</source>
        <translation>速度：%1x</translation>
    </message>
    <message>
        <source>Frame: %1/%2</source>
        <translation>帧：%1/%2</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
</context>
<context>
    <name>PinWindowFile</name>
    <message>
        <source>...Total of %1 items</source>
        <translation>...共 %1 项</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Copy This File</source>
        <translation>复制此文件</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Copy All Files</source>
        <translation>复制所有文件</translation>
    </message>
    <message>
        <source>Copy This File Path</source>
        <translation>复制此文件路径</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>复制文件路径</translation>
    </message>
    <message>
        <source>Copy All File Path</source>
        <translation>复制所有文件路径</translation>
    </message>
    <message>
        <source>Reveal in Explorer View</source>
        <translation>在文件管理器中显示</translation>
    </message>
</context>
<context>
    <name>PinWindowLatex</name>
    <message>
        <source>Save as SVG</source>
        <translation>另存为 SVG</translation>
    </message>
    <message>
        <source>Copy as MathML formula</source>
        <translation>复制为 MathML 公式</translation>
    </message>
    <message>
        <source>Copy as Latex Code</source>
        <translation>复制为 LaTeX 代码</translation>
    </message>
    <message>
        <source>Open Word Document</source>
        <translation>打开 Word 文档</translation>
    </message>
    <message>
        <source>Failed to convert LaTeX to MathML</source>
        <translation>LaTeX 转换为 MathML 失败</translation>
    </message>
    <message>
        <source>Failed to convert MathML to OMML</source>
        <translation>MathML 转换为 OMML 失败</translation>
    </message>
    <message>
        <source>Failed to create Word document</source>
        <translation>无法创建 Word 文档</translation>
    </message>
    <message>
        <source>Formula generated successfully, opening document...</source>
        <translation>公式生成成功，正在打开文档...</translation>
    </message>
    <message>
        <source>Document saved to temp directory, but failed to open automatically</source>
        <translation>文档已保存到临时目录，但无法自动打开</translation>
    </message>
    <message>
        <source>Save Formula as SVG</source>
        <translation>将公式另存为 SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG 文件 (*.svg)</translation>
    </message>
    <message>
        <source>Failed to save SVG file</source>
        <translation>无法保存 SVG 文件</translation>
    </message>
    <message>
        <source>SVG saved successfully: %1</source>
        <translation>SVG 保存成功：%1</translation>
    </message>
</context>
<context>
    <name>PinWindowMarkEdit</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Color Applied</source>
        <translation>颜色已应用</translation>
    </message>
    <message>
        <source>Clear Mark</source>
        <translation>清除标注</translation>
    </message>
</context>
<context>
    <name>PinWindowMenu</name>
    <message>
        <source>Mouse Penetration</source>
        <translation>鼠标穿透</translation>
    </message>
    <message>
        <source>Window Shade</source>
        <translation>窗口阴影</translation>
    </message>
    <message>
        <source>Window on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Hide Other Pins</source>
        <translation>隐藏其他贴图</translation>
    </message>
    <message>
        <source>Thumbnail Mode</source>
        <translation>缩略图模式</translation>
    </message>
    <message>
        <source>Set title</source>
        <translation>设置标题</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Destroy</source>
        <translation>销毁</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>移动到分组</translation>
    </message>
    <message>
        <source>Move to new group</source>
        <translation>移动到新分组</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Copy Original Image</source>
        <translation>复制原图</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Original Image Save As...</source>
        <translation>原图另存为...</translation>
    </message>
    <message>
        <source>Copy Plain Text</source>
        <translation>复制纯文本</translation>
    </message>
    <message>
        <source>Copy with HTML</source>
        <translation>复制为 HTML</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Hide Mark</source>
        <translation>隐藏标注</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Cancel Save</source>
        <translation>取消保存</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>快速保存</translation>
    </message>
    <message>
        <source>Print Pin</source>
        <translation>打印贴图</translation>
    </message>
    <message>
        <source>No plain text to copy</source>
        <translation>没有可复制的纯文本</translation>
    </message>
    <message>
        <source>Plain text copied</source>
        <translation>纯文本已复制</translation>
    </message>
    <message>
        <source>No HTML text to copy</source>
        <translation>没有可复制的 HTML 文本</translation>
    </message>
    <message>
        <source>Hold down the Alt key to ignore the text and move the pin</source>
        <translation>按住 Alt 键可忽略文字并移动贴图</translation>
    </message>
    <message>
        <source>Translation is not supported for this pin</source>
        <translation>此贴图不支持翻译</translation>
    </message>
</context>
<context>
    <name>PinWindowPixmap</name>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>记住我的选择，不再询问</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Performance Warning</source>
        <translation>性能警告</translation>
    </message>
    <message>
        <source>You are about to pin %1 images at once.
This may cause system lag.
Do you want to continue?</source>
        <translation>您将一次贴出 %1 张图片。
这可能导致系统卡顿。
是否继续？</translation>
    </message>
    <message>
        <source>Size Warning</source>
        <translation>尺寸警告</translation>
    </message>
    <message>
        <source>Width or height is less than 24 pixels.
Some subsequent operations may have errors.
Do you want to continue pinning?</source>
        <translation>宽度或高度小于 24 像素。
后续部分操作可能出错。
是否继续贴图？</translation>
    </message>
    <message>
        <source>The pinned image could not be saved; it is tried again.</source>
        <translation>无法保存贴图图片，正在重试。</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>正在翻译</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>不透明度：%1%</translation>
    </message>
    <message>
        <source>Increased by %1%</source>
        <translation>增加了 %1%</translation>
    </message>
    <message>
        <source>Reduced by %1%</source>
        <translation>减少了 %1%</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <source>Rotate to the Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Rotate to the left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Reverse Color</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>调整亮度</translation>
    </message>
    <message>
        <source>Reset All Processing</source>
        <translation>重置所有处理</translation>
    </message>
    <message>
        <source>Transparent Layer</source>
        <translation>透明图层</translation>
    </message>
    <message>
        <source>Ignore Mouse</source>
        <translation>忽略鼠标</translation>
    </message>
    <message>
        <source>Accepting Mouse</source>
        <translation>响应鼠标</translation>
    </message>
    <message>
        <source>Checkerboard Image</source>
        <translation>棋盘格图像</translation>
    </message>
    <message>
        <source>Cut out</source>
        <translation>抠图</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>No text detected</source>
        <translation>未检测到文字</translation>
    </message>
    <message>
        <source>Recognition Language</source>
        <translation>识别语言</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>公式识别</translation>
    </message>
    <message>
        <source>QR Code Recognition</source>
        <translation>二维码识别</translation>
    </message>
    <message>
        <source>No QR code content detected</source>
        <translation>未检测到二维码内容</translation>
    </message>
    <message>
        <source>Language not supported</source>
        <translation>不支持该语言</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>正在检测...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to stop displaying text menus in the future?</source>
        <translation>以后不再显示文字菜单吗？</translation>
    </message>
    <message>
        <source>Continue to show</source>
        <translation>继续显示</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Recognizing text...</source>
        <translation>正在识别文字...</translation>
    </message>
    <message>
        <source>No Text</source>
        <translation>无文字</translation>
    </message>
    <message>
        <source>Copy Detected Text</source>
        <translation>复制识别出的文字</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>复制所选文字</translation>
    </message>
    <message>
        <source>Copy All Text</source>
        <translation>复制全部文字</translation>
    </message>
    <message>
        <source>Detecting Text</source>
        <translation>正在检测文字</translation>
    </message>
    <message>
        <source>Detect Text</source>
        <translation>检测文字</translation>
    </message>
    <message>
        <source>Text Selectable</source>
        <translation>文字可选</translation>
    </message>
    <message>
        <source>No content to translate</source>
        <translation>没有可翻译的内容</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻译为</translation>
    </message>
</context>
<context>
    <name>PinWindowPixmapOcrTable</name>
    <message>
        <source>Form recognition</source>
        <translation>表格识别</translation>
    </message>
</context>
<context>
    <name>PinWindowRoute</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture cannot be shown</source>
        <translation>无法显示图片</translation>
    </message>
    <message>
        <source>Pictures cannot be shown</source>
        <translation>无法显示图片</translation>
    </message>
    <message>
        <source>%1 has more pixels than Velmo can show.</source>
        <translation>%1 的像素超出了 Velmo 能显示的范围。</translation>
    </message>
    <message>
        <source>%1 could not be read as a picture: it is damaged or cut short.</source>
        <translation>无法将 %1 读取为图片：文件已损坏或不完整。</translation>
    </message>
    <message>
        <source>%1 could not be read as pictures: they are damaged, cut short or too large.</source>
        <translation>无法将 %1 读取为图片：文件已损坏、不完整或过大。</translation>
    </message>
    <message>
        <source>It is pinned as a file instead.</source>
        <translation>已改为以文件形式贴图。</translation>
    </message>
    <message>
        <source>They are pinned as files instead.</source>
        <translation>已改为以文件形式贴图。</translation>
    </message>
</context>
<context>
    <name>PinWindowText</name>
    <message>
        <source>Long Text Pasting Confirmation</source>
        <translation>长文本粘贴确认</translation>
    </message>
    <message>
        <source>The text in the clipboard is too long (%1 characters) and may cause stuttering, are you sure you want to pin it?</source>
        <translation>剪贴板中的文字过长（%1 个字符），可能导致卡顿，确定要贴出吗？</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>Translating...</source>
        <translation>正在翻译...</translation>
    </message>
    <message>
        <source>Ignore Format</source>
        <translation>忽略格式</translation>
    </message>
    <message>
        <source>Display HTML Format</source>
        <translation>显示 HTML 格式</translation>
    </message>
    <message>
        <source>Translation is not available</source>
        <translation>翻译不可用</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>复制所选文字</translation>
    </message>
    <message>
        <source>Text Selectable</source>
        <translation>文字可选</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>翻译失败：%1</translation>
    </message>
</context>
<context>
    <name>PinWindowTransfer</name>
    <message>
        <source>Scale: %1%</source>
        <translation>缩放：%1%</translation>
    </message>
    <message>
        <source>Locked, right click to unlock</source>
        <translation>已锁定，右键解锁</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>已解锁</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>不透明度：%1%</translation>
    </message>
    <message>
        <source>Close this pin?</source>
        <translation>确认关闭贴图？</translation>
    </message>
    <message>
        <source>Destroy this pin?</source>
        <translation>确认销毁贴图？</translation>
    </message>
</context>
<context>
    <name>PinWindowWinRoi</name>
    <message>
        <source>Failed to start rotated window capture</source>
        <translation>无法开始旋转窗口捕获</translation>
    </message>
    <message>
        <source>Rotated window capture stopped</source>
        <translation>旋转窗口捕获已停止</translation>
    </message>
    <message>
        <source>Failed to capture window content</source>
        <translation>无法捕获窗口内容</translation>
    </message>
    <message>
        <source>Failed to create image pin</source>
        <translation>无法创建图片贴图</translation>
    </message>
    <message>
        <source>Scale: %1%
Opacity: %2%</source>
        <translation>缩放：%1%
不透明度：%2%</translation>
    </message>
    <message>
        <source>The current sticker source window has been closed.</source>
        <translation>当前贴图的源窗口已关闭。</translation>
    </message>
    <message>
        <source>Currently, window textures do not support magnifier preview</source>
        <translation>窗口贴图暂不支持放大镜预览</translation>
    </message>
    <message>
        <source>Rotate to the Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Rotate to the left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Reset All Processing</source>
        <translation>重置所有处理</translation>
    </message>
    <message>
        <source>Convert to Image Pin</source>
        <translation>转为图片贴图</translation>
    </message>
</context>
<context>
    <name>PinWriteFailures</name>
    <message>
        <source>A pin could not be saved.</source>
        <translation>无法保存一个贴图。</translation>
    </message>
</context>
<context>
    <name>PixmapUtils</name>
    <message>
        <source>Transparent Channel Warning</source>
        <translation>透明通道警告</translation>
    </message>
    <message>
        <source>The transparent parts of the image (such as shadows, rounded corners, etc.) are not supported in %1 format. It is recommended to save in PNG or WebP format. Do you want to continue saving in %1 format?</source>
        <translation>%1 格式不支持图片中的透明部分（如阴影、圆角等）。建议保存为 PNG 或 WebP 格式。仍要以 %1 格式保存吗？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>The path is empty.</source>
        <translation>路径为空。</translation>
    </message>
    <message>
        <source>The save path is invalid: %1</source>
        <translation>保存路径无效：%1</translation>
    </message>
    <message>
        <source>Wrong save path 
 %1</source>
        <translation>保存路径错误 
 %1</translation>
    </message>
    <message>
        <source>The destination folder could not be created. Check that the path is valid and writable.</source>
        <translation>无法创建目标文件夹。请检查路径是否有效且可写。</translation>
    </message>
    <message>
        <source>Failed create dir 
 %1</source>
        <translation>创建文件夹失败 
 %1</translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation>由于未知原因无法保存文件。请换一个保存位置后重试。</translation>
    </message>
    <message>
        <source>Auto Save Failed</source>
        <translation>自动保存失败</translation>
    </message>
    <message>
        <source>Automatic save failed.</source>
        <translation>自动保存失败。</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>定位文件</translation>
    </message>
    <message>
        <source>Saved to
%1</source>
        <translation>已保存到
%1</translation>
    </message>
    <message>
        <source>Failed to save to
%1</source>
        <translation>保存失败：
%1</translation>
    </message>
    <message>
        <source>The source image is empty and cannot be saved.</source>
        <translation>源图片为空，无法保存。</translation>
    </message>
    <message>
        <source>The image could not be encoded. The image may be too large or the selected image format may be unavailable.</source>
        <translation>无法编码该图片。图片可能过大，或所选图片格式不可用。</translation>
    </message>
</context>
<context>
    <name>PointInfoWidget</name>
    <message>
        <source>%1: Copy color value</source>
        <translation>%1：复制颜色值</translation>
    </message>
    <message>
        <source>%1: Switch color format</source>
        <translation>%1：切换颜色格式</translation>
    </message>
    <message>
        <source>%1: Switch global/relative coordinates</source>
        <translation>%1：切换全局/相对坐标</translation>
    </message>
</context>
<context>
    <name>PresetListPanel</name>
    <message>
        <source>+ New</source>
        <translation>+ 新建</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset list</source>
        <translation>预设列表</translation>
    </message>
    <message>
        <source>Preset list scroll bar</source>
        <translation>预设列表滚动条</translation>
    </message>
    <message>
        <source>Restore default presets</source>
        <translation>恢复默认预设</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Create preset</source>
        <translation>创建预设</translation>
    </message>
</context>
<context>
    <name>PresetShotRects</name>
    <message>
        <source>Xiaohongshu Post</source>
        <translation>小红书帖子</translation>
    </message>
    <message>
        <source>1080 x 1440 (3:4) portrait image for Xiaohongshu posts</source>
        <translation>1080 x 1440（3:4）小红书竖版图片</translation>
    </message>
    <message>
        <source>Short Video</source>
        <translation>短视频</translation>
    </message>
    <message>
        <source>1080 x 1920 (9:16) vertical video for Douyin, Kuaishou and WeChat Channels</source>
        <translation>1080 x 1920（9:16）抖音、快手和视频号竖版视频</translation>
    </message>
    <message>
        <source>WeChat Article Cover</source>
        <translation>公众号文章封面</translation>
    </message>
    <message>
        <source>900 x 383 (2.35:1) headline cover for WeChat Official Account articles</source>
        <translation>900 x 383（2.35:1）公众号文章头图</translation>
    </message>
    <message>
        <source>Bilibili Video Cover</source>
        <translation>B 站视频封面</translation>
    </message>
    <message>
        <source>1146 x 717 landscape thumbnail for Bilibili videos</source>
        <translation>1146 x 717 B 站视频横版封面</translation>
    </message>
    <message>
        <source>E-commerce Product Image</source>
        <translation>电商商品图</translation>
    </message>
    <message>
        <source>800 x 800 (1:1) product image for Taobao, JD.com and Xiaohongshu</source>
        <translation>800 x 800（1:1）淘宝、京东和小红书商品图</translation>
    </message>
    <message>
        <source>Social Post - Square</source>
        <translation>社交帖子 - 方形</translation>
    </message>
    <message>
        <source>1080 x 1080 (1:1) image for Instagram, Facebook, X and LinkedIn</source>
        <translation>1080 x 1080（1:1）Instagram、Facebook、X 和 LinkedIn 图片</translation>
    </message>
    <message>
        <source>Social Post - Portrait</source>
        <translation>社交帖子 - 竖版</translation>
    </message>
    <message>
        <source>1080 x 1350 (4:5) portrait image for Instagram and Facebook feeds</source>
        <translation>1080 x 1350（4:5）Instagram 和 Facebook 信息流竖版图片</translation>
    </message>
    <message>
        <source>Story / Short Video</source>
        <translation>快拍 / 短视频</translation>
    </message>
    <message>
        <source>1080 x 1920 (9:16) vertical canvas for Stories, Reels, TikTok and YouTube Shorts</source>
        <translation>1080 x 1920（9:16）快拍、Reels、TikTok 和 YouTube Shorts 竖版画布</translation>
    </message>
    <message>
        <source>Social Post - Landscape</source>
        <translation>社交帖子 - 横版</translation>
    </message>
    <message>
        <source>1200 x 628 (1.91:1) landscape image for X and LinkedIn posts</source>
        <translation>1200 x 628（1.91:1）X 和 LinkedIn 横版帖子图片</translation>
    </message>
    <message>
        <source>Full HD Video</source>
        <translation>全高清视频</translation>
    </message>
    <message>
        <source>1920 x 1080 (16:9) Full HD canvas for YouTube and general video</source>
        <translation>1920 x 1080（16:9）适用于 YouTube 和一般视频的全高清画布</translation>
    </message>
</context>
<context>
    <name>ProgramConfDialogs</name>
    <message>
        <source>Select color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>QKeyLabel</name>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
</context>
<context>
    <name>QLineShapeComboBox</name>
    <message>
        <source>Straight Arrow</source>
        <translation>直箭头</translation>
    </message>
    <message>
        <source>Straight Bilateral Arrow</source>
        <translation>直双向箭头</translation>
    </message>
    <message>
        <source>Line Arrow</source>
        <translation>线条箭头</translation>
    </message>
    <message>
        <source>Line Bilateral Arrow</source>
        <translation>线条双向箭头</translation>
    </message>
    <message>
        <source>Arrow Outline</source>
        <translation>轮廓箭头</translation>
    </message>
    <message>
        <source>Arrow Fill</source>
        <translation>填充箭头</translation>
    </message>
    <message>
        <source>Dimension Line</source>
        <translation>尺寸线</translation>
    </message>
    <message>
        <source>Solid Arrow</source>
        <translation>实心箭头</translation>
    </message>
    <message>
        <source>Solid Bilateral Arrow</source>
        <translation>实心双向箭头</translation>
    </message>
    <message>
        <source>Dimension Arrow</source>
        <translation>尺寸箭头</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;关于 Qt&lt;/h3&gt;&lt;p&gt;此程序使用 Qt 版本 %1。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) The Qt Company Ltd. and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd. product developed as an open source project. See &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt 是用于跨平台应用开发的 C++ 工具包。&lt;/p&gt;&lt;p&gt;Qt 提供多种许可方式，以满足不同用户的需求。&lt;/p&gt;&lt;p&gt;依据我们的商业许可协议授权的 Qt 适用于开发专有或商业软件，即您不希望与第三方共享任何源代码，或无法遵守 GNU (L)GPL 条款的情形。&lt;/p&gt;&lt;p&gt;依据 GNU (L)GPL 授权的 Qt 适用于开发 Qt&amp;nbsp;应用程序，前提是您能够遵守相应许可的条款和条件。&lt;/p&gt;&lt;p&gt;有关 Qt 许可的概述，请参阅 &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;。&lt;/p&gt;&lt;p&gt;版权所有 (C) The Qt Company Ltd. 及其他贡献者。&lt;/p&gt;&lt;p&gt;Qt 和 Qt 标志是 The Qt Company Ltd. 的商标。&lt;/p&gt;&lt;p&gt;Qt 是 The Qt Company Ltd. 以开源项目方式开发的产品。更多信息请访问 &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt;。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select highlight color</source>
        <translation>选择高亮颜色</translation>
    </message>
    <message>
        <source>Edit Color Palette</source>
        <translation>编辑调色板</translation>
    </message>
    <message>
        <source>Display cursor</source>
        <translation>显示光标</translation>
    </message>
    <message>
        <source>Display cursor (Press %1 to toggle)</source>
        <translation>显示光标（按 %1 切换）</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print ScreenShot</source>
        <translation>打印截图</translation>
    </message>
    <message>
        <source>The script of the action &quot;%1&quot; was changed by an imported or synchronized configuration:

%2

Run it?</source>
        <translation>操作“%1”的脚本已被导入或同步的配置修改：

%2

要运行吗？</translation>
    </message>
    <message>
        <source>Confirm changed action</source>
        <translation>确认已更改的操作</translation>
    </message>
    <message>
        <source>The image could not be rendered for saving</source>
        <translation>无法渲染要保存的图片</translation>
    </message>
    <message>
        <source>The image could not be saved; the editor stays open</source>
        <translation>无法保存图片，编辑器保持打开</translation>
    </message>
    <message>
        <source>The image could not be copied</source>
        <translation>无法复制图片</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>The image could not be sent to the printer. Please check the printer and try again.</source>
        <translation>无法将图片发送到打印机。请检查打印机后重试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Do you want to stop recording? This will end the current recording session.

(Screenshots are not supported during recording)</source>
        <translation>要停止录制吗？这将结束当前的录制。

（录制期间不支持截图）</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Do you want to start recording?

(Screenshots are not supported during recording)</source>
        <translation>要开始录制吗？

（录制期间不支持截图）</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Table recognition</source>
        <translation>表格识别</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>快速保存</translation>
    </message>
    <message>
        <source>Copy and close</source>
        <translation>复制并关闭</translation>
    </message>
    <message>
        <source>Long screenshot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Pin to screen</source>
        <translation>贴到屏幕</translation>
    </message>
    <message>
        <source>Quick save</source>
        <translation>快速保存</translation>
    </message>
    <message>
        <source>LaTeX recognition</source>
        <translation>LaTeX 公式识别</translation>
    </message>
    <message>
        <source>Window Pin</source>
        <translation>窗口贴图</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save To File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Detect Text And Copy</source>
        <translation>识别文字并复制</translation>
    </message>
    <message>
        <source>Undo Mark</source>
        <translation>撤销标注</translation>
    </message>
    <message>
        <source>Redo Mark</source>
        <translation>重做标注</translation>
    </message>
    <message>
        <source>Clear All Marks</source>
        <translation>清除所有标注</translation>
    </message>
    <message>
        <source>Enable/Disable Editing Marks</source>
        <translation>启用/禁用标注再编辑</translation>
    </message>
    <message>
        <source>Show Magnifier/Auxiliary</source>
        <translation>显示放大镜/辅助线</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>复制颜色</translation>
    </message>
    <message>
        <source>Copy Mouse Coordinates</source>
        <translation>复制鼠标坐标</translation>
    </message>
    <message>
        <source>Switch Color Format</source>
        <translation>切换颜色格式</translation>
    </message>
    <message>
        <source>Forms Recognition</source>
        <translation>表格识别</translation>
    </message>
    <message>
        <source>LaTeX Recognition</source>
        <translation>LaTeX 公式识别</translation>
    </message>
    <message>
        <source>Move Cursor Up</source>
        <translation>光标上移</translation>
    </message>
    <message>
        <source>Move Cursor Down</source>
        <translation>光标下移</translation>
    </message>
    <message>
        <source>Move Cursor Left</source>
        <translation>光标左移</translation>
    </message>
    <message>
        <source>Move Cursor Right</source>
        <translation>光标右移</translation>
    </message>
    <message>
        <source>Set Mark Mode To Geometry</source>
        <translation>标注模式切换为形状</translation>
    </message>
    <message>
        <source>Set Mark Mode To Broken Line</source>
        <translation>标注模式切换为折线</translation>
    </message>
    <message>
        <source>Set Mark Mode To Arrow</source>
        <translation>标注模式切换为箭头</translation>
    </message>
    <message>
        <source>Set Mark Mode To Serial </source>
        <translation>标注模式切换为序号</translation>
    </message>
    <message>
        <source>Set Mark Mode To Pencil</source>
        <translation>标注模式切换为铅笔</translation>
    </message>
    <message>
        <source>Set Mark Mode To Marker</source>
        <translation>标注模式切换为荧光笔</translation>
    </message>
    <message>
        <source>Set Mark Mode To Mosaic</source>
        <translation>标注模式切换为马赛克</translation>
    </message>
    <message>
        <source>Set Mark Mode To Text</source>
        <translation>标注模式切换为文字</translation>
    </message>
    <message>
        <source>Set Mark Mode To Eraser</source>
        <translation>标注模式切换为橡皮擦</translation>
    </message>
    <message>
        <source>Set Mark Mode To Spotlight</source>
        <translation>标注模式切换为聚光灯</translation>
    </message>
    <message>
        <source>Set Mark Mode To Watermark</source>
        <translation>标注模式切换为水印</translation>
    </message>
    <message>
        <source>Set Mark Mode To Magnifier</source>
        <translation>标注模式切换为放大镜</translation>
    </message>
    <message>
        <source>Set Mark Mode To Auto Mosaic</source>
        <translation>标注模式切换为自动马赛克</translation>
    </message>
    <message>
        <source>Simulate scroll wheel up</source>
        <translation>模拟滚轮向上</translation>
    </message>
    <message>
        <source>Simulate scroll wheel down</source>
        <translation>模拟滚轮向下</translation>
    </message>
    <message>
        <source>Pin Image</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Show/hide Cursor</source>
        <translation>显示/隐藏光标</translation>
    </message>
    <message>
        <source>Select Screen Or All</source>
        <translation>选择屏幕或全部</translation>
    </message>
    <message>
        <source>Previous screenshot area</source>
        <translation>上一个截图区域</translation>
    </message>
    <message>
        <source>Next screenshot area</source>
        <translation>下一个截图区域</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>上一张截图</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>下一张截图</translation>
    </message>
    <message>
        <source>Enable/Disable QR Code Detection</source>
        <translation>启用/禁用二维码检测</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Pause/Continue Recording</source>
        <translation>暂停/继续录制</translation>
    </message>
    <message>
        <source>Move Select Up</source>
        <translation>选区上移</translation>
    </message>
    <message>
        <source>Move Select Down</source>
        <translation>选区下移</translation>
    </message>
    <message>
        <source>Move Select Left</source>
        <translation>选区左移</translation>
    </message>
    <message>
        <source>Move Select Right</source>
        <translation>选区右移</translation>
    </message>
    <message>
        <source>Shrink Select Up</source>
        <translation>选区从上收缩</translation>
    </message>
    <message>
        <source>Shrink Select Down</source>
        <translation>选区从下收缩</translation>
    </message>
    <message>
        <source>Shrink Select Left</source>
        <translation>选区从左收缩</translation>
    </message>
    <message>
        <source>Shrink Select Right</source>
        <translation>选区从右收缩</translation>
    </message>
    <message>
        <source>Expand Select Up</source>
        <translation>选区向上扩展</translation>
    </message>
    <message>
        <source>Expand Select Down</source>
        <translation>选区向下扩展</translation>
    </message>
    <message>
        <source>Expand Select Left</source>
        <translation>选区向左扩展</translation>
    </message>
    <message>
        <source>Expand Select Right</source>
        <translation>选区向右扩展</translation>
    </message>
    <message>
        <source>Toggle detection window/element</source>
        <translation>切换检测窗口/元素</translation>
    </message>
    <message>
        <source>Switch screenshot mode</source>
        <translation>切换截图模式</translation>
    </message>
    <message>
        <source>Switch to previous screenshot mode</source>
        <translation>切换到上一个截图模式</translation>
    </message>
    <message>
        <source>Hide Mark Bar</source>
        <translation>隐藏标注栏</translation>
    </message>
    <message>
        <source>Pin Window Region</source>
        <translation>窗口区域贴图</translation>
    </message>
    <message>
        <source>Switch Coordinate Mode</source>
        <translation>切换坐标模式</translation>
    </message>
    <message>
        <source>Start Refresh</source>
        <translation>开始刷新</translation>
    </message>
    <message>
        <source>Destroy Pin</source>
        <translation>销毁贴图</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Stays On Top</source>
        <translation>保持置顶</translation>
    </message>
    <message>
        <source>Show Mark Bar</source>
        <translation>显示标注栏</translation>
    </message>
    <message>
        <source>Window Shadow</source>
        <translation>窗口阴影</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Destroy</source>
        <translation>销毁</translation>
    </message>
    <message>
        <source>Move Window Up</source>
        <translation>窗口上移</translation>
    </message>
    <message>
        <source>Move Window Down</source>
        <translation>窗口下移</translation>
    </message>
    <message>
        <source>Move Window Left</source>
        <translation>窗口左移</translation>
    </message>
    <message>
        <source>Move Window Right</source>
        <translation>窗口右移</translation>
    </message>
    <message>
        <source>Copy Plain Text</source>
        <translation>复制纯文本</translation>
    </message>
    <message>
        <source>Copy HTML Text</source>
        <translation>复制 HTML 文本</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Set Title</source>
        <translation>设置标题</translation>
    </message>
    <message>
        <source>Hide Mark</source>
        <translation>隐藏标注</translation>
    </message>
    <message>
        <source>Move to New Group</source>
        <translation>移动到新分组</translation>
    </message>
    <message>
        <source>Hide Other Pins</source>
        <translation>隐藏其他贴图</translation>
    </message>
    <message>
        <source>Switch Pin</source>
        <translation>切换贴图</translation>
    </message>
    <message>
        <source>Auto Scroll Screenshot</source>
        <translation>自动滚动截图</translation>
    </message>
    <message>
        <source>Crop top/left</source>
        <translation>裁剪顶部/左侧</translation>
    </message>
    <message>
        <source>Crop bottom/right</source>
        <translation>裁剪底部/右侧</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>开始/停止</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Select all recognized text</source>
        <translation>全选识别出的文字</translation>
    </message>
    <message>
        <source>Rotate to the Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Rotate to the left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Reverse Color</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Brightness Increased by 10%</source>
        <translation>亮度增加 10%</translation>
    </message>
    <message>
        <source>Brightness Reduced by 10%</source>
        <translation>亮度降低 10%</translation>
    </message>
    <message>
        <source>Opacity Increased by 10%</source>
        <translation>不透明度增加 10%</translation>
    </message>
    <message>
        <source>Opacity Reduced by 10%</source>
        <translation>不透明度降低 10%</translation>
    </message>
    <message>
        <source>Reset All Processing</source>
        <translation>重置所有处理</translation>
    </message>
    <message>
        <source>Text Selectable</source>
        <translation>文字可选</translation>
    </message>
    <message>
        <source>QR Code Recognition</source>
        <translation>二维码识别</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Text Selection Mode</source>
        <translation>文字选择模式</translation>
    </message>
    <message>
        <source>Ignore Format</source>
        <translation>忽略格式</translation>
    </message>
    <message>
        <source>Select All Text</source>
        <translation>全选文字</translation>
    </message>
    <message>
        <source>Convert to Image Pin</source>
        <translation>转为图片贴图</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Account/VIP</source>
        <translation>账户/VIP</translation>
    </message>
    <message>
        <source>Shortcuts/Actions</source>
        <translation>快捷键/操作</translation>
    </message>
    <message>
        <source>Built-in Shortcut</source>
        <translation>内置快捷键</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>导出/导入</translation>
    </message>
    <message>
        <source>Global Mouse</source>
        <translation>全局鼠标</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Ignore copy keystroke macros</source>
        <translation>忽略复制按键宏</translation>
    </message>
    <message>
        <source>Copy image as file</source>
        <translation>将图片复制为文件</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Copy as PNG</source>
        <translation>复制为 PNG</translation>
    </message>
    <message>
        <source>Copy as JPG</source>
        <translation>复制为 JPG</translation>
    </message>
    <message>
        <source>Copy as WEBP</source>
        <translation>复制为 WEBP</translation>
    </message>
    <message>
        <source>Copy as BMP</source>
        <translation>复制为 BMP</translation>
    </message>
    <message>
        <source>Copy as AVIF</source>
        <translation>复制为 AVIF</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Text Recognition</source>
        <translation>文字识别</translation>
    </message>
    <message>
        <source>Text layout</source>
        <translation>文字排版</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>去除换行</translation>
    </message>
    <message>
        <source>Multi Line</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Show dialog when</source>
        <translation>显示对话框的时机</translation>
    </message>
    <message>
        <source>Copy Pin selected text</source>
        <translation>复制贴图所选文字</translation>
    </message>
    <message>
        <source>Copy Pin all text</source>
        <translation>复制贴图全部文字</translation>
    </message>
    <message>
        <source>Punctuation processing</source>
        <translation>标点处理</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>无操作</translation>
    </message>
    <message>
        <source>Convert to half-width</source>
        <translation>转换为半角</translation>
    </message>
    <message>
        <source>Convert to full-width</source>
        <translation>转换为全角</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Remove Spaces</source>
        <translation>去除空格</translation>
    </message>
    <message>
        <source>Translation mode</source>
        <translation>翻译模式</translation>
    </message>
    <message>
        <source>Image to Text</source>
        <translation>图片转文字</translation>
    </message>
    <message>
        <source>Image to Image</source>
        <translation>图片转图片</translation>
    </message>
    <message>
        <source>Enable fallback language</source>
        <translation>启用备用语言</translation>
    </message>
    <message>
        <source>Translate service</source>
        <translation>翻译服务</translation>
    </message>
    <message>
        <source>Pin To Screen</source>
        <translation>贴到屏幕</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Disable shortcuts</source>
        <translation>禁用快捷键</translation>
    </message>
    <message>
        <source>Hide/Show all pin windows</source>
        <translation>显示/隐藏所有贴图</translation>
    </message>
    <message>
        <source>Taskbar Tray</source>
        <translation>任务栏托盘</translation>
    </message>
    <message>
        <source>Action On Single Click</source>
        <translation>单击时的操作</translation>
    </message>
    <message>
        <source>Action On Double Click</source>
        <translation>双击时的操作</translation>
    </message>
    <message>
        <source>Action On Middle Click</source>
        <translation>中键单击时的操作</translation>
    </message>
    <message>
        <source>Start automatically after boot</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>Run After Boot</source>
        <translation>开机启动</translation>
    </message>
    <message>
        <source>Context menu mode</source>
        <translation>右键菜单模式</translation>
    </message>
    <message>
        <source>Image files only</source>
        <translation>仅图片文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Explorer Context Menu</source>
        <translation>资源管理器右键菜单</translation>
    </message>
    <message>
        <source>Desktop tool Bar display</source>
        <translation>桌面工具栏显示</translation>
    </message>
    <message>
        <source>Floating ball mode</source>
        <translation>悬浮球模式</translation>
    </message>
    <message>
        <source>Toolbar mode</source>
        <translation>工具栏模式</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>以管理员身份运行</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>升级配置</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>网络代理</translation>
    </message>
    <message>
        <source>Automatically send usage statistics (no private data)</source>
        <translation>自动发送使用统计（不含隐私数据）</translation>
    </message>
    <message>
        <source>Share Analytics</source>
        <translation>分享分析数据</translation>
    </message>
    <message>
        <source>Theme Mode</source>
        <translation>主题模式</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>浅色模式</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Theme Font</source>
        <translation>主题字体</translation>
    </message>
    <message>
        <source>Theme Color</source>
        <translation>主题颜色</translation>
    </message>
    <message>
        <source>Lock Pin Color</source>
        <translation>锁定贴图颜色</translation>
    </message>
    <message>
        <source>Unselected Area Color When Screenshot</source>
        <translation>截图时未选区域颜色</translation>
    </message>
    <message>
        <source>Shadow On Mouse Penetration</source>
        <translation>鼠标穿透时的阴影</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>工具栏图标大小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Color selection box style</source>
        <translation>颜色选择框样式</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Save dialog style</source>
        <translation>保存对话框样式</translation>
    </message>
    <message>
        <source>Selection border width</source>
        <translation>选区边框宽度</translation>
    </message>
    <message>
        <source>Selection border color</source>
        <translation>选区边框颜色</translation>
    </message>
    <message>
        <source>Anchor point display</source>
        <translation>锚点显示</translation>
    </message>
    <message>
        <source>Show four directions</source>
        <translation>显示四个方向</translation>
    </message>
    <message>
        <source>Show eight directions</source>
        <translation>显示八个方向</translation>
    </message>
    <message>
        <source>Show selection box switching animation</source>
        <translation>显示选框切换动画</translation>
    </message>
    <message>
        <source>Interface Element Detection</source>
        <translation>界面元素检测</translation>
    </message>
    <message>
        <source>No Detection</source>
        <translation>不检测</translation>
    </message>
    <message>
        <source>Only Window</source>
        <translation>仅窗口</translation>
    </message>
    <message>
        <source>Detection Elements</source>
        <translation>检测元素</translation>
    </message>
    <message>
        <source>Element detection padding</source>
        <translation>元素检测边距</translation>
    </message>
    <message>
        <source>Polygon corner radius</source>
        <translation>多边形圆角半径</translation>
    </message>
    <message>
        <source>Auto expand selection when clicking outside the selected area</source>
        <translation>在选区外点击时自动扩展选区</translation>
    </message>
    <message>
        <source>Default Display</source>
        <translation>默认显示</translation>
    </message>
    <message>
        <source>Default Hidden</source>
        <translation>默认隐藏</translation>
    </message>
    <message>
        <source>Show Auxiliary Lines</source>
        <translation>显示辅助线</translation>
    </message>
    <message>
        <source>Do not show</source>
        <translation>不显示</translation>
    </message>
    <message>
        <source>Press Alt to display</source>
        <translation>按 Alt 键显示</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>始终显示</translation>
    </message>
    <message>
        <source>Auxiliary lines</source>
        <translation>辅助线</translation>
    </message>
    <message>
        <source>Mouse indicator line</source>
        <translation>鼠标指示线</translation>
    </message>
    <message>
        <source>Selection center line</source>
        <translation>选区中心线</translation>
    </message>
    <message>
        <source>Selection border line</source>
        <translation>选区边框线</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Rule of thirds grid</source>
        <translation>三分线网格</translation>
    </message>
    <message>
        <source>Show Info Bar</source>
        <translation>显示信息栏</translation>
    </message>
    <message>
        <source>Show Magnifying</source>
        <translation>显示放大镜</translation>
    </message>
    <message>
        <source>Magnifying content</source>
        <translation>放大镜内容</translation>
    </message>
    <message>
        <source>Grid lines</source>
        <translation>网格线</translation>
    </message>
    <message>
        <source>Cross lines</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Center point line</source>
        <translation>中心点线</translation>
    </message>
    <message>
        <source>Screenshot Border</source>
        <translation>截图边框</translation>
    </message>
    <message>
        <source>Screenshot control point</source>
        <translation>截图控制点</translation>
    </message>
    <message>
        <source>Mark control line</source>
        <translation>标注控制线</translation>
    </message>
    <message>
        <source>Mouse coordinate</source>
        <translation>鼠标坐标</translation>
    </message>
    <message>
        <source>Magnifying power</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>Magnifying glass showing shortcut tips</source>
        <translation>放大镜显示快捷键提示</translation>
    </message>
    <message>
        <source>Magnifying glass grid line color</source>
        <translation>放大镜网格线颜色</translation>
    </message>
    <message>
        <source>Magnifying color format</source>
        <translation>放大镜颜色格式</translation>
    </message>
    <message>
        <source>Smooth zoom magnifier content</source>
        <translation>平滑缩放放大镜内容</translation>
    </message>
    <message>
        <source>Confirmation required when closing via key</source>
        <translation>按键关闭时需要确认</translation>
    </message>
    <message>
        <source>Show shortcut tips</source>
        <translation>显示快捷键提示</translation>
    </message>
    <message>
        <source>QR code detection mode</source>
        <translation>二维码检测模式</translation>
    </message>
    <message>
        <source>Completely Disable</source>
        <translation>完全禁用</translation>
    </message>
    <message>
        <source>Manually Enable</source>
        <translation>手动启用</translation>
    </message>
    <message>
        <source>Auto Enable</source>
        <translation>自动启用</translation>
    </message>
    <message>
        <source>Directly Show Content</source>
        <translation>直接显示内容</translation>
    </message>
    <message>
        <source>Number of historical screenshot</source>
        <translation>历史截图数量</translation>
    </message>
    <message>
        <source>Number of historical screenshot areas</source>
        <translation>历史截图区域数量</translation>
    </message>
    <message>
        <source>Pin and copy to clipboard</source>
        <translation>贴图时同时复制到剪贴板</translation>
    </message>
    <message>
        <source>Paste screenshot to input focus after copying</source>
        <translation>复制后将截图粘贴到输入焦点</translation>
    </message>
    <message>
        <source>Sound effect playback timing</source>
        <translation>音效播放时机</translation>
    </message>
    <message>
        <source>Start screenshot time</source>
        <translation>开始截图时</translation>
    </message>
    <message>
        <source>Pin screenshot</source>
        <translation>贴图截图</translation>
    </message>
    <message>
        <source>Copy screenshot</source>
        <translation>复制截图</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>No Action</source>
        <translation>无操作</translation>
    </message>
    <message>
        <source>Detect text and copy</source>
        <translation>识别文字并复制</translation>
    </message>
    <message>
        <source>Left double-click action</source>
        <translation>左键双击操作</translation>
    </message>
    <message>
        <source>Middle click action</source>
        <translation>中键单击操作</translation>
    </message>
    <message>
        <source>Wheel function</source>
        <translation>滚轮功能</translation>
    </message>
    <message>
        <source>Switching parent and child elements</source>
        <translation>切换父子元素</translation>
    </message>
    <message>
        <source>Resize selection</source>
        <translation>调整选区大小</translation>
    </message>
    <message>
        <source>After entering the long screenshot</source>
        <translation>进入长截图后</translation>
    </message>
    <message>
        <source>Do Not Start Screenshot Automatically</source>
        <translation>不自动开始截图</translation>
    </message>
    <message>
        <source>Show Start/Stop Button</source>
        <translation>显示开始/停止按钮</translation>
    </message>
    <message>
        <source>Vertical Screenshot</source>
        <translation>纵向截图</translation>
    </message>
    <message>
        <source>Horizontal Screenshot</source>
        <translation>横向截图</translation>
    </message>
    <message>
        <source>Auto crop when scrolling direction changes</source>
        <translation>滚动方向改变时自动裁剪</translation>
    </message>
    <message>
        <source>Respond to shortcuts</source>
        <translation>响应快捷键</translation>
    </message>
    <message>
        <source>Copy high-DPI images reduced to</source>
        <translation>高 DPI 下复制图片时缩小到</translation>
    </message>
    <message>
        <source>No reduction</source>
        <translation>不缩小</translation>
    </message>
    <message>
        <source>Reduced to 100%</source>
        <translation>缩小到 100%</translation>
    </message>
    <message>
        <source>Reduced to 150%</source>
        <translation>缩小到 150%</translation>
    </message>
    <message>
        <source>Reduced to 200%</source>
        <translation>缩小到 200%</translation>
    </message>
    <message>
        <source>Reduced to 250%</source>
        <translation>缩小到 250%</translation>
    </message>
    <message>
        <source>Reduced to 300%</source>
        <translation>缩小到 300%</translation>
    </message>
    <message>
        <source>Adjustment of function buttons</source>
        <translation>调整功能按钮</translation>
    </message>
    <message>
        <source>Display secondary button area</source>
        <translation>显示次要按钮区域</translation>
    </message>
    <message>
        <source>Dynamic Screenshot</source>
        <translation>动态截图</translation>
    </message>
    <message>
        <source>Exit recording after encoding</source>
        <translation>编码后退出录制</translation>
    </message>
    <message>
        <source>Don&apos;t show audio recording warning again</source>
        <translation>不再显示录音警告</translation>
    </message>
    <message>
        <source>Enable hardware acceleration</source>
        <translation>启用硬件加速</translation>
    </message>
    <message>
        <source>Smooth mouse track</source>
        <translation>平滑鼠标轨迹</translation>
    </message>
    <message>
        <source>Toolbar display mode when recording</source>
        <translation>录制时工具栏显示方式</translation>
    </message>
    <message>
        <source>Ask each time</source>
        <translation>每次询问</translation>
    </message>
    <message>
        <source>Always hide in capture</source>
        <translation>录制画面中始终隐藏</translation>
    </message>
    <message>
        <source>Number of key history records</source>
        <translation>按键历史记录数量</translation>
    </message>
    <message>
        <source>Key display time in seconds</source>
        <translation>按键显示时长（秒）</translation>
    </message>
    <message>
        <source>Maximum number of character keys to merge</source>
        <translation>合并字符键的最大数量</translation>
    </message>
    <message>
        <source>Simplify mouse animations</source>
        <translation>简化鼠标动画</translation>
    </message>
    <message>
        <source>Supported pin types</source>
        <translation>支持的贴图类型</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Latex Formula</source>
        <translation>LaTeX 公式</translation>
    </message>
    <message>
        <source>Restore unclosed pin on startup</source>
        <translation>启动时恢复未关闭的贴图</translation>
    </message>
    <message>
        <source>Text is selectable by default</source>
        <translation>文字默认可选</translation>
    </message>
    <message>
        <source>Prohibited operations when locked</source>
        <translation>锁定时禁止的操作</translation>
    </message>
    <message>
        <source>Disable move</source>
        <translation>禁止移动</translation>
    </message>
    <message>
        <source>Disable close by click</source>
        <translation>禁止点击关闭</translation>
    </message>
    <message>
        <source>Disable close by key</source>
        <translation>禁止按键关闭</translation>
    </message>
    <message>
        <source>Disable accept drag</source>
        <translation>禁止接受拖放</translation>
    </message>
    <message>
        <source>Show Locked Tips</source>
        <translation>显示锁定提示</translation>
    </message>
    <message>
        <source>Show Menu Shortcut</source>
        <translation>显示菜单快捷键</translation>
    </message>
    <message>
        <source>Pin display position</source>
        <translation>贴图显示位置</translation>
    </message>
    <message>
        <source>Screenshot location</source>
        <translation>截图位置</translation>
    </message>
    <message>
        <source>Mouse location</source>
        <translation>鼠标位置</translation>
    </message>
    <message>
        <source>Primary screen center</source>
        <translation>主屏幕中央</translation>
    </message>
    <message>
        <source>Mouse screen center</source>
        <translation>鼠标所在屏幕中央</translation>
    </message>
    <message>
        <source>Order of Restore Pin</source>
        <translation>恢复贴图的顺序</translation>
    </message>
    <message>
        <source>Sort by closure time</source>
        <translation>按关闭时间排序</translation>
    </message>
    <message>
        <source>Sort by creation time</source>
        <translation>按创建时间排序</translation>
    </message>
    <message>
        <source>Secondary confirmation required</source>
        <translation>需要二次确认</translation>
    </message>
    <message>
        <source>Close pin via key</source>
        <translation>按键关闭贴图</translation>
    </message>
    <message>
        <source>Destroy pin via key</source>
        <translation>按键销毁贴图</translation>
    </message>
    <message>
        <source>Close pin via mouse</source>
        <translation>鼠标关闭贴图</translation>
    </message>
    <message>
        <source>Destroy pin via mouse</source>
        <translation>鼠标销毁贴图</translation>
    </message>
    <message>
        <source>Show Window Shadow</source>
        <translation>显示窗口阴影</translation>
    </message>
    <message>
        <source>Number of historical pin retained</source>
        <translation>保留的历史贴图数量</translation>
    </message>
    <message>
        <source>Pin window default opacity</source>
        <translation>贴图窗口默认不透明度</translation>
    </message>
    <message>
        <source>Zoom step size using scroll wheel (%)</source>
        <translation>滚轮缩放步长（%）</translation>
    </message>
    <message>
        <source>Fine-tune zoom step size using scroll wheel (%)</source>
        <translation>滚轮微调缩放步长（%）</translation>
    </message>
    <message>
        <source>Step of wheel to adjust the opacity (%)</source>
        <translation>滚轮调整不透明度步长（%）</translation>
    </message>
    <message>
        <source>Opacity reduced with mouse penetration enabled</source>
        <translation>鼠标穿透时降低的不透明度</translation>
    </message>
    <message>
        <source>Show toolbar when mouse penetration enabled</source>
        <translation>鼠标穿透时显示工具栏</translation>
    </message>
    <message>
        <source>Around the pointer</source>
        <translation>以鼠标为基准</translation>
    </message>
    <message>
        <source>Around the center</source>
        <translation>以中心为基准</translation>
    </message>
    <message>
        <source>Around the top left corner</source>
        <translation>以左上角为基准</translation>
    </message>
    <message>
        <source>Around the top right corner</source>
        <translation>以右上角为基准</translation>
    </message>
    <message>
        <source>Around the bottom left corner</source>
        <translation>以左下角为基准</translation>
    </message>
    <message>
        <source>Around the bottom right corner</source>
        <translation>以右下角为基准</translation>
    </message>
    <message>
        <source>Mouse wheel zoom mode</source>
        <translation>鼠标滚轮缩放模式</translation>
    </message>
    <message>
        <source>Middle button zoom mode</source>
        <translation>中键缩放模式</translation>
    </message>
    <message>
        <source>Use borders to control window size</source>
        <translation>通过边框调整窗口大小</translation>
    </message>
    <message>
        <source>When repeating pin</source>
        <translation>重复贴图时</translation>
    </message>
    <message>
        <source>Shake the pin</source>
        <translation>抖动贴图窗口</translation>
    </message>
    <message>
        <source>Restore the last closed pin</source>
        <translation>恢复上次关闭的贴图窗口</translation>
    </message>
    <message>
        <source>Repeat pin</source>
        <translation>重复贴图</translation>
    </message>
    <message>
        <source>When the pin is replaced</source>
        <translation>贴图被替换时</translation>
    </message>
    <message>
        <source>Close source pin</source>
        <translation>关闭源贴图</translation>
    </message>
    <message>
        <source>Destroy source pin</source>
        <translation>销毁源贴图</translation>
    </message>
    <message>
        <source>Title position</source>
        <translation>标题位置</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>底部居中</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>顶部居中</translation>
    </message>
    <message>
        <source>Image type when saving or copying</source>
        <translation>保存或复制时的图片类型</translation>
    </message>
    <message>
        <source>Displayed Image</source>
        <translation>显示的图片</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Pin window stays on top</source>
        <translation>贴图窗口置顶</translation>
    </message>
    <message>
        <source>Show taskbar icon when pin is unpinned from top</source>
        <translation>贴图取消置顶时显示任务栏图标</translation>
    </message>
    <message>
        <source>Auto shrink when Pin is too large</source>
        <translation>贴图过大时自动缩小</translation>
    </message>
    <message>
        <source>Hide other pins when shaking</source>
        <translation>抖动时隐藏其他贴图</translation>
    </message>
    <message>
        <source>Keep other pins hidden when creating a new pin</source>
        <translation>新建贴图时保持其他贴图隐藏</translation>
    </message>
    <message>
        <source>Enable wheel zoom in thumbnail mode</source>
        <translation>缩略图模式下启用滚轮缩放</translation>
    </message>
    <message>
        <source>Text selectable in thumbnail mode</source>
        <translation>缩略图模式下文字可选</translation>
    </message>
    <message>
        <source>Thumbnail zoom mode</source>
        <translation>缩略图缩放模式</translation>
    </message>
    <message>
        <source>Scale thumbnail and content</source>
        <translation>缩放缩略图和内容</translation>
    </message>
    <message>
        <source>Scale content only</source>
        <translation>仅缩放内容</translation>
    </message>
    <message>
        <source>Transparent layer processing by default</source>
        <translation>默认的透明图层处理方式</translation>
    </message>
    <message>
        <source>Ignore Mouse</source>
        <translation>忽略鼠标</translation>
    </message>
    <message>
        <source>Accepting Mouse</source>
        <translation>响应鼠标</translation>
    </message>
    <message>
        <source>Checkerboard Image</source>
        <translation>棋盘格图像</translation>
    </message>
    <message>
        <source>Smooth zoom</source>
        <translation>平滑缩放</translation>
    </message>
    <message>
        <source>Show text menu</source>
        <translation>显示文字菜单</translation>
    </message>
    <message>
        <source>Text highlight colors</source>
        <translation>文字高亮颜色</translation>
    </message>
    <message>
        <source>Plain text max width</source>
        <translation>纯文本最大宽度</translation>
    </message>
    <message>
        <source>Text padding</source>
        <translation>文字边距</translation>
    </message>
    <message>
        <source>Double-click pin text selection</source>
        <translation>双击贴图文字时选择</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>段落</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>单行</translation>
    </message>
    <message>
        <source>Display HTML style</source>
        <translation>显示 HTML 样式</translation>
    </message>
    <message>
        <source>HTML max width</source>
        <translation>HTML 最大宽度</translation>
    </message>
    <message>
        <source>Adaptive screen DPI</source>
        <translation>适配屏幕 DPI</translation>
    </message>
    <message>
        <source>Text font</source>
        <translation>文字字体</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Confirmation is required when pin long text</source>
        <translation>贴出长文本时需要确认</translation>
    </message>
    <message>
        <source>Save image quality (0-100)</source>
        <translation>保存图片质量（0-100）</translation>
    </message>
    <message>
        <source>After Manual/Quick Save</source>
        <translation>手动/快速保存后</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Write EXIF information when copying/saving</source>
        <translation>复制/保存时写入 EXIF 信息</translation>
    </message>
    <message>
        <source>Manual save</source>
        <translation>手动保存</translation>
    </message>
    <message>
        <source>Quick Recording</source>
        <translation>快速录制</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>Use the same color for all tools</source>
        <translation>所有工具使用相同颜色</translation>
    </message>
    <message>
        <source>Mark secondary editing</source>
        <translation>标注二次编辑</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Only Text Annotation Available</source>
        <translation>仅文字标注可用</translation>
    </message>
    <message>
        <source>Quick setting mark</source>
        <translation>快速设置标注</translation>
    </message>
    <message>
        <source>Pencil cursor type</source>
        <translation>铅笔光标类型</translation>
    </message>
    <message>
        <source>Cross and circle</source>
        <translation>十字加圆圈</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Pencil maximum width</source>
        <translation>铅笔最大宽度</translation>
    </message>
    <message>
        <source>Remember the last used annotation tool in pin</source>
        <translation>记住贴图中上次使用的标注工具</translation>
    </message>
    <message>
        <source>Remember the last used annotation tool in screenshots</source>
        <translation>记住截图中上次使用的标注工具</translation>
    </message>
    <message>
        <source>Limit annotation content to the selection</source>
        <translation>将标注内容限制在选区内</translation>
    </message>
    <message>
        <source>Adjustment of mark buttons</source>
        <translation>调整标注按钮</translation>
    </message>
    <message>
        <source>Disable mouse wheel to adjust annotation tools</source>
        <translation>禁止用鼠标滚轮调整标注工具</translation>
    </message>
    <message>
        <source>Quick mark padding</source>
        <translation>快速标注边距</translation>
    </message>
    <message>
        <source>Display of rounded corner control points</source>
        <translation>圆角控制点显示</translation>
    </message>
    <message>
        <source>not shown</source>
        <translation>不显示</translation>
    </message>
    <message>
        <source>Keeps showing</source>
        <translation>始终显示</translation>
    </message>
    <message>
        <source>Displayed when mouse is hovered</source>
        <translation>鼠标悬停时显示</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Modify other item when deleting serial item</source>
        <translation>删除序号时调整其他序号</translation>
    </message>
    <message>
        <source>Serial number starts from 0 by default</source>
        <translation>序号默认从 0 开始</translation>
    </message>
    <message>
        <source>Global serial numbering</source>
        <translation>全局序号</translation>
    </message>
    <message>
        <source>Serial foreground color</source>
        <translation>序号前景色</translation>
    </message>
    <message>
        <source>Serial text size</source>
        <translation>序号文字大小</translation>
    </message>
    <message>
        <source>Serial arrow size</source>
        <translation>序号箭头大小</translation>
    </message>
    <message>
        <source>Pencil drawing mode while holding down shift</source>
        <translation>按住 Shift 时的铅笔绘制模式</translation>
    </message>
    <message>
        <source>free angle straight line</source>
        <translation>任意角度直线</translation>
    </message>
    <message>
        <source>Align to 45 degree straight line</source>
        <translation>对齐到 45 度直线</translation>
    </message>
    <message>
        <source>Align to 30 degree straight line</source>
        <translation>对齐到 30 度直线</translation>
    </message>
    <message>
        <source>Align to 15 degree straight line</source>
        <translation>对齐到 15 度直线</translation>
    </message>
    <message>
        <source>Align to 10 degree straight line</source>
        <translation>对齐到 10 度直线</translation>
    </message>
    <message>
        <source>Align to 5 degree straight line</source>
        <translation>对齐到 5 度直线</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Smooth handwriting</source>
        <translation>平滑笔迹</translation>
    </message>
    <message>
        <source>Broken line join style</source>
        <translation>折线连接样式</translation>
    </message>
    <message>
        <source>Rounded corner</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Sharp corner (Miter)</source>
        <translation>尖角（斜接）</translation>
    </message>
    <message>
        <source>Broken line</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Broken line cap style</source>
        <translation>折线端点样式</translation>
    </message>
    <message>
        <source>Rounded cap</source>
        <translation>圆头</translation>
    </message>
    <message>
        <source>Square cap</source>
        <translation>方头</translation>
    </message>
    <message>
        <source>Double-click arrow to disable comment</source>
        <translation>双击箭头禁用注释</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Hide curve control points</source>
        <translation>隐藏曲线控制点</translation>
    </message>
    <message>
        <source>Default mode</source>
        <translation>默认模式</translation>
    </message>
    <message>
        <source>Any-angle mode</source>
        <translation>任意角度模式</translation>
    </message>
    <message>
        <source>Eight-direction mode</source>
        <translation>八方向模式</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Automatic line wrap mode</source>
        <translation>自动换行模式</translation>
    </message>
    <message>
        <source>No Wrapping</source>
        <translation>不换行</translation>
    </message>
    <message>
        <source>Anywhere Wrapping</source>
        <translation>任意位置换行</translation>
    </message>
    <message>
        <source>Word Boundary or Anywhere Wrapping</source>
        <translation>按单词边界或任意位置换行</translation>
    </message>
    <message>
        <source>Eraser enables secondary editing</source>
        <translation>橡皮擦支持二次编辑</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Automatically process privacy mosaic</source>
        <translation>自动处理隐私马赛克</translation>
    </message>
    <message>
        <source>Auto Mosaic</source>
        <translation>自动马赛克</translation>
    </message>
    <message>
        <source>Automatically add watermark when taking screenshot</source>
        <translation>截图时自动添加水印</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>水印</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Disable shortcuts when in full-screen games</source>
        <translation>全屏游戏时禁用快捷键</translation>
    </message>
    <message>
        <source>Mixing keypad and main keyboard</source>
        <translation>小键盘与主键盘混用</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Fine-tune scale</source>
        <translation>微调缩放</translation>
    </message>
    <message>
        <source>Adjust transparency</source>
        <translation>调整透明度</translation>
    </message>
    <message>
        <source>Copy content and close</source>
        <translation>复制内容并关闭</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Select thumbnail region</source>
        <translation>选择缩略图区域</translation>
    </message>
    <message>
        <source>Move thumbnail region</source>
        <translation>移动缩略图区域</translation>
    </message>
    <message>
        <source>Copy content</source>
        <translation>复制内容</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Markup Toolbar</source>
        <translation>标注工具栏</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Ignore OCR adjustment</source>
        <translation>忽略 OCR 调整</translation>
    </message>
    <message>
        <source>Drag content</source>
        <translation>拖动内容</translation>
    </message>
    <message>
        <source>Multi-select</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>Screenshot and pin</source>
        <translation>截图并贴图</translation>
    </message>
    <message>
        <source>Screenshot and copy</source>
        <translation>截图并复制</translation>
    </message>
    <message>
        <source>Screenshot and copy text</source>
        <translation>截图并复制文字</translation>
    </message>
    <message>
        <source>Screenshot and quick save</source>
        <translation>截图并快速保存</translation>
    </message>
    <message>
        <source>Screenshot and translate</source>
        <translation>截图并翻译</translation>
    </message>
    <message>
        <source>Screenshot and edit</source>
        <translation>截图并编辑</translation>
    </message>
    <message>
        <source>Screenshot and save</source>
        <translation>截图并保存</translation>
    </message>
    <message>
        <source>Long shot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>GIF shot</source>
        <translation>GIF 录制</translation>
    </message>
    <message>
        <source>Show Mask when using Global Mouse Screenshot</source>
        <translation>全局鼠标截图时显示遮罩</translation>
    </message>
    <message>
        <source>Ignore Process List</source>
        <translation>忽略进程列表</translation>
    </message>
    <message>
        <source>Close Confirmation</source>
        <translation>关闭确认</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Custom screenshot</source>
        <translation>自定义截图</translation>
    </message>
    <message>
        <source>Screenshot and copy OCR</source>
        <translation>截图并复制 OCR 文字</translation>
    </message>
    <message>
        <source>Screenshot and long shot</source>
        <translation>截图并长截图</translation>
    </message>
    <message>
        <source>Screenshot and GIF</source>
        <translation>截图并录制 GIF</translation>
    </message>
    <message>
        <source>Screenshot and close</source>
        <translation>截图并关闭</translation>
    </message>
    <message>
        <source>Screenshot and OCR table</source>
        <translation>截图并识别表格</translation>
    </message>
    <message>
        <source>Pin from files</source>
        <translation>从文件贴图</translation>
    </message>
    <message>
        <source>Restore last closed</source>
        <translation>恢复上次关闭的贴图</translation>
    </message>
    <message>
        <source>Close all pins</source>
        <translation>关闭所有贴图</translation>
    </message>
    <message>
        <source>Hide or show all pins</source>
        <translation>显示/隐藏所有贴图</translation>
    </message>
    <message>
        <source>Hide/Show pins except selected</source>
        <translation>显示/隐藏所选以外的贴图</translation>
    </message>
    <message>
        <source>Open/Close mouse Penetration</source>
        <translation>开启/关闭鼠标穿透</translation>
    </message>
    <message>
        <source>Disable other shortcuts</source>
        <translation>禁用其他快捷键</translation>
    </message>
    <message>
        <source>Screenshot of preset area</source>
        <translation>截取预设区域</translation>
    </message>
    <message>
        <source>GIF screenshot</source>
        <translation>GIF 录制</translation>
    </message>
    <message>
        <source>Pause GIF screenshot</source>
        <translation>暂停 GIF 录制</translation>
    </message>
    <message>
        <source>Switch pin group</source>
        <translation>切换贴图分组</translation>
    </message>
    <message>
        <source>Execute system command(Calculator)</source>
        <translation>执行系统命令（计算器）</translation>
    </message>
    <message>
        <source>Shot the screen and copy</source>
        <translation>截取屏幕并复制</translation>
    </message>
    <message>
        <source>Screenshot active window and copy</source>
        <translation>截取活动窗口并复制</translation>
    </message>
    <message>
        <source>Screenshot last area and copy</source>
        <translation>截取上次区域并复制</translation>
    </message>
    <message>
        <source>Screenshot last area and save to</source>
        <translation>截取上次区域并保存到</translation>
    </message>
    <message>
        <source>Pin selected file</source>
        <translation>贴出选中的文件</translation>
    </message>
    <message>
        <source>Toggle window topmost under mouse</source>
        <translation>切换鼠标下窗口的置顶状态</translation>
    </message>
    <message>
        <source>Translate clipboard</source>
        <translation>翻译剪贴板</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>ISO 24h</source>
        <translation>ISO 24 小时制</translation>
    </message>
    <message>
        <source>China, Japan, Korea, ISO standard (24-hour)</source>
        <translation>中日韩、ISO 标准（24 小时制）</translation>
    </message>
    <message>
        <source>Slash 24h</source>
        <translation>斜杠 24 小时制</translation>
    </message>
    <message>
        <source>China and Japan common slash format</source>
        <translation>中日常用斜杠格式</translation>
    </message>
    <message>
        <source>EU 24h</source>
        <translation>欧洲 24 小时制</translation>
    </message>
    <message>
        <source>Most European countries</source>
        <translation>大多数欧洲国家</translation>
    </message>
    <message>
        <source>US 24h</source>
        <translation>美国 24 小时制</translation>
    </message>
    <message>
        <source>United States month-day-year</source>
        <translation>美国 月-日-年</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>International date only</source>
        <translation>仅国际日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Time only, 24-hour</source>
        <translation>仅时间，24 小时制</translation>
    </message>
    <message>
        <source>Time 12h</source>
        <translation>时间 12 小时制</translation>
    </message>
    <message>
        <source>Time only, 12-hour AM/PM</source>
        <translation>仅时间，12 小时制 AM/PM</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Date and time with abbreviated weekday</source>
        <translation>带星期缩写的日期和时间</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Programming and logs with milliseconds</source>
        <translation>编程和日志用，含毫秒</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Database and filename compact format</source>
        <translation>数据库和文件名用的紧凑格式</translation>
    </message>
    <message>
        <source>US 12h</source>
        <translation>美国 12 小时制</translation>
    </message>
    <message>
        <source>United States and Canada 12-hour AM/PM</source>
        <translation>美国和加拿大 12 小时制 AM/PM</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
</context>
<context>
    <name>QPenStyleCombobox</name>
    <message>
        <source>Filling</source>
        <translation>填充</translation>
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
        <source>Dash Dot</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dash Dot Dot</source>
        <translation>双点划线</translation>
    </message>
</context>
<context>
    <name>QRCodePopupWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>打开链接</translation>
    </message>
</context>
<context>
    <name>QRCodeRecDialog</name>
    <message>
        <source>QR Code Recognition</source>
        <translation>二维码识别</translation>
    </message>
    <message>
        <source>QR Code List:</source>
        <translation>二维码列表：</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>QuickExportProgressDialog</name>
    <message>
        <source>Exporting...</source>
        <translation>正在导出...</translation>
    </message>
    <message>
        <source>Finalizing recording (0%)</source>
        <translation>正在完成录制（0%）</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>QuickScreenRecorder</name>
    <message>
        <source>Record area not set</source>
        <translation>未设置录制区域</translation>
    </message>
    <message>
        <source>Output directory not set</source>
        <translation>未设置输出目录</translation>
    </message>
    <message>
        <source>Failed to initialize quick recorder</source>
        <translation>快速录制初始化失败</translation>
    </message>
</context>
<context>
    <name>RecordingRecoveryManager</name>
    <message>
        <source>Recovery Failed</source>
        <translation>恢复失败</translation>
    </message>
    <message>
        <source>The interrupted recording could not be recovered.</source>
        <translation>无法恢复中断的录制。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Recording Partly Recovered</source>
        <translation>录制已部分恢复</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Recovered: %1.
Not recovered: %2.</source>
        <translation>已恢复：%1。
未恢复：%2。</translation>
    </message>
    <message>
        <source>Recover Recording</source>
        <translation>恢复录制</translation>
    </message>
    <message>
        <source>Velmo found an interrupted recording. Do you want to recover it?</source>
        <translation>Velmo 发现一段中断的录制，要恢复吗？</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RemoveConfirmDialog</name>
    <message>
        <source>Remove confirmation</source>
        <translation>删除确认</translation>
    </message>
    <message>
        <source>Remove the group [%1]?</source>
        <translation>确认删除分组 [%1]？</translation>
    </message>
    <message>
        <source>Move all the pin in this group to</source>
        <translation>将此分组中的所有贴图移动到</translation>
    </message>
    <message>
        <source>Remove [%1]</source>
        <translation>删除 [%1]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScaleOpacityIndicateItem</name>
    <message>
        <source>Scale: %1%</source>
        <translation>缩放：%1%</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>不透明度：%1%</translation>
    </message>
</context>
<context>
    <name>ScreenPlaybackWindow</name>
    <message>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Video is being exported, please wait for the export to complete.</source>
        <translation>视频正在导出，请等待导出完成。</translation>
    </message>
    <message>
        <source>Close Recording</source>
        <translation>关闭录像</translation>
    </message>
    <message>
        <source>Do you want to close this recording? The recording data will be deleted.</source>
        <translation>要关闭此录像吗？录像数据将被删除。</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video is being exported, please wait for the export to complete before re-recording.</source>
        <translation>视频正在导出，请等待导出完成后再重新录制。</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>快速保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>重新录制</translation>
    </message>
    <message>
        <source>Save Recording</source>
        <translation>保存录像</translation>
    </message>
    <message>
        <source>Failed to save to
%1</source>
        <translation>保存失败：
%1</translation>
    </message>
</context>
<context>
    <name>ScreenRecordWindow</name>
    <message>
        <source>Quick Recording</source>
        <translation>快速录制</translation>
    </message>
    <message>
        <source>Merging video and audio</source>
        <translation>正在合并视频和音频</translation>
    </message>
    <message>
        <source>Copying video</source>
        <translation>正在复制视频</translation>
    </message>
    <message>
        <source>Recording in %1s</source>
        <translation>%1 秒后开始录制</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Do you want to stop recording? This will delete the current recording.</source>
        <translation>要停止录制吗？这将删除当前录像。</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Record/Stop</source>
        <translation>录制/停止</translation>
    </message>
    <message>
        <source>Pause/Continue</source>
        <translation>暂停/继续</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>重新录制</translation>
    </message>
    <message>
        <source>Quick Recording exports quickly after recording finishes, using the configured default save location or a location selected before recording. Please note:
1. Only MP4 video is supported.
2. Mouse and keyboard animations are not available.
3. Video boundaries and volume levels cannot be edited.
After recording completes, playback is skipped and the recording is exported directly before exiting.</source>
        <translation>快速录制会在录制结束后使用配置的默认保存位置或录制前选择的位置快速导出。请注意：
1. 仅支持 MP4 视频。
2. 不提供鼠标和键盘动画。
3. 无法编辑视频边界和音量。
录制完成后将跳过回放，直接导出录像并退出。</translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Export Quality</source>
        <translation>导出质量</translation>
    </message>
    <message>
        <source>Economy Quality</source>
        <translation>经济质量</translation>
    </message>
    <message>
        <source>Standard Quality</source>
        <translation>标准质量</translation>
    </message>
    <message>
        <source>Original Quality</source>
        <translation>原始质量</translation>
    </message>
    <message>
        <source>Save Recording</source>
        <translation>保存录像</translation>
    </message>
    <message>
        <source>Finalizing recording</source>
        <translation>正在完成录制</translation>
    </message>
    <message>
        <source>Saved to
%1</source>
        <translation>已保存到
%1</translation>
    </message>
    <message>
        <source>Locating file</source>
        <translation>定位文件</translation>
    </message>
    <message>
        <source>Failed to export quick recording to
%1</source>
        <translation>快速录制导出失败：
%1</translation>
    </message>
</context>
<context>
    <name>ScreenShotLauncher</name>
    <message>
        <source>Screenshot in %1s</source>
        <translation>%1 秒后截图</translation>
    </message>
</context>
<context>
    <name>ScreenShotView</name>
    <message>
        <source>Keep Screenshot Mode</source>
        <translation>保持截图模式</translation>
    </message>
    <message>
        <source>Use the current screenshot mode the next time you take a screenshot?</source>
        <translation>下次截图时使用当前的截图模式吗？</translation>
    </message>
    <message>
        <source>Don&apos;t remind again</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exit the screenshot?</source>
        <translation>确认退出截图？</translation>
    </message>
</context>
<context>
    <name>ScreenshotParameters</name>
    <message>
        <source>No delay</source>
        <translation>无延时</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Screenshot parameters</source>
        <translation>截图参数</translation>
    </message>
    <message>
        <source>Screenshot size (px)</source>
        <translation>截图尺寸（px）</translation>
    </message>
    <message>
        <source>Width x height</source>
        <translation>宽 x 高</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Screenshot position</source>
        <translation>截图位置</translation>
    </message>
    <message>
        <source>Top-left coordinates (X, Y)</source>
        <translation>左上角坐标（X, Y）</translation>
    </message>
    <message>
        <source>Screenshot delay</source>
        <translation>截图延时</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>交换宽高</translation>
    </message>
    <message>
        <source>Use fixed screenshot size</source>
        <translation>使用固定截图尺寸</translation>
    </message>
    <message>
        <source>Use fixed screenshot position</source>
        <translation>使用固定截图位置</translation>
    </message>
</context>
<context>
    <name>ScreenshotPresetForm</name>
    <message>
        <source>New preset</source>
        <translation>新建预设</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Edit preset</source>
        <translation>编辑预设</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>编辑 %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy preset</source>
        <translation>复制预设</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Enter a preset title</source>
        <translation>输入预设标题</translation>
    </message>
    <message>
        <source>Preset title</source>
        <translation>预设标题</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Optional description</source>
        <translation>可选描述</translation>
    </message>
    <message>
        <source>Preset description</source>
        <translation>预设描述</translation>
    </message>
</context>
<context>
    <name>ScreenshotPresetSelect</name>
    <message>
        <source>Screenshot preset</source>
        <translation>截图预设</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>预设...</translation>
    </message>
    <message>
        <source>Last Screenshot Area</source>
        <translation>上次截图区域</translation>
    </message>
    <message>
        <source>Add to preset list</source>
        <translation>添加到预设列表</translation>
    </message>
    <message>
        <source>Manage preset list</source>
        <translation>管理预设列表</translation>
    </message>
</context>
<context>
    <name>SerialActions</name>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Can also be adjusted with wheel.</source>
        <translation>也可以用滚轮调整。</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Text guide line</source>
        <translation>文字引导线</translation>
    </message>
    <message>
        <source>Increase serial number</source>
        <translation>增大序号</translation>
    </message>
    <message>
        <source>Decrease serial number</source>
        <translation>减小序号</translation>
    </message>
</context>
<context>
    <name>SerialIndexDialog</name>
    <message>
        <source>Serial Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Input number</source>
        <translation>输入数字</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>ShortcutTipsWidget</name>
    <message>
        <source>Rectangle screenshot</source>
        <translation>矩形截图</translation>
    </message>
    <message>
        <source>Free screenshot</source>
        <translation>自由截图</translation>
    </message>
    <message>
        <source>Polygon screenshot</source>
        <translation>多边形截图</translation>
    </message>
    <message>
        <source>Multi-window screenshot</source>
        <translation>多窗口截图</translation>
    </message>
    <message>
        <source>Move mouse cursor</source>
        <translation>移动鼠标光标</translation>
    </message>
    <message>
        <source>Select the parent or a child element</source>
        <translation>选择父级或子级界面元素</translation>
    </message>
    <message>
        <source>Adjust brush size/color transparency</source>
        <translation>调整画笔大小/颜色透明度</translation>
    </message>
    <message>
        <source>Detect text and copy</source>
        <translation>识别文字并复制</translation>
    </message>
    <message>
        <source>View screenshot history</source>
        <translation>查看截图历史</translation>
    </message>
    <message>
        <source>Use the history screenshot area</source>
        <translation>使用历史截图区域</translation>
    </message>
    <message>
        <source>Show or hide the cursor</source>
        <translation>显示或隐藏光标</translation>
    </message>
    <message>
        <source>Toggle detection window or element</source>
        <translation>切换检测窗口或元素</translation>
    </message>
    <message>
        <source>Long screenshot/Record video</source>
        <translation>长截图/录制视频</translation>
    </message>
    <message>
        <source>Pin to screen</source>
        <translation>贴到屏幕</translation>
    </message>
    <message>
        <source>Clear all marks</source>
        <translation>清除所有标注</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>切换到%1</translation>
    </message>
</context>
<context>
    <name>ShotInfoBar</name>
    <message>
        <source>Current screenshot area, click to set manually</source>
        <translation>当前截图区域，点击手动设置</translation>
    </message>
    <message>
        <source>Add capture area</source>
        <translation>添加截图区域</translation>
    </message>
    <message>
        <source>Remove capture area</source>
        <translation>移除截图区域</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multi-window screenshot&lt;/b&gt;</source>
        <translation>&lt;b&gt;多窗口截图&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Add or remove windows here, or fine-tune the screenshot by adding or removing any area.</source>
        <translation>在此添加或移除窗口，或通过添加、移除任意区域来微调截图。</translation>
    </message>
</context>
<context>
    <name>ShotInfoButtonBar</name>
    <message>
        <source>Rounded corner screenshot</source>
        <translation>圆角截图</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Decode QR code</source>
        <translation>识别二维码</translation>
    </message>
    <message>
        <source>Shadow or border</source>
        <translation>阴影或边框</translation>
    </message>
    <message>
        <source>Refresh screenshot (hold to refresh continuously)</source>
        <translation>刷新截图（按住可持续刷新）</translation>
    </message>
    <message>
        <source>Don&apos;t Keep aspect ratio</source>
        <translation>不保持宽高比</translation>
    </message>
</context>
<context>
    <name>SocialMediaQrcode</name>
    <message>
        <source>WeChat</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <translation>小红书</translation>
    </message>
    <message>
        <source>Follow Velmo on X</source>
        <translation>在 X 上关注 Velmo</translation>
    </message>
    <message>
        <source>Follow Velmo on WeChat</source>
        <translation>在微信上关注 Velmo</translation>
    </message>
    <message>
        <source>Follow Velmo on Xiaohongshu</source>
        <translation>在小红书上关注 Velmo</translation>
    </message>
</context>
<context>
    <name>BtnActionGroup</name>
    <message>
        <source>More actions</source>
        <translation>更多操作</translation>
    </message>
</context>
<context>
    <name>TextEditActions</name>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>文字描边</translation>
    </message>
    <message>
        <source>Text background</source>
        <translation>文字背景</translation>
    </message>
</context>
<context>
    <name>ThirdLicenseDialog</name>
    <message>
        <source>Third Party Copyright</source>
        <translation>第三方版权</translation>
    </message>
    <message>
        <source>Velmo uses these open sources. Thanks to them.</source>
        <translation>Velmo 使用了以下开源项目，在此致谢。</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
</context>
<context>
    <name>ToolBall</name>
    <message>
        <source>Opaque</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>Hide in Full Screen</source>
        <translation>全屏时隐藏</translation>
    </message>
    <message>
        <source>Hide on Screenshot</source>
        <translation>截图时隐藏</translation>
    </message>
    <message>
        <source>Hide for Today</source>
        <translation>今天隐藏</translation>
    </message>
    <message>
        <source>Close Permanently</source>
        <translation>永久关闭</translation>
    </message>
    <message>
        <source>Icon Mode</source>
        <translation>图标模式</translation>
    </message>
    <message>
        <source>Toolbar Mode</source>
        <translation>工具栏模式</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Customize Buttons</source>
        <translation>自定义按钮</translation>
    </message>
    <message>
        <source>Hide on Specified Programs(%1)</source>
        <translation>在指定程序中隐藏（%1）</translation>
    </message>
    <message>
        <source>Delayed Screenshot</source>
        <translation>延时截图</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Idle Opacity</source>
        <translation>空闲时不透明度</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ToolBallActionItemWidget</name>
    <message>
        <source>Always Show</source>
        <translation>始终显示</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Always Hide</source>
        <translation>始终隐藏</translation>
    </message>
</context>
<context>
    <name>ToolBallDropZone</name>
    <message>
        <source>Drop here to pin</source>
        <translation>拖放到此处即可贴图</translation>
    </message>
</context>
<context>
    <name>ToolBallMenu</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
</context>
<context>
    <name>ToolBallMorePanel</name>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
</context>
<context>
    <name>TranslateEngine</name>
    <message>
        <source>Failed to create network request</source>
        <translation>无法创建网络请求</translation>
    </message>
</context>
<context>
    <name>TranslateEngineJux</name>
    <message>
        <source>Failed to send translation request</source>
        <translation>无法发送翻译请求</translation>
    </message>
    <message>
        <source>Image translation failed!</source>
        <translation>图片翻译失败！</translation>
    </message>
    <message>
        <source>Text translation failed!</source>
        <translation>文字翻译失败！</translation>
    </message>
</context>
<context>
    <name>TranslateKeyConfig</name>
    <message>
        <source>Translation service:</source>
        <translation>翻译服务：</translation>
    </message>
    <message>
        <source>Using custom API Key</source>
        <translation>使用自定义 API Key</translation>
    </message>
    <message>
        <source>APP ID:</source>
        <translation>APP ID：</translation>
    </message>
    <message>
        <source>Secret key:</source>
        <translation>密钥：</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>验证</translation>
    </message>
</context>
<context>
    <name>TranslatePublicEngine</name>
    <message>
        <source>The translation service cannot translate into this language.</source>
        <translation>翻译服务无法翻译成此语言。</translation>
    </message>
</context>
<context>
    <name>TranslateSpeechControl</name>
    <message>
        <source>Save Speech Audio</source>
        <translation>保存朗读音频</translation>
    </message>
    <message>
        <source>MP3 Audio (*.mp3)</source>
        <translation>MP3 音频 (*.mp3)</translation>
    </message>
    <message>
        <source>WAV Audio (*.wav)</source>
        <translation>WAV 音频 (*.wav)</translation>
    </message>
    <message>
        <source>Speech Error</source>
        <translation>语音合成错误</translation>
    </message>
    <message>
        <source>Failed to generate speech: %1</source>
        <translation>生成语音失败：%1</translation>
    </message>
    <message>
        <source>Audio Error</source>
        <translation>音频错误</translation>
    </message>
    <message>
        <source>Failed to save speech audio</source>
        <translation>无法保存朗读音频</translation>
    </message>
    <message>
        <source>Speech audio saved successfully</source>
        <translation>朗读音频保存成功</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>朗读</translation>
    </message>
    <message>
        <source>Download speech audio</source>
        <translation>下载朗读音频</translation>
    </message>
</context>
<context>
    <name>TrayConfigUi</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
</context>
<context>
    <name>TrigerGraphicEditManage</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>UpdateButton</name>
    <message>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Already the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Check for updates failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Updates are not set up for this copy</source>
        <translation>此副本未设置更新</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Velmo Update</source>
        <translation>Velmo 更新</translation>
    </message>
    <message>
        <source>Velmo is ready for a new version
do you want to update it now?</source>
        <translation>Velmo 新版本已就绪，
要现在更新吗？</translation>
    </message>
    <message>
        <source>Updated details</source>
        <translation>更新详情</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
    <message>
        <source>Upgrade Later</source>
        <translation>稍后升级</translation>
    </message>
    <message>
        <source>Cancel Upgrade</source>
        <translation>取消升级</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>New Version: %1(Beta)</source>
        <translation>新版本：%1（Beta）</translation>
    </message>
    <message>
        <source>New Version: %1</source>
        <translation>新版本：%1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Whether to open the page for manual download.</source>
        <translation>是否打开手动下载页面？</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Velmo will be temporarily closed for software updates</source>
        <translation>Velmo 将暂时关闭以进行软件更新</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Failed to start the software update. Please try again.</source>
        <translation>无法启动软件更新，请重试。</translation>
    </message>
    <message>
        <source>Update refused</source>
        <translation>更新已拒绝</translation>
    </message>
</context>
<context>
    <name>Velmo</name>
    <message>
        <source>No data available in clipboard for translation</source>
        <translation>剪贴板中没有可翻译的数据</translation>
    </message>
    <message>
        <source>Window set to topmost</source>
        <translation>窗口已置顶</translation>
    </message>
    <message>
        <source>Window no longer on top</source>
        <translation>已取消窗口置顶</translation>
    </message>
</context>
<context>
    <name>WatermarkActions</name>
    <message>
        <source>Tile</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>顶部居中</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>底部居中</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>水印样式</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>字体</translation>
    </message>
</context>
<context>
    <name>WatermarkInputDialog</name>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input Watermark</source>
        <translation>输入水印</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>WatermarkItem</name>
    <message>
        <source>Unclosed dollar sign (&apos;$&apos;) in formatted path.</source>
        <translation>格式化路径中的美元符号（“$”）未闭合。</translation>
    </message>
</context>
<context>
    <name>WatermarkLineEdit</name>
    <message>
        <source>Clear Watermark</source>
        <translation>清除水印</translation>
    </message>
    <message>
        <source>Input watermark</source>
        <translation>输入水印</translation>
    </message>
</context>
<context>
    <name>WechatCaptureTipsDialog</name>
    <message>
        <source>Capture Failed: Please Check Your WeChat Settings</source>
        <translation>截图失败：请检查微信设置</translation>
    </message>
    <message>
        <source>Velmo was unable to capture the WeChat window. This is usually caused by a privacy setting in WeChat.</source>
        <translation>Velmo 无法截取微信窗口，这通常是微信的隐私设置造成的。</translation>
    </message>
    <message>
        <source>&lt;html&gt;
Please go to WeChat&apos;s &lt;b&gt;Settings&lt;/b&gt; -&gt; &lt;b&gt;General page&lt;/b&gt;, and disable the &quot;&lt;b&gt;Hide Weixin main window during demonstration&lt;/b&gt;&quot; option. After that, please try capturing again.&lt;/html&gt;</source>
        <translation>&lt;html&gt;
请前往微信的&lt;b&gt;设置&lt;/b&gt; -&gt; &lt;b&gt;通用设置&lt;/b&gt;，关闭“&lt;b&gt;演示时隐藏微信主窗口&lt;/b&gt;”选项，然后再次尝试截图。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Continue Screenshots</source>
        <translation>继续截图</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetMousePenetrationToolBar</name>
    <message>
        <source>Disable Mouse Penetration Toolbar</source>
        <translation>禁用鼠标穿透工具栏</translation>
    </message>
    <message>
        <source>After disabling, the toolbar will no longer be shown when mouse penetration is active.

You will not be able to adjust opacity or move the pin window via the toolbar during mouse penetration.

Please make sure you have set a shortcut key for &quot;Open/Close mouse Penetration&quot;.

You can set it in: Settings -&gt; Shortcuts/Actions -&gt; &quot;Open/Close mouse Penetration&quot;</source>
        <translation>禁用后，开启鼠标穿透时将不再显示工具栏。

鼠标穿透期间将无法通过工具栏调整不透明度或移动贴图窗口。

请确保已为“Open/Close mouse Penetration”设置快捷键。

可在以下位置设置：设置 -&gt; 快捷键/操作 -&gt; “Open/Close mouse Penetration”</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfDefWidgetRunAsAdmin</name>
    <message>
        <source>(You need to run as administrator to use this setting)</source>
        <translation>（需要以管理员身份运行才能使用此设置）</translation>
    </message>
    <message>
        <source>Restart as administrator</source>
        <translation>以管理员身份重启</translation>
    </message>
    <message>
        <source>Run as administrator</source>
        <translation>以管理员身份运行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The system did not accept the change of the elevated start.</source>
        <translation>系统未接受提升权限启动的更改。</translation>
    </message>
    <message>
        <source>The program could not be restarted as administrator.</source>
        <translation>无法以管理员身份重启程序。</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetAbout</name>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Copy Email</source>
        <translation>复制邮箱</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Third Party Copyright</source>
        <translation>第三方版权</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>No log files or crash reports found.</source>
        <translation>未找到日志文件或崩溃报告。</translation>
    </message>
    <message>
        <source>Export Logs and Crash Reports</source>
        <translation>导出日志和崩溃报告</translation>
    </message>
    <message>
        <source>ZIP Files (*.zip)</source>
        <translation>ZIP 文件 (*.zip)</translation>
    </message>
    <message>
        <source>Failed to export logs</source>
        <translation>导出日志失败</translation>
    </message>
    <message>
        <source>Logs exported successfully to:
%1</source>
        <translation>日志已成功导出到：
%1</translation>
    </message>
    <message>
        <source>These files could not be read and are not in the archive:
%1</source>
        <translation>以下文件无法读取，未放入压缩包：
%1</translation>
    </message>
    <message>
        <source>If you encounter software issues, you can record the operation process with your phone, which will help us troubleshoot the problem faster</source>
        <translation>如果遇到软件问题，可以用手机录下操作过程，这将帮助我们更快地排查问题</translation>
    </message>
    <message>
        <source>If you encounter any problems or have any suggestions while using Velmo, you can contact us by email 
%1

%2</source>
        <translation>如果在使用 Velmo 的过程中遇到任何问题或有任何建议，可以通过邮箱联系我们
%1

%2</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetActions</name>
    <message>
        <source>Add New Action</source>
        <translation>添加新操作</translation>
    </message>
    <message>
        <source>Clear All Actions</source>
        <translation>清空所有操作</translation>
    </message>
    <message>
        <source>Clear All Shortcuts</source>
        <translation>清空所有快捷键</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Clear all actions?</source>
        <translation>确定要清空所有操作吗？</translation>
    </message>
    <message>
        <source>Clear all shortcuts?</source>
        <translation>确定要清空所有快捷键吗？</translation>
    </message>
    <message>
        <source>Refresh successful</source>
        <translation>刷新成功</translation>
    </message>
    <message>
        <source>Ignore Process List(%1)</source>
        <translation>忽略进程列表（%1）</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetAutoSave</name>
    <message>
        <source>Save Types:</source>
        <translation>保存类型：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This function will automatically delete all image files with the same type as saved files that are older than %1 days in the current save folder.

Images not saved by Velmo will also be deleted. Please use this feature with caution!</source>
        <translation>此功能会自动删除当前保存文件夹中所有与保存文件类型相同、且早于 %1 天的图片文件。

不是由 Velmo 保存的图片也会被删除，请谨慎使用此功能！</translation>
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
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetBuiltInShortcut</name>
    <message>
        <source>Screenshot and Pin</source>
        <translation>截图和贴图</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Long Screenshot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>Pin Window</source>
        <translation>贴图窗口</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>%1 Pin</source>
        <translation>%1贴图</translation>
    </message>
    <message>
        <source>Shortcut key operation</source>
        <translation>快捷键操作</translation>
    </message>
    <message>
        <source>The shortcut key [%1] is occupied by the following functions:

</source>
        <translation>快捷键 [%1] 已被以下功能占用：

</translation>
    </message>
    <message>
        <source>
Do you want to clear the conflict shortcut key and set the current shortcut key?</source>
        <translation>
是否清除冲突的快捷键并设置当前快捷键？</translation>
    </message>
    <message>
        <source>Shortcut key conflict</source>
        <translation>快捷键冲突</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetClearGlobalMouse</name>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetConfigManage</name>
    <message>
        <source>Export configuration successful</source>
        <translation>导出配置成功</translation>
    </message>
    <message>
        <source>Export configuration failed</source>
        <translation>导出配置失败</translation>
    </message>
    <message>
        <source>Import configuration failed</source>
        <translation>导入配置失败</translation>
    </message>
    <message>
        <source>Import configuration successful</source>
        <translation>导入配置成功</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Last sync successful at: %1</source>
        <translation>上次同步成功：%1</translation>
    </message>
    <message>
        <source>Last sync failed at: %1, %2</source>
        <translation>上次同步失败：%1，%2</translation>
    </message>
    <message>
        <source>Velmo Settings (*.juxconf)</source>
        <translation>Velmo 配置 (*.juxconf)</translation>
    </message>
    <message>
        <source>Export Reminder</source>
        <translation>导出提醒</translation>
    </message>
    <message>
        <source>The exported configuration will not include the following sensitive information:
Translation API, Image save path</source>
        <translation>导出的配置不包含以下敏感信息：
翻译 API、图片保存路径</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Import Configuration</source>
        <translation>导入配置</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetFallbackLanguage</name>
    <message>
        <source>Enable fallback language</source>
        <translation>启用备用语言</translation>
    </message>
    <message>
        <source>Fallback Language</source>
        <translation>备用语言</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetManualSave</name>
    <message>
        <source>Variable Reference</source>
        <translation>变量参考</translation>
    </message>
    <message>
        <source>Save time</source>
        <translation>保存时间</translation>
    </message>
    <message>
        <source>Current window title</source>
        <translation>当前窗口标题</translation>
    </message>
    <message>
        <source>Current window process name</source>
        <translation>当前窗口进程名</translation>
    </message>
    <message>
        <source>Image width (pixels)</source>
        <translation>图片宽度（像素）</translation>
    </message>
    <message>
        <source>Image height (pixels)</source>
        <translation>图片高度（像素）</translation>
    </message>
    <message>
        <source>Operating system, e.g. windows / mac / linux</source>
        <translation>操作系统，例如 windows / mac / linux</translation>
    </message>
    <message>
        <source>My Documents folder</source>
        <translation>“我的文档”文件夹</translation>
    </message>
    <message>
        <source>Desktop folder</source>
        <translation>桌面文件夹</translation>
    </message>
    <message>
        <source>OneDrive folder</source>
        <translation>OneDrive 文件夹</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>计算机名</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Random UUID, e.g. 550e8400-e29b-41d4-a716-446655440000</source>
        <translation>随机 UUID，例如 550e8400-e29b-41d4-a716-446655440000</translation>
    </message>
    <message>
        <source>Time-ordered UUID v7</source>
        <translation>按时间排序的 UUID v7</translation>
    </message>
    <message>
        <source>Unix timestamp in seconds, e.g. 1778725235</source>
        <translation>Unix 时间戳（秒），例如 1778725235</translation>
    </message>
    <message>
        <source>Unix timestamp in milliseconds, e.g. 1778725235482</source>
        <translation>Unix 时间戳（毫秒），例如 1778725235482</translation>
    </message>
    <message>
        <source>Save Variables</source>
        <translation>保存变量</translation>
    </message>
    <message>
        <source>Variables support modifiers &lt;b&gt;#&lt;/b&gt; (length limit) and &lt;b&gt;!&lt;/b&gt; (strip suffix).&lt;br&gt;e.g. &lt;code&gt;%title#10%&lt;/code&gt; keeps the first 10 characters of the title;&lt;br&gt;&lt;code&gt;%process!%&lt;/code&gt; removes the &lt;code&gt;.exe&lt;/code&gt; suffix from the process name.</source>
        <translation>变量支持修饰符 &lt;b&gt;#&lt;/b&gt;（长度限制）和 &lt;b&gt;!&lt;/b&gt;（去除后缀）。&lt;br&gt;例如 &lt;code&gt;%title#10%&lt;/code&gt; 保留标题的前 10 个字符；&lt;br&gt;&lt;code&gt;%process!%&lt;/code&gt; 去除进程名中的 &lt;code&gt;.exe&lt;/code&gt; 后缀。</translation>
    </message>
    <message>
        <source>To auto-organize images by year and month, set the path to:&lt;br&gt;&lt;code&gt;$yyyy$/$MM$/Velmo_$yyyy-MM-dd_HH-mm-ss$.png&lt;/code&gt;</source>
        <translation>如需按年月自动整理图片，请将路径设为：&lt;br&gt;&lt;code&gt;$yyyy$/$MM$/Velmo_$yyyy-MM-dd_HH-mm-ss$.png&lt;/code&gt;</translation>
    </message>
    <message>
        <source>Note: File names cannot contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>注意：文件名不能包含以下任何字符：\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetNetworkProxy</name>
    <message>
        <source>Use system proxy</source>
        <translation>使用系统代理</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Verification failed:
%1</source>
        <translation>验证失败：
%1</translation>
    </message>
    <message>
        <source>Enter a host and a port from 1 to 65535.</source>
        <translation>请输入主机和 1 到 65535 之间的端口。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在验证...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Verification passed</source>
        <translation>验证通过</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetSaveCommon</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file path does not exist!</source>
        <translation>文件路径不存在！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>If file exists:</source>
        <translation>文件已存在时：</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Add numeric suffix</source>
        <translation>添加数字后缀</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>Invalid character &apos;%1&apos;</source>
        <translation>无效字符“%1”</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>无效路径</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetSerialOutlineColor</name>
    <message>
        <source>Follow theme</source>
        <translation>跟随主题</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>更改颜色</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetTranslateKey</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Only image-to-image translation uses the custom API key. Image-to-text translation still uses the cloud service provided by Velmo.</source>
        <translation>只有图片转图片翻译使用自定义 API Key，图片转文字翻译仍使用 Velmo 提供的云服务。</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Youdao</source>
        <translation>有道</translation>
    </message>
    <message>
        <source>Baidu</source>
        <translation>百度</translation>
    </message>
    <message>
        <source>Setup Tutorial</source>
        <translation>设置教程</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在验证...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Verify failed: 
%1</source>
        <translation>验证失败：
%1</translation>
    </message>
    <message>
        <source>Verify success!</source>
        <translation>验证成功！</translation>
    </message>
</context>
<context>
    <name>ZuvConf::ConfWidgetTrayConfig</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The tray icon is the main entry point to the application, hiding it will make it inconvenient to configure, exit, etc. Are you sure you want to hide it?

*The configuration page can be accessed through the right-click menu of the mapping.</source>
        <translation>托盘图标是程序的主要入口，隐藏后将不便于配置、退出等操作。确定要隐藏吗？

*可以通过贴图的右键菜单进入配置页面。</translation>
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
    <name>ZuvConf::ConfWidgetUpdate</name>
    <message>
        <source>If you encounter software issues, you can record the operation process with your phone, which will help us troubleshoot the problem faster</source>
        <translation>如果遇到软件问题，可以用手机录下操作过程，这将帮助我们更快地排查问题</translation>
    </message>
    <message>
        <source>Beta Updates</source>
        <translation>测试版更新</translation>
    </message>
    <message>
        <source>Turn on the beta update to get a version with the latest features, but the beta version may have more problems, if you encounter problems, please contact the email  
%1

%2</source>
        <translation>开启测试版更新可以获得具有最新功能的版本，但测试版可能存在较多问题，如遇问题请联系邮箱 
%1

%2</translation>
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
        <source>Auto Upgrade</source>
        <translation>自动升级</translation>
    </message>
    <message>
        <source>Update Popups</source>
        <translation>更新弹窗提示</translation>
    </message>
    <message>
        <source>No Check</source>
        <translation>不检查</translation>
    </message>
    <message>
        <source>Official version</source>
        <translation>正式版</translation>
    </message>
    <message>
        <source>Beta version</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Develop version</source>
        <translation>开发版</translation>
    </message>
</context>
<context>
    <name>ShotLeaveGuard</name>
    <message>
        <source>Leave the Screenshot</source>
        <translation>离开截图</translation>
    </message>
    <message>
        <source>Closing the screenshot leaves your marks behind. Close it?</source>
        <translation>关闭截图将丢下您的标注。仍要关闭吗？</translation>
    </message>
    <message>
        <source>The long screenshot starts from this area without your marks. Start it?</source>
        <translation>长截图将从此区域开始，不带您的标注。仍要开始吗？</translation>
    </message>
    <message>
        <source>The recording starts from this area without your marks. Start it?</source>
        <translation>录制将从此区域开始，不带您的标注。仍要开始吗？</translation>
    </message>
    <message>
        <source>The window pin shows the live window without your marks. Pin it?</source>
        <translation>窗口贴图显示实时窗口，不带您的标注。仍要贴图吗？</translation>
    </message>
    <message>
        <source>Only the text of the QR code is copied, without your marks. Copy it?</source>
        <translation>只复制二维码的文本，不带您的标注。仍要复制吗？</translation>
    </message>
    <message>
        <source>Opening the link of the QR code ends the screenshot without your marks. Open it?</source>
        <translation>打开二维码中的链接将结束截图，不保留您的标注。仍要打开吗？</translation>
    </message>
    <message>
        <source>Copying the color ends the screenshot without your marks. Copy it?</source>
        <translation>复制颜色将结束截图，不保留您的标注。仍要复制吗？</translation>
    </message>
    <message>
        <source>Copying the coordinates ends the screenshot without your marks. Copy them?</source>
        <translation>复制坐标将结束截图，不保留您的标注。仍要复制吗？</translation>
    </message>
    <message>
        <source>The screenshot with your marks stays in the screenshot history.</source>
        <translation>带有您标注的截图保留在截图历史中。</translation>
    </message>
    <message>
        <source>The screenshot with your marks stays in the screenshot history: press &quot;%1&quot; in the next screenshot to bring it back.</source>
        <translation>带有您标注的截图保留在截图历史中：在下一次截图中按“%1”键即可找回。</translation>
    </message>
</context>
</TS>
