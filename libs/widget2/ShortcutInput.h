#pragma once

#include "widget2/BaseWidget.h"

#include <QColor>
#include <QKeySequence>

#include <functional>

namespace JuxWidget2 {

class FocusBorderAnimator;
class ShortcutInputNativeEventFilter;

// Records a keyboard shortcut. While listening it captures every key combination (Print Screen
// included), shows the modifiers held so far, commits a combination when its main key is pressed
// and goes on listening so that the user can replace it. Callers can veto commits and mark the
// shortcut as conflicting. `Default` is a field with a conflict mark and a reset or clear icon;
// `Compact` is a pill without icons.
class JUXWIDGET2_EXPORT ShortcutInput : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QKeySequence keySequence READ keySequence WRITE setKeySequence NOTIFY sigKeySequenceChanged)
    Q_PROPERTY(bool conflict READ hasConflict WRITE setConflict)
    Q_PROPERTY(bool autoListeningEnabled READ isAutoListeningEnabled WRITE setAutoListeningEnabled)
    Q_PROPERTY(QColor displayBorderColor READ displayBorderColor WRITE setDisplayBorderColor)

public:
    enum class Appearance
    {
        Default = 0,
        Compact = 1,
    };
    Q_ENUM(Appearance)

    // What a pointer position hits.
    enum Action
    {
        None = 0,
        Conflict = 1,
        Reset = 2,
        Clear = 3,
    };

    using PreCheckFunc = std::function<bool(ShortcutInput*, const QKeySequence&)>;

    static const char* const kPrintScreenRegistryKey;
    static const char* const kPrintScreenRegistryValue;

    ShortcutInput(const QKeySequence& keySequence, QWidget* parent);
    explicit ShortcutInput(QWidget* parent = nullptr);
    ~ShortcutInput() override;

    QKeySequence keySequence() const { return mKeySequence; }
    QKeySequence getKeySequence() const { return mKeySequence; }
    void setKeySequence(const QKeySequence& sequence);
    void cleanSetting();
    bool hasConflict() const { return mConflict; }
    void setConflict(bool conflict);
    bool isListening() const { return mListening; }
    void beginListening();
    void finishListening();
    bool isAutoListeningEnabled() const { return mAutoListeningEnabled; }
    void setAutoListeningEnabled(bool enabled);
    bool isEditingEnabled() const { return mEditingEnabled; }
    void setEditingEnabled(bool enabled);
    bool isAllowSimpleKey() const { return mAllowSimpleKey; }
    void setAllowSimpleKey(bool allow) { mAllowSimpleKey = allow; }
    bool acceptAuxiliaryKey() const { return mAcceptAuxiliaryKey; }
    void setAcceptAuxiliaryKey(bool accept) { mAcceptAuxiliaryKey = accept; }
    // The same setter under the name that callers of the library already use.
    void setAccpetAuxiliaryKey(bool accept) { setAcceptAuxiliaryKey(accept); }
    void setSystemShortcutSetupEnabled(bool enabled) { mSystemShortcutSetupEnabled = enabled; }
    Appearance appearance() const { return mAppearance; }
    void setAppearance(Appearance appearance);
    void setKeySequencePreCheckFunc(PreCheckFunc func);
    QColor displayBorderColor() const { return mDisplayBorderColor; }
    void setDisplayBorderColor(const QColor& colour);

    static QString QKeySeqToStr(const QKeySequence& sequence);

    QSize sizeHint() const override;

    // For tests: what the control shows now, and what a point hits.
    QString displayedText() const;
    bool isCapturing() const;
    Action actionAt(const QPointF& point) const;
    QRectF leftIconRect() const;
    QRectF rightIconRect() const;

signals:
    void sigKeySequenceChanged(QKeySequence keySequence);
    void sigConflictClicked(QKeySequence keySequence);
    void sigKeySequenceEdited(QKeySequence keySequence);
    void sigListeningChanged(bool listening);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    QString capturedKeyText() const;
    QColor textColor() const;
    void continueListeningWithCommittedSequence();
    void drawIcon(QPainter& painter, QChar glyph, const QRectF& rect, const QColor& colour) const;
    bool preparePrintScreenShortcut();
    bool tryCommitPrintScreen();
    bool tryCommitSequence(const QKeySequence& sequence);
    QColor borderTarget() const;
    void updateBorderColor(bool animate);
    void updateCursor();
    void updateMetrics();
    void updateToolTip(Action action);

    FocusBorderAnimator* mBorderAnimator;
    ShortcutInputNativeEventFilter* mNativeFilter;
    PreCheckFunc mPreCheck;
    QKeySequence mKeySequence;
    QColor mDisplayBorderColor;
    int mHeldModifiers = 0;
    int mLastKey = Qt::Key_unknown;
    Action mHoveredAction = None;
    Action mPressedAction = None;
    bool mAllowSimpleKey = true;
    bool mAcceptAuxiliaryKey = false;
    bool mShowingCommitted = false;
    bool mConflict = false;
    bool mListening = false;
    bool mAutoListeningEnabled = true;
    bool mEditingEnabled = true;
    bool mSystemShortcutSetupEnabled = true;
    Appearance mAppearance = Appearance::Default;
};

} // namespace JuxWidget2
