#include "widget2/DropdownSelect.h"

#include "widget2/AnimatedValue.h"
#include "widget2/ButtonInteraction.h"
#include "widget2/ButtonPressState.h"
#include "widget2/DropdownSelectPopup.h"
#include "widget2/DropdownSelectPreview.h"
#include "widget2/HalfRoundedRectPath.h"

#include <QCursor>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace JuxWidget2 {

DropdownSelect::DropdownSelect(SelectMode mode, QWidget* parent)
    : BaseWidget(parent), mMode(mode), mPopup(new DropdownSelectPopup(this)),
      mPreview(new DropdownSelectPreview(this)), mPreviewTimer(new QTimer(this)),
      mChevronAnimation(new QPropertyAnimation(this)),
      mHoverAnimation(new QPropertyAnimation(this))
{
    mPreviewTimer->setSingleShot(true);
    mPreviewTimer->setInterval(300);
    mChevronAnimation->setDuration(180);
    mChevronAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    mHoverAnimation->setDuration(120);
    mHoverAnimation->setEasingCurve(QEasingCurve::OutCubic);

    setAccessibleName(mode == Multi ? tr("Multi-select drop-down list") : tr("Single-select drop-down list"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(mPopup, &DropdownSelectPopup::sigItemActivated, this, &DropdownSelect::onItemActivated);
    connect(mPopup, &DropdownSelectPopup::sigHidden, this, [this] {
        mPreviewSuppressed = rect().contains(mapFromGlobal(QCursor::pos()));
        setExpanded(false);
    });
    connect(mPreviewTimer, &QTimer::timeout, this, [this] {
        if (rect().contains(mapFromGlobal(QCursor::pos())) && isEnabled() && isVisible() &&
            !mPreviewSuppressed) {
            showPreview();
        }
    });
    setFixedHeight(sizeHint().height());
    setAccessibleDescription(displayText());
    // Bound last: binding reads the property, whose member is set up after the animation.
    mChevronAnimation->setTargetObject(this);
    mChevronAnimation->setPropertyName("chevronAngle");
    mHoverAnimation->setTargetObject(this);
    mHoverAnimation->setPropertyName("hoverProgress");
}

DropdownSelect::~DropdownSelect() = default;

bool DropdownSelect::isItemSelected(const DropdownItem& item) const
{
    return item.isSelected(mMode, mCurrentValue);
}

int DropdownSelect::optionCount() const
{
    return int(std::count_if(mItems.cbegin(), mItems.cend(),
                             [](const DropdownItem& item) { return item.kind == DropdownItem::Option; }));
}

int DropdownSelect::selectedCount() const
{
    return int(std::count_if(mItems.cbegin(), mItems.cend(),
                             [this](const DropdownItem& item) { return isItemSelected(item); }));
}

bool DropdownSelect::hasActivatableItems() const
{
    return std::any_of(mItems.cbegin(), mItems.cend(),
                       [](const DropdownItem& item) { return item.kind != DropdownItem::Separator; });
}

QString DropdownSelect::emptyTitle() const
{
    return mHasCustomEmptyTitle ? mCustomEmptyTitle : tr("Select");
}

QString DropdownSelect::displayText() const
{
    if (mMode == Single) {
        for (const DropdownItem& item : mItems) {
            if (item.kind == DropdownItem::Option && item.value == mCurrentValue) {
                return item.text;
            }
        }
        return emptyTitle();
    }
    const int selected = selectedCount();
    if (selected == 1) {
        for (const DropdownItem& item : mItems) {
            if (isItemSelected(item)) {
                return item.text;
            }
        }
    }
    if (selected >= 2) {
        return tr("%1 selected").arg(selected);
    }
    return emptyTitle();
}

void DropdownSelect::updateAccessibleDescription()
{
    setAccessibleDescription(displayText());
}

void DropdownSelect::setEmptyTitle(const QString& title)
{
    if (mHasCustomEmptyTitle && mCustomEmptyTitle == title) {
        return;
    }
    mCustomEmptyTitle = title;
    mHasCustomEmptyTitle = true;
    updateAccessibleDescription();
    updateGeometry();
    update();
}

void DropdownSelect::addItem(const DropdownItem& item)
{
    if (mMode == Single && item.kind == DropdownItem::Option && optionCount() == 0 && mCurrentValue == 0) {
        mCurrentValue = item.value;
    }
    mItems.append(item);
    mPopup->setItems(mItems, mMode, mCurrentValue);
    mPreviewTimer->stop();
    mPreview->hideImmediately();
    updateAccessibleDescription();
    updateGeometry();
    update();
}

void DropdownSelect::clearItems()
{
    const quint64 old = mCurrentValue;
    mItems.clear();
    mCurrentValue = 0;
    mPopup->hide();
    mPopup->setItems({}, mMode, 0);
    mPreviewTimer->stop();
    mPreview->hideImmediately();
    updateAccessibleDescription();
    updateGeometry();
    update();
    if (old != 0) {
        emit sigValueChanged(mCurrentValue);
    }
}

void DropdownSelect::setValue(const quint64& value)
{
    setValueInternal(value, true);
}

void DropdownSelect::setValueInternal(quint64 value, bool emitSignal)
{
    if (value == mCurrentValue) {
        return;
    }
    const bool previewWasVisible = mPreview->isVisible();
    mPreviewTimer->stop();
    mPreview->hideImmediately();
    mCurrentValue = value;
    mPopup->setValue(value);
    updateAccessibleDescription();
    updateGeometry();
    update();
    if (emitSignal) {
        emit sigValueChanged(mCurrentValue);
    }
    if (previewWasVisible) {
        showPreview();
    }
}

void DropdownSelect::onItemActivated(int index)
{
    if (index < 0 || index >= mItems.size()) {
        return;
    }
    const DropdownItem item = mItems.at(index);
    switch (item.kind) {
    case DropdownItem::Action:
        mPopup->hide();
        emit sigActionTriggered(item.value);
        break;
    case DropdownItem::Option:
        if (mMode == Single) {
            setValueInternal(item.value, true);
            mPopup->hide();
            emit sigSelectionAccepted(mCurrentValue);
        } else {
            setValueInternal(mCurrentValue ^ item.value, true);
        }
        break;
    default:
        break;
    }
}

void DropdownSelect::openPopup(bool byKeyboard)
{
    if (!isEnabled() || !hasActivatableItems()) {
        return;
    }
    mPreviewTimer->stop();
    mPreview->hideImmediately();
    mPopup->setItems(mItems, mMode, mCurrentValue);
    mPopup->showFor(this, byKeyboard);
    if (mPopup->isVisible()) {
        setExpanded(true);
    }
}

void DropdownSelect::setExpanded(bool expanded)
{
    const double target = expanded ? 180.0 : 0.0;
    if (mExpanded == expanded && qFuzzyCompare(1.0 + mChevronAngleValue, 1.0 + target)) {
        return;
    }
    mExpanded = expanded;
    mChevronAnimation->stop();
    if (AnimationEnable() && isVisible()) {
        mChevronAnimation->setStartValue(mChevronAngleValue);
        mChevronAnimation->setEndValue(target);
        mChevronAnimation->start();
    } else {
        setChevronAngle(target);
    }
    update();
}

void DropdownSelect::startHoverTransition(double target)
{
    mHoverAnimation->stop();
    if (AnimationEnable() && isVisible()) {
        mHoverAnimation->setStartValue(mHoverProgressValue);
        mHoverAnimation->setEndValue(target);
        mHoverAnimation->start();
    } else {
        setHoverProgress(target);
    }
}

void DropdownSelect::setHoverProgress(double progress)
{
    if (Internal::storeAnimatedValue(mHoverProgressValue, progress, 0.0, 1.0)) {
        update();
    }
}

void DropdownSelect::setChevronAngle(double angle)
{
    if (!std::isfinite(angle)) {
        return;
    }
    if (!qFuzzyCompare(1.0 + angle, 1.0 + mChevronAngleValue)) {
        mChevronAngleValue = angle;
        update();
    }
}

void DropdownSelect::schedulePreview()
{
    mPreviewTimer->stop();
    if (mMode == Multi && selectedCount() >= 2 && !mPopup->isVisible()) {
        mPreviewTimer->start();
    }
}

void DropdownSelect::showPreview()
{
    if (mMode != Multi || selectedCount() < 2 || mPopup->isVisible()) {
        return;
    }
    QVector<DropdownItem> selected;
    for (const DropdownItem& item : qAsConst(mItems)) {
        if (isItemSelected(item)) {
            selected.append(item);
        }
    }
    mPreview->showFor(this, selected);
}

void DropdownSelect::hidePreview(bool fade)
{
    mPreviewTimer->stop();
    if (fade) {
        mPreview->hide();
    } else {
        mPreview->hideImmediately();
    }
}

void DropdownSelect::setAppearance(Appearance appearance)
{
    mAppearance = appearance;
    mPopup->setComfortable(appearance != Outlined);
    mChevronAnimation->setDuration(appearance == Embedded ? 120 : 180);
    setFixedHeight(sizeHint().height());
    updateGeometry();
    update();
}

QFont DropdownSelect::textFont() const
{
    QFont f = font();
    f.setPixelSize(qMax(qRound(12.897 * PixelRatio()), 1));
    f.setWeight(mAppearance == Embedded ? QFont::Medium : QFont::Normal);
    return f;
}

QSize DropdownSelect::sizeHint() const
{
    const double r = PixelRatio();
    const QFontMetricsF metrics(textFont());
    double w = metrics.horizontalAdvance(displayText());
    for (const DropdownItem& item : mItems) {
        if (item.kind != DropdownItem::Separator) {
            w = qMax(w, metrics.horizontalAdvance(item.text));
        }
    }
    const int options = optionCount();
    if (mMode == Multi && options >= 2) {
        w = qMax(w, metrics.horizontalAdvance(tr("%1 selected").arg(options)));
    }
    // Whole pixels for the text: the painted text box is rounded down before eliding, and a
    // fractional width here would cut the very text it was measured for.
    w = std::ceil(w);
    if (mAppearance == Embedded) {
        return QSize(int(std::ceil(qMax(88 * r, 34 * r + qMax(36 * r, w)))), qRound(32 * r) - 2 * qRound(r));
    }
    const bool filled = mAppearance == Filled;
    const double floor = filled ? 112 * r : 0.0;
    const double gap = filled ? 8 * r : 12 * r;
    const double width = qMax(floor, 11.905 * r + qMax(36 * r, w) + gap + 15.873 * r + 7.937 * r);
    return QSize(int(std::ceil(width)), qRound((filled ? 28 : 24) * r));
}

QSize DropdownSelect::minimumSizeHint() const
{
    if (mAppearance == Outlined) {
        const double r = PixelRatio();
        return QSize(int(std::ceil(83.715 * r)), qRound(24 * r));
    }
    return sizeHint();
}

void DropdownSelect::onPixelRatioChanged()
{
    setFixedHeight(sizeHint().height());
    updateGeometry();
}

void DropdownSelect::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    mFocusVisible = false;
    setFocus(Qt::MouseFocusReason);
    hidePreview(true);
    if (mPopup->isVisible()) {
        mPopup->hide();
        mPressed = false;
    } else {
        mPressed = true;
    }
    update();
    event->accept();
}

void DropdownSelect::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void DropdownSelect::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    const bool open = mPressed && isEnabled() && rect().contains(event->pos());
    mPressed = false;
    update();
    if (open) {
        openPopup(false);
    }
    event->accept();
}

