#include "widget2/NumberInput.h"

#include "widget2/FocusBorderAnimator.h"
#include "widget2/InputHelpers.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace JuxWidget2 {

// The spin box inside the field. It takes the wheel only while it has focus, so that scrolling
// a page over the field does not change the value.
class NumberEditor : public QDoubleSpinBox
{
public:
    explicit NumberEditor(QWidget* parent) : QDoubleSpinBox(parent) {}
    QLineEdit* innerLineEdit() const { return lineEdit(); }
    bool canStepUp() const { return stepEnabled().testFlag(StepUpEnabled); }
    bool canStepDown() const { return stepEnabled().testFlag(StepDownEnabled); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus()) {
            QDoubleSpinBox::wheelEvent(event);
        } else {
            event->ignore();
        }
    }
};

namespace {
constexpr double kNumberBorderWidth = 1.333;
constexpr double kNumberRadius = 5.333;
constexpr double kNumberFieldHeight = 24.0;
constexpr double kNumberUnitGap = 7.937;
constexpr double kNumberArrowWidth = 8.8;
constexpr double kNumberArrowHeight = 5.86663;
constexpr int kNumberFirstRepeatMs = 400;
constexpr int kNumberRepeatMs = 80;

// The rounded triangle of the step arrows, apex up, in a box of 8.8 x 5.86663.
QPainterPath numberArrowShape()
{
    QPainterPath path;
    path.moveTo(3.77309, 0.681949);
    path.cubicTo(4.19109, 0.241949, 4.60909, 0.241949, 5.02709, 0.681949);
    path.lineTo(8.36009, 4.45495);
    path.cubicTo(8.65342, 4.78495, 8.67909, 5.11128, 8.43709, 5.43395);
    path.cubicTo(8.31242, 5.62462, 8.11809, 5.71995, 7.85409, 5.71995);
    path.lineTo(0.946091, 5.71995);
    path.cubicTo(0.682091, 5.71995, 0.487758, 5.62462, 0.363091, 5.43395);
    path.cubicTo(0.121091, 5.11128, 0.146757, 4.78495, 0.440091, 4.45495);
    path.closeSubpath();
    return path;
}
} // namespace

NumberInput::NumberInput(double value, QWidget* parent)
    : BaseWidget(parent), mEditor(new NumberEditor(this)), mEditorLineEdit(mEditor->innerLineEdit()),
      mBorderAnimator(new FocusBorderAnimator(this, "displayBorderColor")), mRepeatTimer(new QTimer(this)),
      mUnit(QStringLiteral("px"))
{
    mRepeatTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the repeat delays are exact.
    mRepeatTimer->setTimerType(Qt::PreciseTimer);

    setAccessibleName(tr("Number input"));
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mEditor);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    mEditor->setAccessibleName(tr("Numeric value"));
    mEditor->setAlignment(Qt::AlignRight);
    mEditor->setAttribute(Qt::WA_TranslucentBackground);
    mEditor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    mEditor->setDecimals(0);
    mEditor->setFrame(false);
    mEditor->setGroupSeparatorShown(false);
    // A spin box takes focus from the wheel by default, which would defeat the wheel rule.
    mEditor->setFocusPolicy(Qt::StrongFocus);
    mEditor->installEventFilter(this);
    mEditor->setRange(-999999.0, 999999.0);
    mEditor->setSingleStep(1.0);
    mEditor->setStyleSheet(QStringLiteral("QDoubleSpinBox { background: transparent; border: none; padding: 0; }"));
    mEditor->setValue(value);
    mEditorLineEdit->setAutoFillBackground(false);
    mEditorLineEdit->setAttribute(Qt::WA_TranslucentBackground);
    mEditorLineEdit->setFrame(false);
    mEditorLineEdit->setTextMargins(0, 0, 0, 0);

    connect(mEditor, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double newValue) {
        update();
        emit sigValueChanged(newValue);
    });
    connect(mEditor, &QDoubleSpinBox::editingFinished, this, &NumberInput::sigEditingFinished);
    connect(mRepeatTimer, &QTimer::timeout, this, &NumberInput::onRepeatTimeout);

    mDisplayBorderColor = ColorTheme().border;
    updateMetrics();
    updateEditorPalette();
}

NumberInput::NumberInput(QWidget* parent) : NumberInput(0.0, parent) {}

NumberInput::~NumberInput() = default;

double NumberInput::value() const
{
    return mEditor->value();
}

void NumberInput::setValue(double value)
{
    mEditor->setValue(value);
}

double NumberInput::minimum() const
{
    return mEditor->minimum();
}

double NumberInput::maximum() const
{
    return mEditor->maximum();
}

void NumberInput::setMinimum(double minimum)
{
    mEditor->setMinimum(minimum);
    update();
}

void NumberInput::setMaximum(double maximum)
{
    mEditor->setMaximum(maximum);
    update();
}

void NumberInput::setRange(double minimum, double maximum)
{
    mEditor->setRange(minimum, maximum);
    update();
}

