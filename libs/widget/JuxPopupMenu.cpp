#include "widget/JuxPopupMenu.h"

#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "widget/JuxFlatButton.h"
#include "widget/JuxPopupMenuItem.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QWidgetAction>

JuxPopupMenu::JuxPopupMenu(const QList<JuxPopupButton::Item>& items, JuxIconButton* mainButton,
                           const QSet<QString>& blockedValues, QWidget* parent)
    : QMenu(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const QString current = mainButton->property("Value").toString();
    for (const JuxPopupButton::Item& item : items) {
        auto* action = new QWidgetAction(this);
        auto* entry = new JuxPopupMenuItem(item);
        action->setDefaultWidget(entry);
        // The entry's name for a screen reader: the menu paints the widget, never this text.
        action->setText(QCoreApplication::translate("QObject", item.title));
        action->setData(item.value);
        action->setCheckable(true);
        if (item.value == current && mainButton->isChecked()) {
            action->setChecked(true);
            entry->setSelected(true);
        }
        entry->setBlocked(blockedValues.contains(item.value));
        addAction(action);
        mEntries << entry;
        connect(action, &QAction::triggered, this, [this] {
            auto* source = qobject_cast<QWidgetAction*>(sender());
            if (source) {
                emit sigMenuItemClicked(source->data().toString());
            }
        });
    }

    auto* adjustAction = new QWidgetAction(this);
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    mAdjustButton = new JuxFlatButton(QChar(0xE695), tr("Adjust"), row);
    mAdjustButton->setObjectName(QStringLiteral("btnAdjust"));
    mAdjustButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    mAdjustButton->setIconColor(JuxStyleTheme::instance()->getColor(QStringLiteral("foreground/muted")));
    mAdjustButton->setHoverIconColor(JuxStyleTheme::instance()->mainColor());
    layout->addWidget(mAdjustButton);
    adjustAction->setDefaultWidget(row);
    adjustAction->setText(mAdjustButton->text());
    addAction(adjustAction);
    connect(mAdjustButton, &QAbstractButton::clicked, this, [this] {
        close();
        emit sigAdjustClicked();
    });
}

bool JuxPopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    return QMenu::eventFilter(watched, event);
}
