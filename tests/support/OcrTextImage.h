#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace velmo::test {

// Black text lines in DejaVu Sans on white (or on transparency), large enough for tesseract to
// read reliably.
QImage renderTextImage(const QStringList& lines, int pointSize = 28, bool transparent = false);

// A 1920x1080 screen of 30 lines of known text in DejaVu Sans 18 px, carrying `dpi` as its
// resolution; a taller page holds as many more numbered lines.
QImage renderScreenPage(int dpi = 96, int height = 1080);
// The text of that page's lines, top to bottom.
QStringList screenPageLines(int height = 1080);
// `height` rows of pixels of the page `pageHeight` high, from `top` down, drawn as on the page.
QImage renderScreenPageBand(int dpi, int pageHeight, int top, int height);
// The lines of that band whose text lies wholly inside it, top to bottom.
QStringList screenPageBandLines(int pageHeight, int top, int height);

// Rows of text as a plain-text viewer (QPlainTextEdit, DejaVu Sans 14 px) draws them, every row
// shown: a tall picture stands for a long shot of the viewer scrolled through.
QImage renderViewerRows(const QStringList& rows);
// "Row N of the viewer text" for N from 1 to `count`.
QStringList viewerRows(int count);
// Eight lines of a file as a text editor shows them: short and long.
QStringList editorFileLines();

// Debian's model of a tesseract language ("eng", "deu"): the file and its folder.
QString debianTessdataFile(const QString& tessLanguage);

// What the tesseract program reads from an image: its words, in order. The image is handed over as
// a PNG with its resolution, or without one, as a screen grab is saved.
QStringList tesseractProgramWords(const QImage& image, const QString& tessLanguage = QStringLiteral("eng"),
                                  bool withResolution = true);

// What the tesseract program reads from an image file with `options` ("-l", "eng" ...); with
// `oneThread`, on one OpenMP thread. Nothing when it does not end within `timeoutMs`.
QStringList tesseractFileWords(const QString& path, const QStringList& options, bool oneThread,
                               int timeoutMs);

// The lines of text the tesseract program reads from an image, blank lines left out.
QStringList tesseractProgramLines(const QImage& image, const QString& tessLanguage = QStringLiteral("eng"));

// The words of a text, split on any white space.
QStringList wordsOf(const QString& text);

} // namespace velmo::test
