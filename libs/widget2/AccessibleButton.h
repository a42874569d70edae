#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QAccessibleWidget>

namespace JuxWidget2 {

class IconButton;
class PushButton;
class SwitchToggle;

// The accessible face of an icon button: a button whose press action (Space or Return) clicks it.
// Its name is the widget's accessible name.
class JUXWIDGET2_EXPORT AccessibleIconButton : public QAccessibleWidget
{
public:
    explicit AccessibleIconButton(QWidget* widget);
    ~AccessibleIconButton() override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

// The accessible face of a push button: as the icon button's, named by the button's text unless
// the widget has an accessible name of its own.
class JUXWIDGET2_EXPORT AccessiblePushButton : public AccessibleIconButton
{
public:
    explicit AccessiblePushButton(QWidget* widget);
    ~AccessiblePushButton() override;

    QString text(QAccessible::Text t) const override;
};

// The accessible face of the on/off switch: a check box, checked while the switch is on, whose
// toggle action (Space) flips it.
class JUXWIDGET2_EXPORT AccessibleSwitchToggle : public QAccessibleWidget
{
public:
    explicit AccessibleSwitchToggle(QWidget* widget);
    ~AccessibleSwitchToggle() override;

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

namespace Internal {
// Install, once per process, the factories that answer push and icon buttons and switches with
// the interfaces above; they are removed again when the library is unloaded.
JUXWIDGET2_EXPORT void installPushButtonAccessibleFactory();
JUXWIDGET2_EXPORT void installIconButtonAccessibleFactory();
JUXWIDGET2_EXPORT void installSwitchToggleAccessibleFactory();
} // namespace Internal

} // namespace JuxWidget2
