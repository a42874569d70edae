#include "editor/items/marker/MarkerActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/items/marker/MarkMarkerConfig.h"
#include "utils/JuxCursor.h"
#include "widget/JuxComboBox.h"

#include <QAbstractButton>

MarkerActions::MarkerActions(QObject* parent) : EditActions(parent) {}

EditActions* MarkerActions::create(QObject* parent)
{
    return new MarkerActions(parent);
}

void MarkerActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    mPathMode = addPathModeGroup(bar, layer, MarkMarkerConfig::Stroke);
    connect(mPathMode, &BtnRadioGroup::sigSelected, this,
            [this](const QVariant& mode, QAbstractButton*, QAbstractButton*) { onPathModeSelected(mode.toInt()); });
    mPenSize = addPenSizeCtrl(bar, layer);
    connect(mPenSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &MarkerActions::onPenWidthChanged);
    bar->addGapLine(layer, 1, 8, 0.5);
    mBlendMode = addBlendModeCombo(bar, layer);
    connect(mBlendMode, QOverload<int>::of(&JuxComboBox::currentIndexChanged), this,
            &MarkerActions::onBlendModeChanged);
    JuxColorPalette* palette = addColorPalette(this, bar, layer, true);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &MarkerActions::onColorChanged);
}

void MarkerActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkMarkerConfig& config = MarkMarkerConfig::instance();
    if (mPenSize) {
        const QSignalBlocker sizeBlock(mPenSize);
        mPenSize->setValue(config.penWidth);
        mPenSize->setEnabled(config.pathMode != MarkMarkerConfig::Rectangle);
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(config.color, false);
    }
    if (mPathMode) {
        const QSignalBlocker groupBlock(mPathMode);
        mPathMode->setMode(config.pathMode);
    }
    if (mBlendMode) {
        const QSignalBlocker boxBlock(mBlendMode);
        mBlendMode->setCurrentIndex(config.blendMode);
    }
    updateCursor();
}

void MarkerActions::updateCursor()
{
    const MarkMarkerConfig& config = MarkMarkerConfig::instance();
    if (config.pathMode == MarkMarkerConfig::Rectangle) {
        mBrush.setPlainCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0));
        return;
    }
    const double width = mPenSize ? mPenSize->value() : config.usablePenWidth();
    QColor color = colorPalette() ? colorPalette()->getMainColor() : config.color;
    color.setAlphaF(0.65);
    mBrush.update(width, color);
}

void MarkerActions::onPathModeSelected(int mode)
{
    MarkMarkerConfig& config = MarkMarkerConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, mode);
    emit sigConfigUpdated();
    updateCursor();
    if (mPenSize) {
        mPenSize->setEnabled(config.pathMode != MarkMarkerConfig::Rectangle);
    }
}

void MarkerActions::onPenWidthChanged(double width)
{
    MarkMarkerConfig& config = MarkMarkerConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, width);
    emit sigConfigUpdated();
    updateCursor();
}

void MarkerActions::onBlendModeChanged(int mode)
{
    MarkMarkerConfig& config = MarkMarkerConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("MarkerBlendMode"), config.blendMode, mode);
    emit sigConfigUpdated();
}

void MarkerActions::onColorChanged(const QColor& color)
{
    updateCursor();
    MarkMarkerConfig& config = MarkMarkerConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Color"), config.color, color);
    emit sigConfigUpdated();
}
