#include "widget/JuxPopupButton.h"

#include "platform/kits/JuxIconButton.h"
#include "widget/JuxPopupDropdownButton.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
const char* const kValue = "Value";
}

JuxPopupButton::JuxPopupButton(Params params, QWidget* parent)
    : QFrame(parent), mItems(params.items), mShowShortcutInTooltip(params.showShortcutInTooltip)
{
    setObjectName(QStringLiteral("JuxPopupButton"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);

    mMainButton = new JuxIconButton(this);
    mMainButton->setCheckable(true);
    mLayout->addWidget(mMainButton);
    connect(mMainButton, &QAbstractButton::clicked, this, &JuxPopupButton::onMainButtonClicked);
    mMainButton->setProperty(kValue, params.value);
    refreshMainButtonIconAndTooltip();

    if (mItems.size() > 1) {
        mDropdownButton = new JuxPopupDropdownButton(params, mMainButton, mBlockedValues, this);
        connect(mDropdownButton, &JuxPopupDropdownButton::sigMenuItemClicked, this,
                &JuxPopupButton::onMenuItemClick);
        connect(mDropdownButton, &JuxPopupDropdownButton::sigAdjustClicked, this,
                &JuxPopupButton::sigAdjustClicked);
        mLayout->addWidget(mDropdownButton);
        refreshMainButtonIconAndTooltip();
    }
}

JuxPopupButton::~JuxPopupButton() = default;

QWidget* JuxPopupButton::dropdownButton() const
{
    return mDropdownButton;
}

QString JuxPopupButton::getCurrentValue() const
{
    return mMainButton->property(kValue).toString();
}

void JuxPopupButton::setCurrentValue(const QString& value)
{
    mMainButton->setProperty(kValue, value);
}

bool JuxPopupButton::isSelected() const
{
    return mMainButton->isChecked();
}

int JuxPopupButton::indexOf(const QString& value) const
{
    for (int i = 0; i < mItems.size(); ++i) {
        if (mItems.at(i).value == value) {
            return i;
        }
    }
    return -1;
}

bool JuxPopupButton::isValueBlocked(const QString& value) const
{
    return mBlockedValues.contains(value);
}

bool JuxPopupButton::setSelected(const QString& value)
{
    if (indexOf(value) < 0) {
        return false;
    }
    setCurrentValue(value);
    mMainButton->setChecked(true);
    refreshMainButtonIconAndTooltip();
    return true;
}

void JuxPopupButton::setUnSelected()
{
    mMainButton->setChecked(false);
}

void JuxPopupButton::setBlockedValues(const QSet<QString>& values)
{
    mBlockedValues = values;
    if (mDropdownButton) {
        mDropdownButton->setBlockedValues(values);
    }
    refreshBlockedVisualState();
}

void JuxPopupButton::setPreferredPopupDirection(PopupDirection direction)
{
    if (mDropdownButton) {
        mDropdownButton->setPreferredDirection(direction);
    }
}

void JuxPopupButton::expandMenu()
{
    if (mDropdownButton) {
        mDropdownButton->click();
    }
}

void JuxPopupButton::refreshMainButtonIconAndTooltip()
{
    const int index = indexOf(getCurrentValue());
    if (index >= 0) {
        const Item& item = mItems.at(index);
        mMainButton->setIconChar(item.iconChar);
        const QString title = QCoreApplication::translate("QObject", item.title);
        mMainButton->setToolTip(title);
        if (mDropdownButton) {
            mDropdownButton->setAccessibleName(tr("More %1 tools").arg(title));
        }
        mMainButton->setProperty(
            "JuxTooltipKeySequence",
            QVariant::fromValue(mShowShortcutInTooltip ? item.shortcut : QKeySequence()));
    }
    refreshBlockedVisualState();
}

void JuxPopupButton::refreshBlockedVisualState()
{
    if (isValueBlocked(getCurrentValue())) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(effect);
        }
        effect->setOpacity(0.45);
    } else if (QGraphicsEffect* effect = graphicsEffect()) {
        effect->deleteLater();
        setGraphicsEffect(nullptr);
    }
}

void JuxPopupButton::onMainButtonClicked(bool checked)
{
    const QString value = getCurrentValue();
    if (!checked) {
        emit sigUnSelected(value);
    } else if (isValueBlocked(value)) {
        mMainButton->setChecked(false);
        emit sigBlockedClicked(value);
    } else {
        emit sigSelected(value);
    }
}

void JuxPopupButton::onMenuItemClick(QString value)
{
    if (isValueBlocked(value)) {
        emit sigBlockedClicked(value);
        return;
    }
    const QString old = getCurrentValue();
    setCurrentValue(value);
    refreshMainButtonIconAndTooltip();
    mMainButton->setChecked(true);
    emit sigSelected(value);
    if (old != value) {
        emit sigValueChanged(value);
    }
}

void JuxPopupButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && mDropdownButton && childAt(event->pos())) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(mMainButton, &leave);
        mDropdownButton->click();
        return;
    }
    QFrame::mousePressEvent(event);
}

void JuxPopupButton::wheelEvent(QWheelEvent* event)
{
    const int i = indexOf(getCurrentValue());
    if (mItems.size() <= 1 || i < 0) {
        QWidget::wheelEvent(event);
        return;
    }
    const int n = mItems.size();
    const int step = event->angleDelta().y() > 0 ? -1 : 1;
    const QString target = mItems.at((i + step + n) % n).value;
    if (!isValueBlocked(target)) {
        if (mMainButton->isChecked()) {
            onMenuItemClick(target);
        } else {
            const QString old = getCurrentValue();
            setCurrentValue(target);
            refreshMainButtonIconAndTooltip();
            if (old != target) {
                emit sigValueChanged(target);
            }
        }
    }
    event->accept();
}
