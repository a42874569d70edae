#include "widget2/DropdownSelectPopup.h"

#include "widget2/AnimatedValue.h"
#include "widget2/GlyphPathCache.h"
#include "widget2/PopupPlacement.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <cmath>

namespace JuxWidget2 {

namespace DropdownPopupMetrics {

constexpr double kSeparatorHeight = 9;
constexpr double kRowHeight = 17 + 12;
constexpr double kDescribedRowHeight = 31 + 12;
constexpr double kComfortableExtra = 3;
constexpr double kComfortableGap = 2;

} // namespace DropdownPopupMetrics

DropdownSelectPopup::DropdownSelectPopup(QWidget* parent)
    : BaseWidget(parent), mRevealAnimation(new QPropertyAnimation(this))
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Drop-down options"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    mRevealAnimation->setObjectName(QStringLiteral("dropdownRevealAnimation"));
    mRevealAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(mRevealAnimation, &QPropertyAnimation::finished, this, &DropdownSelectPopup::onRevealFinished);
    // Bound last: binding reads the property, whose member is set up after the animation.
    mRevealAnimation->setTargetObject(this);
    mRevealAnimation->setPropertyName("revealProgress");
}

DropdownSelectPopup::~DropdownSelectPopup() = default;

void DropdownSelectPopup::setItems(const QVector<DropdownItem>& items, DropdownSelect::SelectMode mode,
                                   quint64 value)
{
    mItems = items;
    mMode = mode;
    mCurrentValue = value;
    mHoveredIndex = -1;
    mCurrentIndex = -1;
    mPressedIndex = -1;
    mKeyboardNavigation = false;
    updateGeometry();
    update();
}

void DropdownSelectPopup::setValue(quint64 value)
{
    if (value != mCurrentValue) {
        mCurrentValue = value;
        update();
    }
}

void DropdownSelectPopup::setComfortable(bool comfortable)
{
    mComfortable = comfortable;
}

void DropdownSelectPopup::setRevealProgress(double progress)
{
    if (Internal::storeAnimatedValue(mRevealProgressValue, progress, 0.0, 1.0)) {
        update();
    }
}

double DropdownSelectPopup::margin() const
{
    return mComfortable ? 6 : 4;
}

double DropdownSelectPopup::rowHeight(int index) const
{
    using namespace DropdownPopupMetrics;
    const DropdownItem& item = mItems.at(index);
    if (item.kind == DropdownItem::Separator) {
        return kSeparatorHeight;
    }
    const double base = item.description.isEmpty() ? kRowHeight : kDescribedRowHeight;
    return mComfortable ? base + kComfortableExtra : base;
}

QSize DropdownSelectPopup::contentSize(double r, int minimumWidth) const
{
    const double m = margin();
    double rows = 0;
    for (int i = 0; i < mItems.size(); ++i) {
        rows += rowHeight(i) * r;
    }
    const int n = mItems.size();
    const double gaps = mComfortable ? 2 * r * qMax(n - 1, 0) : 0.0;
    const int height = int(std::ceil(2 * m * r + rows + gaps));

    QFont f = font();
    f.setPixelSize(qMax(qRound((mComfortable ? 13 : 12) * r), 1));
    f.setWeight(QFont::Medium);
    const QFontMetricsF metrics(f);
    double widest = 0;
    for (const DropdownItem& item : mItems) {
        if (item.kind == DropdownItem::Separator) {
            continue;
        }
        const double extra = item.kind == DropdownItem::Option ? 18 * r : 0.0;
        widest = qMax(widest, metrics.horizontalAdvance(item.text) + extra);
    }
    const double content = std::ceil(2 * m * r + 20 * r + widest);
    const double width = std::ceil(qMax(mComfortable ? 176 * r : 0.0, qMax(double(minimumWidth), content)));
    return QSize(int(width), height);
}

