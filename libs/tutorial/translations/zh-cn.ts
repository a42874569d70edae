<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>ArrowAnnotationAnimation</name>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>指向</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>AutoMosaicAnimation</name>
    <message>
        <source>Auto mosaic</source>
        <translation>自动马赛克</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Automatic mosaic</source>
        <translation>自动马赛克</translation>
    </message>
</context>
<context>
    <name>BrokenLineAnnotationAnimation</name>
    <message>
        <source>Broken line</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>CaptureRecognitionAnimation</name>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Capture recognition</source>
        <translation>截图识别</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>to capture</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>CaptureSelectionOverlay</name>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>ClipboardPinAnimation</name>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ClipboardPinContent</name>
    <message>
        <source>Keep what matters close at hand.</source>
        <translation>让重要内容触手可及。</translation>
    </message>
    <message>
        <source>document.pdf</source>
        <translation>文档.pdf</translation>
    </message>
    <message>
        <source>#3388FF</source>
        <translation>#3388FF</translation>
    </message>
    <message>
        <source>RGB: 51, 136, 255</source>
        <translation>RGB：51, 136, 255</translation>
    </message>
    <message>
        <source>HSV: 215, 80, 100</source>
        <translation>HSV：215, 80, 100</translation>
    </message>
    <message>
        <source>HSL: 215, 100, 60</source>
        <translation>HSL：215, 100, 60</translation>
    </message>
    <message>
        <source>HEX: 3388FF</source>
        <translation>HEX：3388FF</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>98.97 KB</source>
        <translation>98.97 KB</translation>
    </message>
</context>
<context>
    <name>ClipboardTypes</name>
    <message>
        <source>Clipboard content</source>
        <translation>剪贴板内容</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Ready to pin</source>
        <translation>可以贴图</translation>
    </message>
</context>
<context>
    <name>CopyFormatMenu</name>
    <message>
        <source>Copy LaTeX code</source>
        <translation>复制 LaTeX 代码</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <source>Copy formula image</source>
        <translation>复制公式图片</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>复制为 MathML</translation>
    </message>
    <message>
        <source>Copy as AsciiMath</source>
        <translation>复制为 AsciiMath</translation>
    </message>
    <message>
        <source>Copy as Typst</source>
        <translation>复制为 Typst</translation>
    </message>
