#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QMainWindow>
#include <memory>

class JuxShadowCache;

// The value bubble that floats above a slider's handle: a rounded box with a pointer at its
// bottom centre, over a soft shadow. Never takes input or focus.
class JUXWIDGET_EXPORT ValueTooltip : public QMainWindow
{
    Q_OBJECT
public:
    ValueTooltip();
    ~ValueTooltip() override;

    void setValue(double value, bool floatMode);
    double value() const { return mValue; }
    bool floatMode() const { return mFloatMode; }
    // One decimal in float mode, else the value rounded to an integer.
    QString text() const;
    void setBackgroundColor(const QColor& colour);
    QColor backgroundColor() const { return mBackground; }
    void setTextColor(const QColor& colour);
    QColor textColor() const { return mTextColor; }
    void setBorderRadius(int radius);
    int borderRadius() const { return mRadius; }
    void setFontPixelSize(int size);
    int fontPixelSize() const { return mFontPixelSize; }
    // Gives the window the fixed size of its text plus the frame and shadow.
    void fitSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;

    double mValue = 0;
    bool mFloatMode = false;
    QColor mBackground = QColor(QStringLiteral("#ffffff"));
    QColor mTextColor = QColor(QStringLiteral("#000000"));
    int mRadius = 4;
    int mFontPixelSize = 12;
    std::unique_ptr<JuxShadowCache> mShadow;
    bool mShadowOutdated = true;
};
