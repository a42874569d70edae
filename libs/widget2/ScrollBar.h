#pragma once

#include "widget2/BaseWidget.h"

class QPropertyAnimation;

namespace JuxWidget2 {

// A painted scroll bar with its own integer range, value, page step and single step: a pill thumb
// that thickens on hover and small rounded arrow marks at both ends (the arrow zones step by the
// single step). Owners may forward the wheel events of the area they scroll to scrollByWheel.
// Nothing is drawn and no input is taken while the range is empty.
class JUXWIDGET2_EXPORT ScrollBar : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY sigValueChanged)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY sigOrientationChanged)
    Q_PROPERTY(double interactionProgress READ interactionProgress WRITE setInteractionProgress)
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    explicit ScrollBar(QWidget* parent = nullptr);
    ~ScrollBar() override;

    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }
    int value() const { return mValue; }
    int pageStep() const { return mPageStep; }
    int singleStep() const { return mSingleStep; }
    Qt::Orientation orientation() const { return mOrientation; }
    bool isSliderDown() const { return mSliderDown; }

    // The maximum becomes at least the minimum; the value is clamped into the new range.
    void setRange(int min, int max);
    void setMinimum(int v);
    void setMaximum(int v);
    void setValue(int v);
    // Negative becomes 0.
    void setPageStep(int v);
    // Stored as at least 1.
    void setSingleStep(int v);
    void setOrientation(Qt::Orientation orientation);
    // Applies a wheel event; true when the value changed.
    bool scrollByWheel(const QWheelEvent& event);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sigValueChanged(int value);
    void sigRangeChanged(int minimum, int maximum);
    void sigSliderPressed();
    void sigSliderReleased();
    void sigOrientationChanged(Qt::Orientation orientation);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    QRectF thumbRect() const;
    int valueFromThumbStart(double start) const;
    QRectF pageDecrementRect() const;
    QRectF pageIncrementRect() const;
    double axisCoordinate(const QPointF& point) const;
    QRectF makeAxisRect(double axisStart, double crossStart, double axisLength, double crossLength) const;
    bool isScrollable() const;
    void updateInteractionState();
    void updateMetrics();
    double interactionProgress() const { return mInteractionProgress; }
    void setInteractionProgress(double progress);
    // Steps the value by a signed amount without overflowing int.
    void stepBy(qint64 delta);
    double axisLength() const;
    double crossLength() const;

    QPropertyAnimation* mAnimation;
    Qt::Orientation mOrientation;
    double mInteractionProgress = 0.0;
    double mDragOffset = 0.0;
    int mMinimum = 0;
    int mMaximum = 0;
    int mValue = 0;
    int mPageStep = 10;
    int mSingleStep = 20;
    bool mHovered = false;
    bool mSliderDown = false;
};

} // namespace JuxWidget2
