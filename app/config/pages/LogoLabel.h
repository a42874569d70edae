#pragma once

#include <QLabel>

#include <functional>

// The About page's logo: five presses with Shift alone open the small debug dialog.
class LogoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LogoLabel(QWidget* parent);

    // Opens the debug dialog; tests put a recorder in place, nullptr restores the dialog.
    using DebugOpener = std::function<void()>;
    static void setDebugOpenerForTest(const DebugOpener* opener);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int mPresses = 0;
};
