#pragma once

#include "widget2/BaseWindow.h"

namespace JuxWidget2 {
class WindowTitleBar;
}

// What the custom screenshot window and the preset manager share: a window-modal, always-on-top
// window with only a close button, as large as its content asks for (one adjustment per event
// loop turn), closed by Escape, deleted when closed.
class CustomShotWindowBase : public JuxWidget2::BaseWindow
{
    Q_OBJECT
public:
    explicit CustomShotWindowBase(QWidget* parent);
    ~CustomShotWindowBase() override;

protected:
    void setUpToolWindow(const QString& objectName, JuxWidget2::WindowTitleBar* titleBar, QWidget* content);
    void scheduleRelayout();
    virtual void relayout() = 0;
    virtual QString translatedTitle() const = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool relayoutPending = false;
};
