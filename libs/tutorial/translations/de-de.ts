<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>ArrowAnnotationAnimation</name>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>AutoMosaicAnimation</name>
    <message>
        <source>Auto mosaic</source>
        <translation>Automatisches Mosaik</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Schützen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Automatic mosaic</source>
        <translation>Automatisches Mosaik</translation>
    </message>
</context>
<context>
    <name>BrokenLineAnnotationAnimation</name>
    <message>
        <source>Broken line</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>CaptureRecognitionAnimation</name>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Capture recognition</source>
        <translation>Aufnahmeerkennung</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken Sie</translation>
    </message>
    <message>
        <source>to capture</source>
        <translation>zum Aufnehmen</translation>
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
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Arten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ClipboardPinContent</name>
    <message>
        <source>Keep what matters close at hand.</source>
        <translation>Das Wichtige immer griffbereit.</translation>
    </message>
    <message>
        <source>document.pdf</source>
        <translation>dokument.pdf</translation>
    </message>
    <message>
        <source>#3388FF</source>
        <translation>#3388FF</translation>
    </message>
    <message>
        <source>RGB: 51, 136, 255</source>
        <translation>RGB: 51, 136, 255</translation>
    </message>
    <message>
        <source>HSV: 215, 80, 100</source>
        <translation>HSV: 215, 80, 100</translation>
    </message>
    <message>
        <source>HSL: 215, 100, 60</source>
        <translation>HSL: 215, 100, 60</translation>
    </message>
    <message>
        <source>HEX: 3388FF</source>
        <translation>HEX: 3388FF</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>98.97 KB</source>
        <translation>98,97 KB</translation>
    </message>
</context>
<context>
    <name>ClipboardTypes</name>
    <message>
        <source>Clipboard content</source>
        <translation>Inhalt der Zwischenablage</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ready to pin</source>
        <translation>Bereit zum Anheften</translation>
    </message>
