#include "widget/InnermostEscape.h"

#include "widget/FloatPanel.h"
#include "widget/JuxBubbleMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {

constexpr char kPopupProperty[] = "velmoPopup";

bool isPlainEscape(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isInside(const QWidget* popup, QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == popup || popup->isAncestorOf(widget));
}

} // namespace

InnermostEscape::InnermostEscape() = default;

InnermostEscape* InnermostEscape::instance()
{
    static InnermostEscape* escape = new InnermostEscape;
    return escape;
}

void InnermostEscape::install()
{
    static bool installed = false;
    if (installed || !qApp) {
        return;
    }
    installed = true;
    qApp->installEventFilter(instance());
}

bool InnermostEscape::isPopup(const QWidget* window)
{
    if (!window || !window->isWindow()) {
        return false;
    }
    return window->windowType() == Qt::Popup || window->property(kPopupProperty).toBool() ||
           qobject_cast<const QMenu*>(window) || window->inherits("QComboBoxPrivateContainer") ||
           qobject_cast<const FloatPanel*>(window) || qobject_cast<const JuxBubbleMenu*>(window);
}

void InnermostEscape::markPopup(QWidget* window)
{
    if (window) {
        window->setProperty(kPopupProperty, true);
    }
}

void InnermostEscape::addInnerState(QObject* owner, QWidget* within, std::function<bool()> putAway)
{
    if (!owner || !within || !putAway) {
        return;
    }
    InnermostEscape* self = instance();
    self->mInnerStates.append({owner, within, std::move(putAway)});
    connect(owner, &QObject::destroyed, self, [self, owner] {
        self->mInnerStates.erase(
            std::remove_if(self->mInnerStates.begin(), self->mInnerStates.end(),
                           [owner](const InnerState& s) { return s.owner == owner || !s.owner; }),
            self->mInnerStates.end());
    });
}

QWidget* InnermostEscape::innermost()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    InnermostEscape* self = instance();
    self->mShown.removeAll(nullptr);
    for (auto it = self->mShown.crbegin(); it != self->mShown.crend(); ++it) {
        if ((*it)->isVisible()) {
            return *it;
        }
    }
    return nullptr;
}

void InnermostEscape::closePopup(QWidget* popup)
{
    if (!popup) {
        return;
    }
    if (popup->inherits("QComboBoxPrivateContainer")) {
        if (auto* box = qobject_cast<QComboBox*>(popup->parentWidget())) {
            box->hidePopup();
            return;
        }
    }
    if (auto* panel = qobject_cast<FloatPanel*>(popup)) {
        panel->hideByEscape();
        return;
    }
    if (qobject_cast<QMenu*>(popup)) {
        popup->hide();
        return;
    }
    popup->close();
}

bool InnermostEscape::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (isPopup(widget)) {
                mShown.removeAll(nullptr);
                mShown.removeAll(widget);
                mShown.append(widget);
            }
        }
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return onKey(watched, static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return false;
}

bool InnermostEscape::onKey(QObject* watched, QKeyEvent* key)
{
    if (!isPlainEscape(key)) {
        return false;
    }
    if (key->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat() && mSwallowRelease) {
            mSwallowRelease = false;
            key->accept();
            return true;
        }
        return mSwallowRelease;
    }
    // A key held down closes one popup, not one for each repeat.
    if (key->isAutoRepeat() && mSwallowRelease) {
        key->accept();
        return true;
    }
    QWidget* popup = innermost();
    if (!popup) {
        if (key->type() == QEvent::KeyPress && putAwayInnerState(watched)) {
            mSwallowRelease = true;
            key->accept();
            return true;
        }
        return false;
    }
    if (key->type() == QEvent::ShortcutOverride) {
        // Taken as the popup's own key, so that no window's shortcut runs on it.
        key->accept();
        return true;
    }
    mSwallowRelease = true;
    if (popup == QApplication::activePopupWidget() && isInside(popup, watched)) {
        // Qt's popup gets its keys; it closes itself as it always does.
        return false;
    }
    qDebug().noquote() << "[InnermostEscape::onKey] Escape closes" << popup->metaObject()->className();
    if (popup == QApplication::activePopupWidget()) {
        QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &escape);
        if (QApplication::activePopupWidget() == popup) {
            popup->close();
        }
    } else {
        closePopup(popup);
    }
    key->accept();
    return true;
}

bool InnermostEscape::putAwayInnerState(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) {
        return false;
    }
    const QWidget* window = widget->window();
    // A copy: putting a state away may add or drop others.
    const QList<InnerState> states = mInnerStates;
    for (const InnerState& state : states) {
        if (state.owner && state.within && state.within->isVisible() && state.within->window() == window &&
            state.putAway()) {
            qDebug().noquote() << "[InnermostEscape::putAwayInnerState] Escape puts away an inner state of"
                               << state.owner->metaObject()->className();
            return true;
        }
    }
    return false;
}
