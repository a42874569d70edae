#include "editor/items/brokenline/BrokenLineActions.h"

#include "actionsbar/ActionsBar.h"
#include "colorpalette/JuxColorPalette.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/QPenStyleCombobox.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/brokenline/MarkBrokenLineConfig.h"
#include "utils/JuxCursor.h"
#include "widget/ArrowHeadComboBox.h"

#include <QGraphicsView>
#include <QShortcut>

BrokenLineActions::BrokenLineActions(QObject* parent)
    : EditActions(parent), mCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0))
{
    connect(this, &BrokenLineActions::sigHeadControlsChanged, this, &BrokenLineActions::showHeadControls);
    refreshWidgets();
}

BrokenLineActions::~BrokenLineActions()
{
    delete mTabShortcut.data();
}

EditActions* BrokenLineActions::create(QObject* parent)
{
    return new BrokenLineActions(parent);
}

BtnRadioGroup* BrokenLineActions::straightCurveGroup() const
{
    return mStraightCurve;
}

QPenStyleCombobox* BrokenLineActions::penStyleBox() const
{
    return mPenStyle;
}

EditCtrl::PenSizeCtrl* BrokenLineActions::penSizeCtrl() const
{
    return mPenSize;
}

ArrowHeadComboBox* BrokenLineActions::startArrowBox() const
{
    return mStartBox;
}

ArrowHeadComboBox* BrokenLineActions::endArrowBox() const
{
    return mEndBox;
}

EditCtrl::CheckBox* BrokenLineActions::arrowCheckBox() const
{
    return mArrowCheck;
}

void BrokenLineActions::setActionsBar(ActionsBar* bar, int layer)
{
    // The key belongs to the canvas that shows the options, never to the whole program.
    auto* owner = qobject_cast<TrigerGraphicEditManage*>(parent());
    QGraphicsView* view = owner ? owner->view() : nullptr;
    installTabShortcut(view ? view->window() : nullptr);
    if (!bar) {
        return;
    }
    mStraightCurve = addStraightCurveGroup(bar, layer);
    connect(mStraightCurve, &BtnRadioGroup::sigSelected, this,
            [this](const QVariant& mode, QAbstractButton*, QAbstractButton*) {
                onStraightCurveSelected(mode.toInt());
            });
    bar->addGapLine(layer, 2, 4, 0.5);

    mPenStyle = addPenStyleCombo(bar, layer, true);
    connect(mPenStyle, &QPenStyleCombobox::sigPenStyleChanged, this, &BrokenLineActions::onPenStyleChanged);

    bar->addGap(8, layer);
    mPenSize = addPenSizeCtrl(bar, layer);
    connect(mPenSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &BrokenLineActions::onPenWidthChanged);

    bar->addGap(8, layer);
    mArrowCheck = new EditCtrl::CheckBox(tr("Arrow"), bar->getLayer(layer));
    bar->addWidget(mArrowCheck, layer, nullptr, true);
    bar->addGap(12, layer);
    bar->addGapLine(layer, 2, 4, 0.5);

    const auto addHeadBox = [bar, layer](ArrowHeadComboBox::ArrowDirection direction, const QString& tip) {
        auto* box =
            new ArrowHeadComboBox(direction, bar->getLayer(layer), ArrowHeadComboBox::DefaultArrowTypes);
        box->setFixedSize(60, bar->buttonHeight());
        box->setToolTip(tip);
        // It shows a picture, not a text: a screen reader names it by its tip.
        box->setAccessibleName(tip);
        bar->addWidget(box, layer, nullptr, false);
        return box;
    };
    mStartBox = addHeadBox(ArrowHeadComboBox::StartArrow, tr("Start arrow"));
    connect(mStartBox, &ArrowHeadComboBox::arrowTypeChanged, this,
            [this](ArrowHeadType type) { onStartArrowTypeChanged(int(type)); });
    mEndBox = addHeadBox(ArrowHeadComboBox::EndArrow, tr("End arrow"));
    connect(mEndBox, &ArrowHeadComboBox::arrowTypeChanged, this,
            [this](ArrowHeadType type) { onEndArrowTypeChanged(int(type)); });

    JuxColorPalette* palette = addColorPalette(this, bar, layer, false);
    connect(palette, &JuxColorPalette::sigMainColorChanged, this, &BrokenLineActions::onColorChanged);
    connect(mArrowCheck, &EditCtrl::CheckBox::sigClicked, this, &BrokenLineActions::onArrowCheckClicked);
}

void BrokenLineActions::showHeadControls()
{
    const auto showBox = [](ArrowHeadComboBox* box, int type, bool enabled) {
        if (!box) {
            return;
        }
        const QSignalBlocker block(box);
        box->setArrowType(ArrowHeadType(type));
        box->setEnabled(enabled);
    };
    showBox(mStartBox, mControls.startType, mControls.startEnabled);
    showBox(mEndBox, mControls.endType, mControls.endEnabled);
    if (mArrowCheck) {
        const QSignalBlocker block(mArrowCheck);
        mArrowCheck->setChecked(mControls.checked);
        mArrowCheck->setEnabled(mControls.checkEnabled);
    }
}

void BrokenLineActions::installTabShortcut(QWidget* window)
{
    delete mTabShortcut.data();
    if (!window) {
        return;
    }
    mTabShortcut = new QShortcut(QKeySequence(Qt::Key_Tab), window);
    mTabShortcut->setContext(Qt::WindowShortcut);
    mTabShortcut->setAutoRepeat(false);
    connect(mTabShortcut.data(), &QShortcut::activated, this, &BrokenLineActions::onToggleArrowCheck);
}