</context>
<context>
    <name>FeatureInfo</name>
    <message>
        <source>Floating ball</source>
        <translation>悬浮球</translation>
    </message>
    <message>
        <source>Capture with just your mouse</source>
        <translation>只用鼠标即可截图</translation>
    </message>
    <message>
        <source>Click the desktop floating ball to take a screenshot. Hover over it to open tools for screenshots, pinning and delayed capture.</source>
        <translation>点击桌面悬浮球即可截图。将鼠标悬停在悬浮球上，可打开截图、贴图和延时截图等工具。</translation>
    </message>
    <message>
        <source>Try an action from the floating ball</source>
        <translation>试用悬浮球中的一个操作</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>完成你的第一次截图</translation>
    </message>
    <message>
        <source>Press your capture shortcut, move the pointer over a window, then double-click to copy the highlighted area.</source>
        <translation>按下截图快捷键，将指针移到某个窗口上，然后双击即可复制高亮区域。</translation>
    </message>
    <message>
        <source>Take a screenshot</source>
        <translation>截一张图</translation>
    </message>
    <message>
        <source>Long screenshot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>Capture beyond one screen</source>
        <translation>截取超出一屏的内容</translation>
    </message>
    <message>
        <source>Select a capture area and choose Long screenshot. Scroll through the content, then copy the combined image.</source>
        <translation>选择截图区域后选择“长截图”。滚动浏览内容，然后复制拼接后的图片。</translation>
    </message>
    <message>
        <source>Take a scrolling screenshot</source>
        <translation>截一张滚动长图</translation>
    </message>
    <message>
        <source>Screen recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Record a short clip</source>
        <translation>录制一段短视频</translation>
    </message>
    <message>
        <source>Select a capture area and choose Screen recording. Start recording, perform an action, then stop to preview the clip.</source>
        <translation>选择截图区域后选择“录屏”。开始录制，执行一个操作，然后停止即可预览视频。</translation>
    </message>
    <message>
        <source>Record keys and mouse</source>
        <translation>录制键盘和鼠标</translation>
    </message>
    <message>
        <source>Make every action easy to follow</source>
        <translation>让每个操作都清晰易懂</translation>
    </message>
    <message>
        <source>Enable keyboard and mouse recording when recording your screen. Clicks appear beside the pointer, and pressed keys appear in the corner of the recording.</source>
        <translation>录屏时开启键盘和鼠标录制。点击会显示在指针旁边，按下的按键会显示在录像的角落。</translation>
    </message>
    <message>
        <source>Record a clip with keyboard and mouse feedback</source>
        <translation>录制一段带键鼠提示的视频</translation>
    </message>
    <message>
        <source>Trim recordings</source>
        <translation>剪辑录像</translation>
    </message>
    <message>
        <source>Keep only the part you need</source>
        <translation>只保留需要的部分</translation>
    </message>
    <message>
        <source>After recording, drag the two handles on the playback timeline to set the start and end. Preview the selected range, then save or copy the clip.</source>
        <translation>录制完成后，拖动播放时间轴上的两个滑块设置起点和终点。预览所选范围，然后保存或复制视频。</translation>
    </message>
    <message>
        <source>Trim a recording</source>
        <translation>剪辑一段录像</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字识别</translation>
    </message>
    <message>
        <source>Extract text from an image</source>
        <translation>从图片中提取文字</translation>
    </message>
    <message>
        <source>Select an area containing text and choose Text recognition. The recognized text can be selected and copied.</source>
        <translation>选择包含文字的区域，然后选择“文字识别”。识别出的文字可以选中并复制。</translation>
    </message>
    <message>
        <source>Recognize text in an image</source>
        <translation>识别图片中的文字</translation>
    </message>
    <message>
        <source>Table recognition</source>
        <translation>表格识别</translation>
    </message>
    <message>
        <source>Turn an image into table data</source>
        <translation>把图片变成表格数据</translation>
    </message>
    <message>
        <source>Select an area containing a table and choose Table recognition. Copy the recognized cells into a spreadsheet.</source>
        <translation>选择包含表格的区域，然后选择“表格识别”。将识别出的单元格复制到电子表格中。</translation>
    </message>
    <message>
        <source>Recognize a table in an image</source>
        <translation>识别图片中的表格</translation>
    </message>
    <message>
        <source>Image translation</source>
        <translation>图片翻译</translation>
    </message>
    <message>
        <source>Translate text in an image</source>
        <translation>翻译图片中的文字</translation>
    </message>
    <message>
        <source>Select an area containing text and choose Translate. View the translated text in the image and copy the result.</source>
        <translation>选择包含文字的区域，然后选择“翻译”。在图片中查看译文并复制结果。</translation>
    </message>
    <message>
        <source>Translate an image</source>
        <translation>翻译一张图片</translation>
    </message>
    <message>
        <source>Formula recognition</source>
        <translation>公式识别</translation>
    </message>
    <message>
        <source>Extract a formula from an image</source>
        <translation>从图片中提取公式</translation>
    </message>
    <message>
        <source>Select an area containing a formula and choose Formula recognition. Copy the result as LaTeX or another supported format.</source>
        <translation>选择包含公式的区域，然后选择“公式识别”。将结果复制为 LaTeX 或其他支持的格式。</translation>
    </message>
    <message>
        <source>Recognize a formula in an image</source>
        <translation>识别图片中的公式</translation>
    </message>
    <message>
        <source>Global mouse</source>
        <translation>全局鼠标</translation>
    </message>
    <message>
        <source>Capture with a mouse gesture</source>
        <translation>用鼠标手势截图</translation>
    </message>
    <message>
        <source>Use the capture-and-pin gesture configured in Global mouse: hold its modifier key and drag over an area to pin it.</source>
        <translation>使用“全局鼠标”中设置的截图贴图手势：按住其修饰键并拖过一个区域即可贴图。</translation>
    </message>
    <message>
        <source>Capture and pin an area with a mouse gesture</source>
        <translation>用鼠标手势截取并贴出一个区域</translation>
    </message>
    <message>
        <source>Pin to screen</source>
        <translation>贴到屏幕</translation>
    </message>
    <message>
        <source>Keep clipboard content in view</source>
        <translation>让剪贴板内容始终可见</translation>
    </message>
    <message>
        <source>Copy an image, text or a color value, then press your pin shortcut. The content stays on screen while you work in other apps.</source>
        <translation>复制一张图片、一段文字或一个颜色值，然后按下贴图快捷键。在其他应用中工作时，内容会一直留在屏幕上。</translation>
    </message>
    <message>
        <source>Pin clipboard content to the screen</source>
        <translation>将剪贴板内容贴到屏幕上</translation>
    </message>
    <message>
        <source>Image pin</source>
        <translation>图片贴图</translation>
    </message>
    <message>
        <source>Keep a screenshot beside your work</source>
        <translation>把截图放在手边</translation>
    </message>
    <message>
        <source>Select a capture area and choose Pin to screen. Drag the pinned image to a convenient position for reference.</source>
        <translation>选择截图区域后选择“贴到屏幕”。将贴出的图片拖到方便参考的位置。</translation>
    </message>
    <message>
        <source>Pin an image to the screen</source>
        <translation>将图片贴到屏幕上</translation>
    </message>
    <message>
        <source>Text pin</source>
        <translation>文字贴图</translation>
    </message>
    <message>
        <source>Keep a note on screen</source>
        <translation>把笔记留在屏幕上</translation>
    </message>
    <message>
        <source>Copy some text, then press your pin shortcut. Keep the note visible while reading or writing in another app.</source>
        <translation>复制一段文字，然后按下贴图快捷键。在其他应用中阅读或写作时，笔记始终可见。</translation>
    </message>
    <message>
        <source>Pin text to the screen</source>
        <translation>将文字贴到屏幕上</translation>
    </message>
    <message>
        <source>Color pin</source>
        <translation>颜色贴图</translation>
    </message>
    <message>
        <source>Keep a color ready for reference</source>
        <translation>随时参考一种颜色</translation>
    </message>
    <message>
        <source>Copy a color value such as #3388FF, then press your pin shortcut. The color pin shows the swatch and its color values.</source>
        <translation>复制一个颜色值（例如 #3388FF），然后按下贴图快捷键。颜色贴图会显示色块及其颜色值。</translation>
    </message>
    <message>
        <source>Pin a color to the screen</source>
        <translation>将颜色贴到屏幕上</translation>
    </message>
    <message>
        <source>Window pin</source>
        <translation>窗口贴图</translation>
    </message>
    <message>
        <source>Keep a live window area in view</source>
        <translation>让窗口区域实时可见</translation>
    </message>
    <message>
        <source>Select an area of a window and choose Window Pin. The pinned area updates as the source window changes.</source>
        <translation>选择窗口的一个区域，然后选择“窗口贴图”。源窗口变化时，贴出的区域会随之更新。</translation>
    </message>
    <message>
        <source>Pin a live window area</source>
        <translation>贴出一个实时窗口区域</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Frame an area with a shape</source>
        <translation>用形状框出一个区域</translation>
    </message>
    <message>
        <source>Choose a rectangle or ellipse, then drag on the image to draw it. Adjust the outline and fill to make the area stand out.</source>
        <translation>选择矩形或椭圆，然后在图片上拖动绘制。调整轮廓和填充，让该区域更醒目。</translation>
    </message>
    <message>
        <source>Draw a rectangle or ellipse</source>
        <translation>画一个矩形或椭圆</translation>
    </message>
    <message>
        <source>Text annotation</source>
        <translation>文字标注</translation>
    </message>
    <message>
        <source>Add a note to an image</source>
        <translation>给图片添加备注</translation>
    </message>
    <message>
        <source>Choose the text tool, click on the image and type a short note. Adjust the font, size and color to keep it readable.</source>
        <translation>选择文字工具，点击图片并输入简短备注。调整字体、字号和颜色以保持清晰易读。</translation>
    </message>
    <message>
        <source>Add a text annotation</source>
        <translation>添加文字标注</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Focus attention on one area</source>
        <translation>把注意力集中到一个区域</translation>
    </message>
    <message>
        <source>Choose Spotlight and drag around the content to emphasize. The surrounding area dims so the selected content stands out.</source>
        <translation>选择“聚光灯”，在要强调的内容周围拖动。周围区域会变暗，使所选内容更突出。</translation>
    </message>
    <message>
        <source>Add a spotlight to an image</source>
        <translation>给图片添加聚光灯</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Highlight key information</source>
        <translation>突出关键信息</translation>
    </message>
    <message>
        <source>Choose Highlighter and drag over text or an area. Use the brush or rectangle mode to emphasize the content.</source>
        <translation>选择“荧光笔”，在文字或区域上拖动。使用画笔或矩形模式来强调内容。</translation>
    </message>
    <message>
        <source>Highlight an area of an image</source>
        <translation>高亮图片中的一个区域</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Draw freely on an image</source>
        <translation>在图片上自由绘制</translation>
    </message>
    <message>
        <source>Choose Pencil, pick a color and drag to draw a freehand line. Use the mouse wheel to adjust the brush width.</source>
        <translation>选择“铅笔”，挑选颜色后拖动即可绘制手绘线条。使用鼠标滚轮调整笔刷粗细。</translation>
    </message>
    <message>
        <source>Draw a pencil stroke</source>
        <translation>画一笔铅笔线条</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Refine your annotations</source>
        <translation>修整你的标注</translation>
    </message>
    <message>
        <source>Add an annotation, then choose Eraser. Drag with the brush or select a rectangle to erase part of it.</source>
        <translation>先添加一个标注，然后选择“橡皮擦”。用画笔拖动或框选矩形即可擦除其中一部分。</translation>
    </message>
    <message>
        <source>Erase part of an annotation</source>
        <translation>擦除标注的一部分</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Point to what matters</source>
        <translation>指向重点</translation>
    </message>
    <message>
        <source>Choose Arrow and drag toward the detail to point out. Adjust the endpoints, line width and color as needed.</source>
        <translation>选择“箭头”，朝要指出的细节拖动。根据需要调整端点、线宽和颜色。</translation>
    </message>
    <message>
        <source>Draw an arrow</source>
        <translation>画一个箭头</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Connect ideas with a line</source>
        <translation>用线条连接想法</translation>
    </message>
    <message>
        <source>Choose the line tool and switch to broken line mode. Click to add points, then double-click or right-click to finish.</source>
        <translation>选择线条工具并切换到折线模式。点击添加节点，然后双击或右键结束。</translation>
    </message>
    <message>
        <source>Draw a broken line</source>
        <translation>画一条折线</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Make small details easier to see</source>
        <translation>让细节更容易看清</translation>
    </message>
    <message>
        <source>Choose Magnifier and drag over a small detail. Move the enlarged view beside it and adjust the zoom as needed.</source>
        <translation>选择“放大镜”，在细节上拖动。将放大视图移到旁边，并根据需要调整缩放。</translation>
    </message>
    <message>
        <source>Magnify an area of an image</source>
        <translation>放大图片中的一个区域</translation>
    </message>
    <message>
        <source>Serial numbers</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Show steps in order</source>
        <translation>按顺序展示步骤</translation>
    </message>
    <message>
        <source>Choose the serial number tool and click where each step belongs. Each new marker advances the number automatically.</source>
        <translation>选择序号工具，在每个步骤所在的位置点击。每个新标记会自动递增编号。</translation>
    </message>
    <message>
        <source>Add a serial number marker</source>
        <translation>添加一个序号标记</translation>
    </message>
    <message>
        <source>Auto mosaic</source>
        <translation>自动马赛克</translation>
    </message>
    <message>
        <source>Hide repeated content at once</source>
        <translation>一次隐藏重复内容</translation>
    </message>
    <message>
        <source>Choose Auto mosaic and select one item to hide. Velmo finds matching content and applies mosaic to it.</source>
        <translation>选择“自动马赛克”并选中一个要隐藏的项目。Velmo 会找到相同的内容并为其打上马赛克。</translation>
    </message>
    <message>
        <source>Apply automatic mosaic</source>
        <translation>应用自动马赛克</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Hide an area before sharing</source>
        <translation>分享前隐藏某个区域</translation>
    </message>
    <message>
        <source>Choose Mosaic and use the brush or rectangle mode to cover an area. Adjust the strength and check the result before sharing.</source>
        <translation>选择“马赛克”，使用画笔或矩形模式遮盖一个区域。调整强度并在分享前检查效果。</translation>
    </message>
    <message>
        <source>Apply mosaic to an area</source>
        <translation>给一个区域打马赛克</translation>
    </message>
    <message>
        <source>Press the shortcut to use this feature</source>
        <translation>按下快捷键即可使用此功能</translation>
    </message>
    <message>
        <source>On a screenshot or pinned image, press the shortcut</source>
        <translation>在截图或图片贴图上按下快捷键</translation>
    </message>
    <message>
        <source>On a screenshot, press the shortcut</source>
        <translation>在截图上按下快捷键</translation>
    </message>
    <message>
        <source>During a long screenshot, press the shortcut</source>
        <translation>在长截图过程中按下快捷键</translation>
    </message>
    <message>
        <source>On a recording, press the shortcut</source>
        <translation>在录像上按下快捷键</translation>
    </message>
    <message>
        <source>On a pinned item, press the shortcut</source>
        <translation>在贴图上按下快捷键</translation>
    </message>
    <message>
        <source>On a pinned image, press the shortcut</source>
        <translation>在图片贴图上按下快捷键</translation>
    </message>
    <message>
        <source>On a pinned text item, press the shortcut</source>
        <translation>在文字贴图上按下快捷键</translation>
    </message>
    <message>
        <source>On a pinned color, press the shortcut</source>
        <translation>在颜色贴图上按下快捷键</translation>
    </message>
    <message>
        <source>On a pinned window, press the shortcut</source>
        <translation>在窗口贴图上按下快捷键</translation>
    </message>
    <message>
        <source>On a dynamic pin, press the shortcut</source>
        <translation>在动态贴图上按下快捷键</translation>
    </message>
