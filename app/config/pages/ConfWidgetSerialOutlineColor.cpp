#include "config/pages/ConfWidgetSerialOutlineColor.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "widget/ColorSelectButton.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace ZuvConf {

ConfigItemWidget* ConfWidgetSerialOutlineColor::create(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetSerialOutlineColor(item, parent);
}

ConfWidgetSerialOutlineColor::ConfWidgetSerialOutlineColor(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mRadioAuto(new QRadioButton(this))
    , mRadioColor(new QRadioButton(this))
    , mBtnColor(new ColorSelectButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(mRadioAuto);
    layout->addWidget(mRadioColor);
    layout->addWidget(mBtnColor);
    layout->addStretch(1);
    connect(mRadioAuto, &QRadioButton::clicked, this, [this] { storeMode(QStringLiteral("auto")); });
    connect(mRadioColor, &QRadioButton::clicked, this, [this] { storeMode(QStringLiteral("color")); });
    connect(mBtnColor, &ColorSelectButton::sigColorChanged, this, &ConfWidgetSerialOutlineColor::onColorChanged);
    retranslateUi();
    loadConf();
}

QString ConfWidgetSerialOutlineColor::colorKey() const
{
    return mItem->getFullName() + QStringLiteral(".color");
}

void ConfWidgetSerialOutlineColor::retranslateUi()
{
    ConfigItemWidget::retranslateUi();
    const bool followTheme = mItem->properties.value(QStringLiteral("FollowTheme")).toBool();
    mRadioAuto->setText(followTheme ? tr("Follow theme") : tr("Default color"));
    mBtnColor->setText(tr("Change color"));
}

void ConfWidgetSerialOutlineColor::loadConf()
{
    const QSignalBlocker blockAuto(mRadioAuto);
    const QSignalBlocker blockColor(mRadioColor);
    const QSignalBlocker blockButton(mBtnColor);
    const bool fixed = ConfStorage::instance()->get<QString>(mItem->getFullName()) == QLatin1String("color");
    (fixed ? mRadioColor : mRadioAuto)->setChecked(true);
    mBtnColor->setEnabled(fixed);
    if (mItem->hasSubConfItem(QStringLiteral("color"))) {
        mBtnColor->setColor(ConfStorage::instance()->get<QColor>(colorKey()));
    }
    refreshLabelState();
}

void ConfWidgetSerialOutlineColor::storeMode(const QString& mode)
{
    if (ConfStorage::instance()->get<QString>(mItem->getFullName()) != mode) {
        ConfStorage::instance()->set(mItem->getFullName(), mode);
    }
    loadConf();
}

void ConfWidgetSerialOutlineColor::onColorChanged(const QColor& color)
{
    if (mItem->hasSubConfItem(QStringLiteral("color")) && ConfStorage::instance()->get<QColor>(colorKey()) != color) {
        ConfStorage::instance()->set(colorKey(), color);
        refreshLabelState();
    }
}

} // namespace ZuvConf
