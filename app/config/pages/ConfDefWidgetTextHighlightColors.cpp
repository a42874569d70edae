#include "config/pages/ConfDefWidgetTextHighlightColors.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "widget/DialogUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace ZuvConf {

namespace ConfDefWidgetTextHighlightColorsImpl {

const ConfDefWidgetTextHighlightColors::ColorChooser* gChooser = nullptr;

QColor realChooser(QWidget* parent, const QColor& initial, const std::function<void(const QColor&)>& live)
{
    bool canceled = false;
    const QColor chosen = getColorByDialog(initial, parent, QObject::tr("Select highlight color"), live,
                                           QColorDialog::ShowAlphaChannel, &canceled);
    return canceled ? QColor() : chosen;
}

} // namespace ConfDefWidgetTextHighlightColorsImpl

void ConfDefWidgetTextHighlightColors::setColorChooserForTest(const ColorChooser* chooser)
{
    ConfDefWidgetTextHighlightColorsImpl::gChooser = chooser;
}

QVector<QColor> ConfDefWidgetTextHighlightColors::parseColors(const QString& stored)
{
    QVector<QColor> colors;
    for (const QString& part : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QColor color(part.trimmed());
        if (color.isValid()) {
            colors.append(color);
        }
    }
    if (colors.isEmpty()) {
        for (const char* name : {"#FFFF00", "#00FF00", "#00FFFF", "#FF00FF", "#FFA500"}) {
            colors.append(QColor(QLatin1String(name)));
        }
    }
    return colors;
}

ConfigItemWidget* ConfDefWidgetTextHighlightColors::create(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetTextHighlightColors(item, parent);
}

ConfDefWidgetTextHighlightColors::ConfDefWidgetTextHighlightColors(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mDescription(new QLabel(this))
    , mButtonBox(new QWidget(this))
    , mButtonLayout(new QHBoxLayout(mButtonBox))
{
    mDescription->setProperty("ConfigItemWidgetLabel", "1");
    mLabel = mDescription;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(mDescription);
    layout->addWidget(mButtonBox);
    mButtonLayout->setContentsMargins(0, 0, 0, 0);
    mButtonLayout->setSpacing(8);
    mButtonLayout->addStretch(1);
    retranslateUi();
    loadConf();
}

void ConfDefWidgetTextHighlightColors::retranslateUi()
{
    mDescription->setText(mItem->descText());
}

void ConfDefWidgetTextHighlightColors::loadConf()
{
    mColors = parseColors(ConfStorage::instance()->get<QString>(mItem->getFullName()));
    rebuildColorButtons();
    refreshLabelState();
}

void ConfDefWidgetTextHighlightColors::rebuildColorButtons()
{
    for (QPushButton* button : qAsConst(mButtons)) {
        mButtonLayout->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    mButtons.clear();
    for (const QColor& color : qAsConst(mColors)) {
        QPushButton* button = createColorButton(color);
        mButtonLayout->insertWidget(mButtonLayout->count() - 1, button);
        mButtons.append(button);
    }
}

void ConfDefWidgetTextHighlightColors::styleColorButton(QPushButton* button, const QColor& color)
{
    button->setProperty("color", color);
    button->setStyleSheet(QStringLiteral("QPushButton {   background-color: %1;   border: 2px solid #888;   "
                                         "border-radius: 20px;}QPushButton:hover {   border: 2px solid #fff;}")
                              .arg(color.name(QColor::HexRgb)));
}

QPushButton* ConfDefWidgetTextHighlightColors::createColorButton(const QColor& color)
{
    auto* button = new QPushButton(this);
    button->setFixedSize(40, 40);
    styleColorButton(button, color);
    connect(button, &QPushButton::clicked, this, &ConfDefWidgetTextHighlightColors::onColorButtonClicked);
    return button;
}

void ConfDefWidgetTextHighlightColors::onColorButtonClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    const int index = mButtons.indexOf(button);
    if (index < 0) {
        return;
    }
    const QColor initial = button->property("color").value<QColor>();
    const auto live = [button](const QColor& color) { styleColorButton(button, color); };
    using ConfDefWidgetTextHighlightColorsImpl::gChooser;
    const QColor chosen =
        gChooser ? (*gChooser)(this, initial, live) : ConfDefWidgetTextHighlightColorsImpl::realChooser(this, initial, live);
    if (!chosen.isValid()) {
        styleColorButton(button, initial);
        return;
    }
    // Alpha is not kept: the names are #RRGGBB.
    QColor opaque = chosen;
    opaque.setAlpha(255);
    mColors[index] = opaque;
    styleColorButton(button, opaque);
    saveColors();
}

void ConfDefWidgetTextHighlightColors::saveColors()
{
    QStringList names;
    for (const QColor& color : qAsConst(mColors)) {
        names.append(color.name(QColor::HexRgb).toUpper());
    }
    ConfStorage::instance()->set(mItem->getFullName(), names.join(QLatin1Char(',')));
    refreshLabelState();
}

} // namespace ZuvConf