</context>
<context>
    <name>CopyFormatMenu</name>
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
    <name>FeatureInfo</name>
    <message>
        <source>Floating ball</source>
        <translation>Schwebende Kugel</translation>
    </message>
    <message>
        <source>Capture with just your mouse</source>
        <translation>Aufnehmen nur mit der Maus</translation>
    </message>
    <message>
        <source>Click the desktop floating ball to take a screenshot. Hover over it to open tools for screenshots, pinning and delayed capture.</source>
        <translation>Klicken Sie auf die schwebende Kugel auf dem Desktop, um einen Screenshot aufzunehmen. Bewegen Sie den Mauszeiger darüber, um Werkzeuge für Screenshots, Anheften und verzögerte Aufnahmen zu öffnen.</translation>
    </message>
    <message>
        <source>Try an action from the floating ball</source>
        <translation>Probieren Sie eine Aktion der schwebenden Kugel aus</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>Ihr erster Screenshot</translation>
    </message>
    <message>
        <source>Press your capture shortcut, move the pointer over a window, then double-click to copy the highlighted area.</source>
        <translation>Drücken Sie Ihr Aufnahmekürzel, bewegen Sie den Zeiger über ein Fenster und doppelklicken Sie, um den hervorgehobenen Bereich zu kopieren.</translation>
    </message>
    <message>
        <source>Take a screenshot</source>
        <translation>Einen Screenshot aufnehmen</translation>
    </message>
    <message>
        <source>Long screenshot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>Capture beyond one screen</source>
        <translation>Mehr als einen Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Select a capture area and choose Long screenshot. Scroll through the content, then copy the combined image.</source>
        <translation>Wählen Sie einen Aufnahmebereich und dann „Langer Screenshot“. Scrollen Sie durch den Inhalt und kopieren Sie anschließend das zusammengesetzte Bild.</translation>
    </message>
    <message>
        <source>Take a scrolling screenshot</source>
        <translation>Einen scrollenden Screenshot aufnehmen</translation>
    </message>
    <message>
        <source>Screen recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Record a short clip</source>
        <translation>Einen kurzen Clip aufnehmen</translation>
    </message>
    <message>
        <source>Select a capture area and choose Screen recording. Start recording, perform an action, then stop to preview the clip.</source>
        <translation>Wählen Sie einen Aufnahmebereich und dann „Bildschirmaufnahme“. Starten Sie die Aufnahme, führen Sie eine Aktion aus und beenden Sie sie, um den Clip anzusehen.</translation>
    </message>
    <message>
        <source>Record keys and mouse</source>
        <translation>Tasten und Maus aufzeichnen</translation>
    </message>
    <message>
        <source>Make every action easy to follow</source>
        <translation>Jede Aktion leicht nachvollziehbar machen</translation>
    </message>
    <message>
        <source>Enable keyboard and mouse recording when recording your screen. Clicks appear beside the pointer, and pressed keys appear in the corner of the recording.</source>
        <translation>Schalten Sie beim Aufnehmen des Bildschirms die Tastatur- und Mausaufzeichnung ein. Klicks erscheinen neben dem Zeiger, gedrückte Tasten in der Ecke der Aufnahme.</translation>
    </message>
    <message>
        <source>Record a clip with keyboard and mouse feedback</source>
        <translation>Einen Clip mit Tastatur- und Mausanzeige aufnehmen</translation>
    </message>
    <message>
        <source>Trim recordings</source>
        <translation>Aufnahmen kürzen</translation>
    </message>
    <message>
        <source>Keep only the part you need</source>
        <translation>Nur den benötigten Teil behalten</translation>
    </message>
    <message>
        <source>After recording, drag the two handles on the playback timeline to set the start and end. Preview the selected range, then save or copy the clip.</source>
        <translation>Ziehen Sie nach der Aufnahme die beiden Griffe auf der Zeitleiste, um Anfang und Ende festzulegen. Sehen Sie sich den gewählten Bereich an und speichern oder kopieren Sie dann den Clip.</translation>
    </message>
    <message>
        <source>Trim a recording</source>
        <translation>Eine Aufnahme kürzen</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Extract text from an image</source>
        <translation>Text aus einem Bild entnehmen</translation>
    </message>
    <message>
        <source>Select an area containing text and choose Text recognition. The recognized text can be selected and copied.</source>
        <translation>Wählen Sie einen Bereich mit Text und dann „Texterkennung“. Der erkannte Text lässt sich markieren und kopieren.</translation>
    </message>
    <message>
        <source>Recognize text in an image</source>
        <translation>Text in einem Bild erkennen</translation>
    </message>
    <message>
        <source>Table recognition</source>
        <translation>Tabellenerkennung</translation>
    </message>
    <message>
        <source>Turn an image into table data</source>
        <translation>Ein Bild in Tabellendaten verwandeln</translation>
    </message>
    <message>
        <source>Select an area containing a table and choose Table recognition. Copy the recognized cells into a spreadsheet.</source>
        <translation>Wählen Sie einen Bereich mit einer Tabelle und dann „Tabellenerkennung“. Kopieren Sie die erkannten Zellen in eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Recognize a table in an image</source>
        <translation>Eine Tabelle in einem Bild erkennen</translation>
    </message>
    <message>
        <source>Image translation</source>
        <translation>Bildübersetzung</translation>
    </message>
    <message>
        <source>Translate text in an image</source>
        <translation>Text in einem Bild übersetzen</translation>
    </message>
    <message>
        <source>Select an area containing text and choose Translate. View the translated text in the image and copy the result.</source>
        <translation>Wählen Sie einen Bereich mit Text und dann „Übersetzen“. Sehen Sie sich den übersetzten Text im Bild an und kopieren Sie das Ergebnis.</translation>
    </message>
    <message>
        <source>Translate an image</source>
        <translation>Ein Bild übersetzen</translation>
    </message>
    <message>
        <source>Formula recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>Extract a formula from an image</source>
        <translation>Eine Formel aus einem Bild entnehmen</translation>
    </message>
    <message>
        <source>Select an area containing a formula and choose Formula recognition. Copy the result as LaTeX or another supported format.</source>
        <translation>Wählen Sie einen Bereich mit einer Formel und dann „Formelerkennung“. Kopieren Sie das Ergebnis als LaTeX oder in einem anderen unterstützten Format.</translation>
    </message>
    <message>
        <source>Recognize a formula in an image</source>
        <translation>Eine Formel in einem Bild erkennen</translation>
    </message>
    <message>
        <source>Global mouse</source>
        <translation>Globale Maus</translation>
    </message>
    <message>
        <source>Capture with a mouse gesture</source>
        <translation>Mit einer Mausgeste aufnehmen</translation>
    </message>
    <message>
        <source>Use the capture-and-pin gesture configured in Global mouse: hold its modifier key and drag over an area to pin it.</source>
        <translation>Verwenden Sie die unter „Globale Maus“ eingestellte Geste zum Aufnehmen und Anheften: Halten Sie ihre Zusatztaste gedrückt und ziehen Sie über einen Bereich, um ihn anzuheften.</translation>
    </message>
    <message>
        <source>Capture and pin an area with a mouse gesture</source>
        <translation>Einen Bereich mit einer Mausgeste aufnehmen und anheften</translation>
    </message>
    <message>
        <source>Pin to screen</source>
        <translation>An den Bildschirm heften</translation>
    </message>
    <message>
        <source>Keep clipboard content in view</source>
        <translation>Inhalt der Zwischenablage im Blick behalten</translation>
    </message>
    <message>
        <source>Copy an image, text or a color value, then press your pin shortcut. The content stays on screen while you work in other apps.</source>
        <translation>Kopieren Sie ein Bild, einen Text oder einen Farbwert und drücken Sie dann Ihr Anheft-Kürzel. Der Inhalt bleibt sichtbar, während Sie in anderen Programmen arbeiten.</translation>
    </message>
    <message>
        <source>Pin clipboard content to the screen</source>
        <translation>Inhalt der Zwischenablage an den Bildschirm heften</translation>
    </message>
    <message>
        <source>Image pin</source>
        <translation>Bild-Pin</translation>
    </message>
    <message>
        <source>Keep a screenshot beside your work</source>
        <translation>Einen Screenshot neben der Arbeit behalten</translation>
    </message>
    <message>
        <source>Select a capture area and choose Pin to screen. Drag the pinned image to a convenient position for reference.</source>
        <translation>Wählen Sie einen Aufnahmebereich und dann „An den Bildschirm heften“. Ziehen Sie das angeheftete Bild an eine Stelle, an der es Ihnen nützt.</translation>
    </message>
    <message>
        <source>Pin an image to the screen</source>
        <translation>Ein Bild an den Bildschirm heften</translation>
    </message>
    <message>
        <source>Text pin</source>
        <translation>Text-Pin</translation>
    </message>
    <message>
        <source>Keep a note on screen</source>
        <translation>Eine Notiz auf dem Bildschirm behalten</translation>
    </message>
    <message>
        <source>Copy some text, then press your pin shortcut. Keep the note visible while reading or writing in another app.</source>
        <translation>Kopieren Sie einen Text und drücken Sie dann Ihr Anheft-Kürzel. Die Notiz bleibt sichtbar, während Sie in einem anderen Programm lesen oder schreiben.</translation>
    </message>
    <message>
        <source>Pin text to the screen</source>
        <translation>Text an den Bildschirm heften</translation>
    </message>
    <message>
        <source>Color pin</source>
        <translation>Farb-Pin</translation>
    </message>
    <message>
        <source>Keep a color ready for reference</source>
        <translation>Eine Farbe zum Nachschlagen bereithalten</translation>
    </message>
    <message>
        <source>Copy a color value such as #3388FF, then press your pin shortcut. The color pin shows the swatch and its color values.</source>
        <translation>Kopieren Sie einen Farbwert wie #3388FF und drücken Sie dann Ihr Anheft-Kürzel. Der Farb-Pin zeigt das Farbmuster und seine Farbwerte.</translation>
    </message>
    <message>
        <source>Pin a color to the screen</source>
        <translation>Eine Farbe an den Bildschirm heften</translation>
    </message>
    <message>
        <source>Window pin</source>
        <translation>Fenster-Pin</translation>
    </message>
    <message>
        <source>Keep a live window area in view</source>
        <translation>Einen lebenden Fensterbereich im Blick behalten</translation>
    </message>
    <message>
        <source>Select an area of a window and choose Window Pin. The pinned area updates as the source window changes.</source>
        <translation>Wählen Sie einen Bereich eines Fensters und dann „Fenster-Pin“. Der angeheftete Bereich folgt den Änderungen des Quellfensters.</translation>
    </message>
    <message>
        <source>Pin a live window area</source>
        <translation>Einen lebenden Fensterbereich anheften</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Frame an area with a shape</source>
        <translation>Einen Bereich mit einer Form einrahmen</translation>
    </message>
    <message>
        <source>Choose a rectangle or ellipse, then drag on the image to draw it. Adjust the outline and fill to make the area stand out.</source>
        <translation>Wählen Sie ein Rechteck oder eine Ellipse und ziehen Sie auf dem Bild, um sie zu zeichnen. Passen Sie Umriss und Füllung an, damit der Bereich hervorsticht.</translation>
    </message>
    <message>
        <source>Draw a rectangle or ellipse</source>
        <translation>Ein Rechteck oder eine Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Text annotation</source>
        <translation>Textanmerkung</translation>
    </message>
    <message>
        <source>Add a note to an image</source>
        <translation>Eine Notiz zu einem Bild hinzufügen</translation>
    </message>
    <message>
        <source>Choose the text tool, click on the image and type a short note. Adjust the font, size and color to keep it readable.</source>
        <translation>Wählen Sie das Textwerkzeug, klicken Sie auf das Bild und schreiben Sie eine kurze Notiz. Passen Sie Schrift, Größe und Farbe an, damit sie gut lesbar bleibt.</translation>
    </message>
    <message>
        <source>Add a text annotation</source>
        <translation>Eine Textanmerkung hinzufügen</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Focus attention on one area</source>
        <translation>Die Aufmerksamkeit auf einen Bereich lenken</translation>
    </message>
    <message>
        <source>Choose Spotlight and drag around the content to emphasize. The surrounding area dims so the selected content stands out.</source>
        <translation>Wählen Sie „Spotlight“ und ziehen Sie um den hervorzuhebenden Inhalt. Die Umgebung wird abgedunkelt, sodass der gewählte Inhalt hervorsticht.</translation>
    </message>
    <message>
        <source>Add a spotlight to an image</source>
        <translation>Einem Bild ein Spotlight hinzufügen</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Highlight key information</source>
        <translation>Wichtige Informationen hervorheben</translation>
    </message>
    <message>
        <source>Choose Highlighter and drag over text or an area. Use the brush or rectangle mode to emphasize the content.</source>
        <translation>Wählen Sie „Textmarker“ und ziehen Sie über Text oder einen Bereich. Heben Sie den Inhalt im Pinsel- oder Rechteckmodus hervor.</translation>
    </message>
    <message>
        <source>Highlight an area of an image</source>
        <translation>Einen Bildbereich hervorheben</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Draw freely on an image</source>
        <translation>Frei auf einem Bild zeichnen</translation>
    </message>
    <message>
        <source>Choose Pencil, pick a color and drag to draw a freehand line. Use the mouse wheel to adjust the brush width.</source>
        <translation>Wählen Sie „Stift“, eine Farbe und ziehen Sie, um eine Freihandlinie zu zeichnen. Mit dem Mausrad ändern Sie die Pinselbreite.</translation>
    </message>
    <message>
        <source>Draw a pencil stroke</source>
        <translation>Einen Strich mit dem Stift zeichnen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Refine your annotations</source>
        <translation>Anmerkungen nachbessern</translation>
    </message>
    <message>
        <source>Add an annotation, then choose Eraser. Drag with the brush or select a rectangle to erase part of it.</source>
        <translation>Fügen Sie eine Anmerkung hinzu und wählen Sie dann „Radierer“. Ziehen Sie mit dem Pinsel oder wählen Sie ein Rechteck, um einen Teil davon zu entfernen.</translation>
    </message>
    <message>
        <source>Erase part of an annotation</source>
        <translation>Einen Teil einer Anmerkung entfernen</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Point to what matters</source>
        <translation>Auf das Wichtige zeigen</translation>
    </message>
    <message>
        <source>Choose Arrow and drag toward the detail to point out. Adjust the endpoints, line width and color as needed.</source>
        <translation>Wählen Sie „Pfeil“ und ziehen Sie zu dem Detail, auf das Sie zeigen möchten. Passen Sie Endpunkte, Linienbreite und Farbe nach Bedarf an.</translation>
    </message>
    <message>
        <source>Draw an arrow</source>
        <translation>Einen Pfeil zeichnen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Connect ideas with a line</source>
        <translation>Gedanken mit einer Linie verbinden</translation>
    </message>
    <message>
        <source>Choose the line tool and switch to broken line mode. Click to add points, then double-click or right-click to finish.</source>
        <translation>Wählen Sie das Linienwerkzeug und wechseln Sie in den Polylinienmodus. Klicken Sie, um Punkte hinzuzufügen, und beenden Sie mit Doppelklick oder Rechtsklick.</translation>
    </message>
    <message>
        <source>Draw a broken line</source>
        <translation>Eine Polylinie zeichnen</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Make small details easier to see</source>
        <translation>Kleine Details besser sichtbar machen</translation>
    </message>
    <message>
        <source>Choose Magnifier and drag over a small detail. Move the enlarged view beside it and adjust the zoom as needed.</source>
        <translation>Wählen Sie „Lupe“ und ziehen Sie über ein kleines Detail. Schieben Sie die vergrößerte Ansicht daneben und passen Sie die Vergrößerung nach Bedarf an.</translation>
    </message>
    <message>
        <source>Magnify an area of an image</source>
        <translation>Einen Bildbereich vergrößern</translation>
    </message>
    <message>
        <source>Serial numbers</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Show steps in order</source>
        <translation>Schritte der Reihe nach zeigen</translation>
    </message>
    <message>
        <source>Choose the serial number tool and click where each step belongs. Each new marker advances the number automatically.</source>
        <translation>Wählen Sie das Nummerierungswerkzeug und klicken Sie dorthin, wo jeder Schritt hingehört. Jede neue Marke zählt automatisch weiter.</translation>
    </message>
    <message>
        <source>Add a serial number marker</source>
        <translation>Eine Nummernmarke hinzufügen</translation>
    </message>
    <message>
        <source>Auto mosaic</source>
        <translation>Automatisches Mosaik</translation>
    </message>
    <message>
        <source>Hide repeated content at once</source>
        <translation>Wiederholte Inhalte auf einmal verbergen</translation>
    </message>
    <message>
        <source>Choose Auto mosaic and select one item to hide. Velmo finds matching content and applies mosaic to it.</source>
        <translation>Wählen Sie „Automatisches Mosaik“ und markieren Sie ein zu verbergendes Element. Velmo findet passende Inhalte und versieht sie mit einem Mosaik.</translation>
    </message>
    <message>
        <source>Apply automatic mosaic</source>
        <translation>Automatisches Mosaik anwenden</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Hide an area before sharing</source>
        <translation>Einen Bereich vor dem Teilen verbergen</translation>
    </message>
    <message>
        <source>Choose Mosaic and use the brush or rectangle mode to cover an area. Adjust the strength and check the result before sharing.</source>
        <translation>Wählen Sie „Mosaik“ und decken Sie einen Bereich im Pinsel- oder Rechteckmodus ab. Passen Sie die Stärke an und prüfen Sie das Ergebnis vor dem Teilen.</translation>
    </message>
    <message>
        <source>Apply mosaic to an area</source>
        <translation>Ein Mosaik auf einen Bereich anwenden</translation>
    </message>
    <message>
        <source>Press the shortcut to use this feature</source>
        <translation>Drücken Sie das Kürzel, um diese Funktion zu verwenden</translation>
    </message>
    <message>
        <source>On a screenshot or pinned image, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einem Screenshot oder angehefteten Bild</translation>
    </message>
    <message>
        <source>On a screenshot, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einem Screenshot</translation>
    </message>
    <message>
        <source>During a long screenshot, press the shortcut</source>
        <translation>Drücken Sie das Kürzel während eines langen Screenshots</translation>
    </message>
    <message>
        <source>On a recording, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einer Aufnahme</translation>
    </message>
    <message>
        <source>On a pinned item, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einem angehefteten Element</translation>
    </message>
    <message>
        <source>On a pinned image, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einem angehefteten Bild</translation>
    </message>
    <message>
        <source>On a pinned text item, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einem angehefteten Text</translation>
    </message>
    <message>
        <source>On a pinned color, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einer angehefteten Farbe</translation>
    </message>
    <message>
        <source>On a pinned window, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einem angehefteten Fenster</translation>
    </message>
    <message>
        <source>On a dynamic pin, press the shortcut</source>
        <translation>Drücken Sie das Kürzel auf einem dynamischen Pin</translation>
    </message>
