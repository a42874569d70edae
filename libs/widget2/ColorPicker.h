#pragma once

#include "widget2/BaseWidget.h"

#include <QColor>

class QLineEdit;
class QPropertyAnimation;

namespace JuxWidget2 {

class FocusBorderAnimator;

// A compact colour field: a rounded box in the colour (over a checkerboard when translucent), a
// hue-wheel mark at its left that opens the colour dialog, and a hex editor over the rest whose
// text turns black or white for contrast. Valid hex typing changes the colour at once.
class JUXWIDGET2_EXPORT ColorPicker : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY sigColorChanged)
    Q_PROPERTY(QColor displayColor READ displayColor WRITE setDisplayColor)
    Q_PROPERTY(QColor displayBorderColor READ displayBorderColor WRITE setDisplayBorderColor)
    Q_PROPERTY(bool alphaChannelEnabled READ isAlphaChannelEnabled WRITE setAlphaChannelEnabled)

public:
    ColorPicker(const QColor& color, QWidget* parent);
    explicit ColorPicker(QWidget* parent = nullptr);
    ~ColorPicker() override;

    QColor color() const { return mColor; }
    // An invalid colour is refused with a warning.
    void setColor(const QColor& color);
    bool isAlphaChannelEnabled() const { return mAlphaChannelEnabled; }
    void setAlphaChannelEnabled(bool enabled);

    // "#RRGGBB", or "#AARRGGBB" when translucent, in upper case.
    static QString colorText(const QColor& color);

    // For tests: the hex editor, the text colour it shows and the wheel mark's area.
    QLineEdit* editor() const { return mEditor; }
    QColor editorTextColor() const { return mEditorTextColor; }
    QRectF colorWheelRect() const;

signals:
    void sigColorChanged(QColor color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void applyColor(const QColor& color, bool updateText);
    QColor displayColor() const { return mDisplayColor; }
    void setDisplayColor(const QColor& color);
    QColor displayBorderColor() const { return mDisplayBorderColor; }
    void setDisplayBorderColor(const QColor& color);
    void onTextEdited(const QString& text);
    void onEditingFinished();
    void updateBorderColor(bool focused, bool animate);
    void updateEditorPalette();
    void updateMetrics();
    void setBorderToTarget();

    QLineEdit* mEditor;
    QPropertyAnimation* mDisplayAnimation;
    FocusBorderAnimator* mBorderAnimator;
    QColor mColor;
    QColor mDisplayColor;
    QColor mEditorTextColor;
    QColor mDisplayBorderColor;
    bool mAlphaChannelEnabled = true;
};

} // namespace JuxWidget2
