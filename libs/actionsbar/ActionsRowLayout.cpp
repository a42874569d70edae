#include "actionsbar/ActionsRowLayout.h"

#include "actionsbar/ActionsGapLine.h"

#include <QLayoutItem>
#include <QWidget>
#include <algorithm>

ActionsRowLayout::ActionsRowLayout(QWidget* parent) : QLayout(parent)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

ActionsRowLayout::~ActionsRowLayout()
{
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void ActionsRowLayout::insertWidget(int index, QWidget* widget, Qt::Alignment alignment)
{
    addChildWidget(widget);
    auto* item = new QWidgetItemV2(widget);
    item->setAlignment(alignment);
    if (index < 0 || index > mItems.size()) {
        index = mItems.size();
    }
    mItems.insert(index, item);
    invalidate();
}

void ActionsRowLayout::setWrapWidth(int width)
{
    width = std::max(0, width);
    if (width == mWrapWidth) {
        return;
    }
    mWrapWidth = width;
    invalidate();
    if (QWidget* owner = parentWidget()) {
        owner->updateGeometry();
    }
}

void ActionsRowLayout::addItem(QLayoutItem* item)
{
    mItems.append(item);
    invalidate();
}

int ActionsRowLayout::count() const
{
    return mItems.size();
}

QLayoutItem* ActionsRowLayout::itemAt(int index) const
{
    return index >= 0 && index < mItems.size() ? mItems.at(index) : nullptr;
}

QLayoutItem* ActionsRowLayout::takeAt(int index)
{
    if (index < 0 || index >= mItems.size()) {
        return nullptr;
    }
    QLayoutItem* item = mItems.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations ActionsRowLayout::expandingDirections() const
{
    return {};
}

int ActionsRowLayout::gap() const
{
    return std::max(0, spacing());
}

QVector<QVector<int>> ActionsRowLayout::rowsWithin(int width) const
{
    QVector<QVector<int>> rows;
    int used = 0;
    for (int i = 0; i < mItems.size(); ++i) {
        const QLayoutItem* item = mItems.at(i);
        if (item->isEmpty()) {
            continue;
        }
        const int w = item->sizeHint().width();
        if (rows.isEmpty() || (width > 0 && !rows.last().isEmpty() && used + gap() + w > width)) {
            rows.append(QVector<int>());
            used = -gap();
        }
        rows.last().append(i);
        used += gap() + w;
    }
    return rows;
}

QVector<QVector<int>> ActionsRowLayout::rows() const
{
    const QMargins m = contentsMargins();
    const int room = mWrapWidth > 0 ? std::max(1, mWrapWidth - m.left() - m.right()) : 0;
    const QVector<QVector<int>> greedy = rowsWithin(room);
    if (greedy.size() < 2) {
        return greedy;
    }
    // The narrowest width that still needs no more rows: the rows come out even instead of a full
    // first row and a short last one.
    int low = 1;
    for (const QLayoutItem* item : mItems) {
        if (!item->isEmpty()) {
            low = std::max(low, item->sizeHint().width());
        }
    }
    int high = std::max(low, room);
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (rowsWithin(mid).size() <= greedy.size()) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return rowsWithin(high);
}

bool ActionsRowLayout::atAWrappedEdge(const QVector<QVector<int>>& rows, const QVector<int>& row,
                                      int at) const
{
    // A gap line between groups says nothing at the start or the end of a wrapped row.
    return rows.size() > 1 && (at == 0 || at == row.size() - 1) &&
           qobject_cast<ActionsGapLine*>(mItems.at(row.at(at))->widget());
}

QSize ActionsRowLayout::measure(const QVector<QVector<int>>& rows, bool minimum) const
{
    int width = 0;
    int height = 0;
    for (const QVector<int>& row : rows) {
        int w = -gap();
        int h = 0;
        for (int at = 0; at < row.size(); ++at) {
            const int i = row.at(at);
            if (atAWrappedEdge(rows, row, at)) {
                continue;
            }
            const QSize s = minimum ? mItems.at(i)->minimumSize() : mItems.at(i)->sizeHint();
            w += gap() + s.width();
            h = std::max(h, s.height());
        }
        width = std::max(width, w);
        height += h;
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize ActionsRowLayout::sizeHint() const
{
    return measure(rows(), false);
}

QSize ActionsRowLayout::minimumSize() const
{
    return measure(rows(), true);
}

void ActionsRowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    const QVector<QVector<int>> lines = rows();
    if (lines.isEmpty()) {
        return;
    }
    QVector<int> heights;
    int total = 0;
    for (const QVector<int>& row : lines) {
        int h = 0;
        for (int i : row) {
            h = std::max(h, mItems.at(i)->sizeHint().height());
        }
        heights.append(h);
        total += h;
    }
    // Height to spare goes to the rows alike; one row takes the whole height, as a box would give it.
    const int spare = std::max(0, area.height() - total);
    int y = area.top();
    for (int r = 0; r < lines.size(); ++r) {
        const int h = heights.at(r) + spare / lines.size() + (r < spare % lines.size() ? 1 : 0);
        int x = area.left();
        const QVector<int>& row = lines.at(r);
        for (int at = 0; at < row.size(); ++at) {
            QLayoutItem* item = mItems.at(row.at(at));
            if (atAWrappedEdge(lines, row, at)) {
                item->setGeometry(QRect(x, y, 0, h));
                continue;
            }
            const int w = item->sizeHint().width();
            item->setGeometry(QRect(x, y, w, h));
            x += w + gap();
        }
        y += h;
    }
}
