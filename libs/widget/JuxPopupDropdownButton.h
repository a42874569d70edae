#pragma once

#include "widget/JuxPopupButton.h"

#include <QElapsedTimer>
#include <QPainterPath>
#include <QPushButton>

class JuxPopupMenu;

// The narrow arrow button of a popup button; it opens and closes the popup list.
class JUXWIDGET_EXPORT JuxPopupDropdownButton : public QPushButton
{
    Q_OBJECT
public:
    JuxPopupDropdownButton(const JuxPopupButton::Params& params, JuxIconButton* mainButton,
                           const QSet<QString>& blockedValues, QWidget* parent);
    ~JuxPopupDropdownButton() override;

    void setBlockedValues(const QSet<QString>& values);
    void setPreferredDirection(int direction) { mDirection = direction; }
    int preferredDirection() const { return mDirection; }
    JuxPopupMenu* popupMenu() const { return mMenu; }
    // Where the popup opens for a menu of the given height.
    QPoint popupPosition(int menuHeight) const;

signals:
    void sigMenuItemClicked(QString value);
    void sigAdjustClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onClicked(bool checked);

    QPainterPath mArrowPath;
    JuxPopupMenu* mMenu = nullptr;
    QList<JuxPopupButton::Item> mItems;
    QSet<QString> mBlockedValues;
    JuxIconButton* mMainButton;
    QElapsedTimer mClosingTimer;
    int mDirection = 0;
};
