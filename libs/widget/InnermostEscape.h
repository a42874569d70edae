#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

// Escape closes the innermost thing open and nothing else. The program's popups (menus,
// drop-down lists, float panels, bubble and speech menus) are windows of their own, and many of
// them take no keyboard: a list opened on a tool bar that takes no focus, or a menu shown on
// hover, leaves the keys with the window below, which closed (or asked to close) on an Escape
// meant for the popup. Installed once on the application, this takes every plain Escape while a
// popup is shown: the innermost popup (Qt's open popup, else the one shown last) closes, and
// neither the press nor its release reaches a window or a shortcut. With no popup shown, what a
// window keeps open inside itself (a drawing tool, a selected mark) goes first the same way.
// GUI thread only.
class JUXWIDGET_EXPORT InnermostEscape : public QObject
{
    Q_OBJECT
public:
    static void install();
    // A window that floats over the one that opened it and goes with Escape: a menu, a drop-down
    // list, a float panel, a bubble menu, or a window marked with markPopup.
    static bool isPopup(const QWidget* window);
    // For a popup of a kind isPopup does not know.
    static void markPopup(QWidget* window);
    // Something `owner` keeps open inside the window of `within` that Escape puts away before
    // the window acts on the key; `putAway` returns true when it did. Forgotten with `owner`.
    static void addInnerState(QObject* owner, QWidget* within, std::function<bool()> putAway);
    // The popup Escape would close now; nullptr when none is shown.
    static QWidget* innermost();
    // Closes a popup as its own way of going does (a list through its box, a float panel until
    // the pointer comes again).
    static void closePopup(QWidget* popup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InnermostEscape();
    static InnermostEscape* instance();
    bool onKey(QObject* watched, QKeyEvent* key);
    bool putAwayInnerState(QObject* watched);

    struct InnerState
    {
        QPointer<QObject> owner;
        QPointer<QWidget> within;
        std::function<bool()> putAway;
    };
    QList<QPointer<QWidget>> mShown;
    QList<InnerState> mInnerStates;
    bool mSwallowRelease = false;
};
