#pragma once

// The rounded hint badge drawn over the item while it scans: the message fitted into at most
// maxWidth × maxHeight, centred on the item and kept inside it.

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

struct ObjDetHintBadge {
    QString message;
    QRectF itemRect;
    double scale = 1.0;
    double fontPixelSize = 16.0;
    double maxWidth = 303.0;
    double maxHeight = 55.0;
    double cornerRatio = 0.75;
    QColor background;
    QColor foreground;

    // The badge's rectangle as paint draws it; empty without a message.
    QRectF badgeRect(const QPainter& painter) const;
    void paint(QPainter* painter) const;

private:
    struct Layout {
        QRectF badge;
        double g = 0;
        double g0 = 1;
        int fontPixels = 1;
    };
    Layout layout(const QPainter& painter) const;
};
