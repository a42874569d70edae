#include "widget2/BaseWindow.h"

#include "systemutils/WindowStateUtils.h"

#include "style/PixelRatio.h"
#include "widget/WindowSystemPlace.h"
#include "widget2/BaseWidget.h"
#include "widget2/ThemeControl.h"
#include "widget2/WindowTitleBar.h"
#include "widget2/WindowTitleBarButtonGroup.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace JuxWidget2 {

namespace {
const char* const kResizeProperty = "_juxWidget2MouseResizeEnabled";
}

BaseWindow::BaseWindow(QWidget* parent) : QWidget(parent)
{
    pixelRatio = ThemeControl::instance()->uiScaleFactor() * getPixelRatio(static_cast<const QWidget*>(this));
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buttonGroup = new WindowTitleBarButtonGroup(this);
    // On X11 the window manager would draw a second title bar over ours: the window is frameless
    // and asks the window manager to move and resize it.
    setWindowFlags((windowFlags() & ~Qt::NoDropShadowWindowHint) | Qt::Window | Qt::FramelessWindowHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_MouseTracking);
    bindWindowTitleBarButtonGroup(buttonGroup);
    connect(ThemeControl::instance(), &ThemeControl::sigUiScaleFactorChanged, this,
            &BaseWindow::refreshPixelRatio);
    connect(ThemeControl::instance(), &ThemeControl::sigThemeChanged, this, &BaseWindow::sigThemeChanged);
    updateTitleBarButtonGroupGeometry();
    ThemeControl::instance()->addWindowToManage(this);
}

BaseWindow::~BaseWindow()
{
    ThemeControl::instance()->removeWindowFromManage(this);
    disconnect(screenDpiConnection);
    disconnect(windowScreenConnection);
}

const SemanticTheme& BaseWindow::ColorTheme() const
{
    ThemeControl* control = ThemeControl::instance();
    switch (mThemeMode) {
    case LightMode:
        return control->colorTheme(ThemeControl::Light);
    case DarkMode:
        return control->colorTheme(ThemeControl::Dark);
    default:
        return control->currentColorTheme();
    }
}

void BaseWindow::setThemeMode(ThemeMode mode)
{
    if (int(mode) > DarkMode || int(mode) < FollowSettings) {
        qWarning() << "[BaseWindow::setThemeMode] Invalid theme mode";
        return;
    }
    if (mode == mThemeMode) {
        return;
    }
    mThemeMode = mode;
    BaseWidget::refreshTheme(this);
    emit sigThemeChanged();
}

void BaseWindow::setMouseResizeEnabled(bool enabled)
{
    const bool was = isMouseResizeEnabled();
    setProperty(kResizeProperty, enabled);
    if (was && !enabled) {
        if (resizing) {
            finishMouseInteraction();
        } else {
            unsetCursor();
        }
    }
}

bool BaseWindow::isMouseResizeEnabled() const
{
    const QVariant v = property(kResizeProperty);
    return !v.isValid() || !v.canConvert<bool>() || v.toBool();
}

void BaseWindow::refreshPixelRatio()
{
    const double ratio =
        ThemeControl::instance()->uiScaleFactor() * getPixelRatio(static_cast<const QWidget*>(this));
    if (qFuzzyCompare(ratio, pixelRatio)) {
        return;
    }
    pixelRatio = ratio;
    BaseWidget::refreshPixelRatioMetrics(this);
    layout->invalidate();
    updateTitleBarButtonGroupGeometry();
    updateGeometry();
    update();
    emit sigPixelRatioChanged(ratio);
}

void BaseWindow::setOwnPixelRatio(double ratio)
{
    setProperty(kOwnPixelRatioProperty, ratio > 0 ? QVariant(ratio) : QVariant());
    refreshPixelRatio();
}

void BaseWindow::schedulePixelRatioRefresh()
{
    if (pixelRatioRefreshScheduled) {
        return;
    }
    pixelRatioRefreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        pixelRatioRefreshScheduled = false;
        refreshPixelRatio();
    });
}

void BaseWindow::bindPixelRatioScreen(QScreen* screen)
{
    disconnect(screenDpiConnection);
    if (screen) {
        screenDpiConnection = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                      &BaseWindow::schedulePixelRatioRefresh);
    }
}

void BaseWindow::scheduleThemeRefresh()
{
    if (themeRefreshScheduled) {
        return;
    }
    themeRefreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        BaseWidget::refreshTheme(this);
        emit sigThemeChanged();
        themeRefreshScheduled = false;
    });
}

