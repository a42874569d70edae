#include "editor/items/mosaic/MosaicActions.h"

#include "actionsbar/ActionsBar.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "utils/JuxCursor.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxSlider.h"

#include <QAbstractButton>

#include <QWheelEvent>

namespace MosaicActionsRanges {
constexpr int kMosaicMin = 2;
constexpr int kMosaicMax = 28;
constexpr int kBlurMin = 3;
constexpr int kBlurMax = 50;
} // namespace MosaicActionsRanges

MosaicActions::MosaicActions(QObject* parent) : EditActions(parent), mMode(MarkMosaicConfig::instance().mosaicMode) {}

EditActions* MosaicActions::create(QObject* parent)
{
    return new MosaicActions(parent);
}

JuxComboBox* MosaicActions::createModeCombo(ActionsBar* bar, int layer)
{
    auto* box = new JuxComboBox(bar->getLayer(layer), 1, false);
    ComboBoxWheelSwitcher::Install(box, 40);
    box->setObjectName(QStringLiteral("MosaicModeComboBox"));
    box->setEditable(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setToolTip(tr("Mosaic mode"));
    box->addItem(tr("Mosaic"), int(MarkMosaicConfig::Mosaic));
    box->addItem(tr("Blur"), int(MarkMosaicConfig::Blur));
    box->addItem(tr("Smart Erase"), int(MarkMosaicConfig::SmartErase));
    bar->addWidget(box, layer, nullptr, false);
    return box;
}

void MosaicActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    mPathMode = addPathModeGroup(bar, layer, MarkMosaicConfig::Stroke);
    connect(mPathMode, &BtnRadioGroup::sigSelected, this,
            [this](const QVariant& mode, QAbstractButton*, QAbstractButton*) { onPathModeSelected(mode.toInt()); });
    mPenSize = addPenSizeCtrl(bar, layer);
    connect(mPenSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &MosaicActions::onPenWidthChanged);
    bar->addGapLine(layer, 2, 4, 0.5);
    mModeBox = createModeCombo(bar, layer);
    mStrength = new JuxSlider(bar->getLayer(layer));
    mStrength->setMouseTracking(false);
    mStrength->setTicksVisible(false);
    mStrength->setMinimumWidth(120);
    mStrength->setFixedHeight(32);
    mStrength->setRange(MosaicActionsRanges::kMosaicMin, MosaicActionsRanges::kMosaicMax);
    mStrength->setValueFloat(MarkMosaicConfig::instance().blurStrength);
    bar->addWidget(mStrength, layer, nullptr, false);
    connect(mStrength, &JuxSlider::valueChanged, this, &MosaicActions::onStrengthChanged);
    connect(bar, &ActionsBar::sigWheelEvent, this, &MosaicActions::onBarWheel);
    connect(mModeBox, QOverload<int>::of(&JuxComboBox::currentIndexChanged), this, [this](int index) {
        onModeChanged(index);
        refreshStrengthSlider();
    });
}

void MosaicActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkMosaicConfig& config = MarkMosaicConfig::instance();
    mMode = config.mosaicMode;
    if (mPenSize) {
        const QSignalBlocker sizeBlock(mPenSize);
        mPenSize->setValue(config.penWidth);
        mPenSize->setEnabled(config.pathMode != MarkMosaicConfig::Rectangle);
    }
    if (mPathMode) {
        const QSignalBlocker groupBlock(mPathMode);
        mPathMode->setMode(config.pathMode);
    }
    if (mModeBox) {
        const QSignalBlocker boxBlock(mModeBox);
        mModeBox->setCurrentIndex(mModeBox->findData(config.mosaicMode));
    }
    refreshStrengthSlider();
    refreshCursor();
}

void MosaicActions::refreshStrengthSlider()
{
    if (!mStrength) {
        return;
    }
    const QSignalBlocker block(mStrength);
    const MarkMosaicConfig& config = MarkMosaicConfig::instance();
    switch (mMode) {
    case MarkMosaicConfig::Mosaic:
        mStrength->setRange(MosaicActionsRanges::kMosaicMin, MosaicActionsRanges::kMosaicMax);
        mStrength->setValueFloat(config.mosaicStrength);
        mStrength->show();
        break;
    case MarkMosaicConfig::Blur:
        mStrength->setRange(MosaicActionsRanges::kBlurMin, MosaicActionsRanges::kBlurMax);
        mStrength->setValueFloat(config.blurStrength);
        mStrength->show();
        break;
    case MarkMosaicConfig::SmartErase:
        mStrength->hide();
        break;
    default:
        break;
    }
}

void MosaicActions::refreshCursor()
{
    const MarkMosaicConfig& config = MarkMosaicConfig::instance();
    if (config.pathMode == MarkMosaicConfig::Rectangle) {
        mBrush.setPlainCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0));
        return;
    }
    QColor white(Qt::white);
    white.setAlphaF(0.6);
    mBrush.update(mPenSize ? mPenSize->value() : config.usablePenWidth(), white);
}

void MosaicActions::onPathModeSelected(int mode)
{
    MarkMosaicConfig& config = MarkMosaicConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, mode);
    emit sigConfigUpdated();
    refreshCursor();
    if (mPenSize) {
        mPenSize->setEnabled(config.pathMode != MarkMosaicConfig::Rectangle);
    }
}

void MosaicActions::onPenWidthChanged(double width)
{
    MarkMosaicConfig& config = MarkMosaicConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, width);
    emit sigConfigUpdated();
    refreshCursor();
}

void MosaicActions::onModeChanged(int index)
{
    const int mode = mModeBox ? mModeBox->itemData(index).toInt() : index;
    mMode = mode;
    MarkMosaicConfig& config = MarkMosaicConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("MosaicMode"), config.mosaicMode, mode);
    emit sigConfigUpdated();
}

void MosaicActions::onStrengthChanged(double value)
{
    MarkMosaicConfig& config = MarkMosaicConfig::instance();
    if (config.mosaicMode == MarkMosaicConfig::Mosaic) {
        MarkConfigBase::setIfDifferent(config.key("MosaicStrength"), config.mosaicStrength, value);
    } else if (config.mosaicMode == MarkMosaicConfig::Blur) {
        MarkConfigBase::setIfDifferent(config.key("BlurStrength"), config.blurStrength, value);
    }
    emit sigConfigUpdated();
}

void MosaicActions::onBarWheel(QWheelEvent* event)
{
    const MarkMosaicConfig& config = MarkMosaicConfig::instance();
    if (!event || !mStrength || config.pathMode == MarkMosaicConfig::Stroke || mMode == MarkMosaicConfig::SmartErase) {
        return;
    }
    const int dy = event->angleDelta().y();
    if (dy == 0) {
        return;
    }
    const bool blur = mMode == MarkMosaicConfig::Blur;
    const double low = blur ? MosaicActionsRanges::kBlurMin : MosaicActionsRanges::kMosaicMin;
    const double high = blur ? MosaicActionsRanges::kBlurMax : MosaicActionsRanges::kMosaicMax;
    const double next = qBound(low, mStrength->value() + (dy > 0 ? 1 : -1), high);
    mStrength->setValueFloat(next);
}