</context>
<context>
    <name>FloatingBallAnimation</name>
    <message>
        <source>Click to capture</source>
        <translation>Klicken zum Aufnehmen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Hover for tools</source>
        <translation>Darüberfahren für Werkzeuge</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>Aktion wählen</translation>
    </message>
</context>
<context>
    <name>FormulaPreview</name>
    <message>
        <source>Rendered formula</source>
        <translation>Gerenderte Formel</translation>
    </message>
    <message>
        <source>LaTeX code</source>
        <translation>LaTeX-Code</translation>
    </message>
</context>
<context>
    <name>FormulaRecognitionAnimation</name>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Formula recognition</source>
        <translation>Formelerkennung</translation>
    </message>
    <message>
        <source>Formula recognized</source>
        <translation>Formel erkannt</translation>
    </message>
</context>
<context>
    <name>HighlighterAnnotationAnimation</name>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Emphasize</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::ClosingPage</name>
    <message>
        <source>Thank you for getting to know Velmo.</source>
        <translation>Danke, dass Sie Velmo kennengelernt haben.</translation>
    </message>
    <message>
        <source>We hope Velmo helps you capture information and keep what matters.</source>
        <translation>Wir hoffen, dass Velmo Ihnen hilft, Informationen festzuhalten und das Wichtige zu bewahren.</translation>
    </message>
    <message>
        <source>Welcome to Velmo.</source>
        <translation>Willkommen bei Velmo.</translation>
    </message>
    <message>
        <source>Start using Velmo</source>
        <translation>Velmo verwenden</translation>
    </message>
    <message>
        <source>Learn more Velmo tips</source>
        <translation>Weitere Velmo-Tipps</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::FloatingBallPreference</name>
    <message>
        <source>Show the desktop floating ball</source>
        <translation>Schwebende Kugel auf dem Desktop anzeigen</translation>
    </message>
    <message>
        <source>Prefer a quieter desktop? Turn it off and keep using shortcuts. You can turn it back on in Settings.</source>
        <translation>Lieber einen ruhigeren Desktop? Schalten Sie sie aus und verwenden Sie weiter Tastenkürzel. In den Einstellungen können Sie sie wieder einschalten.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this setting. Please try again.</source>
        <translation>Diese Einstellung konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::LessonFooter</name>
    <message>
        <source>Lesson %1 of %2</source>
        <translation>Lektion %1 von %2</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Last lesson</source>
        <translation>Letzte Lektion</translation>
    </message>
    <message>
        <source>Ready to use Velmo</source>
        <translation>Bereit für Velmo</translation>
    </message>
    <message>
        <source>Back to previous step</source>
        <translation>Zurück zum vorigen Schritt</translation>
    </message>
    <message>
        <source>Enter next step</source>
        <translation>Zum nächsten Schritt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Skip this step</source>
        <translation>Diesen Schritt überspringen</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Überspringen und abschließen</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::OnboardingWindow</name>
    <message>
        <source>Welcome to Velmo</source>
        <translation>Willkommen bei Velmo</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::StartupPreference</name>
    <message>
        <source>Couldn&apos;t save this setting. Please try again.</source>
        <translation>Diese Einstellung konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Start Velmo at login</source>
        <translation>Velmo bei der Anmeldung starten</translation>
    </message>
