#pragma once

#include <QList>
#include <QRect>
#include <QVector>

// The packing behind "Compact Layout": boxes are read in rows as a person reads them, wrapped at
// several candidate line widths, placed line by line and pushed left and up; the smallest block
// wins, the narrowest width on a tie. Pure geometry, so it runs without windows.
class PinArrangeLayout
{
public:
    struct Layout
    {
        bool ok = false;
        double area = 0;
        QRect bounding;
        // One rectangle per input box, in input order.
        QList<QRect> rects;
    };
    struct Row
    {
        QRect bounding;
        QList<int> indices;
    };

    // One rectangle per box, in input order; empty when nothing fits availW x availH.
    static QList<QRect> packRects(const QList<QRect>& boxes, int availW, int availH);

    static QList<Row> buildRows(const QList<QRect>& rel);
    static int findRow(const QRect& r, const QList<Row>& rows);
    static QList<int> candidateWidths(int minW, int maxW);
    // False when a box is wider than w (or w or order is empty).
    static bool wrapRows(const QList<int>& order, const QList<QRect>& rel, int w, QList<QList<int>>* lines);
    static QList<QRect> placeRows(const QList<QList<int>>& lines, const QList<QRect>& rel);
    static Layout makeLayout(int count, const QList<QRect>& placed);
    static Layout compactRects(const Layout& layout);

private:
    static QRect unionOfValid(const QList<QRect>& rects);
    static Layout finish(QList<QRect> rects);
};
