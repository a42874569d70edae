#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QKeySequence>
#include <QLineEdit>

#include <functional>

class QAction;

// A read-only line edit that records the next key combination pressed in it. It asks before
// taking a shortcut that is too simple (when simple keys are not allowed) and before taking the
// Print Screen key from the system, and reports every change with sigKeySequenceChanged.
class JUXCONFIGURATION_EXPORT KeySequenceEdit : public QLineEdit
{
    Q_OBJECT
public:
    using PreCheckFunc = std::function<bool(KeySequenceEdit* editor, const QKeySequence& proposed)>;

    KeySequenceEdit(const QKeySequence& initial, QWidget* parent);

    void setKeySequence(const QKeySequence& sequence);
    QKeySequence getKeySequence() const { return mKeySequence; }
    void cleanSetting();

    void setAllowSimpleKey(bool allow) { mAllowSimpleKey = allow; }
    bool isAllowSimpleKey() const { return mAllowSimpleKey; }
    void setAccpetAuxiliaryKey(bool accept) { mAcceptAuxiliaryKey = accept; }
    void setKeySequencePreCheckFunc(PreCheckFunc func) { mPreCheck = std::move(func); }
    QAction* clearAction() const { return mClearAction; }
    // Wide enough for the whole sequence beside the icons: a squeezed row must not cut it.
    QSize minimumSizeHint() const override;

    // The text shown for a sequence, its keys named as the menus name them (lone modifiers by
    // modifierKeyName), the keypad marker as "Num ".
    static QString QKeySeqToStr(const QKeySequence& sequence);
    // A single key without modifiers that is easily pressed by accident.
    static bool isTooSimple(const QKeySequence& sequence);

    // Where the system's own use of the Print Screen key is switched.
    static const char* const kPrintScreenRegistryKey;
    static const char* const kPrintScreenRegistryValue;

signals:
    void sigKeySequenceChanged(QKeySequence keyseq);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void refreshClearButton();

private:
    // False when the user declined to take the key from the system.
    bool confirmPrintScreen();

    bool mAllowSimpleKey = true;
    QKeySequence mKeySequence;
    QAction* mClearAction = nullptr;
    int mLastKey = 0;
    bool mAcceptAuxiliaryKey = false;
    PreCheckFunc mPreCheck;
};