</context>
<context>
    <name>JuxTutorial::ThankYouArtwork</name>
    <message>
        <source>Thank you</source>
        <translation>Vielen Dank</translation>
    </message>
</context>
<context>
    <name>KeyMouseRecordingAnimation</name>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>Auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Record keys and mouse</source>
        <translation>Tasten und Maus aufzeichnen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
</context>
<context>
    <name>LongScreenshotAnimation</name>
    <message>
        <source>Long shot</source>
        <translation>Langer Screenshot</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Long screenshot</source>
        <translation>Langer Screenshot</translation>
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
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Betrachten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ManualMosaicAnimation</name>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Manual mosaic</source>
        <translation>Manuelles Mosaik</translation>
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
        <translation>1,5×</translation>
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
        <translation>Kontodaten</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Wird erkannt...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Focus on </source>
        <translation>Fokus auf </translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Mitglied</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Reading notes</source>
        <translation>Lesenotizen</translation>
    </message>
    <message>
        <source>Ready to share</source>
        <translation>Bereit zum Teilen</translation>
    </message>
    <message>
        <source>Release checklist</source>
        <translation>Checkliste zur Freigabe</translation>
    </message>
    <message>
        <source>Release review</source>
        <translation>Prüfung vor der Freigabe</translation>
    </message>
    <message>
        <source>Release steps</source>
        <translation>Schritte zur Freigabe</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Review before</source>
        <translation>Prüfen vor</translation>
    </message>
    <message>
        <source>Review before publish</source>
        <translation>Vor dem Veröffentlichen prüfen</translation>
    </message>
    <message>
        <source>Sam Example</source>
        <translation>Sam Beispiel</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share only what you need.</source>
        <translation>Teilen Sie nur das Nötige.</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Weekly growth</source>
        <translation>Wöchentliches Wachstum</translation>
    </message>
    <message>
        <source>notes.txt</source>
        <translation>notizen.txt</translation>
    </message>
    <message>
        <source>sam@example.com</source>
        <translation>sam@example.com</translation>
    </message>
    <message>
        <source>what matters.</source>
        <translation>das Wesentliche.</translation>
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
        <translation>Entnehmen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>Erkannter Text</translation>
    </message>
    <message>
        <source>Small moments become
