#include "editor/items/spotlight/HighLightActions.h"

#include "actionsbar/ActionsBar.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/EditCtrlSizeCtrl.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/spotlight/EditItemHighLightTypeParams.h"
#include "editor/items/spotlight/FloatPanelHighLightStroke.h"
#include "editor/items/spotlight/HighLightMaskItem.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"
#include "utils/JuxCursor.h"
#include "widget/FloatPanel.h"
#include "widget/IconButtonWithFloatPanel.h"
#include "widget/JuxSlider.h"

#include <QAbstractButton>
#include <QDebug>
#include <QLabel>
#include <QWheelEvent>

namespace HighLightActionsText {
QString percent(double value)
{
    return QString::number(int(value)) + QLatin1Char('%');
}
} // namespace HighLightActionsText

HighLightActions::HighLightActions(QObject* parent)
    : EditActions(parent), mCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0))
{
}

EditActions* HighLightActions::create(QObject* parent)
{
    return new HighLightActions(parent);
}

BtnRadioGroup* HighLightActions::shapeGroup() const
{
    return mShapeGroup;
}

JuxSlider* HighLightActions::opacitySlider() const
{
    return mOpacity;
}

QLabel* HighLightActions::opacityLabel() const
{
    return mOpacityLabel;
}

EditCtrl::SizeCtrl* HighLightActions::strokeWidthCtrl() const
{
    return mStrokeWidth;
}

FloatPanelHighLightStroke* HighLightActions::strokePanel() const
{
    return mStrokePanel;
}

IconButtonWithFloatPanel* HighLightActions::rectangleButton() const
{
    return mRectangle;
}

EditCtrl::CheckBox* HighLightActions::strokeBox() const
{
    return mStroke;
}

HighLightMaskItem* HighLightActions::mask() const
{
    return HighLightMaskItem::find(qobject_cast<TrigerGraphicEditManage*>(parent()));
}

EditItemHighLightTypeParams* HighLightActions::canvasParams(const char* caller) const
{
    HighLightMaskItem* m = mask();
    if (!m) {
        return nullptr;
    }
    EditItemHighLightTypeParams* params = m->typeParams();
    if (!params) {
        qWarning().noquote() << QStringLiteral("[HighLightActions::%1] getEditTypeParams fail").arg(QLatin1String(caller));
    }
    return params;
}

void HighLightActions::refreshWidgets()
{
    // The opacity slider keeps what the user set: it is the canvas's value, not the item's.
    const QSignalBlocker block(this);
    const MarkHighLightConfig& config = MarkHighLightConfig::instance();
    if (mShapeGroup) {
        const QSignalBlocker groupBlock(mShapeGroup);
        mShapeGroup->setMode(config.pathMode);
    }
    if (mStrokeWidth) {
        mStrokeWidth->setValue(config.strokeWidth);
    }
    if (mStrokePanel) {
        mStrokePanel->setStrokeWidth(config.strokeWidth);
        mStrokePanel->setColor(MarkConfigBase::toolColor(config.strokeColor));
    }
    if (mStroke) {
        const QSignalBlocker boxBlock(mStroke);
        mStroke->setChecked(config.stroke);
    }
    updateStrokeWidthEnabled();
}

void HighLightActions::updateStrokeWidthEnabled()
{
    if (mStrokeWidth) {
        mStrokeWidth->setEnabled(MarkHighLightConfig::instance().stroke);
    }
}

void HighLightActions::setActionsBar(ActionsBar* bar, int layer)
{
    saveTypeParamsToConfig();
    if (!bar) {
        return;
    }
    const MarkHighLightConfig& config = MarkHighLightConfig::instance();
    setRectEllipseGroup(bar, layer);
    bar->addGapLine(layer, 2, 4, 0.5);

    QLabel* title = bar->addLabel(tr("Opacity"), 0, layer);
    title->setStyleSheet(QStringLiteral("color: gray; font-weight: 100;"));

    mOpacity = new JuxSlider(bar->getLayer(layer));
    mOpacity->setMouseTracking(false);
    mOpacity->setTickPosition(JuxSlider::NoTicks);
    mOpacity->setMinimumWidth(120);
    mOpacity->setFixedHeight(32);
    mOpacity->setRangeFloat(1, 100);
    mOpacity->setSingleStep(1);
    mOpacity->setValueFloat(config.opacity);
    connect(mOpacity, &JuxSlider::valueChanged, this, &HighLightActions::configSetOpacity);
    bar->addWidget(mOpacity, layer, nullptr, false);
    connect(bar, &ActionsBar::sigWheelEvent, this, &HighLightActions::onBarWheelEvent);

    mOpacityLabel = new QLabel(HighLightActionsText::percent(config.opacity), bar->getLayer(layer));
    connect(mOpacity, &JuxSlider::valueChanged, mOpacityLabel,
            [label = mOpacityLabel](double value) { label->setText(HighLightActionsText::percent(value)); });
    bar->addWidget(mOpacityLabel, layer, nullptr, false);
    bar->addGapLine(layer, 2, 4, 0.5);

    mStroke = new EditCtrl::CheckBox(tr("Stroke"), bar->getLayer(layer));
    mStroke->setToolTip(tr("Hold Ctrl and scroll to adjust stroke width"));
    bar->addWidget(mStroke, layer, nullptr, true);
    connect(mStroke, &EditCtrl::CheckBox::sigClicked, this, [this](bool on) {
        configSetStroke(on);
        updateStrokeWidthEnabled();
    });
    bar->addGap(12, layer);

    mStrokeWidth = new EditCtrl::SizeCtrl(bar->getLayer(layer));
    SizeCtrlParams params;
    params.minimum = FloatPanelHighLightStroke::kMinWidth;
    params.maximum = FloatPanelHighLightStroke::kMaxWidth;
    params.step = 1;
    params.value = config.strokeWidth;
    params.icon = QChar(0xE631);
    params.title = tr("Stroke Width");
    params.decimals = 0;
    params.withFloatPanel = true;
    mStrokeWidth->init(params);
    bar->addWidget(mStrokeWidth, layer, nullptr, true);

    // The outline panel replaces the size panel: width and colour in one place.
    mStrokePanel = new FloatPanelHighLightStroke(mStrokeWidth);
    connect(mStrokePanel, &FloatPanelHighLightStroke::sigStrokeWidthChanged, this, [this](double width) {
        mStrokeWidth->setValue(width);
        configSetStrokeWidth(width);
    });
    connect(mStrokePanel, &FloatPanelHighLightStroke::sigColorChanged, this,
            &HighLightActions::configSetStrokeColor);
    connect(mStrokeWidth, &EditCtrl::SizeCtrl::sigValueChanged, this, [this](double width) {
        mStrokePanel->setStrokeWidth(width);
        configSetStrokeWidth(width);
    });
    FloatPanel* sizePanel = mStrokeWidth->currentPanel();
    mStrokeWidth->setPanel(mStrokePanel);
    delete sizePanel; // it would still open over the control beside the outline panel
    updateStrokeWidthEnabled();
}

