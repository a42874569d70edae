<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>FormulaCopyMenu</name>
    <message>
        <source>Copy LaTeX code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy formula image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as AsciiMath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as Typst</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaListItem</name>
    <message>
        <source>Delete Formula</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaRectApi</name>
    <message>
        <source>Network request failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxFormulaListWidget</name>
    <message>
        <source>All Formula</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxFormulaRecDialog</name>
    <message>
        <source>All Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop showing copy success notifications in the future?</source>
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
        <source>No formulas available to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No LaTeX code to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plain text to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LaTeX formula copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 LaTeX formula(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula image copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 formula image(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MathML formula copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 MathML formula(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert formula to MathML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AsciiMath formula copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 AsciiMath formula(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert formula to AsciiMath.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typst formula copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 Typst formula(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert formula to Typst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected text copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Word</source>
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
        <source>Formula List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LaTeX parsing failed. Please revise it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognizing formula, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No formula was recognized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP Image (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP Image (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVIF Image (*.avif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG File (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Document (*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No formulas available to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to render formula image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid formula selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create SVG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All LaTeX Formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated by Velmo - %1 formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LaTeX Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ ... $ Inline formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$$ ... $$ Display formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\[ ... \] Display formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\( ... \) Inline formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{equation} Numbered formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{equation*} Unnumbered formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with Current Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single window mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert selected formula from LaTeX to MathML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert selected formula from MathML to OMML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No formulas were successfully converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert OMML to Docx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No formulas available to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully generated %1 formula(s), opening document...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document saved to temporary directory, but failed to open automatically</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxFormulaRender</name>
    <message>
        <source>LaTeX Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated by Velmo - Formula: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>copy LaTex text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy LaTex image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
