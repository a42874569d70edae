#include "config/ConfWidgetQuickSave.h"

#include "configuration/ConfItem.h"
#include "widget/JuxComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZuvConf {

ConfWidgetQuickSave::ConfWidgetQuickSave(ConfItem* item, QWidget* parent) : ConfWidgetSaveCommon(item, parent)
{
    const char* form = "FormQuickSave";
    setObjectName(QStringLiteral("FormQuickSave"));
    resize(803, 188);
    auto* layout = new QVBoxLayout(this);
    mTitle = new QLabel(this);
    mTitle->setProperty("ClassLabel", "normal");
    layout->addWidget(mTitle);
    QGroupBox* group = createGroup();
    layout->addWidget(group);
    auto* grid = new QGridLayout(group);

    auto* notifyLine = new QHBoxLayout;
    mNotification = new QCheckBox(group);
    notifyLine->addWidget(mNotification);
    mNotifAction = new JuxComboBox(group);
    mNotifAction->setView(new QListView(mNotifAction));
    for (const char* text :
         {QT_TRANSLATE_NOOP("FormQuickSave", "Locate file"), QT_TRANSLATE_NOOP("FormQuickSave", "Copy file"),
          QT_TRANSLATE_NOOP("FormQuickSave", "Copy path")}) {
        mNotifAction->addItem(QCoreApplication::translate(form, text), mNotifAction->count());
    }
    notifyLine->addWidget(mNotifAction);
    notifyLine->addStretch();
    grid->addLayout(notifyLine, 0, 0, 1, 2);

    createPathForm(grid, 2, group);
    retranslateUi();

    initPathForm(group);
    addVariableHelpLink(layout, mTitle);
    loadConf();
    connect(mNotification, &QCheckBox::stateChanged, this, [this](int state) {
        setSubValue(QStringLiteral("showNotification"), state == Qt::Checked);
        mNotifAction->setEnabled(state == Qt::Checked);
        refreshLabelState();
    });
    connect(mNotifAction, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { setSubValue(QStringLiteral("notifAction"), index); });
    connectConflict();
}

ConfigItemWidget* ConfWidgetQuickSave::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetQuickSave(item, parent);
}

void ConfWidgetQuickSave::retranslateUi()
{
    const char* form = "FormQuickSave";
    mTitle->setText(QCoreApplication::translate("FormQuickSave", "Quick save"));
    mNotification->setText(QCoreApplication::translate("FormQuickSave", "Show notification"));
    const char* actions[] = {"Locate file", "Copy file", "Copy path"};
    for (int i = 0; i < 3; ++i) {
        mNotifAction->setItemText(i, QCoreApplication::translate(form, actions[i]));
    }
    retranslatePathForm();
}

void ConfWidgetQuickSave::loadConf()
{
    mPathEdit->setText(mItem->getValue<QString>());
    const bool notify = subValue<bool>(QStringLiteral("showNotification"));
    mNotification->setChecked(notify);
    mNotifAction->setEnabled(notify);
    mNotifAction->setCurrentIndex(subValue<int>(QStringLiteral("notifAction")));
    loadConflict();
    refreshLabelState();
}

} // namespace ZuvConf
