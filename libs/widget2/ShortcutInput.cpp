#include "widget2/ShortcutInput.h"

#include "keymouse/KeyMouseHelpers.h"
#include "keymouse/KeyNames.h"
#include "platform/desktop/RegistryStore.h"
#include "widget2/FocusBorderAnimator.h"
#include "widget2/InputHelpers.h"
#include "widget2/JuxTooltip.h"
#include "widget2/KeySequenceText.h"
#include "widget2/ShortcutInputNativeEventFilter.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace JuxWidget2 {

const char* const ShortcutInput::kPrintScreenRegistryKey = "HKEY_CURRENT_USER\\Control Panel\\Keyboard";
const char* const ShortcutInput::kPrintScreenRegistryValue = "PrintScreenKeyForSnippingEnabled";

namespace {
constexpr int kShortcutModifierBits = int(0xFE000000u);
const QChar kShortcutConflictGlyph(0xE6CB);
const QChar kShortcutResetGlyph(0xE6CC);
const QChar kShortcutClearGlyph(0xE6CD);

// X11 names the Windows keys Super; the control treats them as the Meta key they stand for.
int shortcutInputKey(int key)
{
    return key == Qt::Key_Super_L || key == Qt::Key_Super_R ? int(Qt::Key_Meta) : key;
}

bool shortcutKeyCommitsNothing(int key)
{
    return key == 0 || key == Qt::Key_unknown || (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay);
}

bool shortcutIsSimpleKey(const QKeySequence& sequence)
{
    if (sequence.count() != 1) {
        return false;
    }
    const int chord = sequence[0];
    if (chord & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const int key = chord & ~int(Qt::KeyboardModifierMask);
    return (key >= Qt::Key_Escape && key <= Qt::Key_Delete) || (key >= Qt::Key_Left && key <= Qt::Key_ScrollLock) ||
           (key >= 0x20 && key <= 0x7E);
}
} // namespace

ShortcutInput::ShortcutInput(const QKeySequence& keySequence, QWidget* parent)
    : BaseWidget(parent), mBorderAnimator(new FocusBorderAnimator(this, "displayBorderColor")),
      mNativeFilter(new ShortcutInputNativeEventFilter([this] { tryCommitPrintScreen(); })),
      mKeySequence(keySequence)
{
    setAccessibleName(tr("Shortcut input"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    mDisplayBorderColor = ColorTheme().border;
    updateMetrics();
    resize(sizeHint());
}

ShortcutInput::ShortcutInput(QWidget* parent) : ShortcutInput(QKeySequence(), parent) {}

ShortcutInput::~ShortcutInput()
{
    delete mNativeFilter;
}

void ShortcutInput::setKeySequence(const QKeySequence& sequence)
{
    if (sequence == mKeySequence) {
        return;
    }
    mKeySequence = sequence;
    mConflict = false;
    updateBorderColor(true);
    updateMetrics();
    update();
    emit sigKeySequenceChanged(mKeySequence);
}

void ShortcutInput::cleanSetting()
{
    setKeySequence(QKeySequence());
}

void ShortcutInput::setConflict(bool conflict)
{
    if (conflict != mConflict) {
        mConflict = conflict;
        updateBorderColor(true);
        update();
    }
}

void ShortcutInput::beginListening()
{
    if (mListening || !isEnabled() || !mEditingEnabled) {
        return;
    }
    mListening = true;
    setFocus(Qt::OtherFocusReason);
    mHeldModifiers = 0;
    mLastKey = Qt::Key_unknown;
    mShowingCommitted = false;
    mNativeFilter->setActive(true);
    updateBorderColor(true);
    update();
    emit sigListeningChanged(true);
}

void ShortcutInput::finishListening()
{
    if (!mListening) {
        return;
    }
    mListening = false;
    mNativeFilter->setActive(false);
    mLastKey = Qt::Key_unknown;
    mHeldModifiers = 0;
    mShowingCommitted = false;
    mPressedAction = None;
    updateBorderColor(true);
    update();
    emit sigListeningChanged(false);
}

void ShortcutInput::continueListeningWithCommittedSequence()
{
    if (!isEnabled()) {
        finishListening();
        return;
    }
    if (!hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
    // A question box took the focus and ended listening: resuming is a real change of state,
    // and listeners must hear of it.
    const bool resumed = !mListening;
    mListening = true;
    mHeldModifiers = 0;
    mLastKey = Qt::Key_unknown;
    mShowingCommitted = true;
    mNativeFilter->setActive(true);
    updateBorderColor(true);
    update();
    if (resumed) {
        emit sigListeningChanged(true);
    }
}

void ShortcutInput::setAutoListeningEnabled(bool enabled)
{
    if (enabled == mAutoListeningEnabled) {
        return;
    }
    mAutoListeningEnabled = enabled;
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    updateCursor();
}

void ShortcutInput::setEditingEnabled(bool enabled)
{
    if (enabled == mEditingEnabled) {
        return;
    }
    mEditingEnabled = enabled;
    if (!enabled) {
        finishListening();
    }
    updateCursor();
    setToolTip(QString());
    JuxTooltip::hideText();
    update();
}

void ShortcutInput::setAppearance(Appearance appearance)
{
    if (appearance == mAppearance) {
        return;
    }
    mAppearance = appearance;
    updateMetrics();
    updateBorderColor(false);
    update();
}

void ShortcutInput::setKeySequencePreCheckFunc(PreCheckFunc func)
{
    mPreCheck = std::move(func);
}

void ShortcutInput::setDisplayBorderColor(const QColor& colour)
{
    if (colour != mDisplayBorderColor) {
        mDisplayBorderColor = colour;
        update();
    }
}

QString ShortcutInput::QKeySeqToStr(const QKeySequence& sequence)
{
    return keySequenceDisplayText(sequence);
}

QSize ShortcutInput::sizeHint() const
{
    const double r = PixelRatio();
    if (mAppearance == Appearance::Default) {
        return QSize(qRound(165.333 * r), qRound(24 * r));
    }
    QFont font = this->font();
    font.setPixelSize(std::max(qRound(13 * r), 1));
    const QFontMetricsF metrics(font);
    const double text = std::max(metrics.horizontalAdvance(tr("Press keys...")),
                                 metrics.horizontalAdvance(QKeySeqToStr(mKeySequence)));
    return QSize(int(std::ceil(std::max(20 * r + text, 128 * r))),
                 int(std::ceil(std::max(metrics.height() + 12 * r, 34 * r))));
}

bool ShortcutInput::isCapturing() const
{
    return mListening && (mHeldModifiers != 0 || mShowingCommitted);
}

QString ShortcutInput::capturedKeyText() const
{
    QStringList parts;
    for (const Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier, Qt::MetaModifier}) {
        if (mHeldModifiers & m) {
            parts << modifierKeyName(m);
        }
    }
    return parts.join(QStringLiteral(" + "));
}

QString ShortcutInput::displayedText() const
{
    const QString sequenceText = QKeySeqToStr(mKeySequence);
    if (!isEnabled()) {
        return sequenceText.isEmpty() ? tr("Shortcut not set") : sequenceText;
    }
    if (isCapturing()) {
        return mHeldModifiers != 0 ? capturedKeyText() : sequenceText;
    }
    if (mListening) {
        return mAppearance == Appearance::Default ? tr("Press shortcut") : tr("Press keys...");
    }
    return sequenceText.isEmpty() ? tr("Set shortcut") : sequenceText;
}

QColor ShortcutInput::textColor() const
{
    const SemanticTheme& theme = ColorTheme();
    if (mAppearance == Appearance::Compact || !isEnabled()) {
        return theme.textPrimary;
    }
    if (mListening) {
        return theme.accent;
    }
    return mKeySequence.isEmpty() ? theme.textSecondary : theme.textPrimary;
}

QRectF ShortcutInput::leftIconRect() const
{
    const double r = PixelRatio();
    return QRectF(5.333 * r, (height() - 16 * r) / 2.0, 16 * r, 16 * r);
}

QRectF ShortcutInput::rightIconRect() const
{
    const double r = PixelRatio();
    return QRectF(width() - 5.333 * r - 16 * r, (height() - 16 * r) / 2.0, 16 * r, 16 * r);
}

ShortcutInput::Action ShortcutInput::actionAt(const QPointF& point) const
{
    if (!isEnabled() || !mEditingEnabled || mAppearance == Appearance::Compact) {
        return None;
    }
    if (!mListening) {
        if (mConflict && !mKeySequence.isEmpty() && leftIconRect().contains(point)) {
            return Conflict;
        }
        if (!mKeySequence.isEmpty() && rightIconRect().contains(point)) {
            return Clear;
        }
        return None;
    }
    return isCapturing() && rightIconRect().contains(point) ? Reset : None;
}

bool ShortcutInput::preparePrintScreenShortcut()
{
    auto& registry = velmo::platform::RegistryStore::instance();
    const QString key = QString::fromLatin1(kPrintScreenRegistryKey);
    const QString name = QString::fromLatin1(kPrintScreenRegistryValue);
    const QVariant value = registry.value(key, name);
    const bool bindingOn = !value.isValid() || value.toInt() != 0;
    if (!bindingOn) {
        return true;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Print Screen"),
        tr("The Print Screen key is used by Windows Snipping Tool. Use it as a Velmo shortcut instead?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return false;
    }
    if (!registry.setValue(key, name, 0)) {
        qWarning().noquote()
            << "[ShortcutInput::preparePrintScreenShortcut] Failed to disable the Windows Print Screen snipping shortcut";
        return false;
    }
    return true;
}

bool ShortcutInput::tryCommitPrintScreen()
{
    return tryCommitSequence(QKeySequence((mHeldModifiers & kShortcutModifierBits) | Qt::Key_Print));
}

bool ShortcutInput::tryCommitSequence(const QKeySequence& sequence)
{
    if (sequence.isEmpty()) {
        return false;
    }
    if (sequence == QKeySequence(Qt::Key_Print) && mSystemShortcutSetupEnabled && !preparePrintScreenShortcut()) {
        return false;
    }
    if (!mAllowSimpleKey && shortcutIsSimpleKey(sequence)) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Simple shortcut"),
            tr("Shortcut [%1] is easy to trigger accidentally. Use it anyway?").arg(QKeySeqToStr(sequence)),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) {
            return false;
        }
    }
    if (mPreCheck && !mPreCheck(this, sequence)) {
        return false;
    }
    setKeySequence(sequence);
    continueListeningWithCommittedSequence();
    emit sigKeySequenceEdited(sequence);
    return true;
}

QColor ShortcutInput::borderTarget() const
{
    const SemanticTheme& theme = ColorTheme();
    if (isEnabled() && mListening) {
        return theme.accent;
    }
    if (mAppearance == Appearance::Compact && mConflict) {
        return theme.danger;
    }
    return theme.border;
}

void ShortcutInput::updateBorderColor(bool animate)
{
    mBorderAnimator->transitionTo(mDisplayBorderColor, borderTarget(), animate && AnimationEnable() && isVisible());
}

void ShortcutInput::updateCursor()
{
    setCursor(isEnabled() && mEditingEnabled && mAutoListeningEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ShortcutInput::updateMetrics()
{
    const QSize hint = sizeHint();
    setFixedHeight(hint.height());
    setMinimumWidth(mAppearance == Appearance::Compact ? hint.width() : 0);
    updateGeometry();
}

void ShortcutInput::updateToolTip(Action action)
{
    switch (action) {
    case Conflict:
        setToolTip(tr("This shortcut is used by another application."));
        break;
    case Reset:
        setToolTip(tr("Reset shortcut input"));
        break;
    case Clear:
        setToolTip(tr("Clear shortcut"));
        break;
    default:
        setToolTip(QString());
        JuxTooltip::hideText();
        break;
    }
}

bool ShortcutInput::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && mListening) {
        // No application or window shortcut may fire while keys are being recorded.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Print && !key->isAutoRepeat()) {
            mNativeFilter->printScreenOverride();
        }
        event->accept();
        return true;
    }
    return BaseWidget::event(event);
}

void ShortcutInput::keyPressEvent(QKeyEvent* event)
{
    if (!mListening) {
        BaseWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) {
        return;
    }
    const int key = shortcutInputKey(event->key());
    if (const int bit = int(ModifierOfKey(key))) {
        mNativeFilter->otherKey();
        mLastKey = key;
        mHeldModifiers |= bit;
        update();
        return;
    }
    mLastKey = key;
    if (key == Qt::Key_Print) {
        mNativeFilter->printScreenPress();
        return;
    }
    mNativeFilter->otherKey();
    if (shortcutKeyCommitsNothing(key)) {
        return;
    }
    const QKeySequence sequence = GetKeySequence(event);
    if (sequence.count() == 1) {
        tryCommitSequence(QKeySequence((mHeldModifiers & kShortcutModifierBits) | sequence[0]));
    }
}

void ShortcutInput::keyReleaseEvent(QKeyEvent* event)
{
    if (!mListening || event->isAutoRepeat()) {
        BaseWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    const int key = shortcutInputKey(event->key());
    if (const int bit = int(ModifierOfKey(key))) {
        // X11 reports the released modifier itself as still held; only the others count.
        const int othersHeld = int(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                                         Qt::MetaModifier)) &
                               ~bit;
        if (mAcceptAuxiliaryKey && key == mLastKey && (mHeldModifiers & kShortcutModifierBits) == bit &&
            othersHeld == 0 && tryCommitSequence(QKeySequence(key))) {
            return;
        }
        mHeldModifiers &= ~bit;
        update();
        return;
    }
    if (key == Qt::Key_Print) {
        mNativeFilter->printScreenRelease();
    }
}

void ShortcutInput::focusInEvent(QFocusEvent* event)
{
    BaseWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
        isEnabled() && mEditingEnabled && mAutoListeningEnabled) {
        beginListening();
    }
}