void DropdownSelectPopup::reposition()
{
    using Internal::clampIntoArea;
    if (!mOwner) {
        return;
    }
    const double r = PixelRatio();
    const QSize size = contentSize(r, mOwner->width());
    resize(size);
    const QRect anchor(mOwner->mapToGlobal(QPoint(0, 0)), mOwner->size());
    const QRect avail = Internal::availableAreaFor(mOwner, anchor, size);
    const int gap = qRound(4 * r);
    const int below = anchor.bottom() + 1 + gap;
    const int above = anchor.top() - gap - size.height();
    mOpensUpward = below + size.height() > avail.bottom() + 1 && above >= avail.top();
    const int x = clampIntoArea(anchor.left(), size.width(), avail.left(), avail.right());
    const int y = clampIntoArea(mOpensUpward ? above : below, size.height(), avail.top(), avail.bottom());
    move(x, y);
}

QRectF DropdownSelectPopup::itemRect(int index, double r) const
{
    const double m = margin() * r;
    double y = m;
    for (int i = 0; i < index; ++i) {
        y += rowHeight(i) * r + (mComfortable ? DropdownPopupMetrics::kComfortableGap * r : 0.0);
    }
    return QRectF(m, y, qMax(0.0, width() - 2 * m), rowHeight(index) * r);
}

double DropdownSelectPopup::rowShift(double r) const
{
    if (mComfortable) {
        return 0.0;
    }
    return (mOpensUpward ? 1 : -1) * 4 * r * (1 - mRevealProgressValue);
}

int DropdownSelectPopup::indexAt(QPointF pos, double r) const
{
    const QPointF shifted(pos.x(), pos.y() - rowShift(r));
    for (int i = 0; i < mItems.size(); ++i) {
        if (mItems.at(i).kind != DropdownItem::Separator && itemRect(i, r).contains(shifted)) {
            return i;
        }
    }
    return -1;
}

int DropdownSelectPopup::nextActivatable(int start, int step) const
{
    if (step == 0 || start < 0) {
        return -1;
    }
    for (int i = start; i >= 0 && i < mItems.size(); i += step) {
        if (mItems.at(i).kind != DropdownItem::Separator) {
            return i;
        }
    }
    return -1;
}

void DropdownSelectPopup::showFor(QWidget* owner, bool byKeyboard)
{
    const int first = nextActivatable(0, 1);
    if (first < 0 || !owner) {
        return;
    }
    mOwner = owner;
    mClosing = false;
    mPendingActivation = -1;
    setAttribute(Qt::WA_NoMouseReplay, false);
    mHoveredIndex = -1;
    mCurrentIndex = first;
    mKeyboardNavigation = byKeyboard;
    for (int i = 0; i < mItems.size(); ++i) {
        if (mItems.at(i).isSelected(mMode, mCurrentValue)) {
            mCurrentIndex = i;
            break;
        }
    }
    reposition();
    setWindowOpacity(1.0);
    startReveal();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
}

void DropdownSelectPopup::activate(int index)
{
    if (mClosing || index < 0 || index >= mItems.size() || mItems.at(index).kind == DropdownItem::Separator) {
        return;
    }
    if (mComfortable && mMode == DropdownSelect::Single && AnimationEnable()) {
        mPendingActivation = index;
        closeAnimated(false);
        return;
    }
    emit sigItemActivated(index);
}

void DropdownSelectPopup::closeAnimated(bool restoreFocus)
{
    if (mComfortable && AnimationEnable()) {
        mRevealAnimation->stop();
        mClosing = true;
        mRestoreFocusOnClose = restoreFocus;
        mRevealAnimation->setDuration(100);
        mRevealAnimation->setStartValue(mRevealProgressValue);
        mRevealAnimation->setEndValue(0.0);
        mRevealAnimation->start();
        return;
    }
    hide();
    if (restoreFocus) {
        restoreOwnerFocus();
    }
}

void DropdownSelectPopup::restoreOwnerFocus()
{
    if (!mOwner) {
        return;
    }
    // Closing a popup already hands the focus back to the field, with the popup reason; the
    // field shows its keyboard ring only for the shortcut reason, so it is told again.
    if (mOwner->hasFocus()) {
        QFocusEvent focus(QEvent::FocusIn, Qt::ShortcutFocusReason);
        QCoreApplication::sendEvent(mOwner, &focus);
    } else {
        mOwner->setFocus(Qt::ShortcutFocusReason);
    }
}

