#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QEasingCurve;
class QPropertyAnimation;

namespace JuxWidget2 {

// Fades a small floating panel in and out. Fading in animates the panel's own window opacity.
// Fading out never delays the panel's hiding: the owner hides the panel at once and this window,
// which lets all input pass through, shows a snapshot of it fading away. A later show of the same
// panel starts from the opacity the running fade has reached.
class JUXWIDGET2_EXPORT FloatingPanelTransition : public QWidget
{
public:
    explicit FloatingPanelTransition(QWidget* parent = nullptr);
    ~FloatingPanelTransition() override;

    void showPanel(QWidget* panel, const QPoint& pos, bool animated);
    // Called by the panel's owner while the panel hides.
    void hidePanel(QWidget* panel, bool animated);
    // Ends everything at once, leaving no panel half transparent.
    void stop();
    bool isAnimating() const;
    bool isShowingSnapshot() const { return mSnapshotShown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reset();
    void startOpacityAnimation(QObject* target, double from, double to, int durationMs, const QEasingCurve& curve);
    void onAnimationFinished();
    static void keepTransparentForInput(QWidget* window);

    QPropertyAnimation* mAnimation;
    QPointer<QWidget> mTarget;
    QPixmap mSnapshot;
    bool mSnapshotShown = false;
};

} // namespace JuxWidget2
