#include "pins/groups/ClearConfirmDialog.h"

#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/groups/PinGroupDialogPlace.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ClearConfirmDialog::ClearConfirmDialog(const QString& groupId, QWidget* parent)
    : QDialog(parent), mGroupId(groupId)
{
    const PinGroup* group = PinWindowRoute::groupManage()->findGroup(groupId);
    const QString name = group ? group->name() : groupId;
    setObjectName(QStringLiteral("ClearConfirmDialog"));
    setWindowTitle(tr("Clear confirmation"));
    setWindowModality(Qt::WindowModal);
    resize(400, 110);
    QVBoxLayout* layout = PinGroupDialogPlace::buildQuestion(
        this, tr("Make sure to clear all pin in the grouping [%1]?").arg(name), nullptr);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    mClear = new QPushButton(tr("Clear [%1]").arg(name), this);
    mClear->setObjectName(QStringLiteral("btnClear"));
    mClear->setProperty("DangerButton", QStringLiteral("1"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(mClear);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(mClear, &QPushButton::clicked, this, [this]() {
        if (PinWindowRoute::exists()) {
            PinWindowRoute::instance()->destroyGroupPins(mGroupId);
        }
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    PinGroupDialogPlace::styleAndCentre(this, parent);
}