double NumberInput::singleStep() const
{
    return mEditor->singleStep();
}

void NumberInput::setSingleStep(double step)
{
    mEditor->setSingleStep(step);
}

int NumberInput::decimals() const
{
    return mEditor->decimals();
}

void NumberInput::setDecimals(int decimals)
{
    mEditor->setDecimals(decimals);
}

bool NumberInput::isReadOnly() const
{
    return mEditor->isReadOnly();
}

void NumberInput::setReadOnly(bool readOnly)
{
    if (readOnly == mEditor->isReadOnly()) {
        return;
    }
    mEditor->setReadOnly(readOnly);
    stopRepeat();
    mHoveredButton = None;
    mPressedButton = None;
    update();
}

void NumberInput::setUnit(const QString& unit)
{
    if (unit != mUnit) {
        mUnit = unit;
        updateMetrics();
    }
}

void NumberInput::setUnitVisible(bool visible)
{
    if (visible != mUnitVisible) {
        mUnitVisible = visible;
        updateMetrics();
    }
}

void NumberInput::setFieldWidth(double width)
{
    if (!std::isfinite(width)) {
        return;
    }
    width = std::max(width, kMinimumFieldWidth);
    if (!qFuzzyCompare(width, mFieldWidth)) {
        mFieldWidth = width;
        updateMetrics();
    }
}

void NumberInput::stepUp()
{
    applyStep(Increment);
}

void NumberInput::stepDown()
{
    applyStep(Decrement);
}

void NumberInput::setDisplayBorderColor(const QColor& colour)
{
    if (colour != mDisplayBorderColor) {
        mDisplayBorderColor = colour;
        update();
    }
}

QSize NumberInput::sizeHint() const
{
    const double r = PixelRatio();
    double width = mFieldWidth * r;
    if (mUnitVisible) {
        QFont font = this->font();
        font.setPixelSize(std::max(qRound(15 * r), 1));
        const double advance = QFontMetricsF(font).horizontalAdvance(mUnit);
        width += std::max(advance, 19.69 * r) + kNumberUnitGap * r;
    }
    return QSize(int(std::ceil(width)), qRound(kNumberFieldHeight * r));
}

QDoubleSpinBox* NumberInput::editor() const
{
    return mEditor;
}

QRectF NumberInput::fieldRect() const
{
    const double r = PixelRatio();
    return QRectF(0, 0, mFieldWidth * r, kNumberFieldHeight * r);
}

QRectF NumberInput::stepperRect() const
{
    const double r = PixelRatio();
    return QRectF((mFieldWidth - 16.5) * r, 1.5 * r, 16.5 * r, 21 * r);
}

QRectF NumberInput::incrementButtonRect() const
{
    QRectF column = stepperRect();
    column.setHeight(column.height() / 2);
    return column;
}

QRectF NumberInput::decrementButtonRect() const
{
    QRectF column = stepperRect();
    column.setTop(column.top() + column.height() / 2);
    return column;
}

NumberInput::StepButton NumberInput::buttonAt(const QPointF& point) const
{
    if (incrementButtonRect().contains(point)) {
        return Increment;
    }
    if (decrementButtonRect().contains(point)) {
        return Decrement;
    }
    return None;
}

bool NumberInput::canStep(StepButton button) const
{
    if (button == None || !isEnabled() || mEditor->isReadOnly()) {
        return false;
    }
    return button == Increment ? mEditor->canStepUp() : mEditor->canStepDown();
}

void NumberInput::applyStep(StepButton button)
{
    if (!canStep(button)) {
        return;
    }
    if (button == Increment) {
        mEditor->stepUp();
    } else {
        mEditor->stepDown();
    }
}

void NumberInput::startRepeat()
{
    mRepeatTimer->setSingleShot(true);
    mRepeatTimer->start(kNumberFirstRepeatMs);
}

void NumberInput::stopRepeat()
{
    mRepeatTimer->stop();
    mRepeatTimer->setSingleShot(true);
}

void NumberInput::onRepeatTimeout()
{
    // Off the arrow the timer keeps running: coming back resumes the stepping at once.
    if (mPressedButton != None && mHoveredButton == mPressedButton) {
        applyStep(mPressedButton);
    }
    if (mRepeatTimer->isSingleShot()) {
        mRepeatTimer->setSingleShot(false);
        mRepeatTimer->start(kNumberRepeatMs);
    }
}

QColor NumberInput::borderTarget() const
{
    return isEnabled() && mEditor->hasFocus() ? ColorTheme().controlForeground : ColorTheme().border;
}

void NumberInput::updateBorderColor(bool focused, bool animate)
{
    const QColor target = focused ? ColorTheme().controlForeground : ColorTheme().border;
    mBorderAnimator->transitionTo(mDisplayBorderColor, target, animate && AnimationEnable() && isVisible());
}

