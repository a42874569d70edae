#pragma once

#include "widget/JuxDialog.h"

#include <QElapsedTimer>
#include <QMap>

class QBoxLayout;
class QLabel;

// Guides the user through the system permissions the program still lacks: one card per missing
// permission, the ones the current feature needs first. It accepts itself once every required
// permission is granted. X11 asks the user for none of them, so every permission counts as
// granted at the first check.
class JUXWIDGET_EXPORT JuxPermissionDialog : public JuxDialog
{
    Q_OBJECT
public:
    struct PermissionItem
    {
        int kind = 0;
        QChar glyph;
        QString title;
        QString description;
    };
    enum Status
    {
        StatusGranted = 3,
    };

    JuxPermissionDialog(QList<PermissionItem> items, QList<int> requiredKinds, QWidget* parent = nullptr);

    QList<int> pendingKinds() const { return mPending; }
    QString permissionName() const;

public slots:
    void onRecheckPermissions();

protected:
    // The platform's permission query; every kind is granted here.
    virtual int queryPermission(int kind) const;

private:
    void refresh();
    QWidget* makeCard(const PermissionItem& item);
    QWidget* makeDivider();

    QList<PermissionItem> mItems;
    QList<int> mRequired;
    QMap<int, int> mStatus;
    QList<int> mPending;
    QElapsedTimer mRecheckTimer;
    bool mBusy = false;
    QBoxLayout* mCardsLayout = nullptr;
    QLabel* mNameLabel = nullptr;
};
