#include "pins/selection/PinArrangeLayout.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

QRect PinArrangeLayout::unionOfValid(const QList<QRect>& rects)
{
    QRect bound;
    for (const QRect& r : rects) {
        if (r.isValid()) {
            bound = bound.isValid() ? bound.united(r) : r;
        }
    }
    return bound;
}

QList<QRect> PinArrangeLayout::packRects(const QList<QRect>& boxes, int availW, int availH)
{
    if (boxes.isEmpty() || availW <= 0 || availH <= 0) {
        return {};
    }
    int maxW = 0;
    for (const QRect& r : boxes) {
        maxW = std::max(maxW, r.width());
    }
    const QRect bound = unionOfValid(boxes);
    if (!bound.isValid()) {
        return {};
    }
    QList<QRect> rel;
    for (const QRect& r : boxes) {
        rel << r.translated(-bound.topLeft());
    }
    QList<int> order;
    for (const Row& row : buildRows(rel)) {
        order += row.indices;
    }
    QList<QRect> best;
    double bestArea = std::numeric_limits<double>::max();
    for (int w : candidateWidths(maxW, availW)) {
        QList<QList<int>> lines;
        if (!wrapRows(order, rel, w, &lines)) {
            continue;
        }
        const Layout layout = compactRects(makeLayout(boxes.size(), placeRows(lines, rel)));
        if (layout.ok && layout.bounding.isValid() && layout.bounding.width() <= availW &&
            layout.bounding.height() <= availH && layout.area < bestArea) {
            best = layout.rects;
            bestArea = layout.area;
        }
    }
    return best;
}

QList<PinArrangeLayout::Row> PinArrangeLayout::buildRows(const QList<QRect>& rel)
{
    QVector<int> sorted(rel.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), [&rel](int a, int b) {
        const QRect& ra = rel[a];
        const QRect& rb = rel[b];
        return std::make_tuple(ra.top(), ra.center().y(), ra.left(), ra.center().x(), a) <
               std::make_tuple(rb.top(), rb.center().y(), rb.left(), rb.center().x(), b);
    });
    QList<Row> rows;
    for (int index : sorted) {
        const QRect& r = rel[index];
        const int at = findRow(r, rows);
        if (at < 0) {
            rows << Row{r, {index}};
        } else {
            rows[at].indices << index;
            rows[at].bounding = rows[at].bounding.united(r);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::make_pair(a.bounding.top(), a.bounding.left()) <
               std::make_pair(b.bounding.top(), b.bounding.left());
    });
    for (Row& row : rows) {
        std::stable_sort(row.indices.begin(), row.indices.end(), [&rel](int a, int b) {
            const QRect& ra = rel[a];
            const QRect& rb = rel[b];
            return std::make_tuple(ra.left(), ra.center().x(), ra.top(), a) <
                   std::make_tuple(rb.left(), rb.center().x(), rb.top(), b);
        });
    }
    return rows;
}

int PinArrangeLayout::findRow(const QRect& r, const QList<Row>& rows)
{
    int best = -1;
    double bestRatio = -1;
    int bestDist = std::numeric_limits<int>::max();
    for (int i = 0; i < rows.size(); ++i) {
        const QRect& R = rows[i].bounding;
        const int overlap = std::min(r.bottom(), R.bottom()) - std::max(r.top(), R.top());
        int m = std::min(r.height(), R.height());
        if (m < 2) {
            m = 1;
        }
        const double ratio = (overlap >= 0 ? overlap + 1 : 0) / double(m);
        if (ratio < 0.4) {
            continue;
        }
        const int dist = std::abs(r.center().y() - R.center().y());
        const bool same = qFuzzyCompare(ratio, bestRatio);
        if (ratio > bestRatio) {
            best = i;
        } else if (same && dist < bestDist) {
            best = i;
        } else if (same && dist == bestDist && best >= 0 && R.top() < rows[best].bounding.top()) {
            best = i;
        } else {
            continue;
        }
        bestRatio = ratio;
        bestDist = dist;
    }
    return best;
}