void DropdownSelect::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled() || !hasActivatableItems()) {
        BaseWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F4:
        openPopup(true);
        event->accept();
        return;
    case Qt::Key_Down:
        if (event->modifiers().testFlag(Qt::AltModifier) || !mPopup->isVisible()) {
            openPopup(true);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (mPopup->isVisible()) {
            mPopup->hide();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    BaseWidget::keyPressEvent(event);
}

void DropdownSelect::focusInEvent(QFocusEvent* event)
{
    mFocusVisible = Internal::showsFocusRing(event->reason());
    update();
    BaseWidget::focusInEvent(event);
}

void DropdownSelect::focusOutEvent(QFocusEvent* event)
{
    mFocusVisible = false;
    mPressed = false;
    update();
    BaseWidget::focusOutEvent(event);
}

void DropdownSelect::enterEvent(QEvent* event)
{
    if (isEnabled()) {
        startHoverTransition(1.0);
        if (!mPreviewSuppressed) {
            schedulePreview();
        }
    }
    BaseWidget::enterEvent(event);
}

void DropdownSelect::leaveEvent(QEvent* event)
{
    startHoverTransition(0.0);
    hidePreview(true);
    mPreviewSuppressed = false;
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        mPressed = false;
    }
    update();
    BaseWidget::leaveEvent(event);
}

void DropdownSelect::hideEvent(QHideEvent* event)
{
    mPopup->hide();
    hidePreview(true);
    BaseWidget::hideEvent(event);
}

void DropdownSelect::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (!isEnabled()) {
            mPressed = false;
            mPopup->hide();
            hidePreview(true);
            startHoverTransition(0.0);
        }
        update();
        break;
    case QEvent::FontChange:
        updateGeometry();
        update();
        break;
    case QEvent::LanguageChange:
        updateAccessibleDescription();
        updateGeometry();
        update();
        break;
    default:
        break;
    }
}

