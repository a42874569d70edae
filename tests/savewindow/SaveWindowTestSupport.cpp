#include "SaveWindowTestSupport.h"

#include "configuration/ConfStorage.h"
#include "notification/JuxMsgBox.h"
#include "saving/JuxSaveDialogWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace savewindowtest {

BoxAnswerer::BoxAnswerer(std::function<void(JuxMsgBox*)> answer) : mAnswer(std::move(answer))
{
    mTimer.setInterval(10);
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<JuxMsgBox*>(w);
            if (box && box->isVisible() && !box->property("answeredByTest").toBool()) {
                box->setProperty("answeredByTest", true);
                titles << boxTitle(box);
                messages << box->messageLabel()->text();
                mAnswer(box);
            }
        }
    });
    mTimer.start();
}

BoxAnswerer::~BoxAnswerer() = default;

std::function<void(JuxMsgBox*)> clickButton(int button, bool dontAskAgain)
{
    return [button, dontAskAgain](JuxMsgBox* box) {
        if (dontAskAgain) {
            box->notAskAgainBox()->setChecked(true);
        }
        if (QPushButton* b = box->button(static_cast<JuxMsgBox::ButtonType>(button))) {
            b->click();
        } else {
            box->done(button);
        }
    };
}

void chooseFileName(QFileDialog* dialog, const QString& path)
{
    if (QWidget* focused = dialog->focusWidget()) {
        focused->clearFocus();
    }
    dialog->selectFile(path);
}

QString boxTitle(JuxMsgBox* box)
{
    // The title is the first bold label of the box: take the label whose object name says so,
    // else the window title.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->objectName().contains(QLatin1String("Title"), Qt::CaseInsensitive)) {
            return label->text();
        }
    }
    return box->windowTitle();
}

namespace {
int& dialogStyleValue()
{
    static int style = 1;
    static bool registered = [] {
        ConfStorage::instance()->registerConf(QStringLiteral("Appearance.SaveDialogStyle"), &style);
        return true;
    }();
    (void)registered;
    return style;
}
} // namespace

void setSaveDialogStyle(int style)
{
    dialogStyleValue() = style;
}

int saveDialogStyle()
{
    return dialogStyleValue();
}

bool waitForIdlePreview(JuxSaveDialogWindow* window, int timeoutMs)
{
    return QTest::qWaitFor([window] { return window->isPreviewCurrent(); }, timeoutMs);
}

} // namespace savewindowtest
