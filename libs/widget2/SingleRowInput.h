#pragma once

#include "widget2/BaseWidget.h"
#include "widget2/ClearButtonState.h"

#include <QColor>

class QLineEdit;
class QValidator;

namespace JuxWidget2 {

class FocusBorderAnimator;

// The one-line text field: a painted rounded frame around a hosted, frameless QLineEdit, an
// optional clear icon at the right end and a frame colour that follows keyboard focus. The
// embedded variant draws no background or frame, for composite controls with a frame of their own.
class JUXWIDGET2_EXPORT SingleRowInput : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY sigTextChanged)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool clearIconVisible READ isClearIconVisible WRITE setClearIconVisible)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(QColor displayBorderColor READ displayBorderColor WRITE setDisplayBorderColor)

public:
    SingleRowInput(const QString& text, QWidget* parent);
    explicit SingleRowInput(QWidget* parent = nullptr);
    ~SingleRowInput() override;

    QString text() const;
    void setText(const QString& text);
    QString placeholderText() const;
    void setPlaceholderText(const QString& text);
    int maxLength() const;
    void setMaxLength(int length);
    const QValidator* validator() const;
    void setValidator(const QValidator* validator);
    void selectAll();
    void clear();
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    bool isClearIconVisible() const { return mClearIconVisible; }
    void setClearIconVisible(bool visible);
    bool isEmbedded() const { return mEmbedded; }
    void setEmbedded(bool embedded);
    void setInputAccessibleName(const QString& name);
    // An input-method composition with pre-edit text is in progress.
    bool isComposing() const { return mComposing; }
    QColor displayBorderColor() const { return mDisplayBorderColor; }
    void setDisplayBorderColor(const QColor& colour);

    QSize sizeHint() const override;

    // For tests and composite controls: the hosted editor and the clear button's hit area.
    QLineEdit* editor() const { return mEditor; }
    QRectF clearButtonRect() const;
    bool isClearButtonShown() const;
    bool isClearHovered() const { return mClearButton.isHovered(); }
    bool isClearPressed() const { return mClearButton.isPressed(); }

signals:
    void sigTextChanged(QString text);
    void sigTextEdited(QString text);
    void sigEditingFinished();
    void sigReturnPressed();
    void sigFocusChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    double padding() const;
    QRectF clearIconRect() const;
    void resetClearButtonState();
    QColor borderTarget() const;
    void updateBorderColor(bool focused, bool animate);
    void updateEditorGeometry();
    void updateEditorPalette();
    void updateMetrics();
    void onEditorTextChanged(const QString& text);
    void onEditorReturnPressed();

    QLineEdit* mEditor;
    FocusBorderAnimator* mBorderAnimator;
    QColor mDisplayBorderColor;
    bool mClearIconVisible = false;
    Internal::ClearButtonState mClearButton;
    bool mEmbedded = false;
    bool mComposing = false;
};

} // namespace JuxWidget2
