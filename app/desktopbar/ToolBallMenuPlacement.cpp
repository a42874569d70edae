// Where the toolbar form stands: its first place, the stored position, placing it at the ball,
// edge snapping and keeping it on a screen.
#include "desktopbar/ToolBallMenu.h"

#include "desktopbar/DesktopBarStyle.h"
#include "desktopbar/ToolBallMenuItem.h"
#include "desktopbar/ToolBallMorePanel.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"

#include <QGuiApplication>
#include <QScreen>

using desktopbar::px;

namespace {
const QString kToolbarPosX = QStringLiteral("JuxDesktopBar.ToolbarPosX");
const QString kToolbarPosY = QStringLiteral("JuxDesktopBar.ToolbarPosY");
constexpr int kDefaultTop = 50;

bool onSomeScreen(const QPoint& point)
{
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->availableGeometry().contains(point)) {
            return true;
        }
    }
    return false;
}
} // namespace

QPoint ToolBallMenu::defaultToolbarPosition() const
{
    const QRect t = toolbarRect();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        return {};
    }
    const QRect a = primary->availableGeometry();
    return {a.center().x() - t.width() / 2 - t.left(), a.top() + kDefaultTop - t.top()};
}

void ToolBallMenu::clampBar(int& x, int& y, const QRect& a) const
{
    const QRect t = toolbarRect();
    if (x + t.left() < a.left()) {
        x = a.left() - t.left();
    }
    if (x + t.right() > a.right()) {
        x = a.right() - t.right();
    }
    if (y + t.top() < a.top()) {
        y = a.top() - t.top();
    }
    if (y + t.bottom() > a.bottom()) {
        y = a.bottom() - t.bottom();
    }
}

void ToolBallMenu::restoreToolbarPosition()
{
    const QRect t = toolbarRect();
    QPoint p = defaultToolbarPosition();
    int storedX = 0;
    int storedY = 0;
    if (desktopbar::readStoredInt(kToolbarPosX, &storedX) && desktopbar::readStoredInt(kToolbarPosY, &storedY)) {
        p = QPoint(storedX, storedY);
    }
    // 64-bit so that a stored position near the int range cannot overflow the sum.
    const qint64 cx = qint64(p.x()) + t.left() + t.width() / 2;
    const qint64 cy = qint64(p.y()) + t.top() + t.height() / 2;
    const bool representable = cx >= INT_MIN && cx <= INT_MAX && cy >= INT_MIN && cy <= INT_MAX;
    const QPoint centre = representable ? QPoint(int(cx), int(cy)) : QPoint();
    if (!representable || !onSomeScreen(centre)) {
        if (QGuiApplication::primaryScreen()) {
            p = defaultToolbarPosition();
        }
    }
    if (!t.isNull()) {
        const QPoint c(p.x() + t.left() + t.width() / 2, p.y() + t.top() + t.height() / 2);
        const QRect a = desktopbar::availableGeometryAt(c);
        if (!a.isNull()) {
            int x = p.x();
            int y = p.y();
            clampBar(x, y, a);
            p = QPoint(x, y);
        }
    }
    move(p);
}

void ToolBallMenu::saveToolbarPosition()
{
    LocalStorage.set(kToolbarPosX, x());
    LocalStorage.set(kToolbarPosY, y());
    LocalStorage.save();
}

void ToolBallMenu::placeToolbarAt(const QPoint& point)
{
    relayout();
    const QRect t = toolbarRect();
    const QRect a = desktopbar::availableGeometryAt(point);
    int x = 0;
    if (a.isNull()) {
        x = point.x() - t.width() / 2 - t.left();
    } else if (point.x() - a.left() < a.right() - point.x()) {
        x = point.x() - t.left();
    } else {
        x = point.x() - (t.right() + 1);
    }
    int y = point.y() - t.height() / 2 - t.top();
    if (!a.isNull()) {
        clampBar(x, y, a);
    }
    move(x, y);
    saveToolbarPosition();
}

void ToolBallMenu::refreshForScreen()
{
    if (m_morePanel && m_morePanel->isShown()) {
        m_morePanel->hidePanel();
    }
    if (!m_toolbarMode) {
        relayout();
        if (m_expanded && m_ball) {
            move(ballModePosition());
        }
        return;
    }
    const QRect before = toolbarGlobalRect();
    // The rounding of the move below, so that an unchanged toolbar stays where it is.
    const QPoint c(before.left() + before.width() / 2, before.top() + before.height() / 2);
    const bool hadBar = before.isValid() && !before.isEmpty();
    const double q = getPixelRatio(toolbarGlobalRect());
    if (desktopbar::ratiosDiffer(q, m_pixelRatio)) {
        m_pixelRatio = q;
        desktopbar::applyStyle(this, JuxStyleTheme::instance()->iconSizeScale() * m_pixelRatio);
        const double scale = JuxStyleTheme::instance()->iconSizeScale() * m_pixelRatio;
        for (ToolBallMenuItem* item : qAsConst(m_items)) {
            item->setScale(scale);
        }
        if (m_moreButton) {
            m_moreButton->setScale(scale);
        }
    }
    relayout();
    if (hadBar) {
        const QRect t = toolbarRect();
        move(c.x() - t.width() / 2 - t.left(), c.y() - t.height() / 2 - t.top());
        saveToolbarPosition();
    } else {
        restoreToolbarPosition();
    }
    snapToScreenEdges();
}

void ToolBallMenu::snapToScreenEdges()
{
    const QRect t = toolbarRect();
    QRect r = geometry();
    const QRect a = desktopbar::availableGeometryAt(r.center());
    if (a.isNull()) {
        return;
    }
    const int g = px(4, m_pixelRatio);
    const int d = px(20, m_pixelRatio);
    const int ri = width() - 1 - t.right();
    const int bi = height() - 1 - t.bottom();

    if (qAbs(t.left() + r.left() - a.left()) < d) {
        r.moveLeft(a.left() + g - t.left());
    } else if (qAbs((r.right() - a.right()) - ri) < d) {
        r.moveRight(a.right() + ri - g);
    }
    if (qAbs(t.top() + r.top() - a.top()) < d) {
        r.moveTop(a.top() + g - t.top());
    } else if (qAbs((r.bottom() - a.bottom()) - bi) < d) {
        r.moveBottom(a.bottom() + bi - g);
    }
    if (r.left() + t.left() < a.left()) {
        r.moveLeft(a.left() + g - t.left());
    }
    if (r.left() + t.right() > a.right()) {
        r.moveLeft(a.right() - g - t.right());
    }
    if (r.top() + t.top() < a.top()) {
        r.moveTop(a.top() + g - t.top());
    }
    if (r.top() + t.bottom() > a.bottom()) {
        r.moveTop(a.bottom() - g - t.bottom());
    }
    move(r.topLeft());
}
