#include "editor/items/eraser/EraserActions.h"

#include "actionsbar/ActionsBar.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/EditItem.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/eraser/MarkEraserConfig.h"
#include "notification/JuxMsgBox.h"
#include "style/JuxStyleTheme.h"
#include "utils/JuxCursor.h"
#include "utils/JuxLocalStorage.h"

#include <QDebug>
#include <QGraphicsView>
#include <QPushButton>

const char* const EraserActions::kConfirmKey = "Eraser.ConfirmClearAllMark";

EraserActions::EraserActions(QObject* parent) : EditActions(parent)
{
    if (auto* owner = qobject_cast<TrigerGraphicEditManage*>(parent)) {
        connect(this, &EraserActions::sigClearAllMark, owner, &TrigerGraphicEditManage::clearAllItems);
    }
    updateCursor();
}

EditActions* EraserActions::create(QObject* parent)
{
    return new EraserActions(parent);
}

BtnRadioGroup* EraserActions::pathModeGroup() const
{
    return mPathMode;
}

EditCtrl::PenSizeCtrl* EraserActions::penSizeCtrl() const
{
    return mPenSize;
}

QPushButton* EraserActions::clearAllButton() const
{
    return mClearAll;
}

EraserActions::ConfirmFunc& EraserActions::confirmFunc()
{
    static ConfirmFunc confirm;
    return confirm;
}

void EraserActions::setConfirmFunc(ConfirmFunc confirm)
{
    confirmFunc() = std::move(confirm);
}

void EraserActions::refreshWidgets()
{
    const QSignalBlocker block(this);
    const MarkEraserConfig& config = MarkEraserConfig::instance();
    if (mPenSize) {
        mPenSize->setValue(config.penWidth);
    }
    if (mPathMode) {
        const QSignalBlocker groupBlock(mPathMode);
        mPathMode->setMode(config.pathMode);
    }
    updateSizeEnabled();
    updateCursor();
}

void EraserActions::setActionsBar(ActionsBar* bar, int layer)
{
    if (!bar) {
        return;
    }
    mPathMode = addPathModeGroup(bar, layer, MarkEraserConfig::FreeHand);
    connect(mPathMode, &BtnRadioGroup::sigSelected, this,
            [this](const QVariant& mode, QAbstractButton*, QAbstractButton*) {
                onPathModeSelected(mode.toInt());
            });

    mPenSize = addPenSizeCtrl(bar, layer);
    connect(mPenSize, &EditCtrl::SizeCtrl::sigValueChanged, this, &EraserActions::onPenWidthChanged);

    bar->addGapLine(layer, 2, 4, 0.5);
    const QColor danger = JuxStyleTheme::instance()->getColor(QStringLiteral("danger/danger"));
    mClearAll = addIconTextButton(bar, layer, QChar(0xE6A0), tr("Clear All"), danger, tr("Clear All Marks"));
    connect(mClearAll, &QPushButton::clicked, this, &EraserActions::onClearAllClicked);
}

void EraserActions::updateSizeEnabled()
{
    if (mPenSize) {
        mPenSize->setEnabled(isSizeEnabled());
    }
}

bool EraserActions::isSizeEnabled() const
{
    return MarkEraserConfig::instance().pathMode != MarkEraserConfig::Rectangle;
}

void EraserActions::updateCursor()
{
    if (MarkEraserConfig::instance().pathMode == MarkEraserConfig::Rectangle) {
        mBrush.setPlainCursor(JuxCursor::getJuxCursor(JuxCursor::Cross, 0));
        return;
    }
    // A round outline of the eraser's width, in a white that shows over any picture.
    QColor white(Qt::white);
    white.setAlphaF(0.65);
    mBrush.update(MarkEraserConfig::instance().penWidth, white);
}

void EraserActions::onPathModeSelected(int mode)
{
    MarkEraserConfig& config = MarkEraserConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, mode);
    emit sigConfigUpdated();
    updateCursor();
    updateSizeEnabled();
}

void EraserActions::onPenWidthChanged(double width)
{
    MarkEraserConfig& config = MarkEraserConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PenWidth"), config.penWidth, width);
    emit sigConfigUpdated();
    updateCursor();
}

bool EraserActions::confirmWithDialog(bool* notAskAgain)
{
    auto* owner = qobject_cast<TrigerGraphicEditManage*>(parent());
    QWidget* window = owner && owner->view() ? owner->view()->window() : nullptr;
    JuxMsgBox box(window);
    box.setTitle(tr("Clear All Marks"));
    box.setMessage(tr("Are you sure you want to clear all marks? This action cannot be undone."));
    box.setMsgType(JuxMsgBox::MsgTypeWarning);
    box.setButton(JuxMsgBox::ButtonConfirm, tr("Clear"), JuxMsgBox::ButtonColorDanger);
    box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(tr("Don't ask again"));
    const bool confirmed = box.exec() == JuxMsgBox::ButtonConfirm;
    *notAskAgain = box.isNotAskAgain();
    return confirmed;
}

void EraserActions::onClearAllClicked()
{
    auto* owner = qobject_cast<TrigerGraphicEditManage*>(parent());
    if (!owner || owner->editItems().isEmpty()) {
        return;
    }
    const QString key = QString::fromLatin1(kConfirmKey);
    if (LocalStorage.contains(key) && !LocalStorage.get(key, true).toBool()) {
        emit sigClearAllMark();
        return;
    }
    bool notAskAgain = false;
    const bool confirmed =
        confirmFunc() ? confirmFunc()(this, &notAskAgain) : confirmWithDialog(&notAskAgain);
    if (!confirmed) {
        return;
    }
    if (notAskAgain) {
        LocalStorage.set(key, false);
        LocalStorage.save();
    }
    emit sigClearAllMark();
}
