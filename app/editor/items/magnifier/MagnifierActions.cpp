#include "editor/items/magnifier/MagnifierActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/QLinkTypeComboBox.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/magnifier/EditItemMagnifier.h"
#include "editor/items/magnifier/MarkMagnifierConfig.h"
#include "utils/JuxCursor.h"
#include "widget/IconButtonWithFloatPanel.h"

#include <QAbstractButton>

MagnifierActions::MagnifierActions(QObject* parent)
    : EditActions(parent), mCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0))
{
    // The link popup would hide under the displays: they step below their magnifiers meanwhile.
    if (auto* owner = qobject_cast<TrigerGraphicEditManage*>(parent)) {
        auto raiseAll = [owner](bool up) {
            for (EditItem* item : owner->editItems()) {
                if (auto* magnifier = dynamic_cast<EditItemMagnifier*>(item)) {
                    magnifier->raiseMagnifiedImage(up);
                }
            }
        };
        connect(this, &MagnifierActions::sigHideMagnifierChildren, owner, [raiseAll]() { raiseAll(false); });
        connect(this, &MagnifierActions::sigShowMagnifierChildren, owner, [raiseAll]() { raiseAll(true); });
    }
}

EditActions* MagnifierActions::create(QObject* parent)
{
    return new MagnifierActions(parent);
}

void MagnifierActions::setShapeGroup(ActionsBar* bar, int layer)
{
    IconButtonWithFloatPanel* rectangle = createRectRoundButton(
        bar->getLayer(layer), [this](double radius) { onRoundRadiusChanged(radius); },
        []() { return MarkMagnifierConfig::instance().rectRoundRadius; });
    bar->addWidget(rectangle, layer);
    QAbstractButton* ellipse = bar->addButton(QChar(0xE602), tr("Ellipse"), layer);
    mShapeGroup = new BtnRadioGroup(bar->getLayer(layer));
    mShapeGroup->exclusive = true;
    mShapeGroup->addButton(rectangle, 2);
    mShapeGroup->addButton(ellipse, 3);
    connect(mShapeGroup, &BtnRadioGroup::sigSelected, this,
            [this](const QVariant& mode, QAbstractButton*, QAbstractButton*) { onShapeSelected(mode.toInt()); });
}

void MagnifierActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    setShapeGroup(bar, layer);
    bar->addGapLine(layer, 2, 4, 0.5);
    bar->addGap(2, layer);
    mPenSize = addPenSizeCtrl(bar, layer);
    connect(mPenSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &MagnifierActions::onPenWidthChanged);
    bar->addGap(12, layer);

    mLinkType = new QLinkTypeComboBox(bar->getLayer(layer));
    mLinkType->setObjectName(QStringLiteral("LinkTypeComboBox"));
    mLinkType->setEditable(false);
    mLinkType->setFocusPolicy(Qt::NoFocus);
    mLinkType->setToolTip(tr("Link Type"));
    mLinkType->addItem(tr("Line"), 0);
    mLinkType->addItem(tr("Dot Line"), 1);
    mLinkType->addItem(tr("Shape"), 2);
    mLinkType->addItem(tr("Hide"), 3);
    mLinkType->setMinimumWidth(65);
    mLinkType->setMaximumWidth(65);
    bar->addWidget(mLinkType, layer);
    connect(mLinkType, &QLinkTypeComboBox::sigLinkTypeChanged, this, &MagnifierActions::onLinkTypeChanged);
    connect(mLinkType, &QLinkTypeComboBox::sigPopupOpened, this, &MagnifierActions::sigHideMagnifierChildren);
    connect(mLinkType, &QLinkTypeComboBox::sigPopupClosed, this, &MagnifierActions::sigShowMagnifierChildren);
    bar->addGap(12, layer);

    mMagnification = addMagnificationSizeCtrl(bar, layer);
    connect(mMagnification, &EditCtrl::SizeCtrl::sigValueChanged, this, &MagnifierActions::onMagnificationChanged);
    bar->addGap(2, layer);
    bar->addGapLine(layer, 2, 4, 0.5);

    mEraseMark = new EditCtrl::CheckBox(tr("Erase Mark"), bar->getLayer(layer));
    bar->addWidget(mEraseMark, layer, nullptr, true);
    connect(mEraseMark, &EditCtrl::CheckBox::sigClicked, this, &MagnifierActions::onEraseMarkClicked);
    bar->addGap(12, layer);
    mAntiAlias = new EditCtrl::CheckBox(tr("Anti-Alias"), bar->getLayer(layer));
    bar->addWidget(mAntiAlias, layer, nullptr, true);
    connect(mAntiAlias, &EditCtrl::CheckBox::sigClicked, this, &MagnifierActions::onAntiAliasClicked);
    bar->addGap(12, layer);
    mShadow = new EditCtrl::CheckBox(tr("Shadow"), bar->getLayer(layer));
    bar->addWidget(mShadow, layer, nullptr, true);
    connect(mShadow, &EditCtrl::CheckBox::sigClicked, this, &MagnifierActions::onShadowClicked);
    bar->addGapLine(layer, 2, 4, 0.5);

    JuxColorPalette* palette = addColorPalette(this, bar, layer, false);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &MagnifierActions::onColorChanged);
}

void MagnifierActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkMagnifierConfig& config = MarkMagnifierConfig::instance();
    if (mPenSize) {
        const QSignalBlocker b(mPenSize);
        mPenSize->setValue(config.penWidth);
    }
    if (mShapeGroup) {
        const QSignalBlocker b(mShapeGroup);
        mShapeGroup->setMode(config.pathMode);
    }
    if (mAntiAlias) {
        const QSignalBlocker b(mAntiAlias);
        mAntiAlias->setChecked(config.zoomType == 1);
    }
    if (mLinkType) {
        const QSignalBlocker b(mLinkType);
        mLinkType->setLinkType(config.linkType);
    }
    if (mMagnification) {
        const QSignalBlocker b(mMagnification);
        mMagnification->setValue(config.magnification);
    }
    if (mEraseMark) {
        const QSignalBlocker b(mEraseMark);
        mEraseMark->setChecked(config.eraserMark);
    }
    if (mShadow) {
        const QSignalBlocker b(mShadow);
        mShadow->setChecked(config.showShadow);
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(MarkConfigBase::toolColor(config.strokeColor), false);
    }
}

template <class T> void MagnifierActions::change(const char* param, const T& current, T value)
{
    MarkConfigBase::setIfDifferent(MarkMagnifierConfig::instance().key(param), current, value);
    emit sigConfigUpdated();
}

void MagnifierActions::onShapeSelected(int mode)
{
    change("PathMode", MarkMagnifierConfig::instance().pathMode, mode);
}

void MagnifierActions::onRoundRadiusChanged(double radius)
{
    change("RectRoundRadius", MarkMagnifierConfig::instance().rectRoundRadius, radius);
}

void MagnifierActions::onPenWidthChanged(double width)
{
    change("PenWidth", MarkMagnifierConfig::instance().penWidth, width);
}

void MagnifierActions::onLinkTypeChanged(int linkType)
{
    change("LinkType", MarkMagnifierConfig::instance().linkType, linkType);
}

void MagnifierActions::onMagnificationChanged(double value)
{
    change("MagnificationValue", MarkMagnifierConfig::instance().magnification, value);
}

void MagnifierActions::onEraseMarkClicked(bool checked)
{
    change("EraserMark", MarkMagnifierConfig::instance().eraserMark, checked);
}

void MagnifierActions::onAntiAliasClicked(bool checked)
{
    change("ZoomType", MarkMagnifierConfig::instance().zoomType, checked ? 1 : 0);
}

void MagnifierActions::onShadowClicked(bool checked)
{
    change("ShowShadow", MarkMagnifierConfig::instance().showShadow, checked);
}

void MagnifierActions::onColorChanged(const QColor& color)
{
    MarkMagnifierConfig::instance().setColor(color);
    emit sigConfigUpdated();
}
