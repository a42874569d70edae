#include "widget/JuxPopupMenuItem.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

JuxPopupMenuItem::JuxPopupMenuItem(const JuxPopupButton::Item& item) : QFrame(nullptr), mItem(item)
{
    setObjectName(QStringLiteral("JuxPopupMenuItem"));
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);

    mIconLabel = new QLabel(QString(item.iconChar), this);
    mIconLabel->setObjectName(QStringLiteral("JuxPopupMenuItemIconLabel"));
    mIconLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    mTitleLabel = new QLabel(QCoreApplication::translate("QObject", item.title), this);
    mTitleLabel->setObjectName(QStringLiteral("JuxPopupMenuItemTitleLabel"));
    mTitleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    mTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mShortcutLabel = new QLabel(item.shortcutText, this);
    mShortcutLabel->setObjectName(QStringLiteral("JuxPopupMenuItemShortcutLabel"));
    mShortcutLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    mLayout->addWidget(mIconLabel);
    mLayout->addWidget(mTitleLabel);
    mLayout->addWidget(mShortcutLabel);
}

void JuxPopupMenuItem::setSelected(bool selected)
{
    if (selected == mSelected) {
        return;
    }
    mSelected = selected;
    refreshLook();
}

void JuxPopupMenuItem::setBlocked(bool blocked)
{
    if (blocked == mBlocked) {
        return;
    }
    mBlocked = blocked;
    refreshLook();
}

void JuxPopupMenuItem::refreshLook()
{
    // Blocked wins over selected.
    const QString sheet = mBlocked    ? QStringLiteral("color: rgba(90, 90, 90, 230);")
                          : mSelected ? QStringLiteral("color: white;")
                                      : QString();
    for (QLabel* label : {mIconLabel, mTitleLabel, mShortcutLabel}) {
        label->setStyleSheet(sheet);
    }
    style()->unpolish(this);
    style()->polish(this);
    update();
}
