#include "editor/items/automosaic/AutoMosaicActions.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/ShotCanvas.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/automosaic/EditItemAutoMosaic.h"
#include "editor/items/automosaic/MarkAutoMosaicConfig.h"
#include "utils/JuxCursor.h"
#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxSlider.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace AutoMosaicActionsDetail {

constexpr int kMosaicMin = 2;
constexpr int kMosaicMax = 28;
constexpr int kBlurMin = 3;
constexpr int kBlurMax = 50;

bool storeIfDifferent(const QString& key, double current, double value)
{
    // Not a number never equals the stored value: it is always written (and then repaired).
    if (std::isnan(value) || std::isnan(current)) {
        ConfStorage::instance()->set(key, value);
        return true;
    }
    return MarkConfigBase::setIfDifferent(key, current, value);
}

} // namespace AutoMosaicActionsDetail

using namespace AutoMosaicActionsDetail;

AutoMosaicActions::AutoMosaicActions(QObject* parent)
    : EditActions(parent), mCursor(JuxCursor::getJuxCursor(JuxCursor::CursorType(0), 0)),
      mManage(qobject_cast<TrigerGraphicEditManage*>(parent))
{
    QGraphicsScene* canvas = mManage ? mManage->scene() : nullptr;
    if (!canvas || canvas->views().isEmpty()) {
        return;
    }
    mView = qobject_cast<TrigerGraphicView*>(canvas->views().first());
    if (mView) {
        mViewport = mView->viewport();
        mViewport->installEventFilter(this);
    }
    mShotCanvas = dynamic_cast<ShotCanvas*>(canvas->views().first());
    if (!mShotCanvas) {
        return;
    }
    mShotView = canvas->views().first();
    mShotCanvas->watchStatus(this, [this](int status) { onShotStatusChanged(status); });
    connect(mManage, &TrigerGraphicEditManage::sigBeforeExitEditMode, this, [this](const QString& lastTool) {
        if (lastTool == EditItemAutoMosaic::kKindName) {
            if (EditItemAutoMosaic* item = findAutoMosaicItem()) {
                item->hideObjectSelector();
            }
        }
    });
    connect(mManage, &TrigerGraphicEditManage::sigEditLimitRectChange, this, [this]() {
        if (shotCanvas() && shotCanvas()->getScreenshotStatus() > 15) {
            startAutoMosaic();
        }
    });
}

AutoMosaicActions::~AutoMosaicActions()
{
    if (mViewport) {
        mViewport->removeEventFilter(this);
    }
}

JuxComboBox* AutoMosaicActions::modeBox() const
{
    return mModeBox;
}

JuxSlider* AutoMosaicActions::strengthSlider() const
{
    return mStrength;
}

EditCtrl::CheckBox* AutoMosaicActions::syncBox() const
{
    return mSync;
}

EditActions* AutoMosaicActions::create(QObject* parent)
{
    return new AutoMosaicActions(parent);
}

bool AutoMosaicActions::startAutoMosaic()
{
    if (!mManage || mManage->currentEditTypeName() != EditItemAutoMosaic::kKindName) {
        return false;
    }
    ensureAutoMosaicItem();
    mManage->updateCursor();
    return true;
}

EditItemAutoMosaic* AutoMosaicActions::findAutoMosaicItem() const
{
    if (!mManage || !mManage->scene()) {
        return nullptr;
    }
    for (QGraphicsItem* child : mManage->childItems()) {
        auto* item = dynamic_cast<EditItemAutoMosaic*>(child);
        if (item && !item->isDeletePending()) {
            return item;
        }
    }
    return nullptr;
}

void AutoMosaicActions::ensureAutoMosaicItem()
{
    if (!mManage) {
        return;
    }
    EditItemAutoMosaic* item = findAutoMosaicItem();
    if (!item) {
        if (!mManage->scene()) {
            return;
        }
        item = new EditItemAutoMosaic(mManage);
        mManage->setupNewItem(item);
        if (TrigerEditItemUnredo* unredo = mManage->unredo()) {
            unredo->beginGroup();
            unredo->commitAdd(item);
            unredo->endGroup();
        }
        item->armFirstResultUndo();
    }
    item->showOrDetect();
}

void AutoMosaicActions::applySettingsToItem()
{
    if (EditItemAutoMosaic* item = findAutoMosaicItem()) {
        item->initParams();
    }
}

void AutoMosaicActions::onShotStatusChanged(int status)
{
    if (!mManage || mManage->currentEditTypeName() != EditItemAutoMosaic::kKindName) {
        return;
    }
    EditItemAutoMosaic* item = findAutoMosaicItem();
    if (status == ShotCanvas::kStatusSelected) {
        if (!(item && item->isObjectSelectorVisible())) {
            QTimer::singleShot(0, this, [this]() { startAutoMosaic(); });
        }
        return;
    }
    if (status <= 15 && item && item->isObjectSelectorVisible()) {
        item->hideObjectSelector();
    }
}