void BaseWindow::bindWindowTitleBarButtonGroup(WindowTitleBarButtonGroup* group)
{
    group->installEventFilter(this);
    const QList<QWidget*> descendants = group->findChildren<QWidget*>();
    for (QWidget* w : descendants) {
        w->installEventFilter(this);
    }
    if (auto* bar = qobject_cast<WindowTitleBar*>(group->parentWidget())) {
        bar->installEventFilter(this);
    }
    connect(group, &WindowTitleBarButtonGroup::sigControlButtonChanged, this,
            &BaseWindow::updateTitleBarButtonGroupGeometry);
    connect(group, &WindowTitleBarButtonGroup::sigMinimizeRequested, this, &QWidget::showMinimized);
    connect(group, &WindowTitleBarButtonGroup::sigMaximizeRestoreRequested, this,
            &BaseWindow::toggleMaximized);
}

void BaseWindow::unbindWindowTitleBarButtonGroup(WindowTitleBarButtonGroup* group)
{
    group->removeEventFilter(this);
    const QList<QWidget*> descendants = group->findChildren<QWidget*>();
    for (QWidget* w : descendants) {
        w->removeEventFilter(this);
    }
    disconnect(group, nullptr, this, nullptr);
}

WindowTitleBar* BaseWindow::windowTitleBar() const
{
    return buttonGroup ? qobject_cast<WindowTitleBar*>(buttonGroup->parentWidget()) : nullptr;
}

