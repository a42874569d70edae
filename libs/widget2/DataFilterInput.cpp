#include "widget2/DataFilterInput.h"

#include "widget2/ButtonInteraction.h"
#include "widget2/IconButton.h"
#include "widget2/InputHelpers.h"
#include "widget2/SingleRowInput.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

namespace JuxWidget2 {

namespace {
const QChar kFilterGlyph(0xE6F1);
const QChar kFilterClearGlyph(0xE6D7);
constexpr int kFilterDebounceMs = 150;
} // namespace

DataFilterInput::DataFilterInput(QWidget* parent)
    : BaseWidget(parent), mInput(new SingleRowInput(this)), mInputEditor(mInput->findChild<QLineEdit*>()),
      mClearButton(new IconButton(kFilterClearGlyph, this)), mDebounceTimer(new QTimer(this)),
      mFocusAnimation(new QPropertyAnimation(this)),
      mHoverAnimation(new QPropertyAnimation(this))
{
    setAccessibleName(tr("Folder filter"));
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mInput);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    mInput->setEmbedded(true);
    mInput->setInputAccessibleName(tr("Filter folders"));
    mInput->setPlaceholderText(tr("Filter folders"));
    mClearButton->setAccessibleName(tr("Clear folder filter"));
    mClearButton->hide();

    mDebounceTimer->setSingleShot(true);
    mDebounceTimer->setTimerType(Qt::PreciseTimer);
    mDebounceTimer->setInterval(kFilterDebounceMs);
    mFocusAnimation->setDuration(120);
    mFocusAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    mHoverAnimation->setDuration(200);
    mHoverAnimation->setEasingCurve(QEasingCurve::InOutCubic);

    mInput->installEventFilter(this);
    if (mInputEditor) {
        mInputEditor->installEventFilter(this);
    }
    mClearButton->installEventFilter(this);

    connect(mInput, &SingleRowInput::sigTextChanged, this, &DataFilterInput::onInputTextChanged);
    connect(mDebounceTimer, &QTimer::timeout, this, [this] { emitCurrentText(); });
    connect(mClearButton, &IconButton::sigClicked, this, [this] { clearAndReport(Qt::MouseFocusReason); });

    setFixedHeight(sizeHint().height());
    resize(sizeHint());
    updateChildGeometry();
    // Bound last: binding reads the property, whose member is set up after the animation.
    mFocusAnimation->setTargetObject(this);
    mFocusAnimation->setPropertyName("focusProgress");
    mHoverAnimation->setTargetObject(this);
    mHoverAnimation->setPropertyName("hoverProgress");
}

DataFilterInput::~DataFilterInput() = default;

QString DataFilterInput::text() const
{
    return mInput->text();
}

void DataFilterInput::setText(const QString& text)
{
    mInput->setText(text);
}

QString DataFilterInput::placeholderText() const
{
    return mInput->placeholderText();
}

void DataFilterInput::setPlaceholderText(const QString& text)
{
    mInput->setPlaceholderText(text);
}

void DataFilterInput::clear()
{
    mInput->clear();
    mDebounceTimer->stop();
    emitCurrentText();
}

QSize DataFilterInput::sizeHint() const
{
    const double r = PixelRatio();
    return QSize(qRound(244 * r), qRound(28 * r));
}

void DataFilterInput::emitCurrentText()
{
    if (mInput->isComposing()) {
        return;
    }
    const QString text = mInput->text();
    if (text != mLastEmittedText) {
        mLastEmittedText = text;
        emit sigTextChanged(text);
    }
}

void DataFilterInput::clearAndReport(Qt::FocusReason reason)
{
    mInput->clear();
    mDebounceTimer->stop();
    emitCurrentText();
    mInput->setFocus(reason);
}

void DataFilterInput::setFocusProgress(double progress)
{
    mFocusProgress = progress;
    update();
}

void DataFilterInput::setHoverProgress(double progress)
{
    mHoverProgress = progress;
    update();
}

