#include "widget2/WindowTitleButton.h"

#include "platform/kits/VelmoIcon.h"
#include "widget2/ThemeControl.h"
#include "widget2/WindowTitleBar.h"

#include <QPainter>

namespace JuxWidget2 {

WindowTitleButton::WindowTitleButton(int kind, QWidget* parent) : QAbstractButton(parent), mKind(kind)
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::NoFocus);
}

void WindowTitleButton::setMaximized(bool maximized)
{
    if (maximized != mMaximized) {
        mMaximized = maximized;
        update();
    }
}

void WindowTitleButton::setNativeHovered(bool hovered)
{
    if (hovered != mNativeHovered) {
        mNativeHovered = hovered;
        update();
    }
}

void WindowTitleButton::setTopmostChecked(bool checked)
{
    if (checked != mChecked) {
        mChecked = checked;
        update();
    }
}

void WindowTitleButton::setIconSize(int size)
{
    if (size != mIconSize) {
        mIconSize = size;
        update();
    }
}

QChar WindowTitleButton::glyph() const
{
    switch (mKind) {
    case KindTopmost:
        return QChar(0xE6C4);
    case KindMinimize:
        return QChar(0xE6C6);
    case KindMaximize:
        return QChar(mMaximized ? 0xE6C5 : 0xE6C7);
    default:
        return QChar(0xE6C8);
    }
}

void WindowTitleButton::paintEvent(QPaintEvent*)
{
    const WindowTitleBar* bar =
        parentWidget() ? qobject_cast<WindowTitleBar*>(parentWidget()->parentWidget()) : nullptr;
    const SemanticTheme theme = bar ? bar->controlTheme() : ThemeControl::instance()->colorTheme(this);
    const bool hovered = isEnabled() && (underMouse() || mNativeHovered);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    QColor glyphColour = theme.textPlaceholder;
    if (mKind == KindClose) {
        if (hovered || isDown()) {
            painter.fillRect(rect(), isDown() ? theme.dangerHover : theme.danger);
            glyphColour = theme.dangerForeground;
        }
    } else if (isDown()) {
        painter.fillRect(rect(), theme.ghostActive);
    } else if (hovered) {
        painter.fillRect(rect(), theme.ghostPressed);
    }
    if (mKind == KindTopmost && mChecked) {
        glyphColour = theme.accent;
    }
    const QPainterPath path = getVelmoIconFontPath(glyph(), mIconSize);
    if (path.isEmpty()) {
        return;
    }
    const QPointF offset = QRectF(rect()).center() - path.boundingRect().center();
    painter.translate(offset);
    painter.fillPath(path, glyphColour);
}

} // namespace JuxWidget2
