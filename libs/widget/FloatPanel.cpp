#include "widget/FloatPanel.h"

#include "style/JuxShadowCache.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ProgramStyleSheet.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/FloatPanelPlace.h"
#include "utils/GeometryUtils.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

FloatPanel* gCurrentPanel = nullptr;

QString addressText(const void* p)
{
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(p), 0, 16);
}

QString describeWidget(const QWidget* w)
{
    if (!w) {
        return QStringLiteral("null");
    }
    const QRect g = w->geometry();
    return QStringLiteral("%1 class=%2 objectName=%3 visible=%4 geometry=%5")
        .arg(addressText(w), QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             w->isVisible() ? QStringLiteral("true") : QStringLiteral("false"),
             QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
}

QString qssPathFor(FloatPanel::QssMode mode)
{
    switch (mode) {
    case FloatPanel::QssModeNormal:
        return programStyleSheet(QStringLiteral("res/qss/FloatPanel.qss"),
                                 QStringLiteral(":/JuxWidget/FloatPanelQss"));
    case FloatPanel::QssModeInfoBar:
        return programStyleSheet(QStringLiteral("res/qss/FloatPanelForInfoBar.qss"),
                                 QStringLiteral(":/JuxWidget/FloatPanelForInfoBarQss"));
    }
    return QString();
}

} // namespace

FloatPanel::FloatPanel(QWidget* parent, QssMode mode) : QMainWindow(parent), qssMode(mode)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    updateQSS();
    setProperty("class", QStringLiteral("FloatPanel"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    refreshTimer.setSingleShot(true);
    connect(&refreshTimer, &QTimer::timeout, this, &FloatPanel::refreshVisible);
    shadowCache = new JuxShadowCache;
    updateContentMargins();
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, [this] {
        qssPixelRatio = 0;
        updateQSS();
    });
}

FloatPanel::~FloatPanel()
{
    qInfo().noquote() << QStringLiteral("[FloatPanel::~FloatPanel] Destroying panel=%1 attachedWidget=%2 "
                                        "parentWidget=%3 visible=%4")
                             .arg(addressText(this), describeWidget(mAttachedWidget),
                                  describeWidget(parentWidget()),
                                  isVisible() ? QStringLiteral("true") : QStringLiteral("false"));
    detachFromAttachedWidget();
    delete shadowCache;
    shadowCache = nullptr;
}

FloatPanel* FloatPanel::currentPanel()
{
    return gCurrentPanel;
}

void FloatPanel::resetShadowImage()
{
    shadowCacheRect = QRect();
    updateShadowCache();
}

void FloatPanel::setBackgroundColor(const QColor& colour)
{
    if (colour == mBackgroundColor) {
        return;
    }
    mBackgroundColor = colour;
    resetShadowImage();
    update();
}

QColor FloatPanel::edgeColor() const
{
    return mEdgeColor.isValid() ? mEdgeColor : JuxStyleTheme::instance()->getColor(QStringLiteral("popup/edge"));
}

void FloatPanel::setEdgeColor(const QColor& colour)
{
    if (colour == mEdgeColor) {
        return;
    }
    mEdgeColor = colour;
    update();
}

void FloatPanel::setBorderRadius(int radius)
{
    if (radius == mBorderRadius) {
        return;
    }
    mBorderRadius = radius;
    resetShadowImage();
    update();
}

void FloatPanel::setShadowSize(int size)
{
    if (size == mShadowSize) {
        return;
    }
    mShadowSize = size;
    updateContentMargins();
    resetShadowImage();
    update();
}

void FloatPanel::setPadding(int padding)
{
    if (padding == mPadding) {
        return;
    }
    mPadding = padding;
    updateContentMargins();
    update();
}

void FloatPanel::setArrowSize(int size)
{
    if (size == mArrowSize) {
        return;
    }
    mArrowSize = size;
    updateContentMargins();
    resetShadowImage();
    update();
}

void FloatPanel::updateContentMargins()
{
    const int m = mShadowSize + mPadding;
    setContentsMargins(m, m, m, m);
    // Called when the shadow or the arrow moves.
    cutToBody();
}

