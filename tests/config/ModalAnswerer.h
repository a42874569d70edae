#pragma once

#include "notification/JuxMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the modal boxes that the code under test opens: each JuxMsgBox or QMessageBox that
// becomes the active modal widget is recorded (title and message) and closed with the next answer
// (1 = confirm / Yes / OK, 0 = cancel); other modal dialogs go to `onDialog`.
class ModalAnswerer
{
public:
    ModalAnswerer()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
        mTimer.start(10);
    }

    QList<int> answers;             // taken from the front; 1 when empty
    QStringList titles; // QMessageBox only
    QStringList messages;
    std::function<void(QDialog*)> onDialog; // closes nothing by itself

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == mLast) {
            return;
        }
        const int answer = answers.isEmpty() ? 1 : answers.takeFirst();
        if (auto* box = qobject_cast<JuxMsgBox*>(modal)) {
            mLast = box;
            titles << QString(); // drawn in its own title label
            messages << box->messageLabel()->text();
            QTimer::singleShot(0, box, [box, answer] { box->done(answer); });
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            mLast = message;
            titles << message->windowTitle();
            messages << message->text();
            QTimer::singleShot(0, message, [message] { message->done(QMessageBox::Ok); });
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            mLast = dialog;
            if (onDialog) {
                QPointer<QDialog> guarded(dialog);
                QTimer::singleShot(0, dialog, [this, guarded] {
                    if (guarded) {
                        onDialog(guarded);
                    }
                });
            }
        }
    }

    QTimer mTimer;
    QPointer<QWidget> mLast;
};
