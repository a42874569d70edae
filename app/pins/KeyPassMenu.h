#pragma once

#include <QMenu>
#include <QPointer>

class PinGraphicView;
class PinWindowBase;

// The menu of the pins: keys go on to the pin's view first, so the pin's shortcuts keep
// working while its menu is open; the menu closes when the view used the key. Escape, the
// arrows and Return stay with the menu. On a screen too low for it, it keeps one column; without
// a compositing manager it is cut to its rounded outline.
class KeyPassMenu : public QMenu
{
    Q_OBJECT
public:
    KeyPassMenu(const QString& title, PinWindowBase* pinWindow);
    KeyPassMenu(const QString& title, PinWindowBase* pinWindow, QWidget* parent);
    explicit KeyPassMenu(PinWindowBase* pinWindow);

    PinGraphicView* targetView() const;
    // A key that closes, walks or picks in the menu, never passed on.
    static bool isMenuKey(const QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void setUp(PinWindowBase* pinWindow);
    bool passToView(QKeyEvent* event);
    // True when the view took the key (the menu is then closed) or the menu is gone.
    bool passedToView(QKeyEvent* event);

    QPointer<PinGraphicView> mTargetView;
};
