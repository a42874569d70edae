#include "desktopbar/ToolBallMenu.h"

#include "desktopbar/DesktopBarStyle.h"
#include "desktopbar/DrawIconGlyph.h"
#include "desktopbar/ToolBall.h"
#include "desktopbar/ToolBallDropZone.h"
#include "desktopbar/ToolBallMenuItem.h"
#include "desktopbar/ToolBallMorePanel.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget2/JuxTooltip.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using desktopbar::px;

namespace {
constexpr int kSlot = 48;
} // namespace

ToolBallMenu::ToolBallMenu(ToolBall* ball, QWidget* parent) : QWidget(parent), m_ball(ball)
{
    setObjectName(QStringLiteral("ToolBallMenu"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_MouseTracking);
    // Never active, so Qt would keep the buttons' tooltips to itself.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAcceptDrops(true);

    updateScale();
    applyStyle();

    m_fadeAnimation = new QPropertyAnimation(this, "expandProgress", this);
    m_fadeAnimation->setDuration(200);
    m_fadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this, [this] {
        if (!m_expanded) {
            hide();
            emit sigMenuHidden();
        }
    });
    if (qApp) {
        qApp->installEventFilter(this);
    }

    hide();
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, &ToolBallMenu::onThemeChanged);
}

ToolBallMenu::~ToolBallMenu()
{
    if (qApp) {
        qApp->removeEventFilter(this);
    }
    if (m_morePanel) {
        m_morePanel->hidePanel();
        delete m_morePanel;
    }
    if (m_dropZone) {
        m_dropZone->hideZone();
        delete m_dropZone;
    }
}

ToolBallMorePanel* ToolBallMenu::morePanel()
{
    if (m_morePanel) {
        return m_morePanel;
    }
    m_morePanel = new ToolBallMorePanel(this, nullptr);
    connect(m_morePanel, &ToolBallMorePanel::sigActionTriggered, this, [this](const QString& key, const QString& script) {
        emit sigActionTriggered(key, script);
        collapse();
    });
    connect(m_morePanel, &ToolBallMorePanel::sigCustomizeClicked, this, &ToolBallMenu::sigCustomizeClicked);
    connect(m_morePanel, &ToolBallMorePanel::sigMouseEnter, this, &ToolBallMenu::sigMouseEnter);
    connect(m_morePanel, &ToolBallMorePanel::sigMouseLeave, this, [this] {
        QTimer::singleShot(50, this, [this] {
            if (!m_mouseInside && !m_itemHovered && !isMorePanelHovered()) {
                emit sigMouseLeave();
            }
        });
    });
    connect(m_morePanel, &ToolBallMorePanel::sigPanelHidden, this, [this] {
        QTimer::singleShot(50, this, [this] {
            if (!m_mouseInside && !m_itemHovered && !(m_ball && m_ball->underMouse())) {
                emit sigMouseLeave();
                collapse();
            }
        });
    });
    m_morePanel->setActions(m_actions, m_morePanelKeys);
    keepTooltipsClearOfPanel();
    return m_morePanel;
}

ToolBallDropZone* ToolBallMenu::dropZone()
{
    if (m_dropZone) {
        return m_dropZone;
    }
    m_dropZone = new ToolBallDropZone(nullptr);
    connect(m_dropZone, &ToolBallDropZone::sigDropReceived, this, &ToolBallMenu::sigDropReceived);
    connect(m_dropZone, &ToolBallDropZone::sigZoneHidden, this, [this] {
        if (m_toolbarMode && !isVisible()) {
            show();
            raise();
        }
    });
    connect(m_dropZone, &ToolBallDropZone::sigZoneOnScreen, this, [this] {
        if (m_toolbarMode) {
            hide();
        }
    });
    return m_dropZone;
}

// The row's tooltips leave the open panel, its Adjust label among it, in sight.
void ToolBallMenu::keepTooltipsClearOfPanel()
{
    if (!m_morePanel) {
        return;
    }
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        JuxWidget2::JuxTooltip::setKeepClear(item, m_morePanel);
    }
    if (m_moreButton) {
        JuxWidget2::JuxTooltip::setKeepClear(m_moreButton, m_morePanel);
    }
}

void ToolBallMenu::applyStyle()
{
    desktopbar::applyStyle(this, JuxStyleTheme::instance()->iconSizeScale() * m_pixelRatio);
}

