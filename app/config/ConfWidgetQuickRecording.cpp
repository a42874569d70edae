#include "config/ConfWidgetQuickRecording.h"

#include "configuration/ConfItem.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxSuffixComboLineEdit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZuvConf {

ConfWidgetQuickRecording::ConfWidgetQuickRecording(ConfItem* item, QWidget* parent)
    : ConfWidgetSaveCommon(item, parent)
{
    auto* layout = new QVBoxLayout(this);
    mEnable = new QCheckBox(this);
    layout->addWidget(mEnable);
    QGroupBox* group = createGroup();
    layout->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);
    auto* inner = new QWidget(group);
    groupLayout->addWidget(inner);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    createPathForm(grid, 0, inner);
    retranslateUi();

    initPathForm(group);
    mSuffixEdit->setSuffixes({QStringLiteral(".mp4")});
    updateCurrentSuffix(mPathEdit->text());
    addVariableHelpLink(layout, mEnable);
    loadConf();
    connectEnableBox(mEnable);
    connectConflict();
}

ConfigItemWidget* ConfWidgetQuickRecording::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetQuickRecording(item, parent);
}

void ConfWidgetQuickRecording::retranslateUi()
{
    mEnable->setText(QCoreApplication::translate("ScreenRecordWindow", "Quick Recording"));
    retranslatePathForm();
}

void ConfWidgetQuickRecording::loadConf()
{
    mPathEdit->setText(mItem->getValue<QString>());
    loadEnableBox(mEnable);
    loadConflict();
    refreshLabelState();
}

} // namespace ZuvConf
