#include "widget2/PushButton.h"

#include "platform/kits/VelmoIcon.h"
#include "widget2/AccessibleButton.h"
#include "widget2/ButtonInteraction.h"
#include "widget2/HalfRoundedRectPath.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace JuxWidget2 {

namespace PushButtonPalette {

struct StatusColours
{
    QColor fill;
    QColor hoverFill;
    QColor text;
    QColor border;
    QColor hoverBorder;
};

StatusColours forStatus(const SemanticTheme& theme, PushButton::Status status)
{
    switch (status) {
    case PushButton::Status::Recommended:
        return {theme.accent, theme.accentHover, theme.accentForeground, theme.accent, theme.accentHover};
    case PushButton::Status::Warning:
        return {theme.warning, theme.warningHover, theme.warningForeground, theme.warning,
                theme.warningHover};
    case PushButton::Status::Error:
        return {theme.danger, theme.dangerHover, theme.dangerForeground, theme.danger, theme.dangerHover};
    case PushButton::Status::Success:
        return {theme.success, theme.successHover, theme.successForeground, theme.success,
                theme.successHover};
    default:
        return {theme.controlBackground, theme.controlBackgroundHover, theme.textPrimary, theme.border,
                theme.border};
    }
}

} // namespace PushButtonPalette

PushButton::PushButton(const QString& text, Status status, QWidget* parent)
    : BaseWidget(parent), mPress(this), mText(text), mStatus(status)
{
    qRegisterMetaType<Status>("JuxWidget2::PushButton::Status");
    Internal::installPushButtonAccessibleFactory();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateMetrics();
}

PushButton::PushButton(const QString& text, QWidget* parent) : PushButton(text, Status::Normal, parent) {}

PushButton::PushButton(QWidget* parent) : PushButton(QString(), Status::Normal, parent) {}

PushButton::~PushButton() = default;