void ToolBallMenu::setButtonScales()
{
    const double scale = JuxStyleTheme::instance()->iconSizeScale() * m_pixelRatio;
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        item->setScale(scale);
    }
    if (m_moreButton) {
        m_moreButton->setScale(scale);
    }
}

void ToolBallMenu::applyPixelRatio(double ratio)
{
    m_pixelRatio = ratio;
    applyStyle();
    setButtonScales();
    relayout();
}

void ToolBallMenu::updateScale()
{
    double target = m_pixelRatio;
    if (!m_toolbarMode) {
        target = m_ball ? m_ball->pixelRatio() : desktopbar::ratioAtWindow(this);
    }
    if (desktopbar::ratiosDiffer(target, m_pixelRatio)) {
        m_pixelRatio = target;
        applyStyle();
    }
    setButtonScales();
}

void ToolBallMenu::onThemeChanged()
{
    applyStyle();
    m_shadowCache.invalidate();
    setButtonScales();
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        item->update();
    }
    if (m_moreButton) {
        m_moreButton->update();
    }
    update();
}

void ToolBallMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    desktopbar::prepareBarWindow(this);
    desktopbar::watchScreenRatio(this, [this] { onScreenRatioChanged(); });
}

void ToolBallMenu::onScreenRatioChanged()
{
    const double q = desktopbar::ratioAtWindow(this);
    if (!desktopbar::ratiosDiffer(q, m_pixelRatio)) {
        return;
    }
    if (m_dragging) {
        m_pendingPixelRatio = q;
        return;
    }
    applyPixelRatio(q);
}

int ToolBallMenu::closeMargin() const
{
    return px(4, m_pixelRatio) + px(14, m_pixelRatio) / 2;
}

int ToolBallMenu::barWidth() const
{
    return width() - 2 * m_shadowSize - closeMargin();
}

QRect ToolBallMenu::toolbarRect() const
{
    const int m = m_shadowSize;
    return QRect(m, m + closeMargin(), barWidth(), px(kSlot, m_pixelRatio));
}

QRect ToolBallMenu::toolbarGlobalRect() const
{
    return toolbarRect().translated(pos());
}

QRect ToolBallMenu::toolbarCloseButtonRect() const
{
    if (!m_toolbarMode) {
        return {};
    }
    const int c = px(14, m_pixelRatio);
    return QRect(width() - m_shadowSize - 2 * (c / 2), m_shadowSize, c, c);
}

QRect ToolBallMenu::closeHotArea() const
{
    const int g = px(2, m_pixelRatio);
    return toolbarCloseButtonRect().adjusted(-g, -g, g, g);
}

bool ToolBallMenu::isInBallSlot(const QPoint& localPos) const
{
    if (!m_toolbarMode) {
        return false;
    }
    const int m = m_shadowSize;
    const int side = px(kSlot, m_pixelRatio);
    return QRect(m, m + closeMargin(), side, side).contains(localPos);
}

bool ToolBallMenu::isMorePanelHovered() const
{
    return m_morePanel && m_morePanel->isMouseInside();
}

void ToolBallMenu::setBackgroundColor(const QColor& colour)
{
    m_backgroundColor = colour;
    update();
}

void ToolBallMenu::setBorderColor(const QColor& colour)
{
    m_borderColor = colour;
    update();
}

void ToolBallMenu::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

void ToolBallMenu::setShadowSize(int size)
{
    m_shadowSize = size;
    update();
}

void ToolBallMenu::setExpandProgress(double progress)
{
    if (!desktopbar::ratiosDiffer(progress, m_expandProgress)) {
        return;
    }
    m_expandProgress = progress;
    const double opacity = std::clamp(progress, 0.0, 1.0);
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        item->setItemOpacity(opacity);
    }
    if (m_moreButton) {
        m_moreButton->setItemOpacity(opacity);
    }
    update();
}

void ToolBallMenu::onItemHovered(bool hovered)
{
    m_itemHovered = hovered;
    if (hovered) {
        emit sigMouseEnter();
    }
}