bool AutoMosaicActions::eventFilter(QObject* watched, QEvent* event)
{
    // The press and the viewport first: while the view is being destroyed its viewport still
    // reports events here, and the view pointer then names a half-destroyed object.
    if (event->type() == QEvent::MouseButtonPress && mViewport && watched == mViewport &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && mView && mManage) {
        if (!(shotCanvas() && shotCanvas()->getScreenshotStatus() < ShotCanvas::kStatusSelected)) {
            const QPointF p = mView->mapToScene(static_cast<QMouseEvent*>(event)->pos());
            const bool content = mManage->canvasType() != TrigerGraphicEditManage::ScreenShot ||
                                 GlobalSettings::instance().mark.limitContentToSelection;
            const QRectF area = content ? mManage->contentLimitRect() : mManage->editLimitRect();
            if (area.contains(p) && !findAutoMosaicItem()) {
                startAutoMosaic();
            }
        }
    }
    return EditActions::eventFilter(watched, event);
}

void AutoMosaicActions::configSetMosaicMode(int value)
{
    if (value != 0 && value != 1) {
        value = 0;
    }
    MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("MosaicMode"), config.mosaicMode, value);
    applySettingsToItem();
    emit sigConfigUpdated();
}

void AutoMosaicActions::configSetMosaicStrength(double value)
{
    MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    storeIfDifferent(config.key("MosaicStrength"), config.mosaicStrength, value);
    applySettingsToItem();
    emit sigConfigUpdated();
}

void AutoMosaicActions::configSetBlurStrength(double value)
{
    MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    storeIfDifferent(config.key("BlurStrength"), config.blurStrength, value);
    applySettingsToItem();
    emit sigConfigUpdated();
}

void AutoMosaicActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    mModeBox = new JuxComboBox(bar->getLayer(layer), 1, false);
    ComboBoxWheelSwitcher::Install(mModeBox, 40);
    mModeBox->setObjectName(QStringLiteral("AutoMosaicModeComboBox"));
    mModeBox->setEditable(false);
    mModeBox->setFocusPolicy(Qt::NoFocus);
    mModeBox->setToolTip(tr("Mosaic mode"));
    mModeBox->addItem(tr("Mosaic"));
    mModeBox->addItem(tr("Blur"));
    bar->addWidget(mModeBox, layer, nullptr, false);

    mStrength = new JuxSlider(bar->getLayer(layer));
    mStrength->setMouseTracking(false);
    mStrength->setTicksVisible(false);
    mStrength->setMinimumWidth(120);
    mStrength->setFixedHeight(32);
    bar->addWidget(mStrength, layer, nullptr, false);

    bar->addGapLine(layer, 2, 4, 0.5);

    mSync = new EditCtrl::CheckBox(tr("Synchronous operation"), bar->getLayer(layer));
    mSync->setToolTip(tr("Synchronous operation"));
    bar->addWidget(mSync, layer, nullptr, true);

    connect(mSync, &EditCtrl::CheckBox::sigClicked, this, [this](bool checked) {
        MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
        MarkConfigBase::setIfDifferent(config.key("SyncEnabled"), config.syncEnabled, checked);
        if (EditItemAutoMosaic* item = findAutoMosaicItem()) {
            item->setSyncEnabled(config.syncEnabled);
        }
        emit sigConfigUpdated();
    });
    connect(mModeBox, QOverload<int>::of(&JuxComboBox::currentIndexChanged), this, [this](int index) {
        configSetMosaicMode(index);
        updateStrengthSlider();
    });
    connect(mStrength, &JuxSlider::valueChanged, this, [this](double value) {
        MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
        if (config.mosaicMode != 0) {
            storeIfDifferent(config.key("BlurStrength"), config.blurStrength, value);
        } else {
            storeIfDifferent(config.key("MosaicStrength"), config.mosaicStrength, value);
        }
        applySettingsToItem();
        emit sigConfigUpdated();
    });
    connect(bar, &ActionsBar::sigWheelEvent, this, &AutoMosaicActions::onBarWheel);
    refreshWidgets();
    QTimer::singleShot(0, this, [this]() { startAutoMosaic(); });
}

void AutoMosaicActions::onBarWheel(QWheelEvent* event)
{
    if (!event || !mStrength) {
        return;
    }
    const int dy = event->angleDelta().y();
    double next = mStrength->value();
    if (dy > 0) {
        next += 1;
    } else if (dy < 0) {
        next -= 1;
    }
    const bool blur = MarkAutoMosaicConfig::instance().usableMode() != 0;
    next =
        std::max(std::min(next, double(blur ? kBlurMax : kMosaicMax)), double(blur ? kBlurMin : kMosaicMin));
    mStrength->setValueFloat(next);
}

void AutoMosaicActions::refreshWidgets()
{
    if (!mModeBox || !mStrength) {
        return;
    }
    const QSignalBlocker block(this);
    MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    if (config.mosaicMode != 0 && config.mosaicMode != 1) {
        MarkConfigBase::setIfDifferent(config.key("MosaicMode"), config.mosaicMode, 0);
    }
    {
        const QSignalBlocker boxBlock(mModeBox);
        mModeBox->setCurrentIndex(config.usableMode());
    }
    updateStrengthSlider();
    if (mSync) {
        mSync->setChecked(config.syncEnabled);
    }
}

void AutoMosaicActions::updateStrengthSlider()
{
    if (!mStrength) {
        return;
    }
    const QSignalBlocker block(mStrength);
    const MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    if (config.usableMode() != 0) {
        mStrength->setRangeFloat(kBlurMin, kBlurMax);
        mStrength->setValueFloat(config.blurStrength);
    } else {
        mStrength->setRangeFloat(kMosaicMin, kMosaicMax);
        mStrength->setValueFloat(config.mosaicStrength);
    }
}
