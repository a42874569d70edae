#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

// The expanding ring that marks a mouse click in a lesson: a 64-unit square centred on the click,
// driven from outside with the time since the click or with its own diameter and opacity.
class VELMOTUTORIAL_EXPORT ClickRipple : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    enum Tone
    {
        Accent = 0,
        Danger = 1
    };
    Q_ENUM(Tone)

    explicit ClickRipple(QWidget* parent = nullptr);

    double diameter() const;
    double opacity() const;
    // Diameter clamped to 0..64 logical pixels, opacity to 0..1; unchanged values do not repaint.
    void setFrame(double diameter, double opacity);
    // Plays the ring over the 600 ms after the click; invisible before and after.
    void setElapsed(double milliseconds);
    void setTone(Tone tone);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tone m_tone = Accent;
    double m_diameter = 8.0;
    double m_opacity = 0.0;
};