void FloatPanel::updateQSS()
{
    const double ratio = getPixelRatio(QCursor::pos());
    if (ratio == qssPixelRatio) {
        return;
    }
    qssPixelRatio = ratio;
    const QString path = qssPathFor(qssMode);
    if (!path.isEmpty() && !QFile::exists(path)) {
        qWarning().noquote() << "[FloatPanel::updateQSS] QSS file not found:" << path;
    }
    AppleStyleParams params;
    if (!path.isEmpty()) {
        params.qssFiles << path;
    }
    params.pixelRatio = qssPixelRatio * JuxStyleTheme::instance()->iconSizeScale();
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    // Qt applies a changed sheet to the children only once the panel itself is polished.
    ensurePolished();
    JuxStyleTheme::instance()->appleStyleTo(this, params);
}

void FloatPanel::beforeVisible(bool) {}

void FloatPanel::setAttachParentWidget(QWidget* widget)
{
    detachFromAttachedWidget();
    if (!widget) {
        qInfo().noquote() << QStringLiteral(
                                 "[FloatPanel::setAttachParentWidget] Clearing attachment panel=%1")
                                 .arg(addressText(this));
        setParent(nullptr);
        return;
    }
    QWidget* window = widget->window();
    qInfo().noquote() << QStringLiteral(
                             "[FloatPanel::setAttachParentWidget] Attaching panel=%1 widget=%2 window=%3")
                             .arg(addressText(this), describeWidget(widget), describeWidget(window));
    // setParent drops the window type, so the tool-window flags are added afterwards.
    setParent(window);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    hide();
    mAttachedWidget = widget;
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, &FloatPanel::onAttachedWidgetDestroyed);
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
        connect(button, &QAbstractButton::toggled, this, &FloatPanel::prepareRefreshVisible,
                Qt::UniqueConnection);
    }
}

void FloatPanel::detachFromAttachedWidget()
{
    if (mAttachedWidget) {
        qInfo().noquote() << QStringLiteral(
                                 "[FloatPanel::detachFromAttachedWidget] Detaching panel=%1 widget=%2")
                                 .arg(addressText(this), describeWidget(mAttachedWidget));
        mAttachedWidget->removeEventFilter(this);
        disconnect(mAttachedWidget, nullptr, this, nullptr);
    }
    refreshTimer.stop();
    mAttachedWidget = nullptr;
    hoverOnWidget = false;
    hoverOnPanel = false;
    refreshPending = false;
    if (gCurrentPanel == this) {
        gCurrentPanel = nullptr;
    }
}

void FloatPanel::onAttachedWidgetDestroyed(QObject* widget)
{
    qInfo().noquote() << QStringLiteral(
                             "[FloatPanel::onAttachedWidgetDestroyed] Attached widget destroyed panel=%1 "
                             "widget=%2")
                             .arg(addressText(this), addressText(widget));
    refreshTimer.stop();
    mAttachedWidget = nullptr;
    hoverOnWidget = false;
    hoverOnPanel = false;
    refreshPending = false;
    if (gCurrentPanel == this) {
        gCurrentPanel = nullptr;
    }
    hide();
    setParent(nullptr);
    deleteLater();
}

void FloatPanel::hideManual()
{
    manualHide = true;
    prepareRefreshVisible();
}

void FloatPanel::hideByEscape()
{
    hoverSuppressed = true;
    hideManual();
}

void FloatPanel::setDisplayEnable(bool enable)
{
    mDisplayEnable = enable;
    if (!enable) {
        // A hover that began before must not show the panel now, nor keep it shown: while display
        // is off the attached widget's leave events go unseen.
        hoverOnWidget = false;
    }
    if (!enable && isVisible()) {
        manualHide = true;
        prepareRefreshVisible();
    }
}

void FloatPanel::setPreventHide(bool prevent)
{
    preventHide = prevent;
    prepareRefreshVisible();
}

void FloatPanel::setKeepClear(const QList<QWidget*>& widgets)
{
    mKeepClear.clear();
    for (QWidget* w : widgets) {
        mKeepClear << w;
    }
}

void FloatPanel::setPreferDirection(PreferDirection direction)
{
    preferDirection = direction;
    preferDirectionSet = true;
}

