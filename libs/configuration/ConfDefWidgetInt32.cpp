#include "configuration/ConfDefWidgetInt32.h"

#include "configuration/ConfItem.h"
#include "configuration/QSpinBoxDisableWheel.h"
#include "style/PixelRatio.h"

#include <QHBoxLayout>

namespace ZuvConf {

ConfDefWidgetInt32::ConfDefWidgetInt32(ConfItem* item, QWidget* parent) : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mSpinBox = new QSpinBoxDisableWheel(this);
    mSpinBox->setFocusPolicy(Qt::StrongFocus);
    // Maximum first: a minimum above it then wins, as Qt raises the maximum to it.
    if (item->properties.contains(QStringLiteral("MaxValue"))) {
        mSpinBox->setMaximum(item->properties.value(QStringLiteral("MaxValue")).toInt());
    }
    if (item->properties.contains(QStringLiteral("MinValue"))) {
        mSpinBox->setMinimum(item->properties.value(QStringLiteral("MinValue")).toInt());
    }
    const int digits = QString::number(mSpinBox->maximum()).size();
    mSpinBox->setFixedWidth(int((digits * 12 + 60) * getPixelRatio(window())));
    layout->addWidget(mSpinBox);
    connect(mSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { onValueChanged(value); });
    loadConf();
}

ConfigItemWidget* ConfDefWidgetInt32::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetInt32(item, parent);
}

void ConfDefWidgetInt32::onValueChanged(int value)
{
    if (value == mItem->getValue<int>()) {
        return;
    }
    ConfStorage::instance()->set<int>(mItem->getFullName(), value);
    refreshLabelState();
}

void ConfDefWidgetInt32::loadConf()
{
    // Blocked, so a stored value outside the range is shown clamped but never written back.
    const QSignalBlocker blocker(mSpinBox);
    mSpinBox->setValue(mItem->getValue<int>());
}

} // namespace ZuvConf
