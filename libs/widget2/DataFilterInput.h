#pragma once

#include "widget2/BaseWidget.h"

class QLineEdit;
class QPropertyAnimation;
class QTimer;

namespace JuxWidget2 {

class IconButton;
class SingleRowInput;

// A filter field for narrowing a list of folders. It reports its text once the user pauses for
// 150 ms, never during input-method composition and never twice for the same text; Escape and
// the clear button report at once. Background and border blend between rest, hover and focus.
class JUXWIDGET2_EXPORT DataFilterInput : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(double focusProgress READ focusProgress WRITE setFocusProgress)
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)

public:
    explicit DataFilterInput(QWidget* parent = nullptr);
    ~DataFilterInput() override;

    QString text() const;
    // Reaches sigTextChanged only through the pause.
    void setText(const QString& text);
    QString placeholderText() const;
    void setPlaceholderText(const QString& text);
    // Empties the field and reports at once.
    void clear();

    QSize sizeHint() const override;

    // For tests: the parts the control is made of.
    SingleRowInput* input() const { return mInput; }
    IconButton* clearButton() const { return mClearButton; }
    double focusProgress() const { return mFocusProgress; }
    double hoverProgress() const { return mHoverProgress; }

signals:
    void sigTextChanged(QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void emitCurrentText();
    void setFocusProgress(double progress);
    void setHoverProgress(double progress);
    void transitionProgress(QPropertyAnimation* animation, double current, double target, bool animate);
    void updateChildGeometry();
    void updateInteractionState(bool animate);
    void onInputTextChanged(const QString& text);
    void clearAndReport(Qt::FocusReason reason);

    SingleRowInput* mInput;
    QLineEdit* mInputEditor;
    IconButton* mClearButton;
    QTimer* mDebounceTimer;
    QPropertyAnimation* mFocusAnimation;
    QPropertyAnimation* mHoverAnimation;
    QString mLastEmittedText;
    double mFocusProgress = 0.0;
    double mHoverProgress = 0.0;
    bool mHovered = false;
};

} // namespace JuxWidget2