void DropdownSelectPopup::onRevealFinished()
{
    if (!mClosing) {
        return;
    }
    const bool restoreFocus = mRestoreFocusOnClose;
    const int pending = mPendingActivation;
    hide();
    if (pending >= 0) {
        emit sigItemActivated(pending);
    } else if (restoreFocus) {
        restoreOwnerFocus();
    }
}

void DropdownSelectPopup::startReveal()
{
    mRevealAnimation->stop();
    if (!AnimationEnable()) {
        mHiddenTimer.invalidate();
        setRevealProgress(1.0);
        return;
    }
    double from = 0.0;
    if (mHiddenTimer.isValid() && mHiddenTimer.elapsed() < 160) {
        from = mRevealProgressValue;
    }
    mHiddenTimer.invalidate();
    setRevealProgress(from);
    if (qFuzzyCompare(from, 1.0)) {
        return;
    }
    const int full = mComfortable ? 120 : 160;
    mRevealAnimation->setDuration(qMax(qRound(full * (1 - from)), 1));
    mRevealAnimation->setStartValue(from);
    mRevealAnimation->setEndValue(1.0);
    mRevealAnimation->start();
}

void DropdownSelectPopup::hideEvent(QHideEvent* event)
{
    mRevealAnimation->stop();
    mHiddenTimer.restart();
    setWindowOpacity(1.0);
    mPressedIndex = -1;
    mClosing = false;
    mPendingActivation = -1;
    mKeyboardNavigation = false;
    emit sigHidden();
    BaseWidget::hideEvent(event);
}

void DropdownSelectPopup::onPixelRatioChanged()
{
    if (isVisible()) {
        reposition();
    }
}

void DropdownSelectPopup::mouseMoveEvent(QMouseEvent* event)
{
    const int index = indexAt(event->localPos(), PixelRatio());
    if (index != mHoveredIndex || mKeyboardNavigation) {
        mKeyboardNavigation = false;
        mHoveredIndex = index;
        if (index >= 0) {
            mCurrentIndex = index;
        }
        update();
    }
    BaseWidget::mouseMoveEvent(event);
}

void DropdownSelectPopup::mousePressEvent(QMouseEvent* event)
{
    // The click that closes the popup over its own field must not reach the field again.
    if (event->button() == Qt::LeftButton && mOwner &&
        mOwner->rect().contains(mOwner->mapFromGlobal(event->globalPos()))) {
        setAttribute(Qt::WA_NoMouseReplay);
    }
    if (mKeyboardNavigation) {
        mKeyboardNavigation = false;
        update();
    }
    if (event->button() == Qt::LeftButton) {
        mPressedIndex = indexAt(event->localPos(), PixelRatio());
        if (mPressedIndex >= 0) {
            mCurrentIndex = mPressedIndex;
        }
        update();
        if (mPressedIndex >= 0) {
            event->accept();
            return;
        }
    }
    BaseWidget::mousePressEvent(event);
}

void DropdownSelectPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mPressedIndex < 0) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    const int index = indexAt(event->localPos(), PixelRatio());
    const int pressed = mPressedIndex;
    mPressedIndex = -1;
    update();
    if (index == pressed) {
        activate(index);
    }
    event->accept();
}

void DropdownSelectPopup::leaveEvent(QEvent* event)
{
    mHoveredIndex = -1;
    mKeyboardNavigation = false;
    update();
    BaseWidget::leaveEvent(event);
}

