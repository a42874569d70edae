#include "ocr/OcrTextLineItem.h"

#include <QCursor>
#include <QPainter>
#include <QTransform>

#include <algorithm>

OcrTextLineItem::OcrTextLineItem(const JuxOcr::TextLine& line, QGraphicsItem* parent)
    : QGraphicsItem(parent), mLine(line)
{
    const JuxOcr::RotatedRect r = line.box.toRotatedRect();
    mRect = QRectF(0, 0, r.size.width(), r.size.height());
    QTransform t;
    t.translate(r.center.x(), r.center.y());
    t.rotate(r.angle);
    t.translate(-r.size.width() / 2, -r.size.height() / 2);
    setTransform(t);
    setCursor(Qt::IBeamCursor);
}

int OcrTextLineItem::characterCount() const
{
    // Damaged results may disagree in their list lengths; only characters with all three edges.
    return std::min({int(mLine.charLefts.size()), int(mLine.charCenters.size()), int(mLine.charRights.size())});
}

bool OcrTextLineItem::hitTest(const QPointF& scenePos, bool* onSelection) const
{
    const QPointF p = mapFromScene(scenePos);
    if (onSelection) {
        const QRectF shown(mShownStart, 0, mShownEnd - mShownStart, mRect.height());
        *onSelection = hasSelection() && p.x() >= shown.left() && p.x() <= shown.right() && p.y() >= shown.top() &&
                       p.y() <= shown.bottom();
    }
    return p.x() >= mRect.left() && p.x() <= mRect.right() && p.y() >= mRect.top() && p.y() <= mRect.bottom();
}

void OcrTextLineItem::selectRange(const QPointF& fromScene, const QPointF& toScene)
{
    QPointF p = mapFromScene(fromScene);
    QPointF q = mapFromScene(toScene);
    if (p.y() > q.y()) {
        std::swap(p, q);
    }
    const QRectF r = QRectF(p, q).normalized();
    auto contains = [this](const QPointF& pt) {
        return pt.x() >= mRect.left() && pt.x() <= mRect.right() && pt.y() >= mRect.top() && pt.y() <= mRect.bottom();
    };
    const double w = mRect.width();
    if (r.width() <= 0 || r.height() <= 0 || !r.intersects(mRect)) {
        mSelStart = mSelEnd = -1;
    } else if (r.top() < mRect.top() && r.bottom() > mRect.bottom()) {
        mSelStart = 0;
        mSelEnd = w;
    } else if (contains(p) && contains(q)) {
        mSelStart = std::min(p.x(), q.x());
        mSelEnd = std::max(p.x(), q.x());
    } else if (p.y() >= mRect.top() && p.y() <= mRect.bottom() && q.y() >= mRect.top() && q.y() <= mRect.bottom()) {
        mSelStart = std::max(0.0, std::min(p.x(), q.x()));
        mSelEnd = std::min(std::max(p.x(), q.x()), w);
    } else if (contains(p)) {
        mSelStart = p.x();
        mSelEnd = w;
    } else if (contains(q)) {
        mSelStart = 0;
        mSelEnd = q.x();
    }
    snapAndCommit();
}

void OcrTextLineItem::selectAll()
{
    mSelStart = 0;
    mSelEnd = mRect.width();
    snapAndCommit();
}

void OcrTextLineItem::clearSelection()
{
    mSelStart = mSelEnd = -1;
    snapAndCommit();
}

void OcrTextLineItem::snapAndCommit()
{
    const int n = characterCount();
    if (mSelStart != -1 && n == 0) {
        // A line without characters takes no selection.
        mSelStart = mSelEnd = -1;
    }
    if (mSelStart != -1) {
        double start = mLine.charLefts[n - 1];
        for (int i = 0; i < n; ++i) {
            if (mLine.charCenters[i] > mSelStart) {
                start = mLine.charLefts[i];
                break;
            }
        }
        double end = mLine.charRights[0];
        for (int j = n - 1; j >= 0; --j) {
            if (mSelEnd > mLine.charCenters[j]) {
                end = mLine.charRights[j];
                break;
            }
        }
        mSelStart = start;
        mSelEnd = end;
        if (mSelStart >= mSelEnd) {
            mSelStart = mSelEnd = -1;
        }
    }
    if (mSelStart != mShownStart || mSelEnd != mShownEnd) {
        mShownStart = mSelStart;
        mShownEnd = mSelEnd;
        update();
    }
}

bool OcrTextLineItem::selectionRange(int* first, int* last) const
{
    if (!hasSelection()) {
        return false;
    }
    const int n = characterCount();
    int f = -1;
    int l = -1;
    for (int i = 0; i < n; ++i) {
        if (f == -1 && mLine.charLefts[i] >= mShownStart) {
            f = i;
        }
        if (mLine.charRights[i] <= mShownEnd) {
            l = i;
        }
    }
    if (f == -1 || l < f) {
        *first = *last = -1;
        return false;
    }
    *first = f;
    *last = l;
    return true;
}

QRectF OcrTextLineItem::selectionSceneRect() const
{
    if (!hasSelection()) {
        return QRectF();
    }
    return mapToScene(QRectF(mShownStart, 0, mShownEnd - mShownStart, mRect.height())).boundingRect();
}

QString OcrTextLineItem::selectedText() const
{
    int first = -1;
    int last = -1;
    if (characterCount() == 0 || !selectionRange(&first, &last) || last >= mLine.text.size()) {
        return QString();
    }
    return mLine.text.mid(first, last - first + 1);
}

void OcrTextLineItem::setSelectionHidden(bool hidden)
{
    if (mSelectionHidden != hidden) {
        mSelectionHidden = hidden;
        update();
    }
}

void OcrTextLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    for (const HighlightRun& run : highlightRuns()) {
        paintRun(painter, run);
    }
    if (!hasSelection() || mSelectionHidden) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(mSelectionColor);
    painter->drawRect(QRectF(mShownStart, 0, mShownEnd - mShownStart, mRect.height()));
    painter->restore();
}