void NumberInput::updateEditorGeometry()
{
    const double r = PixelRatio();
    mEditor->setGeometry(qRound(11.905 * r), 0, qRound((mFieldWidth - kMinimumFieldWidth + 42) * r), height());
}

void NumberInput::updateEditorPalette()
{
    const SemanticTheme& theme = ColorTheme();
    QPalette palette = mEditorLineEdit->palette();
    Internal::InputHelpers::setRole(palette, QPalette::Text, theme.controlForeground);
    Internal::InputHelpers::setAllGroups(palette, QPalette::Base, Qt::transparent);
    mEditorLineEdit->setPalette(palette);
    mEditor->setPalette(palette);
}

void NumberInput::updateMetrics()
{
    setFixedSize(sizeHint());
    QFont font = this->font();
    font.setPixelSize(std::max(qRound(12.897 * PixelRatio()), 1));
    mEditor->setFont(font);
    updateEditorGeometry();
    updateGeometry();
    update();
}

bool NumberInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEditor) {
        if (event->type() == QEvent::FocusIn) {
            updateBorderColor(true, true);
        } else if (event->type() == QEvent::FocusOut) {
            updateBorderColor(false, true);
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

void NumberInput::mouseMoveEvent(QMouseEvent* event)
{
    const StepButton hovered = isEnabled() && !mEditor->isReadOnly() ? buttonAt(event->localPos()) : None;
    if (hovered != mHoveredButton) {
        mHoveredButton = hovered;
        update();
    }
    BaseWidget::mouseMoveEvent(event);
}

void NumberInput::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    mEditor->setFocus(Qt::MouseFocusReason);
    const StepButton button = buttonAt(event->localPos());
    if (button != None && !mEditor->isReadOnly()) {
        mPressedButton = button;
        mHoveredButton = button;
        applyStep(button);
        startRepeat();
        update();
    }
    event->accept();
}

void NumberInput::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mPressedButton == None) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    stopRepeat();
    mPressedButton = None;
    mHoveredButton = buttonAt(event->localPos());
    update();
    event->accept();
}

void NumberInput::leaveEvent(QEvent* event)
{
    if (mHoveredButton != None) {
        mHoveredButton = None;
        update();
    }
    BaseWidget::leaveEvent(event);
}

void NumberInput::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        if (!isEnabled()) {
            stopRepeat();
            mHoveredButton = None;
            mPressedButton = None;
        }
        mBorderAnimator->transitionTo(mDisplayBorderColor, borderTarget(), false);
        updateEditorPalette();
        update();
        break;
    case QEvent::FontChange:
        updateMetrics();
        break;
    default:
        break;
    }
}

void NumberInput::drawArrow(QPainter& painter, StepButton button) const
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const QRectF buttonRect = button == Increment ? incrementButtonRect() : decrementButtonRect();
    QRectF box(0, 0, kNumberArrowWidth * r, kNumberArrowHeight * r);
    box.moveCenter(buttonRect.center());
    QColor colour = button == mHoveredButton ? theme.controlForeground : theme.textSecondary;
    const bool directionEnabled = button == Increment ? mEditor->canStepUp() : mEditor->canStepDown();
    if (!directionEnabled || mEditor->isReadOnly()) {
        colour = Internal::InputHelpers::halfAlpha(colour);
    }
    const double sx = box.width() / kNumberArrowWidth;
    const double sy = box.height() / kNumberArrowHeight;
    QTransform transform;
    if (button == Increment) {
        transform.translate(box.left(), box.top());
        transform.scale(sx, sy);
    } else {
        // The same shape mirrored: its coordinates run upward from the box's bottom.
        transform.translate(box.left(), box.bottom());
        transform.scale(sx, -sy);
    }
    painter.fillPath(transform.map(numberArrowShape()), colour);
}

void NumberInput::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double b = kNumberBorderWidth * r;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    QPainterPath frame;
    frame.addRoundedRect(fieldRect().adjusted(b / 2, b / 2, -b / 2, -b / 2), kNumberRadius * r, kNumberRadius * r);
    painter.fillPath(frame, theme.controlBackground);
    painter.strokePath(frame, QPen(mDisplayBorderColor, b));
    drawArrow(painter, Increment);
    drawArrow(painter, Decrement);
    if (mUnitVisible) {
        QFont font = this->font();
        font.setPixelSize(std::max(qRound(15 * r), 1));
        painter.setFont(font);
        painter.setPen(theme.controlForeground);
        const double left = (mFieldWidth + kNumberUnitGap) * r;
        painter.drawText(QRectF(left, 0, std::max(width() - left, 0.0), height()), Qt::AlignLeft | Qt::AlignVCenter,
                         mUnit);
    }
}

void NumberInput::onPixelRatioChanged()
{
    updateMetrics();
}

void NumberInput::onThemeChanged()
{
    mBorderAnimator->transitionTo(mDisplayBorderColor, borderTarget(), false);
    updateEditorPalette();
}

} // namespace JuxWidget2