void DropdownSelect::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);

    const bool outlined = mAppearance != Filled && mAppearance != Embedded;
    const bool embedded = mAppearance == Embedded;
    const double border = outlined ? 1.333 * r : 2 * r;
    const double inset = (!outlined && !mFocusVisible) ? 0.0 : border / 2;
    const double t = mPressed ? 1.0 : qBound(0.0, mHoverProgressValue, 1.0);
    QColor fill;
    if (embedded) {
        fill = Internal::ButtonInteraction::blendColor(theme.ghostBackground, theme.surfacePressed, t);
        if (mExpanded) {
            fill = theme.accentSubtle;
        }
        if (mPressed) {
            fill = theme.surfaceActive;
        }
    } else if (mAppearance == Filled) {
        fill = Internal::ButtonInteraction::blendColor(theme.surfaceHover, theme.surfacePressed, t);
    } else {
        fill =
            Internal::ButtonInteraction::blendColor(theme.controlBackground, theme.controlBackgroundHover, t);
    }
    if (mFocusVisible) {
        painter.setPen(QPen(outlined ? theme.textPrimary : theme.accent, border));
    } else if (outlined) {
        painter.setPen(QPen(theme.border, border));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill);
    const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (embedded) {
        painter.drawPath(halfRoundedRectPath(shape, qMax(6 * r - qRound(r), 0.0), false));
    } else {
        const double radius = outlined ? 5.333 * r : 4 * r;
        painter.drawRoundedRect(shape, radius, radius);
    }

    const double c = embedded ? 12 * r : 15.873 * r;
    const double left = embedded ? 8 * r : 11.905 * r;
    const double right = embedded ? 8 * r : 7.937 * r;
    const double gap = embedded ? 6 * r : (outlined ? 12 * r : 8 * r);
    const QColor textColour = embedded ? theme.textPrimary : theme.controlForeground;
    const QColor chevronColour = embedded ? theme.textPrimary : theme.textPlaceholder;
    const QRectF chevronBox(width() - right - c, (height() - c) / 2, c, c);
    const QRectF textBox(left, 0, qMax(0.0, chevronBox.left() - gap - left), height());
    const QFont f = textFont();
    painter.setFont(f);
    painter.setPen(textColour);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(f).elidedText(displayText(), Qt::ElideRight, std::floor(textBox.width())));

    const QPainterPath& chevron = mChevron.path(QChar(0xE6CA), c);
    if (!chevron.isEmpty()) {
        painter.translate(chevronBox.center());
        painter.rotate(mChevronAngleValue);
        painter.translate(-chevron.boundingRect().center());
        painter.fillPath(chevron, chevronColour);
    }
}

} // namespace JuxWidget2
