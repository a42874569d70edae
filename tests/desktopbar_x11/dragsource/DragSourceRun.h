#pragma once

#include "XTestInput.h"
#include "support/TestEnvironment.h"
#include "support/X11WindowTools.h"

#include <QProcess>
#include <QRect>
#include <QTest>

#include <functional>

// The drag source program (DragSource.cpp) run by a test: started with what it drags, its window
// found, dragged from with XTest, its answer read.
class DragSourceRun
{
public:
    // Starts the program and waits for its window; false when it does not show.
    bool start(const QString& what)
    {
        m_process.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/velmo_drag_source"), {what});
        if (!m_process.waitForStarted(5000)) {
            return false;
        }
        return QTest::qWaitFor(
            [&] {
                const QList<QRect> windows = velmo::test::viewableWindowsOfProcess(m_process.processId());
                m_window = windows.value(0);
                return !windows.isEmpty();
            },
            10000);
    }

    // Presses in the window and, once the program has begun its drag, drags to `to`, the button
    // held; false when the drag never began.
    bool dragTo(XTestInput& input, const QPoint& to)
    {
        return input.pressAndDrag(m_window.center(), to, 20, [&] { return dragging(); });
    }

    // Waits until the program has begun its drag: the press has reached it.
    bool waitDragging() { return QTest::qWaitFor([&] { return dragging(); }, 20000); }

    // The pointer trembles over `to` until the program says the target takes the drop (a busy
    // machine may answer the first positions late, and a release before that drops nothing);
    // false when it never does.
    bool trembleUntilTaken(XTestInput& input, const QPoint& to)
    {
        return trembleUntil(input, to, [&] {
            m_errors += m_process.readAllStandardError();
            return m_errors.contains("action=1\n");
        });
    }

    // The pointer trembles over `to` until `heard` holds, as a hand over a target makes it (a
    // target that refuses the drop says so to each position it hears of); false when it never
    // does.
    bool trembleUntil(XTestInput& input, const QPoint& to, const std::function<bool()>& heard)
    {
        int wiggle = 0;
        return QTest::qWaitFor(
            [&] {
                if (heard()) {
                    return true;
                }
                input.tremble(to, ++wiggle);
                return false;
            },
            20000);
    }

    // Waits for the program to end after the drop and returns its answer, "drop=N".
    QString answer()
    {
        if (!QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, 20000)) {
            return QStringLiteral("still running");
        }
        return QString::fromUtf8(m_process.readAllStandardOutput()).trimmed();
    }

private:
    bool dragging()
    {
        m_errors += m_process.readAllStandardError();
        return m_errors.contains("dragging\n");
    }

    QProcess m_process;
    QRect m_window;
    QByteArray m_errors;
};
