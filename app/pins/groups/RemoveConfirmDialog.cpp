#include "pins/groups/RemoveConfirmDialog.h"

#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/groups/PinGroupDialogPlace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

RemoveConfirmDialog::RemoveConfirmDialog(const QString& groupId, QWidget* parent)
    : QDialog(parent), mGroupId(groupId)
{
    PinGroupManage* groups = PinWindowRoute::groupManage();
    const PinGroup* group = groups->findGroup(groupId);
    const QString name = group ? group->name() : groupId;
    setObjectName(QStringLiteral("RemoveConfirmDialog"));
    setWindowTitle(tr("Remove confirmation"));
    setWindowModality(Qt::WindowModal);
    resize(368, 109);
    QLabel* warn = nullptr;
    QVBoxLayout* layout =
        PinGroupDialogPlace::buildQuestion(this, tr("Remove the group [%1]?").arg(name), &warn);
    auto* moveRow = new QHBoxLayout;
    moveRow->setObjectName(QStringLiteral("horizontalLayout"));
    mMove = new QCheckBox(tr("Move all the pin in this group to"), this);
    mMove->setObjectName(QStringLiteral("cboxMovePin"));
    mGroups = new QComboBox(this);
    mGroups->setObjectName(QStringLiteral("cmbGroups"));
    mGroups->setView(new QListView(mGroups));
    mGroups->setEnabled(false);
    for (const PinGroup* other : groups->groups()) {
        if (other->id() != groupId) {
            mGroups->addItem(QIcon(), other->name(), other->id());
        }
    }
    moveRow->addWidget(mMove);
    moveRow->addWidget(mGroups);
    moveRow->addStretch();
    layout->addLayout(moveRow);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    mConfirm = new QPushButton(tr("Remove [%1]").arg(name), this);
    mConfirm->setObjectName(QStringLiteral("btnConfirm"));
    mConfirm->setProperty("DangerButton", QStringLiteral("1"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(mConfirm);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(mMove, &QCheckBox::toggled, this, [this, warn](bool on) {
        mGroups->setEnabled(on);
        warn->setVisible(!on);
    });
    connect(mConfirm, &QPushButton::clicked, this, [this]() {
        QString target = mMove->isChecked() ? mGroups->currentData().toString() : QString();
        if (mMove->isChecked() && target.isEmpty()) {
            // Moving was asked for: never fall through to destroying.
            target = PinWindowRoute::groupManage()->defaultGroupId();
        }
        if (PinWindowRoute::exists()) {
            PinWindowRoute::instance()->removeGroup(mGroupId, target);
        }
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    PinGroupDialogPlace::styleAndCentre(this, parent);
}
