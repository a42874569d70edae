#include "desktopbar/ToolBallMorePanel.h"

#include "desktopbar/DesktopBarStyle.h"
#include "desktopbar/ToolBallMenu.h"
#include "desktopbar/ToolBallMenuItem.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/InnermostEscape.h"
#include "widget/JuxFlatButton.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

ToolBallMorePanel::ToolBallMorePanel(ToolBallMenu* owner, QWidget* parent) : QWidget(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("ToolBallMorePanel"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    // A menu of the ball's: Escape closes it first.
    InnermostEscape::markPopup(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Never active, so Qt would keep the buttons' tooltips to itself.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    m_pixelRatio = 0;
    refreshPixelRatio();
    applyStyle();

    m_customizeButton = new JuxFlatButton(QChar(0xE695), tr("Adjust"), this);
    m_customizeButton->setObjectName(QStringLiteral("ToolBallMorePanelCustomizeBtn"));
    m_customizeButton->setCursor(Qt::PointingHandCursor);
    m_customizeButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_customizeButton->installEventFilter(this);
    refreshCustomizeButton();
    connect(m_customizeButton, &QAbstractButton::clicked, this, [this] {
        hidePanel();
        emit sigCustomizeClicked();
    });
    if (qApp) {
        qApp->installEventFilter(this);
    }
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this,
            &ToolBallMorePanel::onThemeChanged);
    hide();
}

ToolBallMorePanel::~ToolBallMorePanel()
{
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

void ToolBallMorePanel::applyStyle()
{
    desktopbar::applyStyle(this, JuxStyleTheme::instance()->iconSizeScale() * m_pixelRatio);
}

void ToolBallMorePanel::setBackgroundColor(const QColor& colour)
{
    m_backgroundColor = colour;
    update();
}

void ToolBallMorePanel::setBorderColor(const QColor& colour)
{
    m_borderColor = colour;
    update();
}

void ToolBallMorePanel::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

void ToolBallMorePanel::setShadowSize(int size)
{
    m_shadowSize = size;
    update();
}

void ToolBallMorePanel::refreshPixelRatio()
{
    const double r = m_owner ? m_owner->pixelRatio() : desktopbar::ratioAtWindow(this);
    const double previous = m_pixelRatio;
    m_pixelRatio = r;
    if (desktopbar::ratiosDiffer(r, previous) && m_customizeButton) {
        applyStyle();
        m_shadowCache.invalidate();
        refreshCustomizeButton();
    }
    const double scale = JuxStyleTheme::instance()->iconSizeScale() * r;
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        item->setScale(scale);
    }
}

void ToolBallMorePanel::refreshCustomizeButton()
{
    if (!m_customizeButton) {
        return;
    }
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    m_customizeButton->setIconColor(theme->getColor(QStringLiteral("foreground/muted")));
    m_customizeButton->setHoverIconColor(theme->mainColor());
    m_customizeButton->setPixelRatio(m_pixelRatio);
}

void ToolBallMorePanel::onThemeChanged()
{
    applyStyle();
    m_shadowCache.invalidate();
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        item->update();
    }
    refreshCustomizeButton();
    update();
}

void ToolBallMorePanel::setActions(const QList<DesktopBarAction>& catalogue, const QString& morePanelKeys)
{
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        item->deleteLater();
    }
    m_items.clear();
    m_actions = DesktopBarKeyLists::select(catalogue, morePanelKeys);
    for (const DesktopBarAction& action : qAsConst(m_actions)) {
        auto* item = new ToolBallMenuItem(action, this);
        item->setListMode(false);
        item->show();
        connect(item, &ToolBallMenuItem::sigClicked, this, [this, key = action.key, script = action.script] {
            emit sigActionTriggered(key, script);
            hidePanel();
        });
        m_items.append(item);
    }
    m_customizeButton->setTitle(tr("Adjust"));
    relayout();
}

