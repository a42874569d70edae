#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"
#include "tutorial/lessons/SceneAnimation.h"

#include <QKeySequence>

class ClipboardPinContent;
class ClipboardTypes;
class ShortcutPrompt;

// The clipboard pin lesson: the clipboard's content waits in a panel with the pin key; the key
// is pressed, the panel gives way to the pinned content, which steps through image, colour, file
// and text. The key shown is the user's own.
class VELMOTUTORIAL_EXPORT ClipboardPinAnimation : public SceneAnimation
{
    Q_OBJECT
    Q_PROPERTY(QKeySequence shortcut READ shortcut WRITE setShortcut NOTIFY sigShortcutChanged)
public:
    explicit ClipboardPinAnimation(QWidget* parent = nullptr);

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
    void placeCentred(QWidget* widget, const QSizeF& size, double top);

    MotionSequence m_motion;
    ClipboardTypes* m_typesPanel;
    ClipboardTypes* m_typesStrip;
    ClipboardPinContent* m_pinnedContent;
    ClipboardPinContent* m_nextPinnedContent;
    ShortcutPrompt* m_prompt;
};
