#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace longshot_test {

// A scrolling scene: the whole page as the program would draw it if its view were tall enough,
// and how one view of it is framed (a fixed header and footer around the scrolled part).
struct Scene
{
    QString name;
    QImage page;
    int viewContent = 0; // rows of the page the view shows at once
    QImage header;       // drawn above the scrolled part in every frame (may be null)
    QImage footer;       // drawn below it (may be null)
    // A scroll bar over the view's last columns: its slider stands where the view is, so it
    // changes at every step without following the page.
    int scrollBarWidth = 0;

    int headerRows() const { return header.isNull() ? 0 : header.height(); }
    int footerRows() const { return footer.isNull() ? 0 : footer.height(); }
    // The frame the screen shows with the page scrolled to `top`.
    QImage frameAt(int top) const;
    // What the stitched image must be after the view has shown the page rows [top, bottom).
    QImage expected(int top, int bottom) const;
    // A stitched picture with its scroll bar's columns blanked below the header (and above the
    // footer, when it ends with one), where the frames' sliders stand wherever each was written.
    QImage withoutScrollBar(const QImage& stitched, bool endsWithFooter = true) const;
    // Whether `stitched` is the first `rows` rows of expected(0, pageRows), the scroll bar's
    // columns below the header left out (as withoutScrollBar(…, false) on both). Row by row, with
    // no picture made: checked after every frame, making them took most of a long test's time.
    bool beginsAs(const QImage& stitched, int rows, int pageRows) const;
};

// A terminal after `seq first last`: one number per 13-pixel line, monospace, on white.
Scene terminalDigits(int width, int first, int last, int viewLines);
// A viewer of lines that differ only in their numbers ("Row N of the viewer text, item N").
Scene repeatedLines(int width, int rows, int viewHeight);
// A table whose rows repeat the same words; only a narrow column of numbers changes.
Scene narrowColumnTable(int rows, int viewHeight);
// Paragraphs of varied words in a serif font.
Scene variedText(int width, int lines, int viewHeight);
// Varied text under a fixed title bar and above a fixed status bar.
Scene headerAndFooter(int lines);
// A text editor's window: a title, menu and tool bar above the text, a status bar below it and a
// scroll bar beside it.
Scene editorWindow(int lines);
// Seeded colour noise with a number in a black box every 40 rows: no two places look alike.
Scene numberedNoise(int width, int height, int viewHeight);
// Photographs between captions and smooth colour bands.
Scene imagePage(int width);
// Ruled lines and one repeated sentence between two paragraphs of varied text: within the
// repeated part every period of the lines fits a scroll step as well as the true one.
Scene periodicMiddle(int width, int viewHeight);

// The tops of a view that scrolls from `first` to `last` by the given steps, used in turn.
std::vector<int> scrollTops(int first, int last, const std::vector<int>& steps);

} // namespace longshot_test
