#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QWidget>

class ValueTooltip;

// A horizontal slider on a floating-point value: a painted track with its filled part, optional
// tick dots and a pill-shaped handle, and a value bubble above the handle while the mouse is over
// it or drags it. Values land on multiples of the single step; a step below 1 is "float mode".
// Its look is set through properties, so style sheets configure it with "qproperty-" rules.
class JUXWIDGET_EXPORT JuxSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor activeTrackColor READ getActiveTrackColor WRITE setActiveTrackColor)
    Q_PROPERTY(QColor inactiveTrackColor READ getInactiveTrackColor WRITE setInactiveTrackColor)
    Q_PROPERTY(QColor ticksColor READ getTicksColor WRITE setTicksColor)
    Q_PROPERTY(bool ticksVisible READ getTicksVisible WRITE setTicksVisible)
    Q_PROPERTY(int ticksSize READ getTicksSize WRITE setTicksSize)
    Q_PROPERTY(TickPosition tickPosition READ tickPosition WRITE setTickPosition)
    Q_PROPERTY(int trackHeight READ getTrackHeight WRITE setTrackHeight)
    Q_PROPERTY(int paddingTop READ getPaddingTop WRITE setPaddingTop)
    Q_PROPERTY(int paddingBottom READ getPaddingBottom WRITE setPaddingBottom)
    Q_PROPERTY(int paddingLeft READ getPaddingLeft WRITE setPaddingLeft)
    Q_PROPERTY(int paddingRight READ getPaddingRight WRITE setPaddingRight)
    Q_PROPERTY(QColor handleColor READ getHandleColor WRITE setHandleColor)
    Q_PROPERTY(int handleWidth READ getHandleWidth WRITE setHandleWidth)
    Q_PROPERTY(int handleHeight READ getHandleHeight WRITE setHandleHeight)
    Q_PROPERTY(int handlePadding READ getHandlePadding WRITE setHandlePadding)
    Q_PROPERTY(QColor valueTooltipBackgroundColor READ getValueTooltipBackgroundColor WRITE
                   setValueTooltipBackgroundColor)
    Q_PROPERTY(QColor valueTooltipTextColor READ getValueTooltipTextColor WRITE setValueTooltipTextColor)
    Q_PROPERTY(
        int valueTooltipBorderRadius READ getValueTooltipBorderRadius WRITE setValueTooltipBorderRadius)
    Q_PROPERTY(int valueTooltipSpacing READ getValueTooltipSpacing WRITE setValueTooltipSpacing)
    Q_PROPERTY(int valueTooltipFontSize READ getValueTooltipFontSize WRITE setValueTooltipFontSize)