void ToolBallMenu::setActions(const QList<DesktopBarAction>& catalogue, const QString& alwaysShowKeys,
                              const QString& morePanelKeys, const QString& alwaysHideKeys)
{
    m_actions = catalogue;
    m_alwaysShowKeys = alwaysShowKeys;
    m_morePanelKeys = morePanelKeys;
    m_alwaysHideKeys = alwaysHideKeys;
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        item->deleteLater();
    }
    m_items.clear();
    if (m_moreButton) {
        m_moreButton->deleteLater();
        m_moreButton = nullptr;
    }

    QList<DesktopBarAction> row = DesktopBarKeyLists::select(catalogue, alwaysShowKeys);
    QSet<QString> listed;
    for (const QString& keys : {alwaysShowKeys, morePanelKeys, alwaysHideKeys}) {
        for (const QString& key : DesktopBarKeyLists::split(keys)) {
            listed.insert(key);
        }
    }
    for (const DesktopBarAction& action : catalogue) {
        if (!listed.contains(action.key)) {
            row.append(action);
        }
    }
    for (const DesktopBarAction& action : qAsConst(row)) {
        auto* item = new ToolBallMenuItem(action, this);
        item->setListMode(false);
        item->setItemOpacity(m_expandProgress);
        item->show();
        connect(item, &ToolBallMenuItem::sigClicked, this, [this, key = action.key, script = action.script] {
            emit sigActionTriggered(key, script);
            collapse();
        });
        m_items.append(item);
    }
    DesktopBarAction more;
    more.key = QStringLiteral("__more__");
    more.name = tr("More");
    more.icon = QString(QChar(0xE65C));
    more.toolTip = tr("More Tools");
    m_moreButton = new ToolBallMenuItem(more, this);
    m_moreButton->setObjectName(QStringLiteral("ToolBallMenuMoreButton"));
    m_moreButton->setListMode(false);
    m_moreButton->setItemOpacity(m_expandProgress);
    if (m_morePanel) {
        m_morePanel->setActions(catalogue, morePanelKeys);
    }
    keepTooltipsClearOfPanel();
    relayout();
}

void ToolBallMenu::relayout()
{
    updateScale();
    ensurePolished();
    if (m_items.isEmpty() && !m_moreButton) {
        setFixedSize(0, 0);
        return;
    }
    QList<ToolBallMenuItem*> row = m_items;
    if (m_moreButton) {
        m_moreButton->show();
        row.append(m_moreButton);
    }
    const int n = row.size();
    const int m = m_shadowSize;
    const int b = px(31, m_pixelRatio);
    if (!m_toolbarMode) {
        m_ballOnLeftHalf = false;
        if (m_ball) {
            const QPoint c = m_ball->ballCenter();
            const QRect a = desktopbar::availableGeometryAt(c);
            if (!a.isNull()) {
                m_ballOnLeftHalf = c.x() < a.center().x();
            }
        }
        const int pad = px(5, m_pixelRatio);
        const int gap = px(2, m_pixelRatio);
        const int inner = px(kSlot, m_pixelRatio) - 2 * pad;
        const int rowHeight = (m_ball && b < inner) ? inner : b;
        for (int i = 0; i < n; ++i) {
            row[i]->setFixedSize(b, b);
            row[i]->move(m + pad + i * (b + gap), m + pad + (rowHeight - b) / 2);
        }
        setFixedSize(2 * pad + n * b + (n - 1) * gap + 2 * m, 2 * pad + rowHeight + 2 * m);
    } else {
        const int H = px(kSlot, m_pixelRatio);
        const int gap = px(4, m_pixelRatio);
        const int pad = px(12, m_pixelRatio);
        const int e = closeMargin();
        const int width = H + 2 * pad + n * b + (n > 1 ? (n - 1) * gap : 0);
        for (int i = 0; i < n; ++i) {
            row[i]->setFixedSize(b, b);
            row[i]->move(m + H + pad + i * (b + gap), m + e + (H - b) / 2);
        }
        setFixedSize(width + e + 2 * m, H + e + 2 * m);
    }
    m_shadowCache.invalidate();
}

void ToolBallMenu::resetButtons()
{
    QList<ToolBallMenuItem*> all = m_items;
    if (m_moreButton) {
        all.append(m_moreButton);
    }
    for (ToolBallMenuItem* item : qAsConst(all)) {
        item->setDown(false);
        item->setAttribute(Qt::WA_UnderMouse, false);
        item->update();
    }
}

