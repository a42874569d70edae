#include "configuration/ConfDefWidgetQColor.h"

#include "configuration/ConfItem.h"
#include "style/JuxStyleTheme.h"
#include "widget/ColorSelectButton.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ZuvConf {

ConfDefWidgetQColor::ConfDefWidgetQColor(ConfItem* item, QWidget* parent) : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    mColorButton = new ColorSelectButton(this);
    mRestoreButton = new QPushButton(tr("Restore Default"), this);
    layout->addWidget(mColorButton);
    layout->addWidget(mRestoreButton);
    connect(mColorButton, &ColorSelectButton::sigColorChanged, this,
            [this](const QColor& colour) { onColorChanged(colour); });
    connect(mRestoreButton, &QPushButton::clicked, this, [this] { restoreDefault(); });
    loadConf();
}

ConfigItemWidget* ConfDefWidgetQColor::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetQColor(item, parent);
}

QColor ConfDefWidgetQColor::fallbackColor(const QString& key, int themeMode)
{
    const bool dark = themeMode == JuxStyleTheme::Dark;
    if (key == QLatin1String("Pin.Text.Color")) {
        return dark ? QColor(Qt::white) : QColor(Qt::black);
    }
    if (key == QLatin1String("Pin.Text.BackgroudColor")) {
        return dark ? QColor(39, 39, 39) : QColor(Qt::white);
    }
    return QColor();
}

void ConfDefWidgetQColor::onColorChanged(const QColor& colour)
{
    if (colour == mItem->getValue<QColor>()) {
        return;
    }
    ConfStorage::instance()->set<QColor>(mItem->getFullName(), colour);
    loadConf();
}

void ConfDefWidgetQColor::loadConf()
{
    const QColor stored = mItem->getValue<QColor>();
    const QColor fallback =
        stored.isValid() ? QColor() : fallbackColor(mItem->getFullName(), JuxStyleTheme::instance()->mode());
    mColorButton->setDisplayState(stored, fallback);
    mRestoreButton->setVisible(!mItem->isDefaultValue());
    refreshLabelState();
}

void ConfDefWidgetQColor::restoreDefault()
{
    ConfigItemWidget::restoreDefault();
    loadConf();
}

void ConfDefWidgetQColor::retranslateUi()
{
    ConfigItemWidget::retranslateUi();
    mRestoreButton->setText(tr("Restore Default"));
}

} // namespace ZuvConf
