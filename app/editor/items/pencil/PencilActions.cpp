#include "editor/items/pencil/PencilActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/QPenStyleCombobox.h"
#include "editor/items/pencil/MarkPencilConfig.h"

PencilActions::PencilActions(QObject* parent) : EditActions(parent) {}

EditActions* PencilActions::create(QObject* parent)
{
    return new PencilActions(parent);
}

void PencilActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    bar->addGap(8, layer);
    mPenStyle = addPenStyleCombo(bar, layer, false);
    connect(mPenStyle, &QPenStyleCombobox::sigPenStyleChanged, this, &PencilActions::onPenStyleChanged);
    bar->addGap(8, layer);
    mPenSize = addPenSizeCtrl(bar, layer);
    connect(mPenSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &PencilActions::onPenWidthChanged);
    bar->addGap(8, layer);
    JuxColorPalette* palette = addColorPalette(this, bar, layer, false);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &PencilActions::onColorChanged);
}

void PencilActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkPencilConfig& config = MarkPencilConfig::instance();
    if (mPenStyle) {
        const QSignalBlocker boxBlock(mPenStyle);
        mPenStyle->setPenStyle(config.penStyle);
    }
    if (mPenSize) {
        const QSignalBlocker sizeBlock(mPenSize);
        mPenSize->setValue(config.penWidth);
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(MarkConfigBase::toolColor(config.color), false);
    }
    updateCursor();
}

void PencilActions::updateCursor()
{
    const MarkPencilConfig& config = MarkPencilConfig::instance();
    const double width = mPenSize ? mPenSize->value() : config.usablePenWidth();
    const QColor color = colorPalette() ? colorPalette()->getMainColor() : MarkConfigBase::toolColor(config.color);
    mBrush.update(width, color);
}

void PencilActions::onPenStyleChanged(int style)
{
    MarkPencilConfig& config = MarkPencilConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, style);
    emit sigConfigUpdated();
}

void PencilActions::onPenWidthChanged(double width)
{
    mBrush.update(width, colorPalette() ? colorPalette()->getMainColor()
                                        : MarkConfigBase::toolColor(MarkPencilConfig::instance().color));
    MarkPencilConfig& config = MarkPencilConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, width);
    emit sigConfigUpdated();
}

void PencilActions::onColorChanged(const QColor& color)
{
    const double width = mPenSize ? mPenSize->value() : MarkPencilConfig::instance().usablePenWidth();
    mBrush.update(width, color);
    MarkPencilConfig::instance().setColor(color);
    emit sigConfigUpdated();
}