QList<int> PinArrangeLayout::candidateWidths(int minW, int maxW)
{
    if (minW <= 0 || maxW <= 0 || maxW < minW) {
        return {};
    }
    QList<int> widths{minW, maxW};
    if (minW != maxW) {
        for (int i = 1; i <= 15; ++i) {
            widths << qBound(minW, qRound((maxW - minW) * 0.0625 * i + minW), maxW);
        }
    }
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    return widths;
}

bool PinArrangeLayout::wrapRows(const QList<int>& order, const QList<QRect>& rel, int w,
                                QList<QList<int>>* lines)
{
    lines->clear();
    if (w <= 0 || order.isEmpty()) {
        return false;
    }
    QList<int> line;
    int sum = 0;
    for (int index : order) {
        if (index < 0 || index >= rel.size()) {
            continue;
        }
        const int g = rel[index].width();
        if (g > w) {
            lines->clear();
            return false;
        }
        if (!line.isEmpty() && sum + g > w) {
            *lines << line;
            line.clear();
            sum = 0;
        }
        line << index;
        sum += g;
    }
    if (!line.isEmpty()) {
        *lines << line;
    }
    return true;
}

QList<QRect> PinArrangeLayout::placeRows(const QList<QList<int>>& lines, const QList<QRect>& rel)
{
    QList<QRect> placed;
    for (int i = 0; i < rel.size(); ++i) {
        placed << QRect();
    }
    int y = 0;
    for (const QList<int>& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        int h = 0;
        int x = 0;
        for (int index : line) {
            h = std::max(h, rel[index].height());
            placed[index] = QRect(x, y, rel[index].width(), rel[index].height());
            x += rel[index].width();
        }
        y += h + 1;
    }
    return placed;
}

PinArrangeLayout::Layout PinArrangeLayout::finish(QList<QRect> rects)
{
    Layout layout;
    layout.area = std::numeric_limits<double>::max();
    const QRect bound = unionOfValid(rects);
    if (bound.isValid() && bound.topLeft() != QPoint(0, 0)) {
        for (QRect& r : rects) {
            r.translate(-bound.topLeft());
        }
    }
    layout.rects = rects;
    layout.bounding = unionOfValid(rects);
    layout.ok = layout.bounding.isValid();
    if (layout.ok) {
        layout.area = double(layout.bounding.width()) * layout.bounding.height();
    }
    return layout;
}

PinArrangeLayout::Layout PinArrangeLayout::makeLayout(int count, const QList<QRect>& placed)
{
    if (placed.size() != count || placed.isEmpty()) {
        Layout empty;
        empty.area = std::numeric_limits<double>::max();
        return empty;
    }
    return finish(placed);
}

PinArrangeLayout::Layout PinArrangeLayout::compactRects(const Layout& layout)
{
    if (!layout.ok || layout.rects.isEmpty()) {
        return layout;
    }
    QList<QRect> rects = layout.rects;
    const int n = rects.size();
    QVector<int> order(n);
    for (int pass = 0; pass < std::max(2, 2 * n); ++pass) {
        bool moved = false;
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&rects](int a, int b) {
            return std::make_pair(rects[a].left(), rects[a].top()) <
                   std::make_pair(rects[b].left(), rects[b].top());
        });
        for (int i : order) {
            QRect& r = rects[i];
            if (!r.isValid()) {
                continue;
            }
            int d = 0;
            for (int j = 0; j < n; ++j) {
                const QRect& o = rects[j];
                if (j != i && o.isValid() && r.bottom() >= o.top() && o.bottom() >= r.top() &&
                    o.right() < r.left()) {
                    d = std::max(d, o.right() + 1);
                }
            }
            if (d < r.left()) {
                r.moveLeft(d);
                moved = true;
            }
        }
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&rects](int a, int b) {
            return std::make_pair(rects[a].top(), rects[a].left()) <
                   std::make_pair(rects[b].top(), rects[b].left());
        });
        for (int i : order) {
            QRect& r = rects[i];
            if (!r.isValid()) {
                continue;
            }
            int c = 0;
            for (int j = 0; j < n; ++j) {
                const QRect& o = rects[j];
                if (j != i && o.isValid() && r.right() >= o.left() && o.right() >= r.left() &&
                    o.bottom() < r.top()) {
                    c = std::max(c, o.bottom() + 1);
                }
            }
            if (c < r.top()) {
                r.moveTop(c);
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    return finish(rects);
}
