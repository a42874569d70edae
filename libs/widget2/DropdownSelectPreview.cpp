#include "widget2/DropdownSelectPreview.h"

#include "widget2/FloatingPanelTransition.h"
#include "widget2/PopupPlacement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace JuxWidget2 {

DropdownSelectPreview::DropdownSelectPreview(QWidget* parent) : BaseWidget(parent), mTransition(nullptr)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                   Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    mTransition = new FloatingPanelTransition(parent ? parent : this);
}

DropdownSelectPreview::~DropdownSelectPreview() = default;

void DropdownSelectPreview::showFor(QWidget* owner, const QVector<DropdownItem>& items)
{
    if (!owner || items.size() < 2) {
        hide();
        return;
    }
    mOwner = owner;
    mItems = items;
    relayout();
    mTransition->showPanel(this, pos(), AnimationEnable());
}

void DropdownSelectPreview::hideImmediately()
{
    mTransition->stop();
    if (isVisible()) {
        mFadeOnHide = false;
        hide();
        mFadeOnHide = true;
    }
}

void DropdownSelectPreview::relayout()
{
    using Internal::clampIntoArea;
    if (!mOwner || mItems.isEmpty()) {
        return;
    }
    const double r = PixelRatio();
    QFont f = font();
    f.setPixelSize(qMax(qRound(11 * r), 1));
    f.setWeight(QFont::Medium);
    const QFontMetricsF metrics(f);
    const double chipHeight = 20 * r;
    const double gap = 4 * r;
    const double inner = 6 * r;

    mChips.clear();
    double widest = 0;
    for (const DropdownItem& item : qAsConst(mItems)) {
        const double w = metrics.horizontalAdvance(item.text) + 14 * r;
        widest = qMax(widest, w);
        mChips.append({item.text, QRectF(0, 0, w, chipHeight)});
    }
    const double cardWidth = qMax(2 * inner + widest, double(mOwner->width()));
    double x = inner;
    double y = inner;
    for (PreviewChip& chip : mChips) {
        const double w = chip.rect.width();
        if (x > inner && x + w > cardWidth - inner) {
            x = inner;
            y += gap + chipHeight;
        }
        chip.rect = QRectF(x, y, w, chipHeight);
        x += w + gap;
    }
    const double cardHeight = y + chipHeight + inner;
    const double windowHeight = cardHeight + 3 * r;
    const QSize size(int(std::ceil(cardWidth)), int(std::ceil(windowHeight)));

    const QRect anchor(mOwner->mapToGlobal(QPoint(0, 0)), mOwner->size());
    const QRect avail = Internal::availableAreaFor(mOwner, anchor, size);
    mPlacedAbove = anchor.top() - (2 * r + cardHeight + 4 * r) >= avail.top();
    if (mPlacedAbove) {
        mBodyRect = QRectF(0, 0, cardWidth, cardHeight);
        mArrowRect = QRectF(0, cardHeight - r, 14 * r, 4 * r);
    } else {
        mArrowRect = QRectF(0, 0, 14 * r, 4 * r);
        mBodyRect = QRectF(0, 3 * r, cardWidth, cardHeight);
    }
    resize(size);
    const int px = clampIntoArea(anchor.left(), size.width(), avail.left(), avail.right());
    const int wantedY = mPlacedAbove ? anchor.top() - qRound(2 * r) - size.height()
                                     : anchor.bottom() + 1 + qRound(2 * r);
    const int py = clampIntoArea(wantedY, size.height(), avail.top(), avail.bottom());
    move(px, py);
    for (PreviewChip& chip : mChips) {
        chip.rect.translate(mBodyRect.topLeft());
    }
    const double centre = anchor.center().x() - px;
    const double arrowLeft =
        qMax(qMin(centre - 7 * r, mBodyRect.right() - 6 * r - 14 * r), mBodyRect.left() + 6 * r);
    mArrowRect.moveLeft(arrowLeft);
    update();
}

void DropdownSelectPreview::hideEvent(QHideEvent* event)
{
    const bool animated = mFadeOnHide && AnimationEnable() && mOwner && mOwner->isVisible();
    mTransition->hidePanel(this, animated);
    BaseWidget::hideEvent(event);
}

void DropdownSelectPreview::onPixelRatioChanged()
{
    if (isVisible()) {
        relayout();
    }
}

void DropdownSelectPreview::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QBrush(theme.border), r, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(outline);
    painter.setBrush(theme.surface);
    painter.drawRoundedRect(mBodyRect.adjusted(r / 2, r / 2, -r / 2, -r / 2), 6 * r, 6 * r);

    QFont f = font();
    f.setPixelSize(qMax(qRound(11 * r), 1));
    f.setWeight(QFont::Medium);
    painter.setFont(f);
    for (const PreviewChip& chip : qAsConst(mChips)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.surfacePressed);
        painter.drawRoundedRect(chip.rect, 4 * r, 4 * r);
        painter.setPen(theme.textPrimary);
        painter.drawText(chip.rect, Qt::AlignCenter | Qt::TextSingleLine, chip.text);
    }

    const QRectF a = mArrowRect;
    QPointF tip, left, right;
    if (mPlacedAbove) {
        left = a.topLeft();
        tip = QPointF(a.center().x(), a.bottom());
        right = a.topRight();
    } else {
        left = a.bottomLeft();
        tip = QPointF(a.center().x(), a.top());
        right = a.bottomRight();
    }
    QPainterPath triangle;
    triangle.moveTo(left);
    triangle.lineTo(tip);
    triangle.lineTo(right);
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.fillPath(triangle, theme.surface);
    painter.setPen(outline);
    painter.drawLine(left, tip);
    painter.drawLine(tip, right);
}

} // namespace JuxWidget2