void HighLightActions::setRectEllipseGroup(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    mRectangle = createRectRoundButton(
        bar->getLayer(layer), [this](double radius) { onRoundRadiusChanged(radius); },
        []() { return MarkHighLightConfig::instance().rectRoundRadius; });
    bar->addWidget(mRectangle, layer, nullptr, true);
    QAbstractButton* ellipse = bar->addButton(QChar(0xE602), tr("Ellipse"), layer);
    mShapeGroup = new BtnRadioGroup(bar->getLayer(layer));
    mShapeGroup->exclusive = true;
    mShapeGroup->addButton(mRectangle, 2);
    mShapeGroup->addButton(ellipse, 3);
    connect(mShapeGroup, &BtnRadioGroup::sigSelected, this,
            [this](const QVariant& mode, QAbstractButton*, QAbstractButton*) {
                onPathModeSelected(mode.toInt());
            });
}

void HighLightActions::onBarWheelEvent(QWheelEvent* event)
{
    if (!event) {
        return;
    }
    if (mStrokeWidth && mStrokeWidth->underMouse()) {
        mStrokeWidth->handleWheel(event);
        return;
    }
    onBarWheel(event->angleDelta().y());
}

void HighLightActions::saveTypeParamsToConfig()
{
    EditItemHighLightTypeParams* params = canvasParams("saveTypeParamsToConfig");
    if (!params) {
        return;
    }
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Opacity"), config.opacity, params->opacity());
    MarkConfigBase::setIfDifferent(config.key("Stroke"), config.stroke, params->stroke());
    MarkConfigBase::setIfDifferent(config.key("StrokeWidth"), config.strokeWidth, params->strokeWidth());
    config.setStrokeColor(params->strokeColor());
}

bool HighLightActions::setColor(const QColor& color)
{
    if (!mStrokePanel || !color.isValid()) {
        return false;
    }
    mStrokePanel->setColor(color);
    configSetStrokeColor(color);
    return true;
}

void HighLightActions::configSetOpacity(double value)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Opacity"), config.opacity, value);
    if (EditItemHighLightTypeParams* params = canvasParams("configSetOpacity")) {
        params->setParam(QStringLiteral("Opacity"), value);
        mask()->update();
    }
}

void HighLightActions::configSetStroke(bool on)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Stroke"), config.stroke, on);
    if (EditItemHighLightTypeParams* params = canvasParams("configSetStroke")) {
        params->setParam(QStringLiteral("Stroke"), on);
        mask()->update();
        emit sigConfigUpdated();
    }
}

void HighLightActions::configSetStrokeColor(const QColor& color)
{
    MarkHighLightConfig::instance().setStrokeColor(color);
    if (EditItemHighLightTypeParams* params = canvasParams("configSetStrokeColor")) {
        params->setParam(QStringLiteral("StrokeColor"), color);
        mask()->update();
    }
}

void HighLightActions::configSetStrokeWidth(double width)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("StrokeWidth"), config.strokeWidth, width);
    if (EditItemHighLightTypeParams* params = canvasParams("configSetStrokeWidth")) {
        params->setParam(QStringLiteral("StrokeWidth"), width);
        mask()->update();
    }
}

void HighLightActions::onPathModeSelected(int mode)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, mode);
    emit sigConfigUpdated();
}

void HighLightActions::onRoundRadiusChanged(double radius)
{
    MarkHighLightConfig& config = MarkHighLightConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("RectRoundRadius"), config.rectRoundRadius, radius);
    emit sigConfigUpdated();
}

void HighLightActions::onBarWheel(int angleDelta)
{
    if (angleDelta == 0) {
        return;
    }
    const double current = mOpacity ? mOpacity->value() : MarkHighLightConfig::instance().opacity;
    const double next = qBound(1.0, current + (angleDelta > 0 ? 5 : -5), 100.0);
    if (mOpacity) {
        // The slider announces the change, which stores it and updates the label.
        mOpacity->setValueFloat(next);
        return;
    }
    configSetOpacity(next);
}
