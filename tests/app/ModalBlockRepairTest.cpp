// A window made ahead while a question box is open, with a child window of its own on the server
// (as a native view is), takes the mouse once the box has closed and the window shows.
#include "core/ModalBlockRepair.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct PressCount : QObject
{
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

TEST(ModalBlockRepair, AWindowMadeUnderAQuestionTakesClicksOnceTheQuestionHasClosed)
{
    ModalBlockRepair::install();
    QWidget question;
    question.setWindowModality(Qt::ApplicationModal);
    question.resize(200, 100);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));

    // Made ahead, not shown: its view gets a window of its own while the question is open.
    QWidget window;
    window.resize(400, 300);
    auto* view = new QWidget(&window);
    view->setGeometry(0, 0, 400, 300);
    view->winId();
    ASSERT_NE(view->windowHandle(), nullptr);

    question.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PressCount count;
    view->installEventFilter(&count);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
            return count.presses > 0;
        },
        5000));
}

} // namespace