void FloatPanel::onParentHoverEvent(bool hovered)
{
    if (hovered && hoverSuppressed) {
        return;
    }
    hoverSuppressed = hoverSuppressed && hovered;
    hoverOnWidget = hovered;
    prepareRefreshVisible();
}

void FloatPanel::prepareRefreshVisible()
{
    if (refreshPending) {
        return;
    }
    refreshPending = true;
    // Showing and forced hiding happen at the next turn of the event loop; a hover-out waits
    // 200 ms so that the mouse can travel from the widget onto the panel.
    refreshTimer.start(manualHide || !isVisible() ? 0 : 200);
}

QRect FloatPanel::placeFor(const QSize& size, const QRect& anchor, const QRect& workArea, PreferDirection preferred)
{
    using FloatPanelPlace::Side;
    QList<Side> order;
    if (preferred == PreferDirectionBelow) {
        order = {Side::Below, Side::Above, Side::Right, Side::Left};
    } else if (preferred == PreferDirectionBelowOrBeside) {
        // What stands above it (the text it explains) stays in sight.
        order = {Side::Below, Side::Right, Side::Left, Side::Above};
    } else if (preferred == PreferDirectionAbove) {
        order = {Side::Above, Side::Below, Side::Right, Side::Left};
    } else {
        // Beside it: on the side the widget asks for, else away from the screen's nearer edge.
        const QVariant expandLeft = mAttachedWidget->property("PreferExpandLeft");
        const bool left = expandLeft.isValid() ? expandLeft.toBool() : anchor.center().x() < workArea.center().x();
        order = left ? QList<Side>{Side::Left, Side::Right, Side::Below, Side::Above}
                     : QList<Side>{Side::Right, Side::Left, Side::Below, Side::Above};
    }
    const QWidget* window = mAttachedWidget->window();
    const QRect windowRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    QRect clear = anchor;
    for (const QPointer<QWidget>& also : mKeepClear) {
        if (also && also->isVisible()) {
            clear |= FloatPanelPlace::anchorOf(also);
        }
    }
    const FloatPanelPlace::Place place = FloatPanelPlace::place(size, anchor, clear, windowRect, workArea, order);
    const PreferDirection side = place.side == Side::Below   ? PreferDirectionBelow
                                 : place.side == Side::Above ? PreferDirectionAbove
                                                             : PreferDirectionSide;
    const bool arrowLeft = place.side == Side::Right;
    if (side != arrowSide || place.arrowOffset != arrowOffset || arrowLeft != mArrowOnLeft) {
        arrowSide = side;
        arrowOffset = place.arrowOffset;
        mArrowOnLeft = arrowLeft;
        shadowCacheRect = QRect();
        updateContentMargins();
    }
    return place.rect;
}

