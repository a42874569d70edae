#pragma once

#include "style/JuxStyleGlobal.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Scale of a screen against 96 dpi: its logical dots per inch / 96 (1.5 at 144). Sizes written
// for 96 dpi are multiplied by it.
JUXSTYLE_EXPORT double getPixelRatio(const QScreen* screen);
// A widget's window may lay itself out at a ratio of its own, below its screen's (its property
// kOwnPixelRatioProperty, a double); its widgets then follow that.
JUXSTYLE_EXPORT double getPixelRatio(const QWidget* widget);
JUXSTYLE_EXPORT extern const char* const kOwnPixelRatioProperty;
// The first screen (in the application's order) whose geometry holds the global position, else
// the primary screen; 1.0 without a screen.
JUXSTYLE_EXPORT double getPixelRatio(QPoint pos);
JUXSTYLE_EXPORT double getPixelRatio(QRect rect);
JUXSTYLE_EXPORT double getPixelRatio();
// The ratio, at most `ratio` and never below `smallest`, at which a window `designSize` large at
// ratio 1 fits into `available` (a work area lower or narrower than the window at its screen's
// ratio). Taken in steps of 0.05, so that a size measured again at the new ratio gives the same one.
JUXSTYLE_EXPORT double fittingPixelRatio(double ratio, const QSizeF& designSize, const QSize& available,
                                         double smallest = 1.0);

// The factor by which the windowing layer scales logical coordinates to device pixels.
JUXSTYLE_EXPORT double getDevicePixelRatio(const QScreen* screen);
JUXSTYLE_EXPORT double getDevicePixelRatio(const QWidget* widget);
JUXSTYLE_EXPORT double getDevicePixelRatio(QPoint pos);
JUXSTYLE_EXPORT double getDevicePixelRatio(QRect rect);
JUXSTYLE_EXPORT double getDevicePixelRatio();
