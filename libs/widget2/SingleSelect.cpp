#include "widget2/SingleSelect.h"

#include "widget2/AnimatedValue.h"
#include "widget2/ButtonInteraction.h"
#include "widget2/ButtonPressState.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>

namespace JuxWidget2 {

namespace SingleSelectGeometry {

QRectF blend(const QRectF& from, const QRectF& to, double t)
{
    auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    return QRectF(lerp(from.x(), to.x()), lerp(from.y(), to.y()), lerp(from.width(), to.width()),
                  lerp(from.height(), to.height()));
}

} // namespace SingleSelectGeometry

SingleSelect::SingleSelect(QWidget* parent)
    : BaseWidget(parent), mSelectionAnimation(new QPropertyAnimation(this)),
      mHoverAnimation(new QPropertyAnimation(this))
{
    setAccessibleName(tr("Single select"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mSelectionAnimation->setDuration(180);
    mSelectionAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(mSelectionAnimation, &QPropertyAnimation::finished, this,
            [this] { mPreviousSelectedIndex = -1; });
    mHoverAnimation->setDuration(120);
    mHoverAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(mHoverAnimation, &QPropertyAnimation::finished, this, [this] { mPreviousHoveredIndex = -1; });
    setFixedSize(sizeHint());
    // Bound last: binding reads the property, whose member is set up after the animation.
    mSelectionAnimation->setTargetObject(this);
    mSelectionAnimation->setPropertyName("selectionProgress");
    mHoverAnimation->setTargetObject(this);
    mHoverAnimation->setPropertyName("hoverProgress");
}

SingleSelect::~SingleSelect() = default;

void SingleSelect::addItem(const QString& text, const QVariant& value)
{
    mItems.append({text, value});
    if (mSelectedIndex < 0) {
        mSelectedIndex = 0;
        mCurrentValue = mItems.first().value;
        setAccessibleDescription(mItems.first().text);
    }
    setFixedSize(sizeHint());
}

void SingleSelect::setValue(const QVariant& value)
{
    for (int i = 0; i < mItems.size(); ++i) {
        if (mItems.at(i).value == value) {
            selectIndex(i, true);
            return;
        }
    }
}

QFont SingleSelect::segmentFont(bool medium) const
{
    QFont f = font();
    f.setPixelSize(qMax(qRound(12.897 * PixelRatio()), 1));
    f.setWeight(medium ? QFont::Medium : QFont::Normal);
    return f;
}

QVector<QRectF> SingleSelect::itemRects(int selectedIndex) const
{
    const double r = PixelRatio();
    const QFontMetricsF normal(segmentFont(false));
    const QFontMetricsF medium(segmentFont(true));
    QVector<QRectF> rects;
    rects.reserve(mItems.size());
    double x = 0;
    for (int i = 0; i < mItems.size(); ++i) {
        const QString& text = mItems.at(i).text;
        const double tw = qMax(normal.horizontalAdvance(text), medium.horizontalAdvance(text));
        const double pad = i == selectedIndex ? 9 : 6;
        const QRectF segment(x, 0, 2 * pad * r + tw, 24 * r);
        rects.append(segment);
        x += segment.width() + 3 * r;
    }
    return rects;
}

bool SingleSelect::selectionAnimating() const
{
    return mPreviousSelectedIndex >= 0 && mPreviousSelectedIndex < mItems.size() &&
           mSelectionProgressValue < 1.0;
}

QVector<QRectF> SingleSelect::displayItemRects() const
{
    QVector<QRectF> rects = itemRects(mSelectedIndex);
    if (!selectionAnimating()) {
        return rects;
    }
    const QVector<QRectF> from = itemRects(mPreviousSelectedIndex);
    for (int i = 0; i < rects.size(); ++i) {
        rects[i] = SingleSelectGeometry::blend(from.at(i), rects.at(i), mSelectionProgressValue);
    }
    return rects;
}

int SingleSelect::indexAt(const QPointF& pos) const
{
    const QVector<QRectF> rects = displayItemRects();
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(pos)) {
            return i;
        }
    }
    return -1;
}

QSize SingleSelect::sizeHint() const
{
    const int height = qRound(24 * PixelRatio());
    if (mItems.isEmpty()) {
        return QSize(0, height);
    }
    return QSize(int(std::ceil(itemRects(mSelectedIndex).constLast().right())), height);
}

void SingleSelect::updateMetrics()
{
    setFixedSize(sizeHint());
}

void SingleSelect::onPixelRatioChanged()
{
    updateMetrics();
}

void SingleSelect::updateAccessibleDescription()
{
    setAccessibleDescription(mSelectedIndex >= 0 ? mItems.at(mSelectedIndex).text : QString());
}

void SingleSelect::selectIndex(int index, bool animate)
{
    if (index < 0 || index >= mItems.size() || index == mSelectedIndex) {
        return;
    }
    mSelectionAnimation->stop();
    mPreviousSelectedIndex = mSelectedIndex;
    mSelectedIndex = index;
    mCurrentValue = mItems.at(index).value;
    updateAccessibleDescription();
    if (animate && AnimationEnable() && isVisible() && mPreviousSelectedIndex >= 0) {
        setSelectionProgress(0.0);
        mSelectionAnimation->setStartValue(0.0);
        mSelectionAnimation->setEndValue(1.0);
        mSelectionAnimation->start();
    } else {
        mPreviousSelectedIndex = -1;
        setSelectionProgress(1.0);
        update();
    }
    emit sigValueChanged(mCurrentValue);
}

void SingleSelect::setHoveredIndex(int index, bool animate)
{
    if (index == mHoveredIndex) {
        return;
    }
    mHoverAnimation->stop();
    mPreviousHoveredIndex = mHoveredIndex;
    mHoveredIndex = index;
    if (animate && AnimationEnable() && isVisible()) {
        setHoverProgress(0.0);
        mHoverAnimation->setStartValue(0.0);
        mHoverAnimation->setEndValue(1.0);
        mHoverAnimation->start();
    } else {
        mPreviousHoveredIndex = -1;
        setHoverProgress(1.0);
        update();
    }
}

void SingleSelect::setSelectionProgress(double progress)
{
    if (Internal::storeAnimatedValue(mSelectionProgressValue, progress, 0.0, 1.0)) {
        update();
    }
}

void SingleSelect::setHoverProgress(double progress)
{
    if (Internal::storeAnimatedValue(mHoverProgressValue, progress, 0.0, 1.0)) {
        update();
    }
}

void SingleSelect::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    mFocusVisible = false;
    setFocus(Qt::MouseFocusReason);
    mPressedIndex = indexAt(event->localPos());
    update();
    if (mPressedIndex >= 0) {
        event->accept();
    } else {
        BaseWidget::mousePressEvent(event);
    }
}