void FloatPanel::refreshVisible()
{
    if (!mAttachedWidget) {
        refreshPending = false;
        if (gCurrentPanel == this) {
            gCurrentPanel = nullptr;
        }
        return;
    }
    bool show = preventHide || hoverOnWidget || hoverOnPanel;
    if (manualHide) {
        show = false;
        manualHide = false;
        hoverOnWidget = false;
        hoverOnPanel = false;
    }
    auto* button = qobject_cast<QAbstractButton*>(mAttachedWidget.data());
    if (button && button->isCheckable() && !button->isChecked()) {
        show = false;
        if (gCurrentPanel == this) {
            gCurrentPanel = nullptr;
        }
    } else if (show) {
        if (gCurrentPanel) {
            // The panel shown before re-checks its own hover at once and hides when it is gone.
            gCurrentPanel->refreshTimer.start(50);
        }
        gCurrentPanel = this;
    } else if (gCurrentPanel == this) {
        gCurrentPanel = nullptr;
    }

    if (show == isVisible()) {
        refreshPending = false;
        return;
    }
    if (show) {
        updateQSS();
    }
    beforeVisible(show);
    if (!show) {
        setVisible(false);
        emit sigVisibleChanged(false);
        refreshPending = false;
        return;
    }

    if (QWidget* central = centralWidget()) {
        central->ensurePolished();
        if (central->layout()) {
            central->layout()->activate();
        }
        central->adjustSize();
        central->updateGeometry();
    }
    ensurePolished();
    updateGeometry();
    adjustSize();
    const QSize size = sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize());

    QWidget* widget = mAttachedWidget;
    const QRect anchor = FloatPanelPlace::anchorOf(widget);
    QScreen* screen = JuxScreenAt(widget->mapToGlobal(QPoint(0, widget->height())));
    if (!screen) {
        setVisible(true);
        refreshPending = false;
        return;
    }
    const QRect workArea = screen->availableGeometry();

    PreferDirection direction = PreferDirectionBelow;
    if (preferDirectionSet) {
        direction = preferDirection;
    } else {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            const QVariant arrange = w->property("ActionsBarArrangeType");
            if (arrange.isValid()) {
                direction = arrange.toInt() == 1 ? PreferDirectionAbove : PreferDirectionBelow;
                break;
            }
        }
    }
    const QRect rect = placeFor(size, anchor, workArea, direction);
    move(rect.topLeft() - QPoint(1, 1));
    setGeometry(rect);
    // Sized and placed before it is mapped: a window manager may keep a window where it first stood.
    setVisible(true);

    if (QWidget* window = widget->window()) {
        const QVariant exclude = window->property("ExcludeFromCapture");
        const bool notRecord = exclude.isValid() ? exclude.toBool() : GetWindowIsNotRecord(window->winId());
        SetWindowNotRecord(this, notRecord);
        const QVariant noTopmost = window->property("NoTopmost");
        if (noTopmost.isValid() && noTopmost.toBool()) {
            SetWindowTopmost(this, false, JuxWindowTypeDefault);
        }
    } else {
        qWarning().noquote() << "[FloatPanel::refreshVisible] attachedWindow is null, this:" << objectName()
                             << metaObject()->className();
    }
    emit sigVisibleChanged(true);
    refreshPending = false;
}

void FloatPanel::updateShadowCache()
{
    if (!shadowCache) {
        return;
    }
    const QRect key = rect();
    if (key == shadowCacheRect) {
        return;
    }
    shadowCacheRect = key;
    shadowCache->generateShadowCache(bodyPath(), mShadowSize, mBackgroundColor);
}

QPainterPath FloatPanel::bodyPath() const
{
    const QRect key = rect();
    const QRectF outer = key.isEmpty() ? QRectF(0, 0, 100, 100) : QRectF(key);
    const QRectF body = outer.adjusted(mShadowSize, mShadowSize, -mShadowSize, -mShadowSize);
    const double r = mBorderRadius;
    const double a = mArrowSize;
    QPainterPath path;
    if (a <= 0) {
        path.addRoundedRect(body, r, r, Qt::AbsoluteSize);
    } else if (arrowSide == PreferDirectionSide) {
        // Beside its widget: the arrow on the edge that faces it, at the widget's middle.
        const double t = a / 2.0;
        const double u = a / 6.0;
        double y = arrowOffset >= 0 ? outer.top() + arrowOffset : body.center().y();
        y = qMin(y, body.bottom() - r - t);
        y = qMax(y, body.top() + r + t);
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(body, r, r, Qt::AbsoluteSize);
        QPainterPath arrow;
        if (mArrowOnLeft) {
            const double midX = (body.left() + outer.left()) / 2.0;
            arrow.moveTo(body.left() + 1, y - t);
            arrow.quadTo(QPointF(midX, y - t / 2.0), QPointF(outer.left() + u, y));
            arrow.quadTo(QPointF(midX, y + t / 2.0), QPointF(body.left() + 1, y + t));
        } else {
            const double midX = (body.right() + outer.right()) / 2.0;
            arrow.moveTo(body.right() - 1, y - t);
            arrow.quadTo(QPointF(midX, y - t / 2.0), QPointF(outer.right() - u, y));
            arrow.quadTo(QPointF(midX, y + t / 2.0), QPointF(body.right() - 1, y + t));
        }
        arrow.closeSubpath();
        path = path.united(arrow);
    } else {
        const double t = a / 2.0;
        const double u = a / 6.0;
        double x = arrowOffset >= 0 ? outer.left() + arrowOffset : body.center().x();
        x = qMin(x, body.right() - r - t);
        x = qMax(x, body.left() + r + t);
        path.setFillRule(Qt::WindingFill);
        const double l = body.left();
        const double top = body.top();
        const double right = body.right();
        const double bottom = body.bottom();
        path.moveTo(l + r, top);
        if (arrowSide == PreferDirectionBelow) {
            const double midY = (top + outer.top()) / 2.0;
            path.lineTo(x - t, top);
            path.lineTo(x - t + u, top);
            path.quadTo(QPointF(x - t / 2.0, midY), QPointF(x, outer.top() + u));
            path.quadTo(QPointF(x + t / 2.0, midY), QPointF(x + t - u, top));
        }
        path.lineTo(right - r, top);
        path.quadTo(QPointF(right, top), QPointF(right, top + r));
        path.lineTo(right, bottom - r);
        path.quadTo(QPointF(right, bottom), QPointF(right - r, bottom));
        if (arrowSide != PreferDirectionBelow) {
            const double midY = (bottom + outer.bottom()) / 2.0;
            path.lineTo(x + t - u, bottom);
            path.quadTo(QPointF(x + t / 2.0, midY), QPointF(x, outer.bottom() - u));
            path.quadTo(QPointF(x - t / 2.0, midY), QPointF(x - t + u, bottom));
        }
        path.lineTo(l + r, bottom);
        path.quadTo(QPointF(l, bottom), QPointF(l, bottom - r));
        path.lineTo(l, top + r);
        path.quadTo(QPointF(l, top), QPointF(l + r, top));
        path.closeSubpath();
    }
    return path;
}

