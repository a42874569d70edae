#include "editor/items/arrow/ArrowActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/QLineShapeComboBox.h"
#include "editor/QPenStyleCombobox.h"
#include "editor/items/arrow/MarkArrowConfig.h"
#include "utils/JuxCursor.h"

ArrowActions::ArrowActions(QObject* parent)
    : EditActions(parent), mCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0))
{
}

EditActions* ArrowActions::create(QObject* parent)
{
    return new ArrowActions(parent);
}

QLineShapeComboBox* ArrowActions::lineShapeBox() const
{
    return mLineShape;
}

QPenStyleCombobox* ArrowActions::penStyleBox() const
{
    return mPenStyle;
}

EditCtrl::PenSizeCtrl* ArrowActions::penSizeCtrl() const
{
    return mPenSize;
}

void ArrowActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkArrowConfig& config = MarkArrowConfig::instance();
    if (mLineShape) {
        const QSignalBlocker boxBlock(mLineShape);
        mLineShape->setLineShape(shownLineShape());
    }
    if (mPenStyle) {
        const QSignalBlocker boxBlock(mPenStyle);
        mPenStyle->setPenStyle(config.penStyle);
    }
    if (mPenSize) {
        mPenSize->setValue(config.penWidth);
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(MarkConfigBase::toolColor(config.color), false);
    }
}

void ArrowActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    bar->addGap(8, layer);
    mLineShape = addLineShapeCombo(bar, layer);
    connect(mLineShape, &QLineShapeComboBox::sigLineShapeChanged, this, &ArrowActions::onLineShapeChanged);

    bar->addGap(8, layer);
    mPenStyle = addPenStyleCombo(bar, layer, false);
    connect(mPenStyle, &QPenStyleCombobox::sigPenStyleChanged, this, &ArrowActions::onPenStyleChanged);

    bar->addGapLine(layer, 1, 8, 0.5);
    mPenSize = addPenSizeCtrl(bar, layer);
    connect(mPenSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &ArrowActions::onPenWidthChanged);

    JuxColorPalette* palette = addColorPalette(this, bar, layer, false);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &ArrowActions::onColorChanged);
}

int ArrowActions::shownLineShape() const
{
    return MarkArrowConfig::usableLineShape(MarkArrowConfig::instance().lineShape);
}

bool ArrowActions::setColor(const QColor& color)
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

void ArrowActions::onLineShapeChanged(int shape)
{
    // A box without a current entry reports 0 or -1: that is no style to store.
    MarkArrowConfig& config = MarkArrowConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("LineShape"), config.lineShape, MarkArrowConfig::usableLineShape(shape));
    emit sigConfigUpdated();
}

void ArrowActions::onPenStyleChanged(int style)
{
    MarkArrowConfig& config = MarkArrowConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, style);
    emit sigConfigUpdated();
}

void ArrowActions::onPenWidthChanged(double width)
{
    MarkArrowConfig& config = MarkArrowConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, width);
    emit sigConfigUpdated();
}

void ArrowActions::onColorChanged(const QColor& color)
{
    MarkArrowConfig::instance().setColor(color);
    emit sigConfigUpdated();
}
