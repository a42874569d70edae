#include "desktopbar/ToolBallMenuItem.h"

#include "desktopbar/DrawIconGlyph.h"
#include "desktopbar/ToolBallMenu.h"
#include "style/JuxStyleTheme.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

ToolBallMenuItem::ToolBallMenuItem(const DesktopBarAction& action, QWidget* parent)
    : QAbstractButton(parent), m_action(action)
{
    setObjectName(QStringLiteral("ToolBallMenuItem"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(action.toolTip.isEmpty() ? action.name : action.toolTip);
    // An icon-only button: a screen reader names it by its action.
    setAccessibleName(action.name);
    connect(this, &QAbstractButton::clicked, this, &ToolBallMenuItem::sigClicked);
}

void ToolBallMenuItem::setListMode(bool listMode)
{
    m_listMode = listMode;
    updateGeometry();
    update();
}

void ToolBallMenuItem::setIconSize(int size)
{
    m_iconSize = size;
    update();
}

void ToolBallMenuItem::setPadding(int padding)
{
    m_padding = padding;
    update();
}

void ToolBallMenuItem::setIconColor(const QColor& colour)
{
    m_iconColor = colour;
    update();
}

void ToolBallMenuItem::setCheckedColor(const QColor& colour)
{
    m_checkedColor = colour;
    update();
}

void ToolBallMenuItem::setItemOpacity(double opacity)
{
    m_itemOpacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

QColor ToolBallMenuItem::glyphColor() const
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    if (isDown()) {
        return m_checkedColor.isValid() ? m_checkedColor : QColor(Qt::white);
    }
    if (underMouse()) {
        return m_checkedColor.isValid() ? m_checkedColor : theme->mainColor();
    }
    return m_iconColor.isValid() ? m_iconColor : theme->getColor(QStringLiteral("ColorFgIcon"));
}

QSize ToolBallMenuItem::sizeHint() const
{
    if (m_listMode) {
        return {static_cast<int>(120 * m_scale), static_cast<int>(36 * m_scale)};
    }
    const int side = m_iconSize + 2 * m_padding;
    return {side, side};
}

bool ToolBallMenuItem::event(QEvent* event)
{
    auto* menu = qobject_cast<ToolBallMenu*>(parentWidget());
    if (event->type() == QEvent::Enter) {
        update();
        if (menu) {
            menu->onItemHovered(true);
        }
    } else if (event->type() == QEvent::Leave) {
        setAttribute(Qt::WA_UnderMouse, false);
        update();
        if (menu) {
            menu->onItemHovered(false);
        }
    }
    return QAbstractButton::event(event);
}

void ToolBallMenuItem::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_action.icon.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_itemOpacity);
    const QColor colour = glyphColor();
    const int d = m_iconSize;
    const int w = width();
    const int h = height();
    if (!m_listMode) {
        drawIconGlyph(&painter, m_action.icon.at(0), colour, QRect((w - d) / 2, (h - d) / 2, d, d));
        return;
    }
    drawIconGlyph(&painter, m_action.icon.at(0), colour, QRect(static_cast<int>(8 * m_scale), (h - d) / 2, d, d));
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    painter.setFont(theme->getMainFont());
    painter.setPen(isDown() ? QColor(Qt::white) : theme->getColor(QStringLiteral("ColorFg0")));
    const QRect label(d + static_cast<int>(16 * m_scale), 0, w - static_cast<int>(24 * m_scale) - d, h);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, m_action.name);
}
