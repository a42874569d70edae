#include "widget/JuxFlowLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

JuxFlowLayout::JuxFlowLayout(QWidget* parent, int spacing) : QLayout(parent)
{
    if (spacing >= 0) {
        setSpacing(spacing);
    }
}

JuxFlowLayout::~JuxFlowLayout()
{
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void JuxFlowLayout::addItem(QLayoutItem* item)
{
    mItems.append(item);
}

QLayoutItem* JuxFlowLayout::takeAt(int index)
{
    return index >= 0 && index < mItems.size() ? mItems.takeAt(index) : nullptr;
}

int JuxFlowLayout::gap() const
{
    if (spacing() >= 0) {
        return spacing();
    }
    const QWidget* parent = parentWidget();
    return parent ? parent->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, parent) : 6;
}

int JuxFlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize JuxFlowLayout::minimumSize() const
{
    // As narrow as the widest item: one item a line.
    QSize size;
    for (const QLayoutItem* item : mItems) {
        if (!item->isEmpty()) {
            size = size.expandedTo(item->minimumSize());
        }
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize JuxFlowLayout::sizeHint() const
{
    // Everything on one line.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : mItems) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        width += hint.width() + (shown++ > 0 ? gap() : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void JuxFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int JuxFlowLayout::arrange(const QRect& rect, bool place) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const int space = gap();
    // Each line first measured, then placed with its items centred on the line's height.
    int y = area.y();
    int index = 0;
    while (index < mItems.size()) {
        int x = area.x();
        int lineHeight = 0;
        int end = index;
        for (; end < mItems.size(); ++end) {
            const QLayoutItem* item = mItems.at(end);
            if (item->isEmpty()) {
                continue;
            }
            const QSize hint = item->sizeHint();
            const int width = std::min(hint.width(), area.width());
            if (x > area.x() && x + width > area.x() + area.width()) {
                break;
            }
            x += width + space;
            lineHeight = std::max(lineHeight, hint.height());
        }
        if (place) {
            int left = area.x();
            for (int i = index; i < end; ++i) {
                QLayoutItem* item = mItems.at(i);
                if (item->isEmpty()) {
                    continue;
                }
                const QSize hint = item->sizeHint();
                const int width = std::min(hint.width(), area.width());
                item->setGeometry(QRect(left, y + (lineHeight - hint.height()) / 2, width, hint.height()));
                left += width + space;
            }
        }
        y += lineHeight;
        index = end;
        if (index < mItems.size()) {
            y += space;
        }
    }
    return y - area.y() + m.top() + m.bottom();
}
