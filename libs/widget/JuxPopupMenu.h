#pragma once

#include "widget/JuxPopupButton.h"

#include <QMenu>

class JuxFlatButton;
class JuxPopupMenuItem;

// The popup list of a popup button: one entry per value and an "Adjust" button at the bottom.
class JUXWIDGET_EXPORT JuxPopupMenu : public QMenu
{
    Q_OBJECT
public:
    JuxPopupMenu(const QList<JuxPopupButton::Item>& items, JuxIconButton* mainButton,
                 const QSet<QString>& blockedValues, QWidget* parent);

    const QList<JuxPopupMenuItem*>& entries() const { return mEntries; }
    JuxFlatButton* adjustButton() const { return mAdjustButton; }

signals:
    void sigMenuItemClicked(QString value);
    void sigAdjustClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<JuxPopupMenuItem*> mEntries;
    JuxFlatButton* mAdjustButton = nullptr;
};
