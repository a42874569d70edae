#pragma once

#include <QDialog>

class QPushButton;

// Asks before deleting every pin of a group, with its history.
class ClearConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    ClearConfirmDialog(const QString& groupId, QWidget* parent);
    QPushButton* clearButton() const { return mClear; }

private:
    QString mGroupId;
    QPushButton* mClear = nullptr;
};
