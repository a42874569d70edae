#pragma once

#include "notification/JuxMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Answers every message box that opens while it lives: ticks "Don't ask again" when asked to and
// clicks the given button. Keeps the messages it answered.
class MsgBoxAnswerer
{
public:
    MsgBoxAnswerer(JuxMsgBox::ButtonType button, bool notAskAgain)
    {
        mTimer.setInterval(10);
        QObject::connect(&mTimer, &QTimer::timeout, [this, button, notAskAgain] {
            auto* box = qobject_cast<JuxMsgBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answeredByTest").toBool()) {
                return;
            }
            box->setProperty("answeredByTest", true);
            messages << box->messageLabel()->text();
            if (notAskAgain) {
                box->notAskAgainBox()->setChecked(true);
            }
            if (QPushButton* pushed = box->button(button)) {
                pushed->click();
            } else {
                box->done(button);
            }
        });
        mTimer.start();
    }

    QStringList messages;

private:
    QTimer mTimer;
};
