#pragma once

// Answers the next message box of the custom screenshot windows once it is shown.
#include "notification/JuxMsgBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace customshot_test {

// Clicks the button of the next visible message box; *asked tells whether one came.
inline void answerNextBox(JuxMsgBox::ButtonType answer, bool* asked)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, asked] {
        auto* box = qobject_cast<JuxMsgBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            timer->stop();
            timer->deleteLater();
            *asked = true;
            QTimer::singleShot(10, box, [box, answer] { box->button(answer)->click(); });
        }
    });
    timer->start();
    // Never left behind when no box comes.
    QTimer::singleShot(5000, timer, &QTimer::deleteLater);
}

} // namespace customshot_test