</context>
<context>
    <name>FloatingBallAnimation</name>
    <message>
        <source>Click to capture</source>
        <translation>点击截图</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Hover for tools</source>
        <translation>悬停显示工具</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>选择操作</translation>
    </message>
</context>
<context>
    <name>FormulaPreview</name>
    <message>
        <source>Rendered formula</source>
        <translation>渲染后的公式</translation>
    </message>
    <message>
        <source>LaTeX code</source>
        <translation>LaTeX 代码</translation>
    </message>
</context>
<context>
    <name>FormulaRecognitionAnimation</name>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Formula recognition</source>
        <translation>公式识别</translation>
    </message>
    <message>
        <source>Formula recognized</source>
        <translation>公式已识别</translation>
    </message>
</context>
<context>
    <name>HighlighterAnnotationAnimation</name>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Emphasize</source>
        <translation>强调</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::ClosingPage</name>
    <message>
        <source>Thank you for getting to know Velmo.</source>
        <translation>感谢您了解 Velmo。</translation>
    </message>
    <message>
        <source>We hope Velmo helps you capture information and keep what matters.</source>
        <translation>希望 Velmo 帮您捕捉信息，留住重要的内容。</translation>
    </message>
    <message>
        <source>Welcome to Velmo.</source>
        <translation>欢迎使用 Velmo。</translation>
    </message>
    <message>
        <source>Start using Velmo</source>
        <translation>开始使用 Velmo</translation>
    </message>
    <message>
        <source>Learn more Velmo tips</source>
        <translation>了解更多 Velmo 技巧</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::FloatingBallPreference</name>
    <message>
        <source>Show the desktop floating ball</source>
        <translation>显示桌面悬浮球</translation>
    </message>
    <message>
        <source>Prefer a quieter desktop? Turn it off and keep using shortcuts. You can turn it back on in Settings.</source>
        <translation>想要更清爽的桌面？关闭它，继续使用快捷键。您可以在设置中重新打开。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this setting. Please try again.</source>
        <translation>无法保存此设置，请重试。</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::LessonFooter</name>
    <message>
        <source>Lesson %1 of %2</source>
        <translation>第 %1 课，共 %2 课</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>下一课</translation>
    </message>
    <message>
        <source>Last lesson</source>
        <translation>最后一课</translation>
    </message>
    <message>
        <source>Ready to use Velmo</source>
        <translation>准备好使用 Velmo</translation>
    </message>
    <message>
        <source>Back to previous step</source>
        <translation>返回上一步</translation>
    </message>
    <message>
        <source>Enter next step</source>
        <translation>进入下一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Skip this step</source>
        <translation>跳过此步</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>跳过并完成</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::OnboardingWindow</name>
    <message>
        <source>Welcome to Velmo</source>
        <translation>欢迎使用 Velmo</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::StartupPreference</name>
    <message>
        <source>Couldn&apos;t save this setting. Please try again.</source>
        <translation>无法保存此设置，请重试。</translation>
    </message>
    <message>
        <source>Start Velmo at login</source>
        <translation>登录时启动 Velmo</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::ThankYouArtwork</name>
    <message>
        <source>Thank you</source>
        <translation>感谢使用</translation>
    </message>
