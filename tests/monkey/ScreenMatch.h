#pragma once

// What a widget shows on the screen, painted by its own paint event as its window paints it (with
// the item caches a view keeps for its viewport), and the comparison of an exported picture
// with it.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QGraphicsView;
class QWidget;

namespace velmo::monkey {

// Antialiased edges drawn on two devices may differ by this much in a channel.
constexpr int kScreenTolerance = 8;

// What a canvas's view shows of `rect` (its viewport's coordinates): `kept` as the view paints
// it, with the pictures Qt keeps of cached items, taken once what is pending has been handled
// (background blurs too) and two paints agree, null when that did not happen in time;
// `painted()` with every item painted afresh, asked only after the export was made (it drops
// the kept pictures, which the export must find as they were). Read from the view's own paint
// rather than its window's store: the offscreen platform's store can keep pixels of a panel
// hidden since, which a window system paints over.
struct Shown
{
    QImage kept;
    std::function<QImage()> painted;
};
Shown shownOnScreen(QGraphicsView* view, const QRect& rect);

// A kept picture is put down on whole pixels and may round an edge or a glyph otherwise than
// painting afresh does: this many pixels may differ between the two.
constexpr int kKeptPictureSlack = 48;

struct Mismatch
{
    int pixels = 0;       // pixels beyond the tolerance in some channel
    int worst = 0;        // the largest difference in a channel
    QPoint first{-1, -1}; // the first such pixel
    QRgb shown = 0;
    QRgb exported = 0;
    bool sizeDiffers = false;
    QString describe() const;
};

// Compares the exported picture with what the view shows: like the kept pictures, or like every
// item painted afresh when the kept ones differ from that only by their rounding.
Mismatch compareWithShown(const Shown& shown, const QImage& exported,
                          const std::function<bool(QPoint)>& counted);

// Compares the exported picture with the shown one over the pixels `counted` takes (both
// pictures' coordinates), alpha left out: the screen has none.
Mismatch compareWithScreen(const QImage& shown, const QImage& exported,
                           const std::function<bool(QPoint)>& counted, int tolerance = kScreenTolerance);

// Writes both pictures and their difference (red beyond the tolerance, grey where not compared)
// for a look (VELMO_MONKEY_KEEP, else the temporary folder); the paths, for the report.
QString keepPictures(const QString& name, const QImage& shown, const QImage& exported,
                     const std::function<bool(QPoint)>& counted);

} // namespace velmo::monkey