void DataFilterInput::transitionProgress(QPropertyAnimation* animation, double current, double target, bool animate)
{
    if (animate && animation->state() == QAbstractAnimation::Running &&
        qFuzzyCompare(animation->endValue().toDouble() + 1.0, target + 1.0)) {
        return;
    }
    animation->stop();
    if (animate && AnimationEnable() && isVisible() && !qFuzzyCompare(current + 1.0, target + 1.0)) {
        animation->setStartValue(current);
        animation->setEndValue(target);
        animation->start();
        return;
    }
    setProperty(animation->propertyName().constData(), target);
}

void DataFilterInput::updateChildGeometry()
{
    const double r = PixelRatio();
    const int s = qRound(24 * r);
    const int m = qRound(4 * r);
    const QRect button(width() - m - s, (height() - s) / 2, s, s);
    mClearButton->setGeometry(button);
    const int x = qRound(26 * r);
    const int right = mInput->text().isEmpty() ? width() - m : button.left();
    const int inputHeight = mInput->sizeHint().height();
    mInput->setGeometry(x, (height() - inputHeight) / 2, std::max(right - x, 0), inputHeight);
}

void DataFilterInput::updateInteractionState(bool animate)
{
    const bool focused = isEnabled() && (mInput->hasFocus() || mClearButton->hasFocus());
    const bool hovered = isEnabled() && mHovered;
    transitionProgress(mFocusAnimation, mFocusProgress, focused ? 1.0 : 0.0, animate);
    transitionProgress(mHoverAnimation, mHoverProgress, hovered ? 1.0 : 0.0, animate);
}

void DataFilterInput::onInputTextChanged(const QString& text)
{
    mClearButton->setVisible(!text.isEmpty());
    updateChildGeometry();
    if (mInput->isComposing()) {
        mDebounceTimer->stop();
    } else {
        mDebounceTimer->start();
    }
}

bool DataFilterInput::eventFilter(QObject* watched, QEvent* event)
{
    const bool watchedChild = watched == mInput || watched == mInputEditor || watched == mClearButton;
    if (!watchedChild) {
        return BaseWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Enter) {
        mHovered = true;
        updateInteractionState(true);
        return BaseWidget::eventFilter(watched, event);
    }
    if (watched == mInput) {
        return BaseWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The focus settles only after both sides have had their event.
        QTimer::singleShot(0, this, [this] { updateInteractionState(true); });
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            (watched == mClearButton || !mInput->isComposing())) {
            clearAndReport(Qt::ShortcutFocusReason);
            event->accept();
            return true;
        }
        break;
    case QEvent::InputMethod:
        if (watched == mInputEditor) {
            mDebounceTimer->stop();
            QTimer::singleShot(0, this, [this] {
                if (!mInput->isComposing() && mInput->text() != mLastEmittedText) {
                    mDebounceTimer->start();
                }
            });
        }
        break;
    default:
        break;
    }
    return BaseWidget::eventFilter(watched, event);
}

void DataFilterInput::enterEvent(QEvent* event)
{
    mHovered = true;
    updateInteractionState(true);
    BaseWidget::enterEvent(event);
}

void DataFilterInput::leaveEvent(QEvent* event)
{
    mHovered = false;
    updateInteractionState(true);
    BaseWidget::leaveEvent(event);
}

void DataFilterInput::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        mInput->setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    BaseWidget::mousePressEvent(event);
}

void DataFilterInput::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        updateInteractionState(false);
        update();
    }
}

void DataFilterInput::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    updateChildGeometry();
}

void DataFilterInput::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double f = std::clamp(mFocusProgress, 0.0, 1.0);
    const double h = std::clamp(mHoverProgress, 0.0, 1.0);
    const QColor fill = Internal::ButtonInteraction::blendColor(theme.surface, theme.surfacePressed, h * (1.0 - f));
    const QColor border = Internal::ButtonInteraction::blendColor(theme.border, theme.accent, f);
    const double borderWidth = (1.0 + f) * r;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setPen(QPen(border, borderWidth));
    painter.setBrush(fill);
    const double half = borderWidth / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 4 * r, 4 * r);
    const double icon = 18 * r;
    Internal::InputHelpers::fillGlyph(painter, kFilterGlyph, QRectF(17 * r - icon / 2, height() / 2.0 - icon / 2, icon, icon),
                                     theme.textSecondary);
}

void DataFilterInput::onPixelRatioChanged()
{
    setFixedHeight(sizeHint().height());
    updateChildGeometry();
}

} // namespace JuxWidget2