</context>
<context>
    <name>KeyMouseRecordingAnimation</name>
    <message>
        <source>Click</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>显示在屏幕上</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Record keys and mouse</source>
        <translation>录制键盘和鼠标</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>LongScreenshotAnimation</name>
    <message>
        <source>Long shot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Long screenshot</source>
        <translation>长截图</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>MagnifierAnnotationAnimation</name>
    <message>
        <source>Magnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ManualMosaicAnimation</name>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Manual mosaic</source>
        <translation>手动马赛克</translation>
    </message>
</context>
<context>
    <name>MotionGraphic</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>+1 555 0100</source>
        <translation>+1 555 0100</translation>
    </message>
    <message>
        <source>+24%</source>
        <translation>+24%</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>00:00 / 00:06</source>
        <translation>00:00 / 00:06</translation>
    </message>
    <message>
        <source>00:00 / 00:12</source>
        <translation>00:00 / 00:12</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1.2.3</source>
        <translation>1.2.3</translation>
    </message>
    <message>
        <source>1.5×</source>
        <translation>1.5×</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70%</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>账户详情</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>正在检测...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Focus on </source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>正片叠底</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Reading notes</source>
        <translation>读书笔记</translation>
    </message>
    <message>
        <source>Ready to share</source>
        <translation>可以分享</translation>
    </message>
    <message>
        <source>Release checklist</source>
        <translation>发布清单</translation>
    </message>
    <message>
        <source>Release review</source>
        <translation>发布评审</translation>
    </message>
    <message>
        <source>Release steps</source>
        <translation>发布步骤</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>评审</translation>
    </message>
    <message>
        <source>Review before</source>
        <translation>发布前</translation>
    </message>
    <message>
        <source>Review before publish</source>
        <translation>发布前评审</translation>
    </message>
    <message>
        <source>Sam Example</source>
        <translation>示例用户</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Share only what you need.</source>
        <translation>只分享需要的内容。</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Weekly growth</source>
        <translation>每周增长</translation>
    </message>
    <message>
        <source>notes.txt</source>
        <translation>笔记.txt</translation>
    </message>
    <message>
        <source>sam@example.com</source>
        <translation>sam@example.com</translation>
    </message>
    <message>
        <source>what matters.</source>
        <translation>重点。</translation>
    </message>
