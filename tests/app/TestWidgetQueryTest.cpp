// The test channel's answer comes once the input sent before the question is handled, also when
// that input opens a dialog with a loop of its own: the answer is written while the dialog shows,
// not once it has closed (a test that waits for the answer before it closes the dialog would wait
// in vain).
#include "core/TestWidgetQuery.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Opens a modal dialog on the key S, as a window's Save opens its file dialog; the dialog stays
// until `done` says so or ten seconds pass.
class DialogOnKey : public QWidget
{
public:
    std::function<bool()> done;
    bool dialogWasShown = false;
    bool doneWhileShown = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_S) {
            QWidget::keyPressEvent(event);
            return;
        }
        QDialog dialog(this);
        dialog.setObjectName(QStringLiteral("OpenedByTheKey"));
        QTimer poll;
        QElapsedTimer open;
        open.start();
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
            dialogWasShown = dialogWasShown || dialog.isVisible();
            if (done()) {
                doneWhileShown = dialog.isVisible();
                dialog.reject();
            } else if (open.hasExpired(10000)) {
                dialog.reject();
            }
        });
        poll.start(10);
        dialog.exec();
    }
};

} // namespace

TEST(TestWidgetQueryAnswer, ComesWhileADialogThatTheHandledInputOpenedShows)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TestWidgetQuery query(folder.path());
    DialogOnKey window;
    window.resize(240, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString answer = folder.filePath(QStringLiteral("while-open.json"));
    window.done = [&answer] { return QFile::exists(answer); };
    // The key waits in the window system's queue, as a test's key does while the question comes.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window.windowHandle(), QEvent::KeyPress, Qt::Key_S, Qt::NoModifier);
    ASSERT_TRUE(query.widgets(QStringLiteral("while-open")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answer); }, 15000));
    EXPECT_TRUE(window.dialogWasShown);
    EXPECT_TRUE(window.doneWhileShown) << "the answer came only once the dialog had closed";
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(file.readAll()).isObject());
}
