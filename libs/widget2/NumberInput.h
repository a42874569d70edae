#pragma once

#include "widget2/BaseWidget.h"

#include <QColor>

class QDoubleSpinBox;
class QLineEdit;
class QTimer;

namespace JuxWidget2 {

class FocusBorderAnimator;
class NumberEditor;

// The numeric field: a painted field hosting a frameless spin box for typing, two painted step
// arrows with press-and-hold repeat, and an optional unit text to the right of the field. Value,
// range, step, decimals and rounding are the spin box's.
class JUXWIDGET2_EXPORT NumberInput : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY sigValueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(QString unit READ unit WRITE setUnit)
    Q_PROPERTY(bool unitVisible READ isUnitVisible WRITE setUnitVisible)
    Q_PROPERTY(double fieldWidth READ fieldWidth WRITE setFieldWidth)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QColor displayBorderColor READ displayBorderColor WRITE setDisplayBorderColor)

public:
    enum StepButton
    {
        None = 0,
        Increment = 1,
        Decrement = 2,
    };

    static constexpr double kMinimumFieldWidth = 74.373;

    NumberInput(double value, QWidget* parent);
    explicit NumberInput(QWidget* parent = nullptr);
    ~NumberInput() override;

    double value() const;
    void setValue(double value);
    double minimum() const;
    double maximum() const;
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setRange(double minimum, double maximum);
    double singleStep() const;
    void setSingleStep(double step);
    int decimals() const;
    void setDecimals(int decimals);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    QString unit() const { return mUnit; }
    void setUnit(const QString& unit);
    bool isUnitVisible() const { return mUnitVisible; }
    void setUnitVisible(bool visible);
    double fieldWidth() const { return mFieldWidth; }
    void setFieldWidth(double width);
    void stepUp();
    void stepDown();
    QColor displayBorderColor() const { return mDisplayBorderColor; }
    void setDisplayBorderColor(const QColor& colour);

    QSize sizeHint() const override;

    // For tests: the hosted spin box and the arrow areas in pixels.
    QDoubleSpinBox* editor() const;
    QRectF incrementButtonRect() const;
    QRectF decrementButtonRect() const;
    StepButton hoveredButton() const { return mHoveredButton; }
    StepButton pressedButton() const { return mPressedButton; }

signals:
    void sigValueChanged(double value);
    void sigEditingFinished();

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
    StepButton buttonAt(const QPointF& point) const;
    bool canStep(StepButton button) const;
    void applyStep(StepButton button);
    void startRepeat();
    void stopRepeat();
    void onRepeatTimeout();
    QRectF fieldRect() const;
    QRectF stepperRect() const;
    void drawArrow(QPainter& painter, StepButton button) const;
    QColor borderTarget() const;
    void updateBorderColor(bool focused, bool animate);
    void updateEditorGeometry();
    void updateEditorPalette();
    void updateMetrics();

    NumberEditor* mEditor;
    QLineEdit* mEditorLineEdit;
    FocusBorderAnimator* mBorderAnimator;
    QTimer* mRepeatTimer;
    QColor mDisplayBorderColor;
    QString mUnit;
    double mFieldWidth = kMinimumFieldWidth;
    StepButton mHoveredButton = None;
    StepButton mPressedButton = None;
    bool mUnitVisible = true;
};

} // namespace JuxWidget2
