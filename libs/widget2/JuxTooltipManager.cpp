#include "widget2/JuxTooltipManager.h"

#include "screenmanager/JuxCursorPixmap.h"
#include "widget2/BaseWindow.h"
#include "widget2/JuxTooltip.h"
#include "widget2/ThemeControl.h"

#include <QApplication>
#include <QDebug>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QToolTip>

namespace JuxWidget2 {

namespace {

JuxTooltipManager* gManager = nullptr;
bool gPostRoutineAdded = false;

void releaseManager()
{
    delete gManager;
    gManager = nullptr;
}

// The rectangle of the mouse-cursor image on the desktop, to keep the tooltip clear of it.
QRect measureCursorRect(QWidget* widget, const QPoint& pos)
{
    const QSharedPointer<JuxCursorPixmap> cursor = JuxCursorPixmap::GetCursor(QRect());
    if (!cursor || !cursor->hasCursor()) {
        return QRect(QCursor::pos(), QSize(32, 32));
    }
    QScreen* screen = widget ? widget->screen() : QGuiApplication::screenAt(pos);
    const double d = screen ? screen->devicePixelRatio() : 1.0;
    const QPointF topLeft = QPointF(cursor->pos()) - QPointF(cursor->hotSpot()) / d;
    const QSizeF size = QSizeF(cursor->rect().size()) / d;
    return QRectF(topLeft, size).toAlignedRect();
}

} // namespace

JuxTooltipManager* JuxTooltipManager::instance(bool create)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QCoreApplication::closingDown()) {
        return nullptr;
    }
    if (QThread::currentThread() != app->thread()) {
        qWarning() << "[JuxTooltipManager::instance] Tooltips must be accessed on the GUI thread";
        return nullptr;
    }
    if (!gManager && create) {
        gManager = new JuxTooltipManager;
        if (!gPostRoutineAdded) {
            gPostRoutineAdded = true;
            qAddPostRoutine(releaseManager);
        }
    }
    return gManager;
}

JuxTooltipManager::JuxTooltipManager() : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("JuxTooltipManager"));
    hideTimer.setSingleShot(true);
    connect(&hideTimer, &QTimer::timeout, this, [this] { hide(true); });
    QCoreApplication::instance()->installEventFilter(this);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &JuxTooltipManager::destroyWindow);
    ThemeControl* control = ThemeControl::instance();
    connect(control, &ThemeControl::sigThemeChanged, this, &JuxTooltipManager::refreshCurrent);
    connect(control, &ThemeControl::sigFontChanged, this, &JuxTooltipManager::refreshCurrent);
    connect(control, &ThemeControl::sigUiScaleFactorChanged, this, &JuxTooltipManager::refreshCurrent);
    connect(control, &ThemeControl::sigAnimationEnableChanged, this, [this](bool enabled) {
        if (enabled || !tooltip) {
            return;
        }
        if (JuxTooltip::isVisible()) {
            // Completes a running fade at once.
            tooltip->showFor(tooltip->mPos, tooltip->mText, tooltip->mWidget, tooltip->mRect,
                             tooltip->mKeySequence, tooltip->mSize, tooltip->mCursorRect);
        } else {
            tooltip->dismiss(false);
        }
    });
}

JuxTooltipManager::~JuxTooltipManager()
{
    if (gManager == this) {
        gManager = nullptr;
    }
    destroyWindow();
}

void JuxTooltipManager::destroyWindow()
{
    if (JuxTooltip* window = tooltip.data()) {
        window->dismiss(false);
        // Forgotten first: the events its destruction sends pass this manager's filter, which
        // would take the half-destroyed widget for a tooltip still there.
        tooltip.clear();
        delete window;
    }
}

void JuxTooltipManager::endOwnerConnections()
{
    disconnect(ownerDestroyedConnection);
    disconnect(windowThemeConnection);
    disconnect(windowPixelRatioConnection);
}

void JuxTooltipManager::showText(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect,
                                 int msecDisplayTime, const QKeySequence& keySequence)
{
    if (text.isEmpty()) {
        hide(true);
        return;
    }
    if (!rect.isEmpty() && !widget) {
        qWarning() << "[JuxTooltipManager::showText] A tooltip region requires a widget";
        return;
    }
    if (widget && (!widget->isVisible() || !widget->isEnabled())) {
        hide(false);
        return;
    }
    const int size = widget ? widget->property("JuxTooltipSize").toInt() : 0;
    fromKeyboardFocus = false;
    fromWidgetTooltip = false;
    const bool sameOwnerVisible = JuxTooltip::isVisible() && owner && owner == widget;
    if (sameOwnerVisible && tooltip->mText == text && tooltip->mKeySequence == keySequence &&
        tooltip->mSize == size) {
        region = rect;
        tooltip->mRect = rect;
        return;
    }
    endOwnerConnections();
    owner = widget;
    region = rect;
    if (widget) {
        ownerDestroyedConnection = connect(widget, &QObject::destroyed, this, [this] { hide(false); });
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (auto* window = qobject_cast<BaseWindow*>(w)) {
                windowThemeConnection =
                    connect(window, &BaseWindow::sigThemeChanged, this, &JuxTooltipManager::refreshCurrent);
                windowPixelRatioConnection = connect(window, &BaseWindow::sigPixelRatioChanged, this,
                                                     &JuxTooltipManager::refreshCurrent);
                break;
            }
        }
    }
    if (!tooltip) {
        tooltip = new JuxTooltip;
    }
    const QRect cursorRect = sameOwnerVisible ? tooltip->mCursorRect : measureCursorRect(widget, pos);
    QToolTip::hideText();
    tooltip->showFor(pos, text, widget, rect, keySequence, size, cursorRect);
    const int n = tooltip->mDocument.characterCount();
    hideTimer.start(msecDisplayTime > 0 ? msecDisplayTime : 40 * (250 + qMax(0, n - 101)));
}

