#include "widget2/SingleRowInput.h"

#include "widget2/FocusBorderAnimator.h"
#include "widget2/InputHelpers.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace JuxWidget2 {

namespace {
constexpr double kSingleRowBorderWidth = 1.333;
constexpr double kSingleRowRadius = 5.333;
constexpr double kSingleRowIcon = 16.0;
constexpr double kSingleRowHit = 20.0;
constexpr double kSingleRowIconGap = 4.0;
const QChar kSingleRowClearGlyph(0xE6CD);
} // namespace

SingleRowInput::SingleRowInput(const QString& text, QWidget* parent)
    : BaseWidget(parent), mEditor(new QLineEdit(this)),
      mBorderAnimator(new FocusBorderAnimator(this, "displayBorderColor"))
{
    setAccessibleName(tr("Single-line input"));
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mEditor);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    mEditor->setAccessibleName(tr("Text input"));
    Internal::InputHelpers::makeTransparent(mEditor, this);
    mEditor->setText(text);

    connect(mEditor, &QLineEdit::textChanged, this, &SingleRowInput::onEditorTextChanged);
    connect(mEditor, &QLineEdit::textEdited, this, &SingleRowInput::sigTextEdited);
    connect(mEditor, &QLineEdit::editingFinished, this, &SingleRowInput::sigEditingFinished);
    connect(mEditor, &QLineEdit::returnPressed, this, &SingleRowInput::onEditorReturnPressed);

    mDisplayBorderColor = ColorTheme().border;
    updateMetrics();
    updateEditorPalette();
    resize(sizeHint());
}

SingleRowInput::SingleRowInput(QWidget* parent) : SingleRowInput(QString(), parent) {}

SingleRowInput::~SingleRowInput() = default;

QString SingleRowInput::text() const
{
    return mEditor->text();
}

void SingleRowInput::setText(const QString& text)
{
    mEditor->setText(text);
}

QString SingleRowInput::placeholderText() const
{
    return mEditor->placeholderText();
}

void SingleRowInput::setPlaceholderText(const QString& text)
{
    mEditor->setPlaceholderText(text);
}

int SingleRowInput::maxLength() const
{
    return mEditor->maxLength();
}

void SingleRowInput::setMaxLength(int length)
{
    mEditor->setMaxLength(length);
}

const QValidator* SingleRowInput::validator() const
{
    return mEditor->validator();
}

void SingleRowInput::setValidator(const QValidator* validator)
{
    mEditor->setValidator(validator);
}

void SingleRowInput::selectAll()
{
    mEditor->selectAll();
}

void SingleRowInput::clear()
{
    mEditor->clear();
}

bool SingleRowInput::isReadOnly() const
{
    return mEditor->isReadOnly();
}

void SingleRowInput::setReadOnly(bool readOnly)
{
    if (readOnly == mEditor->isReadOnly()) {
        return;
    }
    mEditor->setReadOnly(readOnly);
    resetClearButtonState();
    updateEditorGeometry();
    update();
}

void SingleRowInput::setClearIconVisible(bool visible)
{
    if (visible == mClearIconVisible) {
        return;
    }
    mClearIconVisible = visible;
    resetClearButtonState();
    updateEditorGeometry();
    update();
}

void SingleRowInput::setEmbedded(bool embedded)
{
    mEmbedded = embedded;
    updateMetrics();
    updateGeometry();
    update();
}

void SingleRowInput::setInputAccessibleName(const QString& name)
{
    setAccessibleName(name);
    mEditor->setAccessibleName(name);
}

void SingleRowInput::setDisplayBorderColor(const QColor& colour)
{
    if (colour == mDisplayBorderColor) {
        return;
    }
    mDisplayBorderColor = colour;
    update();
}

QSize SingleRowInput::sizeHint() const
{
    const double r = PixelRatio();
    return QSize(qRound(165.333 * r), qRound((mEmbedded ? 28.0 : 24.0) * r));
}

double SingleRowInput::padding() const
{
    return (mEmbedded ? 4.0 : 9.333) * PixelRatio();
}

QRectF SingleRowInput::clearIconRect() const
{
    const double side = kSingleRowIcon * PixelRatio();
    return QRectF(width() - padding() - side, (height() - side) / 2.0, side, side);
}

QRectF SingleRowInput::clearButtonRect() const
{
    const double side = kSingleRowHit * PixelRatio();
    QRectF hit(0, 0, side, side);
    hit.moveCenter(clearIconRect().center());
    return hit;
}

bool SingleRowInput::isClearButtonShown() const
{
    return mClearIconVisible && !mEditor->text().isEmpty() && !mEditor->isReadOnly();
}

void SingleRowInput::resetClearButtonState()
{
    mClearButton.reset();
    setCursor(Qt::IBeamCursor);
}

