#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QVector>

class QScreen;

// The rules that keep a pin on the desktop, as plain geometry over a list of screens (logical
// coordinates), so that they can be checked without monitors.
class PinScreenRules
{
public:
    struct Screen
    {
        QRect geometry;
        QRect available;
        double pixelRatio = 1;
    };

    // The screens of the application; the index of the primary one in `primary` (-1: none).
    static QVector<Screen> currentScreens(int* primary);
    static QScreen* qscreen(int index);

    // The pin's screen: the window's screen when it meets the content; else the screen holding
    // the content's top-left, top-right or bottom-left corner; else the one holding its
    // bottom-right corner, else the primary one. -1 when there is none.
    static int pinScreen(const QVector<Screen>& screens, int windowScreen, int primary, const QRectF& content);
    // The screen holding the point, else the nearest one; -1 without screens.
    static int screenAtOrNearest(const QVector<Screen>& screens, const QPointF& point);
    // The first screen whose geometry holds the point, -1 when none.
    static int screenAt(const QVector<Screen>& screens, const QPointF& point);

    // Shrinks a content rectangle larger than `ratio` of the screen. True with the factor and
    // the new centre (kept inside the screen) when it must change.
    static bool fitToScreen(const QRectF& content, const QPointF& center, const QRect& screen, double ratio,
                            double* factor, QPointF* newCenter);
    // True when the content shows too little of itself on the available area: nothing, or no
    // more than 32 pixels in width or height, unless it lies there whole.
    static bool needsRecentre(const QRect& content, const QRect& available);
    // The zoom that keeps a pin's physical size when its pixel ratio goes from `from` to `to`.
    static double pixelRatioFactor(double from, double to);
    // The bounding rectangle of all screens.
    static QRect wholeRect(const QVector<Screen>& screens);
    // The point whose pixel ratio decides: the centre of the content's part on the desktop,
    // or `fallback` when the content is off every screen.
    static QPointF ratioProbe(const QVector<Screen>& screens, const QRectF& content, const QPointF& fallback);
    // The pixel ratio at a point: of the screen holding it, else of the primary, else 1.
    static double pixelRatioAt(const QVector<Screen>& screens, int primary, const QPointF& point);
};