void PushButton::setText(const QString& text)
{
    if (text == mText) {
        return;
    }
    mText = text;
    updateMetrics();
    if (accessibleName().isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    emit sigTextChanged(mText);
}

void PushButton::setStatus(Status status)
{
    if (status == mStatus) {
        return;
    }
    mStatus = status;
    update();
    emit sigStatusChanged(mStatus);
}

void PushButton::setAppearance(Appearance appearance)
{
    if (appearance == mAppearance) {
        return;
    }
    mAppearance = appearance;
    updateMetrics();
}

void PushButton::setHorizontalPadding(double padding)
{
    if (!std::isfinite(padding)) {
        return;
    }
    padding = qMax(padding, 0.0);
    if (qFuzzyCompare(padding, mHorizontalPadding)) {
        return;
    }
    mHorizontalPadding = padding;
    updateMetrics();
}

void PushButton::setIconChar(QChar iconChar)
{
    if (iconChar == mIconChar) {
        return;
    }
    mIconChar = iconChar;
    updateMetrics();
}

void PushButton::setIconRotation(double degrees)
{
    if (!std::isfinite(degrees) || qFuzzyCompare(degrees, mIconRotation)) {
        return;
    }
    mIconRotation = degrees;
    update();
}

void PushButton::click()
{
    if (isEnabled()) {
        emit sigClicked();
    }
}

PushButton::Appearance PushButton::effectiveAppearance() const
{
    switch (mAppearance) {
    case Appearance::Link:
    case Appearance::Toolbar:
    case Appearance::EmbeddedAccent:
        return mAppearance;
    default:
        return Appearance::Filled;
    }
}

QFont PushButton::textFont() const
{
    const double r = PixelRatio();
    const Appearance appearance = effectiveAppearance();
    QFont f = font();
    f.setPixelSize(qMax(1, qRound((appearance == Appearance::Link ? 12 : 13) * r)));
    const bool medium = appearance == Appearance::Toolbar || appearance == Appearance::EmbeddedAccent;
    f.setWeight(medium ? QFont::Medium : QFont::Normal);
    return f;
}

QSize PushButton::sizeHint() const
{
    const double r = PixelRatio();
    const Appearance appearance = effectiveAppearance();
    double width = QFontMetricsF(textFont()).horizontalAdvance(mText) + 2 * mHorizontalPadding * r;
    if (!mIconChar.isNull()) {
        width += 22 * r;
    }
    int height = qRound(24 * r);
    if (appearance == Appearance::EmbeddedAccent) {
        height = qRound(32 * r) - 2 * qRound(r);
    } else if (appearance == Appearance::Toolbar) {
        height = qRound(28 * r);
    }
    return QSize(int(std::ceil(width)), height);
}

QSize PushButton::minimumSizeHint() const
{
    return sizeHint();
}

void PushButton::updateMetrics()
{
    mIconPath = mIconChar.isNull() ? QPainterPath() : getVelmoIconFontPath(mIconChar, 16 * PixelRatio());
    const QSize hint = sizeHint();
    setFixedHeight(hint.height());
    // A width that differs from the last hint was set by somebody else: it stays.
    if (mLastHintWidth < 0 || width() == mLastHintWidth) {
        resize(hint);
    }
    mLastHintWidth = hint.width();
    updateGeometry();
    update();
}

void PushButton::updateInteractionState()
{
    mPress.updateInteractionState();
}

void PushButton::clearPressState()
{
    mPress.clearPressState();
}

double PushButton::interactionProgress() const
{
    return mPress.progress();
}

void PushButton::setInteractionProgress(double progress)
{
    if (mPress.setProgress(progress)) {
        update();
    }
}

void PushButton::mousePressEvent(QMouseEvent* event)
{
    if (mPress.mousePress(event) == Internal::ButtonPressState::Ignored) {
        BaseWidget::mousePressEvent(event);
    }
}

void PushButton::mouseReleaseEvent(QMouseEvent* event)
{
    const auto outcome = mPress.mouseRelease(event);
    if (outcome == Internal::ButtonPressState::Ignored) {
        BaseWidget::mouseReleaseEvent(event);
    } else if (outcome == Internal::ButtonPressState::Clicked) {
        emit sigClicked();
    }
}

void PushButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void PushButton::mouseMoveEvent(QMouseEvent* event)
{
    mPress.mouseMove(event);
    BaseWidget::mouseMoveEvent(event);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (mPress.keyPress(event) == Internal::ButtonPressState::Ignored) {
        BaseWidget::keyPressEvent(event);
    }
}

void PushButton::keyReleaseEvent(QKeyEvent* event)
{
    const auto outcome = mPress.keyRelease(event);
    if (outcome == Internal::ButtonPressState::Ignored) {
        BaseWidget::keyReleaseEvent(event);
    } else if (outcome == Internal::ButtonPressState::Clicked) {
        emit sigClicked();
    }
}

void PushButton::focusInEvent(QFocusEvent* event)
{
    mPress.focusIn(event->reason());
    BaseWidget::focusInEvent(event);
}

void PushButton::focusOutEvent(QFocusEvent* event)
{
    mPress.focusOut();
    BaseWidget::focusOutEvent(event);
}

void PushButton::enterEvent(QEvent* event)
{
    mPress.enter();
    BaseWidget::enterEvent(event);
}

void PushButton::leaveEvent(QEvent* event)
{
    mPress.leave();
    BaseWidget::leaveEvent(event);
}

void PushButton::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        mPress.enabledChanged();
    } else if (event->type() == QEvent::FontChange) {
        updateMetrics();
    }
}

void PushButton::onPixelRatioChanged()
{
    updateMetrics();
}

void PushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (effectiveAppearance() == Appearance::Link) {
        paintLink(painter);
    } else {
        paintBox(painter);
    }
}

void PushButton::paintLink(QPainter& painter)
{
    const SemanticTheme& theme = ColorTheme();
    const bool enabled = isEnabled();
    const double hoverT = qMin(qBound(0.0, mPress.progress(), 2.0), 1.0);
    painter.setOpacity(enabled ? 1.0 : 0.45);
    painter.setPen(enabled ? Internal::ButtonInteraction::blendColor(theme.accent, theme.accentHover, hoverT)
                           : theme.textSecondary);
    QFont f = textFont();
    f.setUnderline(enabled && (mPress.isHovered() || mPress.isFocusRingVisible()));
    painter.setFont(f);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, mText);
}