QColor SingleRowInput::borderTarget() const
{
    return isEnabled() && mEditor->hasFocus() ? ColorTheme().textPrimary : ColorTheme().border;
}

void SingleRowInput::updateBorderColor(bool focused, bool animate)
{
    const QColor target = focused ? ColorTheme().textPrimary : ColorTheme().border;
    mBorderAnimator->transitionTo(mDisplayBorderColor, target, animate && AnimationEnable() && isVisible());
}

void SingleRowInput::updateEditorGeometry()
{
    const double r = PixelRatio();
    const double p = mEmbedded ? 4.0 : 9.333;
    const int x = qRound(p * r);
    const int right = isClearButtonShown() ? qRound((p + kSingleRowIcon + kSingleRowIconGap) * r) : qRound(p * r);
    mEditor->setGeometry(x, 0, std::max(width() - x - right, 0), height());
}

void SingleRowInput::updateEditorPalette()
{
    const SemanticTheme& theme = ColorTheme();
    QPalette palette = mEditor->palette();
    Internal::InputHelpers::setRole(palette, QPalette::Text, theme.controlForeground);
    Internal::InputHelpers::setRole(palette, QPalette::PlaceholderText, theme.textSecondary);
    Internal::InputHelpers::setAllGroups(palette, QPalette::Base, Qt::transparent);
    mEditor->setPalette(palette);
}

void SingleRowInput::updateMetrics()
{
    setFixedHeight(sizeHint().height());
    QFont font = this->font();
    font.setPixelSize(std::max(qRound(12.897 * PixelRatio()), 1));
    mEditor->setFont(font);
    updateEditorGeometry();
}

void SingleRowInput::onEditorTextChanged(const QString& text)
{
    if (!isClearButtonShown()) {
        resetClearButtonState();
    }
    updateEditorGeometry();
    update();
    emit sigTextChanged(text);
}

void SingleRowInput::onEditorReturnPressed()
{
    // Return confirms the input method's candidate; it is not the user's Return.
    if (!mComposing) {
        emit sigReturnPressed();
    }
}

bool SingleRowInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEditor) {
        switch (event->type()) {
        case QEvent::FocusIn:
            updateBorderColor(true, true);
            emit sigFocusChanged(true);
            break;
        case QEvent::FocusOut:
            updateBorderColor(false, true);
            mClearButton.endPress();
            mComposing = false;
            emit sigFocusChanged(false);
            break;
        case QEvent::InputMethod:
            mComposing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
            break;
        case QEvent::Enter:
            if (mClearButton.isHovered()) {
                resetClearButtonState();
                update();
            }
            break;
        default:
            break;
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

void SingleRowInput::mouseMoveEvent(QMouseEvent* event)
{
    if (mClearButton.move(event->localPos(), isEnabled() && isClearButtonShown(), clearButtonRect())) {
        setCursor(mClearButton.isHovered() ? Qt::PointingHandCursor : Qt::IBeamCursor);
        update();
    }
    BaseWidget::mouseMoveEvent(event);
}

void SingleRowInput::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    if (mClearButton.press(event->localPos(), isClearButtonShown(), clearButtonRect())) {
        update();
    } else {
        mEditor->setFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void SingleRowInput::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mClearButton.isPressed()) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    if (mClearButton.release(event->localPos(), isEnabled() && isClearButtonShown(), clearButtonRect())) {
        mEditor->clear();
        mEditor->setFocus(Qt::MouseFocusReason);
        // A programmatic clear fires no textEdited of the editor, but the user did edit.
        emit sigTextEdited(QString());
    }
    update();
    event->accept();
}

void SingleRowInput::leaveEvent(QEvent* event)
{
    resetClearButtonState();
    update();
    BaseWidget::leaveEvent(event);
}

void SingleRowInput::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        if (!isEnabled()) {
            resetClearButtonState();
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

void SingleRowInput::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    updateEditorGeometry();
}

void SingleRowInput::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double b = kSingleRowBorderWidth * r;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    if (!mEmbedded) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF(rect()).adjusted(b / 2, b / 2, -b / 2, -b / 2), kSingleRowRadius * r,
                             kSingleRowRadius * r);
        painter.fillPath(frame, theme.controlBackground);
        painter.strokePath(frame, QPen(mDisplayBorderColor, b));
    }
    if (isClearButtonShown()) {
        Internal::InputHelpers::fillGlyph(painter, kSingleRowClearGlyph, clearIconRect(),
                                         mClearButton.isHovered() ? theme.textPrimary : theme.textPlaceholder);
    }
}

void SingleRowInput::onPixelRatioChanged()
{
    updateMetrics();
}

void SingleRowInput::onThemeChanged()
{
    mBorderAnimator->transitionTo(mDisplayBorderColor, borderTarget(), false);
    updateEditorPalette();
}

} // namespace JuxWidget2
