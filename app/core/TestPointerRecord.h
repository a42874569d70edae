#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>

// The last pointer event the program's windows handled and where (in the display server's
// pixels), for the test query's answer. A window manager that raises on click holds a press
// back until it has seen it, while keys typed after the press go ahead: a test that waits only
// for the program to have handled what the server had sent it may type into a program that
// has not had the press yet. Installed only in a start with the test query.
class TestPointerRecord : public QObject
{
public:
    static void install();
    // Nothing before install().
    static const TestPointerRecord* instance();

    QEvent::Type last() const { return mLast; }
    QPoint at() const { return mAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type mLast = QEvent::None;
    QPoint mAt;
};
