#include "editor/items/brokenline/BrokenLineActions.h"

#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/brokenline/MarkBrokenLineConfig.h"

#include <QDebug>
#include <QGraphicsView>
#include <QShortcut>

BrokenLineActions::BrokenLineActions(QObject* parent) : EditActions(parent), mCursor(Qt::CrossCursor)
{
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

void BrokenLineActions::setActionsBar(ActionsBar*, int)
{
    // The key belongs to the canvas that shows the options, never to the whole program.
    auto* owner = qobject_cast<TrigerGraphicEditManage*>(parent());
    QGraphicsView* view = owner ? owner->view() : nullptr;
    installTabShortcut(view ? view->window() : nullptr);
    qWarning() << "[BrokenLineActions::setActionsBar] bar controls not available";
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
    emit sigHeadControlsChanged();
}

bool BrokenLineActions::setColor(const QColor& color)
{
    if (!color.isValid()) {
        return false;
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
