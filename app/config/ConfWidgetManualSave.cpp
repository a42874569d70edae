#include "config/ConfWidgetManualSave.h"

#include "configuration/ConfItem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ZuvConf {

ConfWidgetManualSave::ConfWidgetManualSave(ConfItem* item, QWidget* parent) : ConfWidgetSaveCommon(item, parent)
{
    setObjectName(QStringLiteral("FormManualSave"));
    resize(611, 125);
    auto* layout = new QVBoxLayout(this);
    mTitle = new QLabel(this);
    mTitle->setProperty("ClassLabel", "normal");
    layout->addWidget(mTitle);
    QGroupBox* group = createGroup();
    layout->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    mNameLabel = new QLabel(group);
    grid->addWidget(mNameLabel, 2, 0);
    auto* edit = new QLineEdit(group);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(edit, 2, 1);
    mPreviewLabel = new QLabel(group);
    grid->addWidget(mPreviewLabel, 3, 0);
    QLineEdit* preview = createPreviewEdit(group);
    grid->addWidget(preview, 3, 1);
    mRemember = new QCheckBox(group);
    grid->addWidget(mRemember, 4, 0, 1, 2);
    retranslateUi();

    initPathEdit(edit, preview, group, true);
    addVariableHelpLink(layout, mTitle);
    loadConf();
    connect(mRemember, &QCheckBox::stateChanged, this, [this](int state) {
        setSubValue(QStringLiteral("rememberLastExt"), state == Qt::Checked);
        refreshLabelState();
    });
}

ConfigItemWidget* ConfWidgetManualSave::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetManualSave(item, parent);
}

void ConfWidgetManualSave::retranslateUi()
{
    mTitle->setText(QCoreApplication::translate("FormManualSave", "Manual save"));
    mNameLabel->setText(QCoreApplication::translate("FormManualSave", "Filename:"));
    mPreviewLabel->setText(QCoreApplication::translate("FormManualSave", "Preview:"));
    mRemember->setText(QCoreApplication::translate("FormManualSave", "Remember the last extension used"));
}

void ConfWidgetManualSave::loadConf()
{
    mPathEdit->setText(mItem->getValue<QString>());
    mRemember->setChecked(subValue<bool>(QStringLiteral("rememberLastExt")));
    refreshLabelState();
}

} // namespace ZuvConf