void BaseWindow::setMainWidget(QWidget* widget)
{
    if (widget == mMainWidget) {
        return;
    }
    if (QWidget* old = mMainWidget) {
        old->removeEventFilter(this);
        layout->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    mMainWidget = widget;
    if (widget) {
        widget->setParent(this);
        BaseWidget::refreshPixelRatioMetrics(widget);
        widget->setAttribute(Qt::WA_MouseTracking);
        widget->installEventFilter(this);
        layout->addWidget(widget, 1);
        widget->show();
    }
    buttonGroup->raise();
}

void BaseWindow::setWindowTitleBar(WindowTitleBar* titleBar)
{
    if (!titleBar || titleBar == windowTitleBar()) {
        return;
    }
    auto* otherWindow = qobject_cast<BaseWindow*>(titleBar->window());
    if (otherWindow && otherWindow != this) {
        qWarning() << "[BaseWindow::setWindowTitleBar] WindowTitleBar already belongs to another BaseWindow";
        return;
    }
    const bool topmost = buttonGroup->isTopmost();
    unbindWindowTitleBarButtonGroup(buttonGroup);
    if (WindowTitleBar* oldBar = windowTitleBar()) {
        oldBar->removeEventFilter(this);
        disconnect(this, &QWidget::windowTitleChanged, oldBar, nullptr);
        layout->removeWidget(oldBar);
        oldBar->hide();
        oldBar->deleteLater();
    } else {
        buttonGroup->hide();
        buttonGroup->deleteLater();
    }
    titleBar->setParent(this);
    if (!titleBarOverlay) {
        layout->insertWidget(0, titleBar, 0);
    }
    buttonGroup = titleBar->buttonGroup();
    buttonGroup->syncTopmostState(topmost);
    buttonGroup->syncWindowState();
    bindWindowTitleBarButtonGroup(buttonGroup);
    connect(this, &QWidget::windowTitleChanged, titleBar, &WindowTitleBar::setTitle);
    titleBar->setTitle(windowTitle());
    BaseWidget::refreshPixelRatioMetrics(titleBar);
    titleBar->show();
    updateTitleBarButtonGroupGeometry();
}

void BaseWindow::setWindowTitleBarOverlay(bool overlay)
{
    if (overlay == titleBarOverlay) {
        return;
    }
    titleBarOverlay = overlay;
    if (WindowTitleBar* bar = windowTitleBar()) {
        if (overlay) {
            layout->removeWidget(bar);
        } else {
            layout->insertWidget(0, bar, 0);
        }
        layout->activate();
        updateTitleBarButtonGroupGeometry();
    }
}

void BaseWindow::updateTitleBarButtonGroupGeometry()
{
    if (!buttonGroup) {
        return;
    }
    if (WindowTitleBar* bar = windowTitleBar()) {
        if (titleBarOverlay) {
            bar->setGeometry(0, 0, width(), bar->sizeHint().height());
        }
        bar->updateControlGeometry();
        bar->raise();
        return;
    }
    buttonGroup->move(qMax(0, width() - buttonGroup->width()), 0);
    buttonGroup->raise();
}

QRect BaseWindow::titleArea() const
{
    WindowTitleBar* bar = windowTitleBar();
    const int h = bar ? bar->height() : buttonGroup->height();
    return QRect(0, 0, width(), h);
}

Qt::Edges BaseWindow::resizeEdgesAt(const QPoint& p) const
{
    Qt::Edges edges;
    if (!isMouseResizeEnabled() || isMaximized() || isFullScreen()) {
        return edges;
    }
    const int b = qRound(pixelRatio * 5.0);
    if (minimumWidth() < maximumWidth()) {
        if (p.x() >= 0 && p.x() < b) {
            edges |= Qt::LeftEdge;
        } else if (p.x() >= width() - b && p.x() < width()) {
            edges |= Qt::RightEdge;
        }
    }
    if (minimumHeight() < maximumHeight()) {
        if (p.y() >= 0 && p.y() < b) {
            edges |= Qt::TopEdge;
        } else if (p.y() >= height() - b && p.y() < height()) {
            edges |= Qt::BottomEdge;
        }
    }
    return edges;
}

bool BaseWindow::hasInteractiveWidgetAt(const QPoint& point) const
{
    QWidget* child = childAt(point);
    if (!child) {
        return false;
    }
    if (child == this || child == mMainWidget || child == windowTitleBar() || child == buttonGroup) {
        return false;
    }
    return child->isEnabled() && !child->testAttribute(Qt::WA_TransparentForMouseEvents);
}

bool BaseWindow::canStartWindowDrag(const QPoint& point) const
{
    if (WindowTitleBar* bar = windowTitleBar(); bar && !bar->isEnabled()) {
        return false;
    }
    if (!titleArea().contains(point) || resizeEdgesAt(point) != Qt::Edges()) {
        return false;
    }
    return !hasInteractiveWidgetAt(point);
}

void BaseWindow::updateResizeCursor(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge;
    const bool right = edges & Qt::RightEdge;
    const bool top = edges & Qt::TopEdge;
    const bool bottom = edges & Qt::BottomEdge;
    if ((top && left) || (bottom && right)) {
        setCursor(Qt::SizeFDiagCursor);
    } else if ((top && right) || (bottom && left)) {
        setCursor(Qt::SizeBDiagCursor);
    } else if (left || right) {
        setCursor(Qt::SizeHorCursor);
    } else if (top || bottom) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
}

void BaseWindow::beginResize(Qt::Edges edges, const QPoint& globalPos)
{
    resizing = true;
    resizeEdges = edges;
    pressGeometry = geometry();
    pressGlobalPos = globalPos;
    QWindow* handle = windowHandle();
    if (!handle || !handle->startSystemResize(edges)) {
        fallbackResize = true;
        grabMouse();
    }
}

void BaseWindow::beginMove(const QPoint& globalPos)
{
    if (!moving) {
        moving = true;
        emit sigMoveStart();
    }
    // A move goes from where the window is: the toolkit's idea of it may still be the place the
    // window manager had it at before placing it.
    takePlaceFromWindowSystem(this);
    pressGeometry = geometry();
    pressGlobalPos = globalPos;
    QWindow* handle = windowHandle();
    if (!handle || !handle->startSystemMove()) {
        manualMove = true;
    }
}

void BaseWindow::applyFallbackResize(const QPoint& globalPos)
{
    const QPoint d = globalPos - pressGlobalPos;
    QRect g = pressGeometry;
    auto clampW = [this](int w) { return qMax(minimumWidth(), qMin(maximumWidth(), w)); };
    auto clampH = [this](int h) { return qMax(minimumHeight(), qMin(maximumHeight(), h)); };
    if (resizeEdges & Qt::LeftEdge) {
        const int w = clampW(pressGeometry.width() - d.x());
        g.setLeft(pressGeometry.right() - w + 1);
    } else if (resizeEdges & Qt::RightEdge) {
        g.setWidth(clampW(pressGeometry.width() + d.x()));
    }
    if (resizeEdges & Qt::TopEdge) {
        const int h = clampH(pressGeometry.height() - d.y());
        g.setTop(pressGeometry.bottom() - h + 1);
    } else if (resizeEdges & Qt::BottomEdge) {
        g.setHeight(clampH(pressGeometry.height() + d.y()));
    }
    setGeometry(g);
}

void BaseWindow::finishMouseInteraction()
{
    const bool heldCapture = fallbackResize;
    resizing = false;
    fallbackResize = false;
    resizeEdges = Qt::Edges();
    if (moving) {
        moving = false;
        emit sigMoveEnd();
        schedulePixelRatioRefresh();
    }
    manualMove = false;
    unsetCursor();
    if (heldCapture) {
        releaseMouse();
    }
}

void BaseWindow::toggleMaximized()
{
    if (isMaximized()) {
        showNormal();
    } else {
        showMaximized();
    }
}

bool BaseWindow::handleMouse(QEvent::Type type, QMouseEvent* event, const QPoint& pos)
{
    switch (type) {
    case QEvent::MouseButtonPress: {
        if (event->button() != Qt::LeftButton) {
            return false;
        }
        const Qt::Edges edges = resizeEdgesAt(pos);
        if (edges != Qt::Edges()) {
            beginResize(edges, event->globalPos());
            event->accept();
            return true;
        }
        if (canStartWindowDrag(pos)) {
            beginMove(event->globalPos());
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::MouseMove:
        if (!moving && !resizing) {
            updateResizeCursor(resizeEdgesAt(pos));
            return false;
        }
        if (event->buttons() & Qt::LeftButton) {
            if (moving && manualMove) {
                move(pressGeometry.topLeft() + (event->globalPos() - pressGlobalPos));
            } else if (resizing && fallbackResize) {
                applyFallbackResize(event->globalPos());
            }
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::LeftButton && (moving || resizing)) {
            // Seen here, the release came before the window manager took the pointer for its move
            // or resize, which would go on following the pointer with no button held.
            if ((moving && !manualMove) || (resizing && !fallbackResize)) {
                EndWindowManagerMoveResize(this);
            }
            finishMouseInteraction();
            event->accept();
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (event->button() == Qt::LeftButton && buttonGroup && (buttonGroup->controlButton() & 4) &&
            canStartWindowDrag(pos)) {
            toggleMaximized();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool BaseWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mWatchedHandle.data()) {
        if (event->type() == QEvent::MouseMove) {
            watchWindowMotion(static_cast<QMouseEvent*>(event));
        }
        return false;
    }
    if (watched == buttonGroup && event->type() == QEvent::Resize) {
        updateTitleBarButtonGroupGeometry();
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType()) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint pos = static_cast<QWidget*>(watched)->mapTo(this, mouse->pos());
            if (handleMouse(event->type(), mouse, pos)) {
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BaseWindow::watchWindowMotion(const QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) && ((moving && !manualMove) || (resizing && !fallbackResize))) {
        // The window manager holds the pointer while it moves or resizes the window: motion
        // without the button means it has ended, on a release the window never saw.
        finishMouseInteraction();
    }
    if (!moving && !resizing) {
        updateResizeCursor(resizeEdgesAt(event->pos()));
    }
}

void BaseWindow::mousePressEvent(QMouseEvent* event)
{
    if (!handleMouse(QEvent::MouseButtonPress, event, event->pos())) {
        QWidget::mousePressEvent(event);
    }
}

void BaseWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!handleMouse(QEvent::MouseMove, event, event->pos())) {
        QWidget::mouseMoveEvent(event);
    }
}

void BaseWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!handleMouse(QEvent::MouseButtonRelease, event, event->pos())) {
        QWidget::mouseReleaseEvent(event);
    }
}

void BaseWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!handleMouse(QEvent::MouseButtonDblClick, event, event->pos())) {
        QWidget::mouseDoubleClickEvent(event);
    }
}

void BaseWindow::leaveEvent(QEvent* event)
{
    if (!moving && !resizing) {
        unsetCursor();
    }
    QWidget::leaveEvent(event);
}

void BaseWindow::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.surface);
    QPen pen(theme.surfaceActive, pixelRatio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    const double half = pixelRatio / 2;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

void BaseWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateTitleBarButtonGroupGeometry();
}

void BaseWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    disconnect(windowScreenConnection);
    if (QWindow* handle = windowHandle(); handle && handle != mWatchedHandle) {
        if (mWatchedHandle) {
            mWatchedHandle->removeEventFilter(this);
        }
        mWatchedHandle = handle;
        handle->installEventFilter(this);
    }
    if (QWindow* handle = windowHandle()) {
        windowScreenConnection = connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            bindPixelRatioScreen(screen);
            schedulePixelRatioRefresh();
        });
        bindPixelRatioScreen(handle->screen());
    }
    refreshPixelRatio();
    updateTitleBarButtonGroupGeometry();
    buttonGroup->syncWindowState();
}

void BaseWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        finishMouseInteraction();
        buttonGroup->syncWindowState();
        updateTitleBarButtonGroupGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace JuxWidget2
