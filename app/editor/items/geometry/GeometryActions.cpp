#include "editor/items/geometry/GeometryActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/QPenStyleCombobox.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "utils/JuxCursor.h"

#include <QAbstractButton>
#include <QDebug>

GeometryActions::GeometryActions(QObject* parent)
    : EditActions(parent), mCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0))
{
}

EditActions* GeometryActions::create(QObject* parent)
{
    return new GeometryActions(parent);
}

BtnRadioGroup* GeometryActions::shapeGroup() const
{
    return mShapeGroup;
}

EditCtrl::CheckBox* GeometryActions::fillingBox() const
{
    return mFilling;
}

QPenStyleCombobox* GeometryActions::penStyleBox() const
{
    return mPenStyle;
}

EditCtrl::PenSizeCtrl* GeometryActions::penSizeCtrl() const
{
    return mPenSize;
}

EditCtrl::RoundedSizeCtrl* GeometryActions::roundedSizeCtrl() const
{
    return mRounded;
}

void GeometryActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    bar->addGap(8, layer);
    QAbstractButton* rectangle = bar->addButton(QChar(kRectangleGlyph), tr("Rectangle"), layer);
    QAbstractButton* ellipse = bar->addButton(QChar(kEllipseGlyph), tr("Ellipse"), layer);
    mShapeGroup = new BtnRadioGroup(bar->getLayer(layer));
    mShapeGroup->exclusive = true;
    mShapeGroup->addButton(rectangle, 2);
    mShapeGroup->addButton(ellipse, 3);
    connect(mShapeGroup, &BtnRadioGroup::sigSelected, this,
            [this](const QVariant& mode, QAbstractButton*, QAbstractButton*) { onShapeSelected(mode.toInt()); });

    bar->addGap(6, layer);
    bar->addGapLine(layer, 2, 4, 0.5);
    bar->addGap(6, layer);
    mFilling = new EditCtrl::CheckBox(tr("Filling"), bar->getLayer(layer));
    bar->addWidget(mFilling, layer, nullptr, true);
    connect(mFilling, &EditCtrl::CheckBox::sigClicked, this, &GeometryActions::onFillingClicked);

    bar->addGap(8, layer);
    mPenStyle = addPenStyleCombo(bar, layer, false);
    connect(mPenStyle, &QPenStyleCombobox::sigPenStyleChanged, this, &GeometryActions::onPenStyleChanged);

    bar->addGap(8, layer);
    mPenSize = addPenSizeCtrl(bar, layer);
    connect(mPenSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &GeometryActions::onPenWidthChanged);

    bar->addGap(8, layer);
    mRounded = addRoundedSizeCtrl(bar, layer);
    connect(mRounded, &EditCtrl::SizeCtrl::sigValueChanged, this, &GeometryActions::onRoundRadiusChanged);

    bar->addGap(8, layer);
    bar->addGapLine(layer, 2, 4, 0.5);
    JuxColorPalette* palette = addColorPalette(this, bar, layer, false);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &GeometryActions::onColorChanged);
}

void GeometryActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkGeometryConfig& config = MarkGeometryConfig::instance();
    if (mPenSize) {
        mPenSize->setValue(config.penWidth);
    }
    if (mRounded) {
        mRounded->setValue(config.rectRoundRadius);
    }
    if (mPenStyle) {
        const QSignalBlocker boxBlock(mPenStyle);
        mPenStyle->setPenStyle(config.penStyle);
    }
    if (mFilling) {
        mFilling->setChecked(config.filling);
    }
    if (mShapeGroup) {
        const QSignalBlocker groupBlock(mShapeGroup);
        mShapeGroup->setMode(config.pathMode);
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(MarkConfigBase::toolColor(config.color), false);
    }
    updateEnabledStates();
}

void GeometryActions::updateEnabledStates()
{
    if (mPenStyle) {
        mPenStyle->setEnabled(isPenEnabled());
    }
    if (mPenSize) {
        mPenSize->setEnabled(isPenEnabled());
    }
    if (mRounded) {
        mRounded->setEnabled(isRoundRadiusEnabled());
    }
}

bool GeometryActions::setColor(const QColor& color)
{
    if (!color.isValid()) {
        return false;
    }
    if (colorPalette()) {
        return EditActions::setColor(color);
    }
    onColorChanged(color);
    return true;
}

bool GeometryActions::isPenEnabled() const
{
    return !MarkGeometryConfig::instance().filling;
}

bool GeometryActions::isRoundRadiusEnabled() const
{
    return MarkGeometryConfig::instance().pathMode == 2;
}

template <class T> void GeometryActions::change(const char* param, const T& current, T value)
{
    MarkConfigBase::setIfDifferent(MarkGeometryConfig::instance().key(param), current, value);
    emit sigConfigUpdated();
}

void GeometryActions::onShapeSelected(int pathMode)
{
    change("PathMode", MarkGeometryConfig::instance().pathMode, pathMode);
    updateEnabledStates();
}

void GeometryActions::onFillingClicked(bool filling)
{
    change("Filling", MarkGeometryConfig::instance().filling, filling);
    updateEnabledStates();
}

void GeometryActions::onPenStyleChanged(int style)
{
    change("PenStyle", MarkGeometryConfig::instance().penStyle, style);
}

void GeometryActions::onPenWidthChanged(double width)
{
    change("PenWidth", MarkGeometryConfig::instance().penWidth, width);
}

void GeometryActions::onRoundRadiusChanged(double radius)
{
    change("RectRoundRadius", MarkGeometryConfig::instance().rectRoundRadius, radius);
}

void GeometryActions::onColorChanged(const QColor& color)
{
    MarkGeometryConfig::instance().setColor(color);
    emit sigConfigUpdated();
}