</context>
<context>
    <name>OcrAnimation</name>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字识别</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>识别出的文字</translation>
    </message>
    <message>
        <source>Small moments become
lasting memories.</source>
        <translation>微小的瞬间
会成为长久的回忆。</translation>
    </message>
</context>
<context>
    <name>PencilAnnotationAnimation</name>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>PinAnimation</name>
    <message>
        <source>Pin</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>On top</source>
        <translation>置顶</translation>
    </message>
</context>
<context>
    <name>QuickPinAnimation</name>
    <message>
        <source>Hold key</source>
        <translation>按住按键</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已贴图</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Left drag</source>
        <translation>左键拖动</translation>
    </message>
</context>
<context>
    <name>RecognitionTable</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>00:%1</source>
        <translation>00:%1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>00:03</source>
        <translation>00:03</translation>
    </message>
</context>
<context>
    <name>RecordingTrimAnimation</name>
    <message>
        <source>Set start</source>
        <translation>设置起点</translation>
    </message>
    <message>
        <source>Set end</source>
        <translation>设置终点</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Trim recordings</source>
        <translation>剪辑录像</translation>
    </message>
</context>
<context>
    <name>ResultWindowHeader</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingAnimation</name>
    <message>
        <source>Record mode</source>
        <translation>录制模式</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Screen recording</source>
        <translation>录屏</translation>
    </message>
