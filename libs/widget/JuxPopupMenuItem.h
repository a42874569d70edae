#pragma once

#include "widget/JuxPopupButton.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;

// One entry of a popup list: glyph, translated title and shortcut text.
class JUXWIDGET_EXPORT JuxPopupMenuItem : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected)
    Q_PROPERTY(bool blocked READ isBlocked WRITE setBlocked)
public:
    explicit JuxPopupMenuItem(const JuxPopupButton::Item& item);

    bool isSelected() const { return mSelected; }
    void setSelected(bool selected);
    bool isBlocked() const { return mBlocked; }
    void setBlocked(bool blocked);
    const JuxPopupButton::Item& item() const { return mItem; }
    QLabel* iconLabel() const { return mIconLabel; }
    QLabel* titleLabel() const { return mTitleLabel; }
    QLabel* shortcutLabel() const { return mShortcutLabel; }

private:
    void refreshLook();

    JuxPopupButton::Item mItem;
    QHBoxLayout* mLayout;
    QLabel* mIconLabel;
    QLabel* mTitleLabel;
    QLabel* mShortcutLabel;
    bool mSelected = false;
    bool mBlocked = false;
};
