#include "editor/items/eraser/EraserActions.h"

#include "editor/EditItem.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/eraser/MarkEraserConfig.h"
#include "notification/JuxMsgBox.h"
#include "utils/JuxCursor.h"
#include "utils/JuxLocalStorage.h"

#include <QDebug>
#include <QGraphicsView>

const char* const EraserActions::kConfirmKey = "Eraser.ConfirmClearAllMark";

EraserActions::EraserActions(QObject* parent) : EditActions(parent), mCursor(Qt::CrossCursor)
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
    updateCursor();
}

void EraserActions::setActionsBar(ActionsBar*, int)
{
    qWarning() << "[EraserActions::setActionsBar] not available";
}

bool EraserActions::isSizeEnabled() const
{
    return MarkEraserConfig::instance().pathMode != MarkEraserConfig::Rectangle;
}

void EraserActions::updateCursor()
{
    // The brush preview cursor comes with the painting tools; until then both modes cross.
    mCursor = JuxCursor::getJuxCursor(JuxCursor::Cross, 0);
}

void EraserActions::onPathModeSelected(int mode)
{
    MarkEraserConfig& config = MarkEraserConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("PathMode"), config.pathMode, mode);
    emit sigConfigUpdated();
    updateCursor();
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
