#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/AnimationWidget.h"

#include <QKeySequence>

class CaptureSelectionOverlay;
class ClickRipple;
class DemoCursor;
class ShortcutPrompt;
class WindowSkeleton;

// The screenshot lesson: a prompt asks for the capture shortcut, the screen dims under a
// crosshair, the pointer moves onto a window whose region snaps into the selection, and a
// double-click takes the capture. Its eight keyframes are laid out on a 436-unit stage centred in
// the widget.
class VELMOTUTORIAL_EXPORT CaptureRecognitionAnimation : public AnimationWidget
{
    Q_OBJECT
    Q_PROPERTY(QKeySequence captureShortcut READ captureShortcut WRITE setCaptureShortcut NOTIFY
                   sigCaptureShortcutChanged)
public:
    explicit CaptureRecognitionAnimation(QWidget* parent = nullptr);

    QKeySequence captureShortcut() const;
    void setCaptureShortcut(const QKeySequence& shortcut);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sigCaptureShortcutChanged(QKeySequence shortcut);

protected:
    void applyFrame(double position) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void retranslate();
    QStringList stepTitles() const;
    void updateMetrics();

    WindowSkeleton* m_window;
    ShortcutPrompt* m_prompt;
    CaptureSelectionOverlay* m_overlay;
    DemoCursor* m_cursor;
    ClickRipple* m_firstRipple;
    ClickRipple* m_secondRipple;
};
