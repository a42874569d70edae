#include "widget2/IconButton.h"

#include "widget2/AccessibleButton.h"
#include "widget2/ButtonInteraction.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace JuxWidget2 {

IconButton::IconButton(const QChar& iconChar, QWidget* parent)
    : BaseWidget(parent), mPress(this), mIconChar(iconChar)
{
    Internal::installIconButtonAccessibleFactory();
    setAccessibleName(tr("Icon button"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateMetrics();
}

IconButton::IconButton(QWidget* parent) : IconButton(QChar(), parent) {}

IconButton::~IconButton() = default;

void IconButton::setIconChar(const QChar& iconChar)
{
    if (iconChar == mIconChar) {
        return;
    }
    mIconChar = iconChar;
    mGlyphCache.invalidate();
    update();
}

void IconButton::click()
{
    if (isEnabled()) {
        emit sigClicked();
    }
}

QSize IconButton::sizeHint() const
{
    const int side = qRound(24 * PixelRatio());
    return QSize(side, side);
}

QSize IconButton::minimumSizeHint() const
{
    return sizeHint();
}

void IconButton::updateMetrics()
{
    setFixedSize(sizeHint());
}

void IconButton::updateInteractionState()
{
    mPress.updateInteractionState();
}

void IconButton::clearPressState()
{
    mPress.clearPressState();
}

double IconButton::interactionProgress() const
{
    return mPress.progress();
}

void IconButton::setInteractionProgress(double progress)
{
    if (mPress.setProgress(progress)) {
        update();
    }
}

void IconButton::mousePressEvent(QMouseEvent* event)
{
    if (mPress.mousePress(event) == Internal::ButtonPressState::Ignored) {
        BaseWidget::mousePressEvent(event);
    }
}

void IconButton::mouseReleaseEvent(QMouseEvent* event)
{
    const auto outcome = mPress.mouseRelease(event);
    if (outcome == Internal::ButtonPressState::Ignored) {
        BaseWidget::mouseReleaseEvent(event);
    } else if (outcome == Internal::ButtonPressState::Clicked) {
        emit sigClicked();
    }
}

void IconButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void IconButton::mouseMoveEvent(QMouseEvent* event)
{
    mPress.mouseMove(event);
    BaseWidget::mouseMoveEvent(event);
}

void IconButton::keyPressEvent(QKeyEvent* event)
{
    if (mPress.keyPress(event) == Internal::ButtonPressState::Ignored) {
        BaseWidget::keyPressEvent(event);
    }
}

void IconButton::keyReleaseEvent(QKeyEvent* event)
{
    const auto outcome = mPress.keyRelease(event);
    if (outcome == Internal::ButtonPressState::Ignored) {
        BaseWidget::keyReleaseEvent(event);
    } else if (outcome == Internal::ButtonPressState::Clicked) {
        emit sigClicked();
    }
}

void IconButton::focusInEvent(QFocusEvent* event)
{
    mPress.focusIn(event->reason());
    BaseWidget::focusInEvent(event);
}

void IconButton::focusOutEvent(QFocusEvent* event)
{
    mPress.focusOut();
    BaseWidget::focusOutEvent(event);
}

void IconButton::enterEvent(QEvent* event)
{
    mPress.enter();
    BaseWidget::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event)
{
    mPress.leave();
    BaseWidget::leaveEvent(event);
}

void IconButton::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        mPress.enabledChanged();
    }
}

void IconButton::onPixelRatioChanged()
{
    mGlyphCache.invalidate();
    updateMetrics();
}

void IconButton::paintEvent(QPaintEvent*)
{
    using Internal::ButtonInteraction;
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double radius = 5.333 * r;
    const double p = qBound(0.0, mPress.progress(), 2.0);
    const QColor background =
        p <= 1.0 ? ButtonInteraction::blendColor(theme.ghostBackground, theme.ghostPressed, p)
                 : ButtonInteraction::blendColor(theme.ghostPressed, theme.ghostActive, p - 1.0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);

    if (mPress.isFocusRingVisible() && isEnabled()) {
        const double penWidth = qMax(r, 1.0);
        painter.setPen(QPen(theme.focusRing, penWidth));
        painter.setBrush(Qt::NoBrush);
        const double half = penWidth / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
    }

    if (mIconChar.isNull()) {
        return;
    }
    const QPainterPath& glyph = mGlyphCache.path(mIconChar, 16 * r);
    if (glyph.isEmpty()) {
        return;
    }
    const QPointF offset = QPointF(rect().center()) - glyph.boundingRect().center();
    painter.setPen(Qt::NoPen);
    painter.fillPath(glyph.translated(offset), theme.textSecondary);
}

} // namespace JuxWidget2
