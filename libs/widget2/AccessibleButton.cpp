#include "widget2/AccessibleButton.h"

#include "widget2/IconButton.h"
#include "widget2/PushButton.h"
#include "widget2/SwitchToggle.h"

#include <QKeySequence>

namespace JuxWidget2 {

AccessibleIconButton::AccessibleIconButton(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button)
{
    addControllingSignal(QStringLiteral("sigClicked()"));
}

AccessibleIconButton::~AccessibleIconButton() = default;

QStringList AccessibleIconButton::actionNames() const
{
    return {pressAction()};
}

void AccessibleIconButton::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        return;
    }
    if (auto* push = qobject_cast<PushButton*>(widget())) {
        push->click();
    } else if (auto* icon = qobject_cast<IconButton*>(widget())) {
        icon->click();
    }
}

QStringList AccessibleIconButton::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction()) {
        return {};
    }
    return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
            QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
}

AccessiblePushButton::AccessiblePushButton(QWidget* widget) : AccessibleIconButton(widget) {}

AccessiblePushButton::~AccessiblePushButton() = default;

QString AccessiblePushButton::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (auto* push = qobject_cast<PushButton*>(widget())) {
            return push->text();
        }
    }
    return QAccessibleWidget::text(t);
}

AccessibleSwitchToggle::AccessibleSwitchToggle(QWidget* widget) : QAccessibleWidget(widget, QAccessible::CheckBox)
{
    addControllingSignal(QStringLiteral("sigToggled(bool)"));
}

AccessibleSwitchToggle::~AccessibleSwitchToggle() = default;

QAccessible::State AccessibleSwitchToggle::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    if (auto* toggle = qobject_cast<SwitchToggle*>(widget())) {
        state.checked = toggle->isChecked();
    }
    return state;
}

QStringList AccessibleSwitchToggle::actionNames() const
{
    return {toggleAction()};
}

void AccessibleSwitchToggle::doAction(const QString& actionName)
{
    auto* toggle = qobject_cast<SwitchToggle*>(widget());
    if (actionName == toggleAction() && toggle && toggle->isEnabled()) {
        toggle->setChecked(!toggle->isChecked());
    }
}

QStringList AccessibleSwitchToggle::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != toggleAction()) {
        return {};
    }
    return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
}

namespace Internal {

namespace AccessibleButtonFactories {

QAccessibleInterface* pushButtonFactory(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<PushButton*>(object)) {
        return new AccessiblePushButton(button);
    }
    return nullptr;
}

QAccessibleInterface* iconButtonFactory(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<IconButton*>(object)) {
        return new AccessibleIconButton(button);
    }
    return nullptr;
}

QAccessibleInterface* switchToggleFactory(const QString&, QObject* object)
{
    if (auto* toggle = qobject_cast<SwitchToggle*>(object)) {
        return new AccessibleSwitchToggle(toggle);
    }
    return nullptr;
}

// Installed when constructed (thread-safely, as a function-local static) and removed when the
// library's statics are destroyed, which happens before Qt's own list of factories goes.
struct InstalledFactory
{
    explicit InstalledFactory(QAccessible::InterfaceFactory f) : factory(f)
    {
        QAccessible::installFactory(f);
    }
    ~InstalledFactory() { QAccessible::removeFactory(factory); }
    QAccessible::InterfaceFactory factory;
};

} // namespace AccessibleButtonFactories

void installPushButtonAccessibleFactory()
{
    static const AccessibleButtonFactories::InstalledFactory installed(
        &AccessibleButtonFactories::pushButtonFactory);
    Q_UNUSED(installed)
}

void installIconButtonAccessibleFactory()
{
    static const AccessibleButtonFactories::InstalledFactory installed(
        &AccessibleButtonFactories::iconButtonFactory);
    Q_UNUSED(installed)
}

void installSwitchToggleAccessibleFactory()
{
    static const AccessibleButtonFactories::InstalledFactory installed(
        &AccessibleButtonFactories::switchToggleFactory);
    Q_UNUSED(installed)
}

} // namespace Internal
} // namespace JuxWidget2
