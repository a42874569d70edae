#include "config/pages/ConfWidgetSerialOutlineColor.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "widget/ColorSelectButton.h"
#include "widget/JuxFlowLayout.h"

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
    // The colour's radio button and its button stay together; they go onto a line of their own
    // where a longer language makes the row wider than the page.
    auto* layout = new JuxFlowLayout(this, 8);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mRadioAuto);
    auto* colour = new QHBoxLayout;
    colour->setSpacing(8);
    colour->addWidget(mRadioColor);
    colour->addWidget(mBtnColor);
    layout->addItem(colour);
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