public:
    enum TickPosition
    {
        NoTicks = 0,
        TicksAbove = 1,
        TicksBelow = 2,
        TicksBothSides = 3,
    };
    Q_ENUM(TickPosition)

    explicit JuxSlider(QWidget* parent = nullptr);
    ~JuxSlider() override;

    double value() const { return mValue; }
    int minimum() const { return int(mMinimum); }
    int maximum() const { return int(mMaximum); }
    double minimumFloat() const { return mMinimum; }
    double maximumFloat() const { return mMaximum; }
    double singleStep() const { return mSingleStep; }
    double tickInterval() const { return mTickInterval; }
    TickPosition tickPosition() const { return mTickPosition; }
    bool isFloatMode() const { return mSingleStep < 1.0; }

    void setValue(int value);
    void setValueFloat(double value);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setMinimumFloat(double minimum);
    void setMaximumFloat(double maximum);
    void setRange(int minimum, int maximum);
    void setRangeFloat(double minimum, double maximum);
    void setSingleStep(double step);
    void setTickInterval(double interval);

    QColor getActiveTrackColor() const { return mActiveTrackColor; }
    void setActiveTrackColor(const QColor& colour);
    QColor getInactiveTrackColor() const { return mInactiveTrackColor; }
    void setInactiveTrackColor(const QColor& colour);
    QColor getTicksColor() const { return mTicksColor; }
    void setTicksColor(const QColor& colour);
    bool getTicksVisible() const { return mTicksVisible; }
    void setTicksVisible(bool visible);
    int getTicksSize() const { return mTicksSize; }
    void setTicksSize(int size);
    void setTickPosition(TickPosition position);
    int getTrackHeight() const { return mTrackHeight; }
    void setTrackHeight(int height);
    int getPaddingTop() const { return mPaddingTop; }
    void setPaddingTop(int padding);
    int getPaddingBottom() const { return mPaddingBottom; }
    void setPaddingBottom(int padding);
    int getPaddingLeft() const { return mPaddingLeft; }
    void setPaddingLeft(int padding);
    int getPaddingRight() const { return mPaddingRight; }
    void setPaddingRight(int padding);
    QColor getHandleColor() const { return mHandleColor; }
    void setHandleColor(const QColor& colour);
    int getHandleWidth() const { return mHandleWidth; }
    void setHandleWidth(int width);
    int getHandleHeight() const { return mHandleHeight; }
    void setHandleHeight(int height);
    int getHandlePadding() const { return mHandlePadding; }
    void setHandlePadding(int padding);
    QColor getValueTooltipBackgroundColor() const { return mTooltipBackground; }
    void setValueTooltipBackgroundColor(const QColor& colour);
    QColor getValueTooltipTextColor() const { return mTooltipText; }
    void setValueTooltipTextColor(const QColor& colour);
    int getValueTooltipBorderRadius() const { return mTooltipRadius; }
    void setValueTooltipBorderRadius(int radius);
    int getValueTooltipSpacing() const { return mTooltipSpacing; }
    void setValueTooltipSpacing(int spacing);
    int getValueTooltipFontSize() const { return mTooltipFontSize; }
    void setValueTooltipFontSize(int size);

    // The value bubble, owned by the slider.
    ValueTooltip* valueTooltip() const { return mTooltip; }
    // Where the bubble's top-left goes, in global coordinates.
    QPoint valueTooltipPosition() const;
    // The handle's rectangle in widget coordinates.
    QRectF handleRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);
    void sliderPressed();
    void sliderReleased();
    void sliderMoved(double value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Geometry
    {
        QRectF area;
        double cy;
        double x0;
        double span;
        double u;
    };
    Geometry geometryNow() const;
    void setValueFromPosition(int x);
    void setValueChecked(double value, bool exactCompare);
    void refreshTooltipValue();
    void positionTooltip();
    void showTooltip();
    void changedValue(double value);
    double clamped(double value) const;
    void applyRange(double minimum, double maximum);

    double mValue = 0;
    double mMinimum = 0;
    double mMaximum = 100;
    double mTickInterval = 0;
    double mSingleStep = 1.0;
    bool mHovered = false;
    bool mPressed = false;
    ValueTooltip* mTooltip = nullptr;

    QColor mActiveTrackColor = QColor(QStringLiteral("#0683f3"));
    QColor mInactiveTrackColor = QColor(QStringLiteral("#f5f5f5"));
    QColor mTicksColor = QColor(QStringLiteral("#e2e2e3"));
    bool mTicksVisible = true;
    int mTicksSize = 2;
    TickPosition mTickPosition = NoTicks;
    int mTrackHeight = 28;
    int mPaddingTop = 0;
    int mPaddingBottom = 0;
    int mPaddingLeft = 0;
    int mPaddingRight = 0;
    QColor mHandleColor = QColor(QStringLiteral("#f4f4f4"));
    int mHandleWidth = 27;
    int mHandleHeight = 20;
    int mHandlePadding = 4;
    QColor mTooltipBackground = QColor(QStringLiteral("#ffffff"));
    QColor mTooltipText = QColor(QStringLiteral("#000000"));
    int mTooltipRadius = 4;
    int mTooltipSpacing = 8;
    int mTooltipFontSize = 12;
};