void ToolBallMorePanel::relayout()
{
    refreshPixelRatio();
    // The sheet sets the shadow margin; it must be in place before anything is measured.
    ensurePolished();
    const double r = m_pixelRatio;
    const int P = desktopbar::px(6, r);
    const int B = desktopbar::px(31, r);
    const int S = desktopbar::px(4, r);
    const int G = desktopbar::px(1, r);
    const int H = desktopbar::px(32, r);
    const int O = desktopbar::px(8, r);
    const int M = m_shadowSize;

    int n = 0;
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        n += item->isHidden() ? 0 : 1;
    }
    const int columns = qBound(1, n, 4);
    const int rowWidth = S * (columns - 1) + B * columns;
    const int rows = (n + 3) / 4;
    const int gridHeight = n > 0 ? S * (rows - 1) + B * rows : 0;
    const int gap = gridHeight > 0 ? G : 0;
    const int W = m_customizeButton->sizeHint().width();
    const int contentWidth = 2 * P + qMax(rowWidth, W);
    const int contentHeight = 2 * P + (gridHeight > 0 ? gridHeight + G : 0) + H - O;

    for (int i = 0; i < m_items.size(); ++i) {
        m_items[i]->setFixedSize(B, B);
        m_items[i]->move(M + P + (B + S) * (i % 4), M + P + (B + S) * (i / 4));
    }
    m_customizeButton->setFixedSize(W, H);
    m_customizeButton->move(M + contentWidth - W - P, M + P + gridHeight + gap - O);
    m_customizeButton->show();
    setFixedSize(contentWidth + 2 * M, contentHeight + 2 * M);
}

void ToolBallMorePanel::showAt(const QPoint& anchor, const QRect& avoid)
{
    if (m_items.isEmpty() && !m_customizeButton) {
        return;
    }
    refreshPixelRatio();
    relayout();
    const QRect a = desktopbar::availableGeometryAt(anchor);
    const int M = m_shadowSize;
    const int gap = desktopbar::px(4, m_pixelRatio);
    const int w = width();
    const int h = height();

    int x = anchor.x() - w / 2;
    if (x < a.left()) {
        x = a.left();
    }
    if (a.right() < x + w) {
        x = a.right() - w;
    }
    int y = anchor.y() - M;
    const QRect body(x + M, anchor.y(), w - 2 * M, h - 2 * M);
    const bool fitsBelow = y + h <= a.bottom() && (!avoid.isValid() || !body.intersects(avoid));
    if (!fitsBelow) {
        y = avoid.isValid() ? avoid.top() + M - gap - h : anchor.y() + M - h;
    }
    if (y < a.top()) {
        y = a.top();
    }
    if (a.bottom() < y + h) {
        y = a.bottom() - h;
    }
    move(x, y);
    show();
    raise();
    m_shown = true;
}

void ToolBallMorePanel::hidePanel()
{
    if (!m_shown) {
        return;
    }
    m_shown = false;
    m_mouseInside = false;
    for (ToolBallMenuItem* item : qAsConst(m_items)) {
        item->setDown(false);
        item->setAttribute(Qt::WA_UnderMouse, false);
        item->update();
    }
    hide();
    emit sigPanelHidden();
}

void ToolBallMorePanel::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
    m_mouseInside = true;
    emit sigMouseEnter();
}

void ToolBallMorePanel::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    m_mouseInside = false;
    emit sigMouseLeave();
    QTimer::singleShot(100, this, [this] {
        if (!m_mouseInside) {
            hidePanel();
        }
    });
}

bool ToolBallMorePanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_customizeButton && (type == QEvent::Enter || type == QEvent::Leave)) {
        refreshCustomizeButton();
    } else if (m_shown && type == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        if (!geometry().contains(global) && m_owner && !m_owner->geometry().contains(global)) {
            hidePanel();
        }
    }
    return false;
}

void ToolBallMorePanel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    m_shape.paintWindow(this, [this](QPainter& painter) { paintBody(painter); });
}

void ToolBallMorePanel::paintBody(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const double r = m_pixelRatio;
    const int M = m_shadowSize;
    const int k = m_borderRadius;
    const QRectF body(M, M, width() - 2 * M, height() - 2 * M);
    const QColor bodyColour =
        m_backgroundColor.isValid() ? m_backgroundColor : theme->getColor(QStringLiteral("surface/surface"));
    if (M > 0) {
        const QColor shadow =
            theme->mode() == JuxStyleTheme::Dark ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 60);
        DrawRoundedRectShadow(&painter, m_shadowCache, body, k, desktopbar::px(16, r), shadow, 0);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(bodyColour);
    painter.drawRoundedRect(body, k, k);
    if (m_items.isEmpty()) {
        return;
    }
    const int n = m_items.size();
    const int rows = (n + 3) / 4;
    const int gridHeight = rows * desktopbar::px(31, r) + desktopbar::px(4, r) * (rows - 1);
    const int inset = desktopbar::px(6, r);
    const int y = M + inset + gridHeight + static_cast<int>(r) / 2;
    QPen pen(m_borderColor.isValid() ? m_borderColor : theme->getColor(QStringLiteral("divider")), 1);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    painter.drawLine(M + inset, y, width() - M - inset, y);
}

void ToolBallMorePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    desktopbar::prepareBarWindow(this);
}
