#include "platform/kits/JuxIconButton.h"

#include "platform/kits/IconGlyphPainter.h"
#include "platform/kits/VelmoIcon.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>

JuxIconButton::JuxIconButton(QWidget* parent) : QAbstractButton(parent)
{
    VelmoIcon::ensureFontLoaded();
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground);
    setForegroundRole(QPalette::ButtonText);
}

void JuxIconButton::setIconChar(const QChar& glyph)
{
    if (glyph == mGlyph) {
        return;
    }
    mGlyph = glyph;
    update();
}

void JuxIconButton::setIconSize(int pixels)
{
    pixels = qMax(pixels, 0);
    if (pixels == mIconSize) {
        return;
    }
    mIconSize = pixels;
    updateGeometry();
    update();
}

void JuxIconButton::setPadding(int pixels)
{
    pixels = qMax(pixels, 0);
    if (pixels == mPadding) {
        return;
    }
    mPadding = pixels;
    updateGeometry();
    update();
}

void JuxIconButton::setIconColor(const QColor& colour)
{
    mIconColor = colour;
    update();
}

void JuxIconButton::setHoverColor(const QColor& colour)
{
    mHoverColor = colour;
    update();
}

void JuxIconButton::setPressedColor(const QColor& colour)
{
    mPressedColor = colour;
    update();
}

void JuxIconButton::setCheckedColor(const QColor& colour)
{
    mCheckedColor = colour;
    update();
}

QColor JuxIconButton::currentColor() const
{
    if (!isEnabled()) {
        return palette().color(QPalette::Disabled, foregroundRole());
    }
    if (isDown() && mPressedColor.isValid()) {
        return mPressedColor;
    }
    if (isChecked() && mCheckedColor.isValid()) {
        return mCheckedColor;
    }
    if (underMouse() && mHoverColor.isValid()) {
        return mHoverColor;
    }
    if (mIconColor.isValid()) {
        return mIconColor;
    }
    return palette().color(QPalette::Active, foregroundRole());
}

QSize JuxIconButton::sizeHint() const
{
    const int side = mIconSize + 2 * mPadding;
    const QMargins m = contentsMargins();
    return QSize(side + m.left() + m.right(), side + m.top() + m.bottom());
}

QSize JuxIconButton::minimumSizeHint() const
{
    return sizeHint();
}

void JuxIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    if (isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    if (isChecked()) {
        option.state |= QStyle::State_On;
    }
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    velmo::kits::paintIconGlyph(painter, contentsRect(), mGlyph, mIconSize, currentColor(), font());
}

bool JuxIconButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        update();
        break;
    case QEvent::ToolTipChange:
        if (accessibleName().isEmpty() || accessibleName() == mNameFromTip) {
            QString tip = toolTip();
            if (Qt::mightBeRichText(tip)) {
                QTextDocument doc;
                doc.setHtml(tip);
                tip = doc.toPlainText();
            }
            mNameFromTip = tip.simplified();
            setAccessibleName(mNameFromTip);
        }
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}
