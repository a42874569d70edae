#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace velmo::test {

// Answers the next modal file dialog (Qt's own, not a native one): `act` looks at it and accepts
// or rejects it. `seen` tells whether one came up.
class FileDialogDriver
{
public:
    explicit FileDialogDriver(std::function<void(QFileDialog*)> act) : mAct(std::move(act))
    {
        mTimer.setInterval(10);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible() && !dialog->property("answeredByTest").toBool()) {
                dialog->setProperty("answeredByTest", true);
                seen = true;
                mAct(dialog);
            }
        });
        mTimer.start();
    }
    bool seen = false;

    // Puts `path` into the dialog's file name box as typed there. QFileDialog::selectFile leaves
    // the box alone while it has the keyboard focus, which a shown dialog may or may not have yet.
    static void typeFileName(QFileDialog* dialog, const QString& path)
    {
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            edit->setText(path);
        }
    }

private:
    std::function<void(QFileDialog*)> mAct;
    QTimer mTimer;
};

} // namespace velmo::test