lasting memories.</source>
        <translation>Kleine Momente werden
zu bleibenden Erinnerungen.</translation>
    </message>
</context>
<context>
    <name>PencilAnnotationAnimation</name>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PinAnimation</name>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>On top</source>
        <translation>Im Vordergrund</translation>
    </message>
</context>
<context>
    <name>QuickPinAnimation</name>
    <message>
        <source>Hold key</source>
        <translation>Taste halten</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Left drag</source>
        <translation>Links ziehen</translation>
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
        <translation>Anfang setzen</translation>
    </message>
    <message>
        <source>Set end</source>
        <translation>Ende setzen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Trim recordings</source>
        <translation>Aufnahmen kürzen</translation>
    </message>
</context>
<context>
    <name>ResultWindowHeader</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingAnimation</name>
    <message>
        <source>Record mode</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Screen recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
</context>
<context>
    <name>SerialAnnotationAnimation</name>
    <message>
        <source>Serial</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Serial numbers</source>
        <translation>Nummerierung</translation>
    </message>
</context>
<context>
    <name>ShapeAnnotationAnimation</name>
    <message>
        <source>Shape tool</source>
        <translation>Formwerkzeug</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Shape annotation</source>
        <translation>Form-Anmerkung</translation>
    </message>
</context>
<context>
    <name>ShortcutHint</name>
    <message>
        <source>SCREENSHOT SHORTCUT</source>
        <translation>SCREENSHOT-KÜRZEL</translation>
    </message>
    <message>
        <source>Saving shortcut...</source>
        <translation>Kürzel wird gespeichert...</translation>
    </message>
    <message>
        <source>Shortcut updated</source>
        <translation>Kürzel geändert</translation>
    </message>
    <message>
        <source>Shortcut already in use</source>
        <translation>Kürzel wird bereits verwendet</translation>
    </message>
    <message>
        <source>Could not update shortcut</source>
        <translation>Kürzel konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set shortcut</source>
        <translation>Kürzel festlegen</translation>
    </message>
