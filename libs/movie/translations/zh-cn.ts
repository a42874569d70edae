<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AudioCtrlWidget</name>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
</context>
<context>
    <name>CameraCtrlWidget</name>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
</context>
<context>
    <name>CursorCtrlWidget</name>
    <message>
        <source>Pointer</source>
        <translation>鼠标指针</translation>
    </message>
</context>
<context>
    <name>EncodeFormatLabel</name>
    <message>
        <source>Export format</source>
        <translation>导出格式</translation>
    </message>
</context>
<context>
    <name>FloatPlaneAudioCtrl</name>
    <message>
        <source>System Audio</source>
        <translation>系统声音</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
</context>
<context>
    <name>FloatPlaneCameraCtrl</name>
    <message>
        <source>Enable Camera Overlay</source>
        <translation>启用摄像头画面</translation>
    </message>
    <message>
        <source>Camera Device (max 2)</source>
        <translation>摄像头设备（最多 2 个）</translation>
    </message>
    <message>
        <source>Rotate camera clockwise 90 degrees</source>
        <translation>将摄像头顺时针旋转 90 度</translation>
    </message>
    <message>
        <source>Mirror camera</source>
        <translation>镜像摄像头</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>摄像头 %1</translation>
    </message>
</context>
<context>
    <name>FloatPlaneCursorCtrl</name>
    <message>
        <source>Show cursor</source>
        <translation>显示光标</translation>
    </message>
    <message>
        <source>Cursor size</source>
        <translation>光标大小</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>动画速度</translation>
    </message>
</context>
<context>
    <name>FloatPlaneEncodeFormat</name>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Image, highly compatible, lower quality.</source>
        <translation>图片，兼容性高，画质较低。</translation>
    </message>
    <message>
        <source>WEBP</source>
        <translation>WEBP</translation>
    </message>
    <message>
        <source>Image, good quality, moderate compatibility.</source>
        <translation>图片，画质好，兼容性一般。</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Video, small size, good quality.</source>
        <translation>视频，体积小，画质好。</translation>
    </message>
</context>
<context>
    <name>FloatPlaneKeyboardCtrl</name>
    <message>
        <source>Modifier Keys</source>
        <translation>修饰键</translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, Win/Meta</source>
        <translation>Ctrl、Shift、Alt、Win/Meta</translation>
    </message>
    <message>
        <source>Character Keys</source>
        <translation>字符键</translation>
    </message>
    <message>
        <source>A-Z, 0-9</source>
        <translation>A-Z、0-9</translation>
    </message>
    <message>
        <source>Combinations Keys</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Ctrl+A, ALT+B, Shift/Ctrl/Alt/Win+C, ...</source>
        <translation>Ctrl+A、Alt+B、Shift/Ctrl/Alt/Win+C……</translation>
    </message>
    <message>
        <source>Other Keys</source>
        <translation>其他按键</translation>
    </message>
    <message>
        <source>F1-F12, ESC, TAB, SPACE, ENTER, ...</source>
        <translation>F1-F12、ESC、TAB、空格、回车……</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>按键文字</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
</context>
<context>
    <name>FloatPlaneKeyboardMouseCtrl</name>
    <message>
        <source>Record Keyboard Actions</source>
        <translation>录制键盘操作</translation>
    </message>
    <message>
        <source>Record Mouse Actions</source>
        <translation>录制鼠标操作</translation>
    </message>
</context>
<context>
    <name>FloatPlaneProgressCtrl</name>
    <message>
        <source>Show progress</source>
        <translation>显示进度</translation>
    </message>
    <message>
        <source>Countdown Style</source>
        <translation>倒计时样式</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>前景</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
</context>
<context>
    <name>FloatPlaneRecordAudioCtrl</name>
    <message>
        <source>Record System Audio</source>
        <translation>录制系统声音</translation>
    </message>
    <message>
        <source>Record Microphone Audio</source>
        <translation>录制麦克风声音</translation>
    </message>
</context>
<context>
    <name>FloatPlaneRecordTime</name>
    <message>
        <source>Record delay</source>
        <translation>录制延时</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>无延时</translation>
    </message>
    <message>
        <source>-%1s</source>
        <translation>-%1 秒</translation>
    </message>
</context>
<context>
    <name>JuxPlaybackExportDialog</name>
    <message>
        <source>Exporting...</source>
        <translation>正在导出...</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Auto-exit recording after encoding</source>
        <translation>编码后自动退出录制</translation>
    </message>
    <message>
        <source>Exit Record</source>
        <translation>退出录制</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>Failed to generate video track</source>
        <translation>生成视频轨道失败</translation>
    </message>
    <message>
        <source>Failed to mix audio and video tracks</source>
        <translation>混合音频和视频轨道失败</translation>
    </message>
    <message>
        <source>An error occurred during export: %1</source>
        <translation>导出时出错：%1</translation>
    </message>
    <message>
        <source>An unknown error occurred during export</source>
        <translation>导出时发生未知错误</translation>
    </message>
    <message>
        <source>Encoding completed.</source>
        <translation>编码完成。</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>The sound could not be added; the video was saved without sound.</source>
        <translation>无法添加声音，视频已无声保存。</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Failed to save the exported file</source>
        <translation>无法保存导出的文件</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
</context>
<context>
    <name>JuxRecordButton</name>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>JuxRecordFpsLabel</name>
    <message>
        <source>%1FPS</source>
        <translation>%1 帧/秒</translation>
    </message>
</context>
<context>
    <name>KeyboardCtrlWidget</name>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>KeyboardMouseCtrlLabel</name>
    <message>
        <source>Keys and mouse</source>
        <translation>键盘和鼠标</translation>
    </message>
</context>
<context>
    <name>ProgressCtrlWidget</name>
    <message>
        <source>Progress bar</source>
        <translation>进度条</translation>
    </message>
</context>
<context>
    <name>RecordAudioCtrlWidget</name>
    <message>
        <source>No system audio device detected</source>
        <translation>未检测到系统音频设备</translation>
    </message>
    <message>
        <source>No system audio playback device detected.</source>
        <translation>未检测到系统音频播放设备。</translation>
    </message>
    <message>
        <source>No microphone device detected</source>
        <translation>未检测到麦克风设备</translation>
    </message>
    <message>
        <source>No microphone device detected.</source>
        <translation>未检测到麦克风设备。</translation>
    </message>
    <message>
        <source>Cannot modify during recording</source>
        <translation>录制期间无法修改</translation>
    </message>
    <message>
        <source>Device Not Available</source>
        <translation>设备不可用</translation>
    </message>
    <message>
        <source>Please check your audio device settings.</source>
        <translation>请检查您的音频设备设置。</translation>
    </message>
    <message>
        <source>Cannot Modify</source>
        <translation>无法修改</translation>
    </message>
    <message>
        <source>Cannot modify audio recording settings during recording.</source>
        <translation>录制期间无法修改录音设置。</translation>
    </message>
    <message>
        <source>Please stop recording first.</source>
        <translation>请先停止录制。</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
</context>
<context>
    <name>RecordModePanel</name>
    <message>
        <source>Recording Mode</source>
        <translation>录制模式</translation>
    </message>
    <message>
        <source>Normal Recording</source>
        <translation>普通录制</translation>
    </message>
    <message>
        <source>Quick Recording</source>
        <translation>快速录制</translation>
    </message>
</context>
<context>
    <name>SaveQualityPanel</name>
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
</context>
</TS>
