#include "config/pages/ConfWidgetIntSlider.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "widget/JuxSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

namespace ConfWidgetIntSliderImpl {
int scaled(double length, double scale)
{
    return int(std::lround(length * scale));
}
} // namespace ConfWidgetIntSliderImpl

ZuvConf::ConfigItemWidget* ConfWidgetIntSlider::create(ZuvConf::ConfItem* item, QWidget* parent)
{
    return new ConfWidgetIntSlider(item, parent);
}

ConfWidgetIntSlider::ConfWidgetIntSlider(ZuvConf::ConfItem* item, QWidget* parent)
    : ZuvConf::ConfigItemWidget(item, parent)
    , mSlider(new JuxSlider(this))
    , mValue(new QLabel(this))
{
    using ConfWidgetIntSliderImpl::scaled;
    const double s = rowPixelRatio();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(scaled(8, s));
    layout->addWidget(mSlider);
    layout->addWidget(mValue);
    layout->addStretch(1);
    const QVariant minValue = item->properties.value(QStringLiteral("MinValue"));
    const QVariant maxValue = item->properties.value(QStringLiteral("MaxValue"));
    mSlider->setRange(minValue.isValid() ? minValue.toInt() : 0, maxValue.isValid() ? maxValue.toInt() : 100);
    mSlider->setSingleStep(1);
    mSlider->setTicksVisible(false);
    mSlider->setFixedSize(scaled(180, s), scaled(32, s));
    mSlider->setTrackHeight(scaled(20, s));
    mSlider->setHandleWidth(scaled(20, s));
    mSlider->setHandleHeight(scaled(14, s));
    mValue->setAlignment(Qt::AlignCenter);
    mValue->setMinimumWidth(scaled(24, s));
    connect(mSlider, &JuxSlider::valueChanged, this, &ConfWidgetIntSlider::onValueChanged);
    loadConf();
}

void ConfWidgetIntSlider::loadConf()
{
    const int stored = ConfStorage::instance()->get<int>(mItem->getFullName());
    {
        const QSignalBlocker block(mSlider);
        mSlider->setValue(stored);
    }
    mValue->setText(QString::number(stored));
    refreshLabelState();
}

void ConfWidgetIntSlider::onValueChanged(double value)
{
    const int whole = int(std::lround(value));
    mValue->setText(QString::number(whole));
    if (whole != ConfStorage::instance()->get<int>(mItem->getFullName())) {
        ConfStorage::instance()->set(mItem->getFullName(), whole);
        refreshLabelState();
    }
}
