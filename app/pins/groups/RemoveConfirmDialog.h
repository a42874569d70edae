#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

// Asks before removing a group; its pins are destroyed, or moved to another group.
class RemoveConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    RemoveConfirmDialog(const QString& groupId, QWidget* parent);
    QCheckBox* moveBox() const { return mMove; }
    QComboBox* groupsBox() const { return mGroups; }
    QPushButton* confirmButton() const { return mConfirm; }

private:
    QString mGroupId;
    QCheckBox* mMove = nullptr;
    QComboBox* mGroups = nullptr;
    QPushButton* mConfirm = nullptr;
};