void FloatPanel::cutToBody()
{
    // In a scene or inside another widget nothing shows black; a compositor blends the shadow.
    if (!isWindow() || graphicsProxyWidget()) {
        return;
    }
    if (IsCompositingManagerRunning()) {
        if (!mask().isEmpty()) {
            clearMask();
        }
        return;
    }
    const QRegion body(bodyPath().toFillPolygon().toPolygon());
    if (body != mask()) {
        setMask(body);
    }
}

void FloatPanel::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    cutToBody();
}

void FloatPanel::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    cutToBody();
}

bool FloatPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (mAttachedWidget && watched == mAttachedWidget && mAttachedWidget->isEnabled() && mDisplayEnable) {
        switch (event->type()) {
        case QEvent::Enter:
            if (!hoverSuppressed) {
                hoverOnWidget = true;
                prepareRefreshVisible();
            }
            break;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::Close:
            hoverSuppressed = false;
            hoverOnWidget = false;
            prepareRefreshVisible();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FloatPanel::forwardKeyEvent(QKeyEvent* event)
{
    // Shown in a scene, the panel got the key from the scene's view, which runs it after the panel.
    if (window()->graphicsProxyWidget()) {
        event->ignore();
        return;
    }
    QWidget* owner = mAttachedWidget ? mAttachedWidget.data() : parentWidget();
    if (owner && owner->window()) {
        QCoreApplication::sendEvent(owner->window(), event);
    }
    event->ignore();
}

void FloatPanel::keyPressEvent(QKeyEvent* event)
{
    forwardKeyEvent(event);
}

void FloatPanel::keyReleaseEvent(QKeyEvent* event)
{
    forwardKeyEvent(event);
}

void FloatPanel::enterEvent(QEvent*)
{
    hoverOnPanel = true;
    prepareRefreshVisible();
}

void FloatPanel::leaveEvent(QEvent*)
{
    hoverOnPanel = false;
    prepareRefreshVisible();
}

void FloatPanel::paintEvent(QPaintEvent*)
{
    updateShadowCache();
    QPainter painter(this);
    shadowCache->paintTo(&painter);
    // Over a window of its own surface the bubble would show only by its shadow, which is cut
    // away without a compositor: its edge, the arrow's with it, is drawn inside it.
    const QPainterPath body = bodyPath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(body);
    painter.setPen(QPen(edgeColor(), 2.0 * std::max(1.0, qssPixelRatio)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
}

void FloatPanel::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
