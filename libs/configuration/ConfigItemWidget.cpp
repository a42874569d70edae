#include "configuration/ConfigItemWidget.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfigurationWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>

namespace ZuvConf {

std::function<bool()> ConfigItemWidget::isChangedLabelBoldEnabled;

ConfigItemWidget::ConfigItemWidget(ConfItem* item, QWidget* parent) : QFrame(parent), mItem(item)
{
    if (parent) {
        if (auto* window = qobject_cast<ConfigurationWindow*>(parent->window())) {
            mPixelRatio = window->pixelRatio();
        }
    }
    if (mItem) {
        mItem->widget = this;
        if (mItem->editedCallback) {
            mInitialValue = mItem->toJsonValue();
        }
    }
    setProperty("ConfigItemQFrame", QStringLiteral("1"));
}

ConfigItemWidget::~ConfigItemWidget()
{
    if (!mItem) {
        return;
    }
    if (mItem->editedCallback && mItem->toJsonValue() != mInitialValue) {
        mItem->editedCallback(mInitialValue, mItem);
    }
    if (mItem->widget == this) {
        mItem->widget = nullptr;
    }
}

QWidget* ConfigItemWidget::label()
{
    if (mLabel) {
        return mLabel;
    }
    auto* label = new QLabel(mItem ? mItem->descText() : QString(), parentWidget());
    label->setProperty("ConfigItemWidgetLabel", QStringLiteral("1"));
    mLabel = label;
    refreshLabelState();
    return mLabel;
}

void ConfigItemWidget::retranslateUi()
{
    if (!mItem) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(mLabel)) {
        label->setText(mItem->descText());
    } else if (auto* button = qobject_cast<QAbstractButton*>(mLabel)) {
        button->setText(mItem->descText());
    }
}

void ConfigItemWidget::refreshLabelState()
{
    if (!mLabel || !mItem) {
        return;
    }
    bool changed = !mItem->isDefaultValue();
    if (isChangedLabelBoldEnabled) {
        changed = changed && isChangedLabelBoldEnabled();
    }
    mLabel->setProperty("changed", changed ? QStringLiteral("1") : QStringLiteral("0"));
    mLabel->style()->unpolish(mLabel);
    mLabel->style()->polish(mLabel);
    mLabel->update();
}

void ConfigItemWidget::restoreDefault()
{
    if (mItem) {
        mItem->restoreDefault();
    }
}

} // namespace ZuvConf