void PushButton::paintBox(QPainter& painter)
{
    using Internal::ButtonInteraction;
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const Appearance appearance = effectiveAppearance();
    const bool embedded = appearance == Appearance::EmbeddedAccent;
    const bool enabled = isEnabled();
    const double p = qBound(0.0, mPress.progress(), 2.0);
    const double hoverT = qMin(p, 1.0);
    const double pressT = qMax(p - 1.0, 0.0);

    const PushButtonPalette::StatusColours colours = PushButtonPalette::forStatus(theme, mStatus);
    QColor fill = ButtonInteraction::blendColor(colours.fill, colours.hoverFill, hoverT);
    if (embedded) {
        fill = ButtonInteraction::blendColor(
            ButtonInteraction::blendColor(theme.ghostBackground, theme.accentSubtle, hoverT),
            theme.surfaceActive, pressT);
    } else if (appearance == Appearance::Toolbar) {
        fill = ButtonInteraction::blendColor(fill, colours.hoverFill.darker(110), pressT);
    }
    const QColor border = ButtonInteraction::blendColor(colours.border, colours.hoverBorder, hoverT);

    const double pressInset = appearance == Appearance::Filled ? 0.5 * r * pressT : 0.0;
    const double halfBorder = embedded ? 0.0 : 1.333 * r / 2;
    const double inset = halfBorder + pressInset;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const double embeddedRadius = qMax(6 * r - qRound(r), 0.0);
    const double radius = embedded ? embeddedRadius : (appearance == Appearance::Toolbar ? 4 * r : 5.333 * r);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabled ? 1.0 : 0.5);
    if (embedded) {
        painter.setPen(Qt::NoPen);
    } else {
        painter.setPen(QPen(border, 1.333 * r));
    }
    painter.setBrush(fill);
    if (embedded) {
        painter.drawPath(halfRoundedRectPath(box, embeddedRadius, true));
    } else {
        painter.drawRoundedRect(box, radius, radius);
    }

    const QColor textColour = embedded ? (enabled ? theme.accent : theme.textSecondary) : colours.text;
    if (mPress.isFocusRingVisible() && enabled) {
        QColor ring = colours.text;
        if (embedded) {
            ring = theme.accent;
        } else if (mStatus == Status::Normal) {
            ring = theme.focusRing;
        }
        const double penWidth = qMax(2 * r, 2.0);
        const double d = qMax(2 * r, penWidth / 2);
        const QRectF ringRect = QRectF(rect()).adjusted(d, d, -d, -d);
        const double ringRadius = qMax(radius - d, 0.0);
        painter.setPen(QPen(ring, penWidth));
        painter.setBrush(Qt::NoBrush);
        if (embedded) {
            painter.drawPath(halfRoundedRectPath(ringRect, ringRadius, true));
        } else {
            painter.drawRoundedRect(ringRect, ringRadius, ringRadius);
        }
    }

    const QFont f = textFont();
    const QFontMetricsF metrics(f);
    QRectF textBox = QRectF(rect()).adjusted(mHorizontalPadding * r, 0, -mHorizontalPadding * r, 0);
    textBox.translate(0, pressInset);
    if (!mIconChar.isNull()) {
        // The text's own width rounded up: the text box is exactly that wide, and the elision
        // below rounds the box down, which would otherwise cut a text that fits.
        const double contentWidth = std::ceil(metrics.horizontalAdvance(mText)) + 22 * r;
        const double left = (width() - contentWidth) / 2;
        painter.save();
        painter.translate(left + 8 * r, height() / 2.0);
        painter.rotate(mIconRotation);
        painter.translate(-mIconPath.boundingRect().center());
        painter.fillPath(mIconPath, textColour);
        painter.restore();
        textBox.setLeft(left + 22 * r);
        textBox.setRight(left + contentWidth);
    }
    painter.setFont(f);
    painter.setPen(textColour);
    // The size hint gives the text its advance; elision measures a little wider and rounds the box
    // down, so a text given its hint would lose its last letters.
    const QString shown = metrics.horizontalAdvance(mText) <= textBox.width()
                              ? mText
                              : metrics.elidedText(mText, Qt::ElideRight, std::floor(textBox.width()));
    painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace JuxWidget2