void SingleSelect::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mPressedIndex < 0) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    const int index = indexAt(event->localPos());
    const int pressed = mPressedIndex;
    mPressedIndex = -1;
    if (isEnabled() && index == pressed) {
        selectIndex(index, true);
    }
    update();
    event->accept();
}

void SingleSelect::mouseMoveEvent(QMouseEvent* event)
{
    setHoveredIndex(isEnabled() ? indexAt(event->localPos()) : -1, true);
    BaseWidget::mouseMoveEvent(event);
}

void SingleSelect::leaveEvent(QEvent* event)
{
    setHoveredIndex(-1, true);
    BaseWidget::leaveEvent(event);
}

void SingleSelect::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled() || mItems.isEmpty()) {
        BaseWidget::keyPressEvent(event);
        return;
    }
    const int last = mItems.size() - 1;
    int index = mSelectedIndex;
    switch (event->key()) {
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = last;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        index = qMax(mSelectedIndex - 1, 0);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        index = qMin(mSelectedIndex + 1, last);
        break;
    default:
        BaseWidget::keyPressEvent(event);
        return;
    }
    selectIndex(index, true);
    event->accept();
}

void SingleSelect::focusInEvent(QFocusEvent* event)
{
    mFocusVisible = Internal::showsFocusRing(event->reason());
    update();
    BaseWidget::focusInEvent(event);
}