void JuxTooltipManager::showForWidget(QWidget* widget, const QPoint& globalPos, bool fromKeyboard)
{
    const QVariant property = widget->property("JuxTooltipKeySequence");
    const QKeySequence sequence =
        property.canConvert<QKeySequence>() ? property.value<QKeySequence>() : QKeySequence();
    showText(globalPos, widget->toolTip(), widget, QRect(), widget->toolTipDuration(), sequence);
    fromWidgetTooltip = true;
    fromKeyboardFocus = fromKeyboard;
}

void JuxTooltipManager::hide(bool animated)
{
    hideTimer.stop();
    endOwnerConnections();
    owner = nullptr;
    region = QRect();
    fromKeyboardFocus = false;
    fromWidgetTooltip = false;
    if (tooltip) {
        tooltip->dismiss(animated);
    }
}

void JuxTooltipManager::refreshCurrent()
{
    if (!JuxTooltip::isVisible()) {
        return;
    }
    if (fromWidgetTooltip && owner) {
        if (!owner->isEnabled() || owner->toolTip().isEmpty()) {
            hide(true);
            return;
        }
        tooltip->mText = owner->toolTip();
        const QVariant property = owner->property("JuxTooltipKeySequence");
        tooltip->mKeySequence =
            property.canConvert<QKeySequence>() ? property.value<QKeySequence>() : QKeySequence();
    }
    if (owner) {
        tooltip->mSize = owner->property("JuxTooltipSize").toInt();
    }
    tooltip->refresh();
}

bool JuxTooltipManager::isTooltipWindow(const QObject* object) const
{
    for (const QObject* o = object; o; o = o->parent()) {
        if (o == tooltip) {
            return true;
        }
    }
    return false;
}

bool JuxTooltipManager::isOwnerOrAncestor(const QWidget* widget) const
{
    return owner && (widget == owner || widget->isAncestorOf(owner));
}

bool JuxTooltipManager::eventFilter(QObject* watched, QEvent* event)
{
    const bool visible = JuxTooltip::isVisible();
    if (!applicationTooltips && !visible) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        if (visible) {
            hide(true);
        }
        return QObject::eventFilter(watched, event);
    default:
        break;
    }
    if (!watched->isWidgetType() || isTooltipWindow(watched)) {
        return QObject::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::ToolTip && applicationTooltips) {
        if (!widget->isEnabled()) {
            event->ignore();
            return true;
        }
        if (widget->toolTip().isEmpty()) {
            return QObject::eventFilter(watched, event);
        }
        showForWidget(widget, static_cast<QHelpEvent*>(event)->globalPos(), false);
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FocusIn && applicationTooltips) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason) &&
            widget->isEnabled() && !widget->toolTip().isEmpty()) {
            showForWidget(widget, widget->mapToGlobal(widget->rect().center()), true);
        }
        return QObject::eventFilter(watched, event);
    }
    if (!JuxTooltip::isVisible()) {
        return QObject::eventFilter(watched, event);
    }
    if (widget == owner) {
        if (event->type() == QEvent::Leave && !fromKeyboardFocus) {
            hide(true);
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::FocusOut) {
            hide(true);
            return QObject::eventFilter(watched, event);
        }
    }
    if (event->type() == QEvent::MouseMove && !fromKeyboardFocus && owner) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        const QRect area = region.isEmpty() ? owner->rect() : region;
        if (!area.contains(owner->mapFromGlobal(global))) {
            hide(true);
        }
        return QObject::eventFilter(watched, event);
    }
    if (isOwnerOrAncestor(widget)) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::ParentChange:
        case QEvent::WindowDeactivate:
        case QEvent::EnabledChange:
        case QEvent::WindowStateChange:
            hide(false);
            break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ToolTipChange:
            refreshCurrent();
            break;
        case QEvent::DynamicPropertyChange: {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
            if (name == "JuxTooltipKeySequence" || name == "JuxTooltipSize") {
                refreshCurrent();
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace JuxWidget2
