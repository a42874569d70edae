#pragma once

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QListWidget;
class QProgressBar;
class QPropertyAnimation;
class QTimer;

// The group switcher: like a task switcher, each call steps to the next group; letting go of
// the modifiers, a click, a one-second countdown (when opened without modifiers) or losing the
// activation switches to the highlighted group; Escape closes without switching.
class PinGroupWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PinGroupWindow(QWidget* parent = nullptr);
    ~PinGroupWindow() override;

    void selectNext();
    void finish(bool apply);

    QListWidget* list() const { return mList; }
    QProgressBar* progress() const { return mProgress; }
    bool openedWithoutModifiers() const { return mOpenedWithoutModifiers; }
    bool isFinishing() const { return mFinishing; }
    // The system keyboard state; tests replace it.
    using ModifierFunction = Qt::KeyboardModifiers (*)();
    static void setModifierFunction(ModifierFunction function);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static Qt::KeyboardModifiers heldModifiers();

    bool mOpenedWithoutModifiers = false;
    bool mFinishing = false;
    QListWidget* mList = nullptr;
    QProgressBar* mProgress = nullptr;
    QPropertyAnimation* mFade = nullptr;
    QPropertyAnimation* mCountdown = nullptr;
    QTimer* mModifierPoll = nullptr;
};
