#pragma once

#include <QRect>
#include <QWidget>

// A full-screen stand-in for the screenshot overlay: a dimmed desktop with one selected rectangle.
class DemoBackdrop : public QWidget
{
public:
    explicit DemoBackdrop(const QRect& selection);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect mSelection;
};
