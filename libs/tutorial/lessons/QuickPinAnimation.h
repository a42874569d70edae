#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

#include <QKeySequence>

class CaptureSelectionOverlay;
class ClickRipple;
class DemoCursor;
class PinnedSurface;
class ShortcutPrompt;
class SvgArtwork;

// The quick pin lesson: holding the quick-pin key and dragging pins the dragged region at once.
// The key shown is the user's own.
class VELMOTUTORIAL_EXPORT QuickPinAnimation : public SceneAnimation
{
    Q_OBJECT
    Q_PROPERTY(QKeySequence shortcut READ shortcut WRITE setShortcut NOTIFY sigShortcutChanged)
public:
    explicit QuickPinAnimation(QWidget* parent = nullptr);

    QKeySequence shortcut() const;
    void setShortcut(const QKeySequence& shortcut);

signals:
    void sigShortcutChanged(QKeySequence shortcut);

protected:
    void applySceneFrame(double ms) override;
    QSizeF sceneSize() const override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    static QStringList stepTitles();

    MotionSequence m_motion;
    SvgArtwork* m_appWindow;
    PinnedSurface* m_pin;
    CaptureSelectionOverlay* m_selection;
    ShortcutPrompt* m_prompt;
    DemoCursor* m_pointer;
    DemoCursor* m_captureCursor;
    ClickRipple* m_ripple;
};