void ToolBallMenu::expand()
{
    if (m_expanded) {
        return;
    }
    emit sigMenuAboutToShow();
    m_expanded = true;
    resetButtons();
    relayout();
    if (m_toolbarMode) {
        restoreToolbarPosition();
        snapToScreenEdges();
    } else if (m_ball) {
        move(ballModePosition());
    }
    show();
    raise();
    if (m_toolbarMode) {
        setExpandProgress(1);
    } else {
        m_fadeAnimation->stop();
        m_fadeAnimation->setStartValue(0.0);
        m_fadeAnimation->setEndValue(1.0);
        m_fadeAnimation->start();
    }
}

void ToolBallMenu::collapse()
{
    if (!m_expanded) {
        return;
    }
    if (m_toolbarMode) {
        if (m_morePanel && m_morePanel->isShown()) {
            m_morePanel->hidePanel();
        }
        return;
    }
    m_expanded = false;
    m_itemHovered = false;
    if (m_morePanel && m_morePanel->isShown()) {
        m_morePanel->hidePanel();
    }
    resetButtons();
    m_fadeAnimation->stop();
    m_fadeAnimation->setStartValue(1.0);
    m_fadeAnimation->setEndValue(0.0);
    m_fadeAnimation->start();
}

void ToolBallMenu::hideNow()
{
    m_fadeAnimation->stop();
    if (m_morePanel && m_morePanel->isShown()) {
        m_morePanel->hidePanel();
    }
    m_expanded = false;
    m_itemHovered = false;
    setExpandProgress(0);
    hide();
    emit sigMenuHidden();
}

void ToolBallMenu::showToolbar()
{
    if (!m_toolbarMode || m_expanded) {
        return;
    }
    emit sigMenuAboutToShow();
    m_expanded = true;
    resetButtons();
    relayout();
    snapToScreenEdges();
    show();
    raise();
    setExpandProgress(1);
}

void ToolBallMenu::setToolbarMode(bool on)
{
    if (on == m_toolbarMode) {
        return;
    }
    if (on) {
        m_toolbarMode = true;
        relayout();
        restoreToolbarPosition();
    } else {
        m_toolbarMode = false;
        m_expanded = false;
        hide();
    }
}

QPoint ToolBallMenu::ballModePosition() const
{
    if (!m_ball) {
        return {};
    }
    const QPoint c = m_ball->ballCenter();
    const QRect a = desktopbar::availableGeometryAt(c);
    const QRect r = m_ball->ballRect();
    const int g = px(10, m_pixelRatio);
    const int m = m_shadowSize;
    const int w = width();
    const int h = height();
    int x = m_ballOnLeftHalf ? r.right() + 1 + g - m : r.left() - g + m - w;
    int y = c.y() - h / 2;
    if (x + m < a.left()) {
        x = a.left() - m;
    }
    if (x + w - m > a.right() + 1) {
        x = a.right() + 1 - w + m;
    }
    if (y + m < a.top()) {
        y = a.top() - m;
    }
    if (y + h - m > a.bottom() + 1) {
        y = a.bottom() + 1 - h + m;
    }
    return {x, y};
}

void ToolBallMenu::openMorePanel()
{
    if (!m_moreButton) {
        return;
    }
    const QPoint t = pos();
    const int m = m_shadowSize;
    const int e = m_toolbarMode ? closeMargin() : 0;
    const QPoint anchor(m_moreButton->mapToGlobal(QPoint(0, 0)).x() + m_moreButton->width() / 2,
                        t.y() + height() - m + px(4, m_pixelRatio));
    const QRect avoid(t.x() + m, t.y() + m + e, width() - 2 * m - e,
                      m_toolbarMode ? px(kSlot, m_pixelRatio) : height() - 2 * m);
    morePanel()->showAt(anchor, avoid);
}

bool ToolBallMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (m_moreButton && watched == m_moreButton) {
        if (event->type() == QEvent::Enter) {
            openMorePanel();
        } else if (event->type() == QEvent::Leave) {
            QTimer::singleShot(100, this, [this] {
                if (m_moreButton && !m_moreButton->underMouse() && m_morePanel && !m_morePanel->isMouseInside()) {
                    m_morePanel->hidePanel();
                }
            });
        }
    } else if (!m_toolbarMode && m_expanded && event->type() == QEvent::MouseButtonPress &&
               watched->isWidgetType()) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        const bool inMenu = geometry().contains(global);
        const bool inBall = m_ball && m_ball->geometry().contains(global);
        const bool inPanel = m_morePanel && m_morePanel->isShown() && m_morePanel->geometry().contains(global);
        if (!inMenu && !inBall && !inPanel) {
            collapse();
        }
    }
    return false;
}