void DropdownSelectPopup::keyPressEvent(QKeyEvent* event)
{
    if (mClosing) {
        event->accept();
        return;
    }
    if (mCurrentIndex < 0) {
        BaseWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        mKeyboardNavigation = true;
        const bool down = event->key() == Qt::Key_Down;
        const int next =
            down ? nextActivatable(mCurrentIndex + 1, 1) : nextActivatable(mCurrentIndex - 1, -1);
        if (next >= 0) {
            mCurrentIndex = next;
        }
        update();
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        mKeyboardNavigation = true;
        mCurrentIndex =
            event->key() == Qt::Key_Home ? nextActivatable(0, 1) : nextActivatable(mItems.size() - 1, -1);
        update();
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        mKeyboardNavigation = true;
        activate(mCurrentIndex);
        break;
    case Qt::Key_Escape:
        closeAnimated(true);
        break;
    default:
        BaseWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DropdownSelectPopup::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double radius = (mComfortable ? 8 : 6) * r;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(mRevealProgressValue);
    painter.setPen(QPen(QBrush(theme.border), r, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(theme.controlBackground);
    painter.drawRoundedRect(QRectF(rect()).adjusted(r / 2, r / 2, -r / 2, -r / 2), radius, radius);

    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), radius, radius);
    painter.setClipPath(clip);
    painter.translate(0, rowShift(r));

    QFont titleFont = font();
    titleFont.setPixelSize(qMax(qRound((mComfortable ? 13 : 12) * r), 1));
    titleFont.setWeight(QFont::Medium);
    QFont descriptionFont = font();
    descriptionFont.setPixelSize(qMax(qRound(10 * r), 1));
    descriptionFont.setWeight(QFont::Normal);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF descriptionMetrics(descriptionFont);
    const QPainterPath& check = mCheckMark.path(QChar(0xE6C9), 12 * r);

    for (int i = 0; i < mItems.size(); ++i) {
        const DropdownItem& item = mItems.at(i);
        const QRectF box = itemRect(i, r);
        if (item.kind == DropdownItem::Separator) {
            QPen dash(QBrush(theme.border), r, Qt::CustomDashLine, Qt::FlatCap, Qt::BevelJoin);
            dash.setDashPattern({3, 4});
            painter.setPen(dash);
            painter.setBrush(Qt::NoBrush);
            const double y = box.center().y();
            painter.drawLine(QPointF(box.left() + 12 * r, y), QPointF(box.right() - 12 * r, y));
            continue;
        }
        if (i == mHoveredIndex || (mKeyboardNavigation && i == mCurrentIndex)) {
            QColor fill = theme.surfaceActive;
            if (mComfortable) {
                fill = i == mPressedIndex ? theme.surfacePressed : theme.surfaceHover;
            }
            QRectF highlight = box;
            if (mComfortable && mKeyboardNavigation) {
                highlight = box.adjusted(r, r, -r, -r);
                painter.setPen(QPen(theme.accent, 2 * r));
            } else {
                painter.setPen(Qt::NoPen);
            }
            painter.setBrush(fill);
            painter.drawRoundedRect(highlight, 4 * r, 4 * r);
        }
        const QRectF checkBox(box.right() - 10 * r - 12 * r, box.center().y() - 6 * r, 12 * r, 12 * r);
        const double textLeft = box.left() + 10 * r;
        const double textRight =
            item.kind == DropdownItem::Option ? checkBox.left() - 6 * r : box.right() - 10 * r;
        const QRectF titleBox(textLeft, box.top() + 6 * r, qMax(0.0, textRight - textLeft),
                              (mComfortable ? 20 : 17) * r);
        painter.setFont(titleFont);
        painter.setPen(theme.textPrimary);
        painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         titleMetrics.elidedText(item.text, Qt::ElideRight, std::floor(titleBox.width())));
        if (!item.description.isEmpty()) {
            const QRectF descriptionBox(textLeft, titleBox.bottom(), titleBox.width(), 14 * r);
            painter.setFont(descriptionFont);
            painter.setPen(theme.textSecondary);
            painter.drawText(descriptionBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             descriptionMetrics.elidedText(item.description, Qt::ElideRight,
                                                           std::floor(descriptionBox.width())));
        }
        if (item.isSelected(mMode, mCurrentValue) && !check.isEmpty()) {
            painter.fillPath(check.translated(checkBox.center() - check.boundingRect().center()),
                             mComfortable ? theme.accent : theme.textPrimary);
        }
    }
}

} // namespace JuxWidget2
