<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>FormulaCopyMenu</name>
    <message>
        <source>Copy LaTeX code</source>
        <translation>LaTeX-Code kopieren</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Copy formula image</source>
        <translation>Formelbild kopieren</translation>
    </message>
    <message>
        <source>Copy as MathML</source>
        <translation>Als MathML kopieren</translation>
    </message>
    <message>
        <source>Copy as AsciiMath</source>
        <translation>Als AsciiMath kopieren</translation>
    </message>
    <message>
        <source>Copy as Typst</source>
        <translation>Als Typst kopieren</translation>
    </message>
</context>
<context>
    <name>FormulaListItem</name>
    <message>
        <source>Delete Formula</source>
        <translation>Formel löschen</translation>
    </message>
</context>
<context>
    <name>FormulaRectApi</name>
    <message>
        <source>Network request failed</source>
        <translation>Netzwerkanfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>Ungültiges Antwortformat</translation>
    </message>
</context>
<context>
    <name>JuxFormulaListWidget</name>
    <message>
        <source>All Formula</source>
        <translation>Alle Formeln</translation>
    </message>
</context>
<context>
    <name>JuxFormulaRecDialog</name>
    <message>
        <source>All Formula</source>
        <translation>Alle Formeln</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Do you want to stop showing copy success notifications in the future?</source>
        <translation>Künftig keine Meldung nach dem Kopieren mehr anzeigen?</translation>
    </message>
    <message>
        <source>Continue to show</source>
        <translation>Weiter anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>No formulas available to copy</source>
        <translation>Keine Formeln zum Kopieren</translation>
    </message>
    <message>
        <source>No LaTeX code to copy</source>
        <translation>Kein LaTeX-Code zum Kopieren</translation>
    </message>
    <message>
        <source>No plain text to copy</source>
        <translation>Kein reiner Text zum Kopieren</translation>
    </message>
    <message>
        <source>LaTeX formula copied</source>
        <translation>LaTeX-Formel kopiert</translation>
    </message>
    <message>
        <source>Copied %1 LaTeX formula(s)</source>
        <translation>%1 LaTeX-Formel(n) kopiert</translation>
    </message>
    <message>
        <source>Plain text copied</source>
        <translation>Reiner Text kopiert</translation>
    </message>
    <message>
        <source>Formula image copied</source>
        <translation>Formelbild kopiert</translation>
    </message>
    <message>
        <source>Copied %1 formula image(s)</source>
        <translation>%1 Formelbild(er) kopiert</translation>
    </message>
    <message>
        <source>MathML formula copied</source>
        <translation>MathML-Formel kopiert</translation>
    </message>
    <message>
        <source>Copied %1 MathML formula(s)</source>
        <translation>%1 MathML-Formel(n) kopiert</translation>
    </message>
    <message>
        <source>Failed to convert formula to MathML.</source>
        <translation>Die Formel konnte nicht in MathML umgewandelt werden.</translation>
    </message>
    <message>
        <source>AsciiMath formula copied</source>
        <translation>AsciiMath-Formel kopiert</translation>
    </message>
    <message>
        <source>Copied %1 AsciiMath formula(s)</source>
        <translation>%1 AsciiMath-Formel(n) kopiert</translation>
    </message>
    <message>
        <source>Failed to convert formula to AsciiMath.</source>
        <translation>Die Formel konnte nicht in AsciiMath umgewandelt werden.</translation>
    </message>
    <message>
        <source>Typst formula copied</source>
        <translation>Typst-Formel kopiert</translation>
    </message>
    <message>
        <source>Copied %1 Typst formula(s)</source>
        <translation>%1 Typst-Formel(n) kopiert</translation>
    </message>
    <message>
        <source>Failed to convert formula to Typst.</source>
        <translation>Die Formel konnte nicht in Typst umgewandelt werden.</translation>
    </message>
    <message>
        <source>Selected text copied</source>
        <translation>Markierter Text kopiert</translation>
    </message>
    <message>
        <source>Formula Recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open in Word</source>
        <translation>In Word öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Formula List</source>
        <translation>Formelliste</translation>
    </message>
    <message>
        <source>Original image:</source>
        <translation>Originalbild:</translation>
    </message>
    <message>
        <source>LaTeX parsing failed. Please revise it.</source>
        <translation>LaTeX konnte nicht gelesen werden. Bitte korrigieren Sie es.</translation>
    </message>
    <message>
        <source>Formula Image:</source>
        <translation>Formelbild:</translation>
    </message>
    <message>
        <source>Recognizing formula, please wait...</source>
        <translation>Formel wird erkannt, bitte warten...</translation>
    </message>
    <message>
        <source>No formula was recognized</source>
        <translation>Keine Formel erkannt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>BMP Image (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP Image (*.webp)</source>
        <translation>WebP-Bild (*.webp)</translation>
    </message>
    <message>
        <source>AVIF Image (*.avif)</source>
        <translation>AVIF-Bild (*.avif)</translation>
    </message>
    <message>
        <source>SVG File (*.svg)</source>
        <translation>SVG-Datei (*.svg)</translation>
    </message>
    <message>
        <source>Word Document (*.docx)</source>
        <translation>Word-Dokument (*.docx)</translation>
    </message>
    <message>
        <source>No formulas available to save</source>
        <translation>Keine Formeln zum Speichern</translation>
    </message>
    <message>
        <source>Save Formula</source>
        <translation>Formel speichern</translation>
    </message>
    <message>
        <source>Formula saved to %1</source>
        <translation>Formel gespeichert unter %1</translation>
    </message>
    <message>
        <source>Failed to render formula image</source>
        <translation>Das Formelbild konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Invalid formula selected</source>
        <translation>Ungültige Formel ausgewählt</translation>
    </message>
    <message>
        <source>Failed to create SVG file</source>
        <translation>Die SVG-Datei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>All LaTeX Formulas</source>
        <translation>Alle LaTeX-Formeln</translation>
    </message>
    <message>
        <source>Generated by Velmo - %1 formulas</source>
        <translation>Erstellt mit Velmo – %1 Formeln</translation>
    </message>
    <message>
        <source>LaTeX Format</source>
        <translation>LaTeX-Format</translation>
    </message>
    <message>
        <source>Formula only</source>
        <translation>Nur die Formel</translation>
    </message>
    <message>
        <source>$ ... $ Inline formula</source>
        <translation>$ ... $ Formel im Text</translation>
    </message>
    <message>
        <source>$$ ... $$ Display formula</source>
        <translation>$$ ... $$ Abgesetzte Formel</translation>
    </message>
    <message>
        <source>\[ ... \] Display formula</source>
        <translation>\[ ... \] Abgesetzte Formel</translation>
    </message>
    <message>
        <source>\( ... \) Inline formula</source>
        <translation>\( ... \) Formel im Text</translation>
    </message>
    <message>
        <source>{equation} Numbered formula</source>
        <translation>{equation} Nummerierte Formel</translation>
    </message>
    <message>
        <source>{equation*} Unnumbered formula</source>
        <translation>{equation*} Formel ohne Nummer</translation>
    </message>
    <message>
        <source>Remove Spaces</source>
        <translation>Leerzeichen entfernen</translation>
    </message>
    <message>
        <source>Auto-close Window</source>
        <translation>Fenster automatisch schließen</translation>
    </message>
    <message>
        <source>Copy with Current Format</source>
        <translation>Im aktuellen Format kopieren</translation>
    </message>
    <message>
        <source>Copy Selected Text</source>
        <translation>Markierten Text kopieren</translation>
    </message>
    <message>
        <source>Single window mode</source>
        <translation>Einzelfenstermodus</translation>
    </message>
    <message>
        <source>Auto-close Pin After Recognition</source>
        <translation>Pin nach der Erkennung schließen</translation>
    </message>
    <message>
        <source>Failed to convert selected formula from LaTeX to MathML</source>
        <translation>Die gewählte Formel konnte nicht von LaTeX in MathML umgewandelt werden</translation>
    </message>
    <message>
        <source>Failed to convert selected formula from MathML to OMML</source>
        <translation>Die gewählte Formel konnte nicht von MathML in OMML umgewandelt werden</translation>
    </message>
    <message>
        <source>No formulas were successfully converted</source>
        <translation>Keine Formel wurde erfolgreich umgewandelt</translation>
    </message>
    <message>
        <source>Failed to convert OMML to DOCX</source>
        <translation>OMML konnte nicht in Docx umgewandelt werden</translation>
    </message>
    <message>
        <source>No formulas available to open</source>
        <translation>Keine Formeln zum Öffnen</translation>
    </message>
    <message>
        <source>Successfully generated %1 formula(s), opening document...</source>
        <translation>%1 Formel(n) erstellt, Dokument wird geöffnet...</translation>
    </message>
    <message>
        <source>Document saved to temporary directory, but failed to open automatically</source>
        <translation>Das Dokument wurde im temporären Ordner gespeichert, ließ sich aber nicht automatisch öffnen</translation>
    </message>
</context>
<context>
    <name>JuxFormulaRender</name>
    <message>
        <source>LaTeX Formula</source>
        <translation>LaTeX-Formel</translation>
    </message>
    <message>
        <source>Generated by Velmo - Formula: %1</source>
        <translation>Erstellt mit Velmo – Formel: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Copy LaTeX text</source>
        <translation>LaTeX-Text kopieren</translation>
    </message>
    <message>
        <source>Copy LaTeX image</source>
        <translation>LaTeX-Bild kopieren</translation>
    </message>
</context>
</TS>