</context>
<context>
    <name>ShortcutKeycap</name>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>SpotlightAnnotationAnimation</name>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>StepProgress</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>STEP %1 OF %2</source>
        <translation>SCHRITT %1 VON %2</translation>
    </message>
    <message>
        <source>Tutorial progress</source>
        <translation>Fortschritt der Einführung</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>TableRecognitionAnimation</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Entnehmen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Table recognition</source>
        <translation>Tabellenerkennung</translation>
    </message>
    <message>
        <source>Table recognized</source>
        <translation>Tabelle erkannt</translation>
    </message>
</context>
<context>
    <name>TextAnnotationAnimation</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Text annotation</source>
        <translation>Textanmerkung</translation>
    </message>
</context>
<context>
    <name>TranslatedImage</name>
    <message>
        <source>Original image</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Detecting text</source>
        <translation>Text wird erkannt</translation>
    </message>
    <message>
        <source>Replacing text</source>
        <translation>Text wird ersetzt</translation>
    </message>
    <message>
        <source>Translated image</source>
        <translation>Übersetztes Bild</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Auto Detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
</context>
<context>
    <name>TranslationAnimation</name>
    <message>
        <source>Every moment is
a fresh beginning.</source>
        <translation>Jeder Moment ist
ein neuer Anfang.</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Image translation</source>
        <translation>Bildübersetzung</translation>
    </message>
</context>
</TS>
