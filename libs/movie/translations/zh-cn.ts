<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>FloatPlaneAudioCtrl</name>
    <message>
        <source>System Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPlaneCameraCtrl</name>
    <message>
        <source>Enable Camera Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Device (max 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate camera clockwise 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(None)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPlaneCursorCtrl</name>
    <message>
        <source>Show cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPlaneEncodeFormat</name>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image, highly compatible, lower quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image, good quality, moderate compatibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video, small size, good quality.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPlaneKeyboardCtrl</name>
    <message>
        <source>Modifier Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl, Shift, Alt, Win/Meta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Z, 0-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinations Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A, ALT+B, Shift/Ctrl/Alt/Win+C, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1-F12, ESC, TAB, SPACE, ENTER, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPlaneKeyboardMouseCtrl</name>
    <message>
        <source>Record Keyboard Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Mouse Actions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPlaneProgressCtrl</name>
    <message>
        <source>Show progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPlaneRecordAudioCtrl</name>
    <message>
        <source>Record System Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Microphone Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloatPlaneRecordTime</name>
    <message>
        <source>Record delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-%1s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxPlaybackExportDialog</name>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-exit recording after encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate video track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to mix audio and video tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during export: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred during export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound could not be added; the video was saved without sound.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxRecordButton</name>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordAudioCtrlWidget</name>
    <message>
        <source>No system audio device detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No system audio playback device detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone device detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone device detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot modify during recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your audio device settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot modify audio recording settings during recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop recording first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordModePanel</name>
    <message>
        <source>Recording Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveQualityPanel</name>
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
</context>
</TS>
