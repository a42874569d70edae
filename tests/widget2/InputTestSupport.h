#pragma once

#include "widget2/ThemeControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace widget2test {

inline QPoint centreOf(const QRectF& rect)
{
    return rect.center().toPoint();
}

// Switches the global animation switch for one test and back on afterwards.
struct AnimationSwitch
{
    explicit AnimationSwitch(bool on) { JuxWidget2::ThemeControl::instance()->setAnimationEnable(on); }
    ~AnimationSwitch() { JuxWidget2::ThemeControl::instance()->setAnimationEnable(true); }
};

// A shown, active top-level window, so that keyboard focus really moves.
struct ActiveHost
{
    ActiveHost()
    {
        window.resize(400, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        active = QTest::qWaitForWindowActive(&window);
    }
    QWidget window;
    bool active = false;
};

// Answers the next modal message box with `button` once it is open; `asked` counts the boxes.
struct MessageBoxAnswer
{
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) : mButton(button)
    {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Answered only once the box has the focus, as a person answers it.
            if (!box || !box->isVisible() || !box->isActiveWindow()) {
                return;
            }
            ++asked;
            texts << box->text();
            if (QAbstractButton* answer = box->button(mButton)) {
                answer->click();
            } else {
                box->reject();
            }
        });
        mTimer.start();
    }
    int asked = 0;
    QStringList texts;

private:
    QMessageBox::StandardButton mButton;
    QTimer mTimer;
};

} // namespace widget2test