void ShortcutInput::focusOutEvent(QFocusEvent* event)
{
    BaseWidget::focusOutEvent(event);
    finishListening();
}

void ShortcutInput::mouseMoveEvent(QMouseEvent* event)
{
    const Action action = actionAt(event->localPos());
    if (action != mHoveredAction) {
        mHoveredAction = action;
        updateToolTip(action);
        update();
    }
    BaseWidget::mouseMoveEvent(event);
}

void ShortcutInput::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    mPressedAction = actionAt(event->localPos());
    if (mPressedAction == None && mEditingEnabled && mAutoListeningEnabled) {
        setFocus(Qt::MouseFocusReason);
        beginListening();
    }
    update();
    event->accept();
}

void ShortcutInput::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    const Action pressed = mPressedAction;
    mPressedAction = None;
    event->accept();
    if (pressed == None || actionAt(event->localPos()) != pressed) {
        return;
    }
    switch (pressed) {
    case Conflict:
        emit sigConflictClicked(mKeySequence);
        break;
    case Reset:
        mHeldModifiers = 0;
        mLastKey = Qt::Key_unknown;
        mShowingCommitted = false;
        update();
        break;
    case Clear:
        setKeySequence(QKeySequence());
        break;
    default:
        break;
    }
}

void ShortcutInput::leaveEvent(QEvent* event)
{
    mHoveredAction = None;
    updateToolTip(None);
    BaseWidget::leaveEvent(event);
}

