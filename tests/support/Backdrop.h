#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>

namespace velmo::test {

// A frameless window of one colour over the primary screen's work area, kept below the other
// windows: what shows of it around a window above is what that window lets through.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(const QColor& colour);

    // Shown over the work area; false when it was not exposed in time.
    bool showOnScreen();
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

// What a see-through window with a shadow margin around its card shows on the screen of the
// server in DISPLAY, over a backdrop.
struct MarginLook
{
    // The whole window as the screen shows it.
    QImage shot;
    // The share of the pixels of the margin's outer band (clear of the card's shadow) that show
    // the backdrop: 1 where the margin lets it through, 0 where the margin is drawn black.
    double backdropShare = 0;
    // Corners of the card (top left, top right, bottom right, bottom left) whose pixel just inside
    // the card's border is not the card's own background: corners rounded off.
    QString roundedCorners;
    // The look a window has with (rounded corners) or without (square ones) a compositing
    // manager, the desktop showing through the margin either way.
    bool expected = false;
    std::string describe() const;
};

// Waits up to five seconds, once the window manager has placed `window`, until it shows the
// look expected `composited` or not; the last look seen. `card` is its card, `margin` the
// margin on each side.
MarginLook waitForMarginLook(const QWidget* window, const QWidget* card, int margin, const Backdrop& backdrop,
                             bool composited);

} // namespace velmo::test
