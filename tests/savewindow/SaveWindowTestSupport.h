#pragma once

// What the save-window tests share: answering the modal boxes and dialogs the code under test
// opens, and waiting for the window's background work.
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class JuxMsgBox;
class JuxSaveDialogWindow;
class QWidget;

class QFileDialog;

namespace savewindowtest {

// While alive, answers every visible message box with `answer` (which clicks or closes it) and
// records the titles of the boxes it saw.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(std::function<void(JuxMsgBox*)> answer);
    ~BoxAnswerer();
    QStringList titles;
    QStringList messages;

private:
    QTimer mTimer;
    std::function<void(JuxMsgBox*)> mAnswer;
};

// Clicks button 0 or 1, ticking "Don't ask again" first when asked.
std::function<void(JuxMsgBox*)> clickButton(int button, bool dontAskAgain = false);

// While alive, answers the first visible top-level widget of type T with `answer`.
template <class T> class WidgetAnswerer
{
public:
    explicit WidgetAnswerer(std::function<void(T*)> answer);
    bool answered = false;

private:
    QTimer mTimer;
};

// QFileDialog::selectFile leaves the name field alone while it has the focus, which a shown dialog
// may or may not have been given yet: the name is typed in as a user would.
void chooseFileName(QFileDialog* dialog, const QString& path);

// "Appearance.SaveDialogStyle", registered once in the settings store and set to `style`.
void setSaveDialogStyle(int style);
int saveDialogStyle();

// Waits until the window's preview shows an encoding of the current choices.
bool waitForIdlePreview(JuxSaveDialogWindow* window, int timeoutMs = 20000);
// The box's title text.
QString boxTitle(JuxMsgBox* box);

} // namespace savewindowtest

#include <QApplication>

namespace savewindowtest {
template <class T> WidgetAnswerer<T>::WidgetAnswerer(std::function<void(T*)> answer)
{
    mTimer.setInterval(10);
    QObject::connect(&mTimer, &QTimer::timeout, [this, answer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* target = qobject_cast<T*>(w); target && target->isVisible()) {
                mTimer.stop();
                answered = true;
                answer(target);
                return;
            }
        }
    });
    mTimer.start();
}
} // namespace savewindowtest