void ShortcutInput::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            finishListening();
        }
        updateCursor();
        updateBorderColor(false);
        update();
        break;
    case QEvent::LanguageChange:
    case QEvent::FontChange:
        updateMetrics();
        break;
    default:
        break;
    }
}

void ShortcutInput::drawIcon(QPainter& painter, QChar glyph, const QRectF& rect, const QColor& colour) const
{
    Internal::InputHelpers::fillGlyph(painter, glyph, rect, colour);
}

void ShortcutInput::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const bool compact = mAppearance == Appearance::Compact;
    const double b = (compact ? 1.0 : 1.333) * r;
    const double radius = (compact ? 6.0 : 4.533) * r;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : (compact ? 0.45 : 0.5));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(b / 2, b / 2, -b / 2, -b / 2), radius, radius);
    QColor fill = theme.controlBackground;
    if (compact) {
        fill = mListening ? theme.accentSubtle : (mConflict ? theme.dangerSubtle : theme.mutedBackground);
    }
    painter.fillPath(frame, fill);
    painter.strokePath(frame, QPen(mDisplayBorderColor, b));

    QRectF textRect = QRectF(rect()).adjusted(10 * r, 0, -10 * r, 0);
    if (!compact) {
        if (mConflict && !mKeySequence.isEmpty() && !mListening && isEnabled()) {
            drawIcon(painter, kShortcutConflictGlyph, leftIconRect(), theme.warning);
        }
        if (isCapturing()) {
            drawIcon(painter, kShortcutResetGlyph, rightIconRect(),
                     mHoveredAction == Reset ? theme.accent : theme.textPrimary);
        } else if (!mListening && !mKeySequence.isEmpty() && isEnabled()) {
            drawIcon(painter, kShortcutClearGlyph, rightIconRect(),
                     mHoveredAction == Clear ? theme.textPrimary : theme.textSecondary);
        }
        const double left = leftIconRect().right() + 5.333 * r;
        const double right = rightIconRect().left() - 5.333 * r;
        textRect = QRectF(left, 0, std::max(right - left, 0.0), height());
    }
    QFont font = this->font();
    font.setPixelSize(std::max(qRound((compact ? 13.0 : 12.897) * r), 1));
    painter.setFont(font);
    painter.setPen(textColor());
    const QString text = QFontMetricsF(font).elidedText(displayedText(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignCenter, text);
}

void ShortcutInput::onPixelRatioChanged()
{
    updateMetrics();
}

void ShortcutInput::onThemeChanged()
{
    updateBorderColor(false);
}

} // namespace JuxWidget2
