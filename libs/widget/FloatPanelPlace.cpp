#include "widget/FloatPanelPlace.h"

#include <QLabel>
#include <QStyle>
#include <QTextDocument>

#include <cmath>

namespace FloatPanelPlace {

namespace {

int clampSpan(int start, int size, int low, int high)
{
    // A span larger than the room starts at the room's start.
    return size >= high - low ? low : qBound(low, start, high - size);
}

// The middle as the widgets count it: half the size from the start.
int middleX(const QRect& r)
{
    return r.left() + r.width() / 2;
}

int middleY(const QRect& r)
{
    return r.top() + r.height() / 2;
}

QRect candidate(QSize size, const QRect& anchor, const QRect& clear, const QRect& window, const QRect& work,
                Side side)
{
    QRect r(QPoint(0, 0), size);
    const auto across = [&](int centre, int low, int high, int windowLow, int windowHigh) {
        // Centred on the anchor, inside the window where it is narrow enough, inside the work area.
        int start = centre - size.width() / 2;
        if (size.width() <= windowHigh - windowLow) {
            start = clampSpan(start, size.width(), windowLow, windowHigh);
        }
        return clampSpan(start, size.width(), low, high);
    };
    const auto along = [&](int centre, int low, int high) {
        return clampSpan(centre - size.height() / 2, size.height(), low, high);
    };
    switch (side) {
    case Side::Below:
        r.moveTop(clear.bottom() + 1);
        r.moveLeft(across(middleX(anchor), work.left(), work.right() + 1, window.left(), window.right() + 1));
        break;
    case Side::Above:
        r.moveBottom(clear.top());
        r.moveLeft(across(middleX(anchor), work.left(), work.right() + 1, window.left(), window.right() + 1));
        break;
    case Side::Right:
        r.moveLeft(clear.right() + 1);
        r.moveTop(along(middleY(anchor), work.top(), work.bottom() + 1));
        break;
    case Side::Left:
        r.moveRight(clear.left());
        r.moveTop(along(middleY(anchor), work.top(), work.bottom() + 1));
        break;
    }
    return r;
}

} // namespace

Place place(QSize size, const QRect& anchor, const QRect& clear, const QRect& window, const QRect& workArea,
            const QList<Side>& order)
{
    Place best;
    int bestShown = -1;
    for (const Side side : order) {
        const QRect r = candidate(size, anchor, clear.united(anchor), window, workArea, side);
        if (workArea.contains(r)) {
            best = {r, side, 0};
            bestShown = -2;
            break;
        }
        // None fits whole: the one that shows most, moved inside the work area.
        const QRect inside = r.intersected(workArea);
        const int shown = inside.width() * inside.height();
        if (shown > bestShown) {
            bestShown = shown;
            QRect moved = r;
            moved.moveLeft(clampSpan(r.left(), r.width(), workArea.left(), workArea.right() + 1));
            moved.moveTop(clampSpan(r.top(), r.height(), workArea.top(), workArea.bottom() + 1));
            best = {moved, side, 0};
        }
    }
    const bool vertical = best.side == Side::Below || best.side == Side::Above;
    best.arrowOffset = vertical ? middleX(anchor) - best.rect.left() : middleY(anchor) - best.rect.top();
    return best;
}

QRect anchorOf(const QWidget* widget)
{
    if (!widget) {
        return QRect();
    }
    const QRect whole(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || label->text().isEmpty() || label->wordWrap() || !label->pixmap(Qt::ReturnByValue).isNull()) {
        return whole;
    }
    int textWidth = 0;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        textWidth = int(std::ceil(document.idealWidth()));
    } else {
        textWidth = label->fontMetrics().horizontalAdvance(label->text());
    }
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (textWidth <= 0 || textWidth >= room.width()) {
        return whole;
    }
    int left = room.left();
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & Qt::AlignRight) {
        left = room.right() + 1 - textWidth;
    } else if (align & Qt::AlignHCenter) {
        left = room.left() + (room.width() - textWidth) / 2;
    }
    return QRect(widget->mapToGlobal(QPoint(left, 0)), QSize(textWidth, widget->height()));
}

} // namespace FloatPanelPlace
