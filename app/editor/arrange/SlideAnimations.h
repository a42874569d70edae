#pragma once

#include <QMap>
#include <QPoint>
#include <QPointer>

class QObject;
class QPropertyAnimation;
class QWidget;

// Widgets sliding to new places in the arranging dialogs: at most one eased "pos" animation per
// widget. A running slide to the same place is left alone, one to another place is replaced; a
// widget already in place does not move.
class SlideAnimations
{
public:
    SlideAnimations(QObject* owner, int durationMs);
    ~SlideAnimations();
    SlideAnimations(const SlideAnimations&) = delete;
    SlideAnimations& operator=(const SlideAnimations&) = delete;

    void slideTo(QWidget* widget, const QPoint& target);
    // Stops the widget's slide where it is.
    void stop(QWidget* widget);
    void stopAll();

private:
    QObject* mOwner = nullptr;
    int mDurationMs = 0;
    QMap<QWidget*, QPointer<QPropertyAnimation>> mRunning;
};
