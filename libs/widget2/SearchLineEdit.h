#pragma once

#include "widget2/BaseWidget.h"
#include "widget2/ClearButtonState.h"

#include <QColor>

class QLineEdit;

namespace JuxWidget2 {

class FocusBorderAnimator;

// The search field: a fixed-size rounded field with a magnifier at the left, a frameless editor
// for the query and a clear button at the right while there is text.
class JUXWIDGET2_EXPORT SearchLineEdit : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY sigSearchTextChanged)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(QColor displayBorderColor READ displayBorderColor WRITE setDisplayBorderColor)

public:
    explicit SearchLineEdit(QWidget* parent = nullptr);
    ~SearchLineEdit() override;

    QString text() const;
    void setText(const QString& text);
    QString placeholderText() const;
    void setPlaceholderText(const QString& text);
    void selectAll();
    void clear();
    QColor displayBorderColor() const { return mDisplayBorderColor; }
    void setDisplayBorderColor(const QColor& colour);
    void updateBorderColor(bool focused, bool animate);
    bool isClearButtonVisible() const;

    QSize sizeHint() const override;

    // For tests: the hosted editor and the clear button's hit area.
    QLineEdit* editor() const { return mEditor; }
    QRectF clearButtonRect() const;

signals:
    void sigSearchTextChanged(QString text);
    void sigSearchTextCleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    QColor borderTarget() const;
    void updateEditorGeometry();
    void updateEditorPalette();
    void updateMetrics();
    void onEditorTextChanged(const QString& text);

    QLineEdit* mEditor;
    FocusBorderAnimator* mBorderAnimator;
    QColor mDisplayBorderColor;
    Internal::ClearButtonState mClearButton;
};

} // namespace JuxWidget2