void BrokenLineActions::refreshWidgets()
{
    const MarkBrokenLineConfig& config = MarkBrokenLineConfig::instance();
    const bool fill = config.fill;
    if (mPenStyle) {
        const QSignalBlocker block(mPenStyle);
        mPenStyle->setPenStyle(fill ? kFillingEntry : config.penStyle);
    }
    if (mStraightCurve) {
        const QSignalBlocker block(mStraightCurve);
        mStraightCurve->setMode(config.straightCurveMode);
    }
    if (mPenSize) {
        const QSignalBlocker block(mPenSize);
        mPenSize->setValue(config.penWidth);
    }
    if (JuxColorPalette* palette = colorPalette()) {
        palette->setMainColor(MarkConfigBase::toolColor(config.color), false);
    }
    const int start = MarkBrokenLineConfig::usableHeadType(config.startArrowType);
    const int end = MarkBrokenLineConfig::usableHeadType(config.endArrowType);
    mControls.startType = start;
    mControls.endType = end;
    mControls.checkEnabled = !fill;
    if (start != 0 || end != 0) {
        mStartType = start;
        mEndType = end;
        mControls.checked = true;
        mControls.startEnabled = mControls.endEnabled = !fill;
        if (start != 0) {
            mLastStartType = start;
        }
        if (end != 0) {
            mLastEndType = end;
        }
    } else {
        mStartType = mLastStartType;
        mEndType = mLastEndType;
        mControls.checked = false;
        mControls.startEnabled = mControls.endEnabled = false;
    }
    // Shown directly too: a caller may have blocked this object's signals.
    showHeadControls();
    emit sigHeadControlsChanged();
}

bool BrokenLineActions::setColor(const QColor& color)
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

void BrokenLineActions::onStraightCurveSelected(int mode)
{
    MarkBrokenLineConfig& config = MarkBrokenLineConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("StraightCurveMode"), config.straightCurveMode, mode);
    emit sigConfigUpdated();
}

void BrokenLineActions::onPenStyleChanged(int style)
{
    MarkBrokenLineConfig& config = MarkBrokenLineConfig::instance();
    const bool fill = style == kFillingEntry;
    MarkConfigBase::setIfDifferent(config.key("Fill"), config.fill, fill);
    MarkConfigBase::setIfDifferent(config.key("PenStyle"), config.penStyle, fill ? 1 : style);
    mControls.startEnabled = mControls.endEnabled = !fill;
    mControls.checkEnabled = !fill;
    if (fill) {
        mControls.startType = 0;
        mControls.endType = 0;
        MarkConfigBase::setIfDifferent(config.key("StartArrowType"), config.startArrowType, 0);
        MarkConfigBase::setIfDifferent(config.key("EndArrowType"), config.endArrowType, 0);
    }
    emit sigHeadControlsChanged();
    emit sigConfigUpdated();
}

void BrokenLineActions::onPenWidthChanged(double width)
{
    MarkBrokenLineConfig& config = MarkBrokenLineConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, width);
    emit sigConfigUpdated();
}

void BrokenLineActions::onColorChanged(const QColor& color)
{
    MarkBrokenLineConfig::instance().setColor(color);
    emit sigConfigUpdated();
}

void BrokenLineActions::onStartArrowTypeChanged(int type)
{
    onHeadTypeChanged(true, type);
}

void BrokenLineActions::onEndArrowTypeChanged(int type)
{
    onHeadTypeChanged(false, type);
}

void BrokenLineActions::writeHeadDefault(bool start, int type)
{
    MarkBrokenLineConfig& config = MarkBrokenLineConfig::instance();
    if (start) {
        MarkConfigBase::setIfDifferent(config.key("StartArrowType"), config.startArrowType, type);
    } else {
        MarkConfigBase::setIfDifferent(config.key("EndArrowType"), config.endArrowType, type);
    }
}

void BrokenLineActions::onHeadTypeChanged(bool start, int rawType)
{
    const int type = MarkBrokenLineConfig::usableHeadType(rawType);
    int& thisBox = start ? mControls.startType : mControls.endType;
    int& otherBox = start ? mControls.endType : mControls.startType;
    int& thisPair = start ? mStartType : mEndType;
    int& otherPair = start ? mEndType : mStartType;
    int& thisLast = start ? mLastStartType : mLastEndType;
    thisBox = type;
    writeHeadDefault(start, type);
    emit sigConfigUpdated();
    if (!mControls.checked) {
        // One head only: choosing it clears the other end.
        thisPair = type;
        otherPair = 0;
        if (otherBox != 0) {
            otherBox = 0;
            writeHeadDefault(!start, 0);
        }
        if (type != 0) {
            mControls.checked = true;
            thisLast = type;
        }
    } else if (type != 0 || otherBox != 0) {
        thisPair = type;
        otherPair = otherBox;
        if (type != 0) {
            thisLast = type;
        }
    } else {
        mControls.checked = false;
    }
    if (mStartType != 0 || mEndType != 0) {
        mControls.checkEnabled = true;
        mControls.checked = mControls.startType != 0 || mControls.endType != 0;
    } else {
        mStartType = mLastStartType;
        mEndType = mLastEndType;
        mControls.checkEnabled = true;
        mControls.checked = false;
    }
    emit sigHeadControlsChanged();
}

void BrokenLineActions::onArrowCheckClicked(bool checked)
{
    mControls.checked = checked;
    mControls.startEnabled = mControls.endEnabled = checked;
    mControls.startType = checked ? mStartType : 0;
    mControls.endType = checked ? mEndType : 0;
    writeHeadDefault(true, mControls.startType);
    writeHeadDefault(false, mControls.endType);
    emit sigHeadControlsChanged();
    emit sigConfigUpdated();
}

void BrokenLineActions::onToggleArrowCheck()
{
    if (!mControls.checkEnabled) {
        return;
    }
    onArrowCheckClicked(!mControls.checked);
}