void SingleSelect::focusOutEvent(QFocusEvent* event)
{
    mFocusVisible = false;
    mPressedIndex = -1;
    update();
    BaseWidget::focusOutEvent(event);
}

void SingleSelect::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (!isEnabled()) {
            mSelectionAnimation->stop();
            mPreviousSelectedIndex = -1;
            setSelectionProgress(1.0);
            mPressedIndex = -1;
            if (mHoveredIndex >= 0) {
                mHoverAnimation->stop();
                mHoveredIndex = -1;
                mPreviousHoveredIndex = -1;
                setHoverProgress(1.0);
            }
        }
        update();
        break;
    case QEvent::FontChange:
        setFixedSize(sizeHint());
        break;
    case QEvent::StyleChange:
        update();
        break;
    default:
        break;
    }
}

void SingleSelect::paintEvent(QPaintEvent*)
{
    if (mItems.isEmpty()) {
        return;
    }
    using Internal::ButtonInteraction;
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double radius = 6 * r;
    const double opacity = isEnabled() ? 1.0 : 0.5;
    const QVector<QRectF> display = displayItemRects();
    const bool animating = selectionAnimating();
    const double progress = mSelectionProgressValue;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    painter.setPen(Qt::NoPen);

    auto highlight = [&](int index, double strength) {
        if (index < 0 || index >= display.size() || index == mSelectedIndex || strength <= 0) {
            return;
        }
        painter.setOpacity(opacity * strength);
        painter.setBrush(theme.surfaceHover);
        painter.drawRoundedRect(display.at(index), radius, radius);
        painter.setOpacity(opacity);
    };
    if (mPreviousHoveredIndex >= 0 && mPreviousHoveredIndex != mHoveredIndex) {
        highlight(mPreviousHoveredIndex, 1 - mHoverProgressValue);
    }
    highlight(mHoveredIndex, mHoverProgressValue);

    QRectF pill;
    if (mSelectedIndex >= 0) {
        pill = display.at(mSelectedIndex);
        if (animating) {
            pill = SingleSelectGeometry::blend(itemRects(mPreviousSelectedIndex).at(mPreviousSelectedIndex),
                                               itemRects(mSelectedIndex).at(mSelectedIndex), progress);
        }
        painter.setBrush(theme.surfaceActive);
        painter.drawRoundedRect(pill, radius, radius);
    }

    const QFont normal = segmentFont(false);
    const QFont medium = segmentFont(true);
    for (int i = 0; i < mItems.size(); ++i) {
        double s = i == mSelectedIndex ? 1.0 : 0.0;
        if (animating) {
            if (i == mPreviousSelectedIndex) {
                s = 1 - progress;
            } else if (i == mSelectedIndex) {
                s = progress;
            }
        }
        painter.setPen(ButtonInteraction::blendColor(theme.textSecondary, theme.textPrimary, s));
        if (1 - s > 0) {
            painter.setOpacity(opacity * (1 - s));
            painter.setFont(normal);
            painter.drawText(display.at(i), Qt::AlignCenter | Qt::TextSingleLine, mItems.at(i).text);
        }
        if (s > 0) {
            painter.setOpacity(opacity * s);
            painter.setFont(medium);
            painter.drawText(display.at(i), Qt::AlignCenter | Qt::TextSingleLine, mItems.at(i).text);
        }
    }
    painter.setOpacity(opacity);

    if (mFocusVisible && isEnabled() && mSelectedIndex >= 0) {
        const double w = qMax(r, 1.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme.focusRing, w));
        painter.drawRoundedRect(pill.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius);
    }
}

} // namespace JuxWidget2
