#pragma once

#include "widget/JuxDialog.h"

#include <QElapsedTimer>
#include <QMap>

class FloatPanel;
class JuxIconLabel;
class LabelWidthFloatPanel;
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
    // Sizes the page, its cards and its pictures for a screen of this pixel ratio; showing the
    // dialog applies the ratio of the screen it opens on.
    void applyPixelRatio(double ratio);
    // The picture ":/JuxWidget/JuxPermissionDialog/<name><n>x.png" of the variant nearest above
    // the ratio (1, 1.5 or 2), scaled to the 1x size times the ratio where it is not that size.
    static QPixmap picture(const QString& name, double ratio);

public slots:
    void onRecheckPermissions();

protected:
    // The platform's permission query; every kind is granted here.
    virtual int queryPermission(int kind) const;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeLeftPanel(QWidget* parent);
    void makeHelpPanel();
    void refreshHelpLinkText();
    int px(int logical) const;
    // Rebuilds the cards when the pending kinds changed, or always with `rebuild`.
    void refresh(bool rebuild = false);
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
    QWidget* mPage = nullptr;
    QLabel* mContainerImage = nullptr;
    JuxIconLabel* mPathIcon = nullptr;
    QLabel* mPathPrefix = nullptr;
    QBoxLayout* mPathPrefixLayout = nullptr;
    LabelWidthFloatPanel* mHelpLink = nullptr;
    FloatPanel* mHelpPanel = nullptr;
    QWidget* mHelpContent = nullptr;
    QLabel* mHelpImage = nullptr;
    double mRatio = 0;
};
