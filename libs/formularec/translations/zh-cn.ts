<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>FormulaCopyMenu</name>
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
    <name>FormulaListItem</name>
    <message>
        <source>Delete Formula</source>
        <translation>删除公式</translation>
    </message>
</context>
<context>
    <name>FormulaRectApi</name>
    <message>
        <source>Network request failed</source>
        <translation>网络请求失败</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>响应格式无效</translation>
    </message>
</context>
<context>
    <name>JuxFormulaListWidget</name>
    <message>
        <source>All Formula</source>
        <translation>全部公式</translation>
    </message>
</context>
<context>
    <name>JuxFormulaRecDialog</name>
    <message>
        <source>All Formula</source>
        <translation>全部公式</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to stop showing copy success notifications in the future?</source>
        <translation>以后不再显示复制成功的通知吗？</translation>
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
        <source>No formulas available to copy</source>
        <translation>没有可复制的公式</translation>
    </message>
    <message>
        <source>No LaTeX code to copy</source>
        <translation>没有可复制的 LaTeX 代码</translation>
    </message>
    <message>
        <source>No plain text to copy</source>
        <translation>没有可复制的纯文本</translation>
    </message>
    <message>
        <source>LaTeX formula copied</source>
        <translation>LaTeX 公式已复制</translation>
    </message>
    <message>
        <source>Copied %1 LaTeX formula(s)</source>
        <translation>已复制 %1 个 LaTeX 公式</translation>
    </message>
    <message>
        <source>Plain text copied</source>
        <translation>纯文本已复制</translation>
    </message>
    <message>
        <source>Formula image copied</source>
        <translation>公式图片已复制</translation>
    </message>
    <message>
        <source>Copied %1 formula image(s)</source>
        <translation>已复制 %1 张公式图片</translation>
    </message>
    <message>
        <source>MathML formula copied</source>
        <translation>MathML 公式已复制</translation>
    </message>
    <message>
        <source>Copied %1 MathML formula(s)</source>
        <translation>已复制 %1 个 MathML 公式</translation>
    </message>
    <message>
        <source>Failed to convert formula to MathML.</source>
        <translation>公式转换为 MathML 失败。</translation>
    </message>
    <message>
        <source>AsciiMath formula copied</source>
        <translation>AsciiMath 公式已复制</translation>
    </message>
    <message>
        <source>Copied %1 AsciiMath formula(s)</source>
        <translation>已复制 %1 个 AsciiMath 公式</translation>
    </message>
    <message>
        <source>Failed to convert formula to AsciiMath.</source>
        <translation>公式转换为 AsciiMath 失败。</translation>
    </message>
    <message>
        <source>Typst formula copied</source>
        <translation>Typst 公式已复制</translation>
    </message>
    <message>
        <source>Copied %1 Typst formula(s)</source>
        <translation>已复制 %1 个 Typst 公式</translation>
    </message>
    <message>
        <source>Failed to convert formula to Typst.</source>
        <translation>公式转换为 Typst 失败。</translation>
    </message>
    <message>
        <source>Selected text copied</source>
        <translation>所选文字已复制</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>公式识别</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open in Word</source>
        <translation>在 Word 中打开</translation>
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
        <source>Formula List</source>
        <translation>公式列表</translation>
    </message>
    <message>
        <source>Original image:</source>
        <translation>原图：</translation>
    </message>
    <message>
        <source>LaTeX parsing failed. Please revise it.</source>
        <translation>LaTeX 解析失败，请修改。</translation>
    </message>
    <message>
        <source>Formula Image:</source>
        <translation>公式图片：</translation>
    </message>
    <message>
        <source>Recognizing formula, please wait...</source>
        <translation>正在识别公式，请稍候...</translation>
    </message>
    <message>
        <source>No formula was recognized</source>
        <translation>未识别出公式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>BMP Image (*.bmp)</source>
        <translation>BMP 图片 (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpg *.jpeg)</source>
        <translation>JPEG 图片 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP Image (*.webp)</source>
        <translation>WebP 图片 (*.webp)</translation>
    </message>
    <message>
        <source>AVIF Image (*.avif)</source>
        <translation>AVIF 图片 (*.avif)</translation>
    </message>
    <message>
        <source>SVG File (*.svg)</source>
        <translation>SVG 文件 (*.svg)</translation>
    </message>
    <message>
        <source>Word Document (*.docx)</source>
        <translation>Word 文档 (*.docx)</translation>
    </message>
    <message>
        <source>No formulas available to save</source>
        <translation>没有可保存的公式</translation>
    </message>
    <message>
        <source>Save Formula</source>
        <translation>保存公式</translation>
    </message>
    <message>
        <source>Formula saved to %1</source>
        <translation>公式已保存到 %1</translation>
    </message>
    <message>
        <source>Failed to render formula image</source>
        <translation>渲染公式图片失败</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>保存图片失败</translation>
    </message>
    <message>
        <source>Invalid formula selected</source>
        <translation>所选公式无效</translation>
    </message>
    <message>
        <source>Failed to create SVG file</source>
        <translation>创建 SVG 文件失败</translation>
    </message>
    <message>
        <source>All LaTeX Formulas</source>
        <translation>全部 LaTeX 公式</translation>
    </message>
    <message>
        <source>Generated by Velmo - %1 formulas</source>
        <translation>由 Velmo 生成 - 共 %1 个公式</translation>
    </message>
    <message>
        <source>LaTeX Format</source>
        <translation>LaTeX 格式</translation>
    </message>
    <message>
        <source>Formula only</source>
        <translation>仅公式</translation>
    </message>
    <message>
        <source>$ ... $ Inline formula</source>
        <translation>$ ... $ 行内公式</translation>
    </message>
    <message>
        <source>$$ ... $$ Display formula</source>
        <translation>$$ ... $$ 行间公式</translation>
    </message>
    <message>
        <source>\[ ... \] Display formula</source>
        <translation>\[ ... \] 行间公式</translation>
    </message>
    <message>
        <source>\( ... \) Inline formula</source>
        <translation>\( ... \) 行内公式</translation>
    </message>
    <message>
        <source>{equation} Numbered formula</source>
        <translation>{equation} 带编号公式</translation>
    </message>
    <message>
        <source>{equation*} Unnumbered formula</source>
        <translation>{equation*} 不带编号公式</translation>
    </message>
    <message>
        <source>Remove Spaces</source>
        <translation>去除空格</translation>
    </message>
    <message>
        <source>Auto-close Window</source>
        <translation>自动关闭窗口</translation>
    </message>
    <message>
        <source>Copy with Current Format</source>
        <translation>按当前格式复制</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>复制所选文字</translation>
    </message>
    <message>
        <source>Single window mode</source>
        <translation>单窗口模式</translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation>识别后自动关闭贴图</translation>
    </message>
    <message>
        <source>Failed to convert selected formula from LaTeX to MathML</source>
        <translation>所选公式从 LaTeX 转换为 MathML 失败</translation>
    </message>
    <message>
        <source>Failed to convert selected formula from MathML to OMML</source>
        <translation>所选公式从 MathML 转换为 OMML 失败</translation>
    </message>
    <message>
        <source>No formulas were successfully converted</source>
        <translation>没有成功转换的公式</translation>
    </message>
    <message>
        <source>Failed to convert OMML to DOCX</source>
        <translation>OMML 转换为 Docx 失败</translation>
    </message>
    <message>
        <source>No formulas available to open</source>
        <translation>没有可打开的公式</translation>
    </message>
    <message>
        <source>Successfully generated %1 formula(s), opening document...</source>
        <translation>已成功生成 %1 个公式，正在打开文档...</translation>
    </message>
    <message>
        <source>Document saved to temporary directory, but failed to open automatically</source>
        <translation>文档已保存到临时目录，但无法自动打开</translation>
    </message>
</context>
<context>
    <name>JuxFormulaRender</name>
    <message>
        <source>LaTeX Formula</source>
        <translation>LaTeX 公式</translation>
    </message>
    <message>
        <source>Generated by Velmo - Formula: %1</source>
        <translation>由 Velmo 生成 - 公式：%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Copy LaTeX text</source>
        <translation>复制 LaTeX 文本</translation>
    </message>
    <message>
        <source>Copy LaTeX image</source>
        <translation>复制 LaTeX 图片</translation>
    </message>
</context>
</TS>