</context>
<context>
    <name>SerialAnnotationAnimation</name>
    <message>
        <source>Serial</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>放置</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Serial numbers</source>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>ShapeAnnotationAnimation</name>
    <message>
        <source>Shape tool</source>
        <translation>形状工具</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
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
        <source>Shape annotation</source>
        <translation>形状标注</translation>
    </message>
</context>
<context>
    <name>ShortcutHint</name>
    <message>
        <source>SCREENSHOT SHORTCUT</source>
        <translation>截图快捷键</translation>
    </message>
    <message>
        <source>Saving shortcut...</source>
        <translation>正在保存快捷键...</translation>
    </message>
    <message>
        <source>Shortcut updated</source>
        <translation>快捷键已更新</translation>
    </message>
    <message>
        <source>Shortcut already in use</source>
        <translation>快捷键已被占用</translation>
    </message>
    <message>
        <source>Could not update shortcut</source>
        <translation>无法更新快捷键</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Set shortcut</source>
        <translation>设置快捷键</translation>
    </message>
</context>
<context>
    <name>ShortcutKeycap</name>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
</context>
<context>
    <name>SpotlightAnnotationAnimation</name>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>StepProgress</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>第 %1 步</translation>
    </message>
    <message>
        <source>STEP %1 OF %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Tutorial progress</source>
        <translation>教程进度</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>第 %1 步，共 %2 步：%3</translation>
    </message>
</context>
<context>
    <name>TableRecognitionAnimation</name>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Table recognition</source>
        <translation>表格识别</translation>
    </message>
    <message>
        <source>Table recognized</source>
        <translation>表格已识别</translation>
    </message>
</context>
<context>
    <name>TextAnnotationAnimation</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Text annotation</source>
        <translation>文字标注</translation>
    </message>
</context>
<context>
    <name>TranslatedImage</name>
    <message>
        <source>Original image</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Detecting text</source>
        <translation>正在识别文字</translation>
    </message>
    <message>
        <source>Replacing text</source>
        <translation>正在替换文字</translation>
    </message>
    <message>
        <source>Translated image</source>
        <translation>译图</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Auto Detect</source>
        <translation>自动检测</translation>
    </message>
</context>
<context>
    <name>TranslationAnimation</name>
    <message>
        <source>Every moment is
a fresh beginning.</source>
        <translation>每一刻
都是新的开始。</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Image translation</source>
        <translation>图片翻译</translation>
    </message>
</context>
</TS>
