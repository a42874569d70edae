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
    mPathLabel = new QLabel(inner);
    grid->addWidget(mPathLabel, 0, 0);
    auto* edit = new QLineEdit(inner);
    grid->addWidget(edit, 0, 1);
    mPreviewLabel = new QLabel(inner);
    grid->addWidget(mPreviewLabel, 1, 0);
    QLineEdit* preview = createPreviewEdit(inner);
    grid->addWidget(preview, 1, 1);
    auto* conflictLine = new QHBoxLayout;
    mConflictLabel = new QLabel(inner);
    conflictLine->addWidget(mConflictLabel);
    mConflict = createConflictCombo(inner, "FormQuickSave");
    conflictLine->addWidget(mConflict);
    conflictLine->addStretch();
    mOpen = new QPushButton(inner);
    mChange = new QPushButton(inner);
    conflictLine->addWidget(mOpen);
    conflictLine->addWidget(mChange);
    grid->addLayout(conflictLine, 2, 0, 1, 2);
    retranslateUi();

    initPathEdit(edit, preview, group, false);
    mSuffixEdit->setSuffixes({QStringLiteral(".mp4")});
    updateCurrentSuffix(mPathEdit->text());
    initFolderButtons(mOpen, mChange);
    addVariableHelpLink(layout, mEnable);
    loadConf();
    connect(mEnable, &QCheckBox::toggled, this, [this, group](bool on) {
        setSubValue(QStringLiteral("enable"), on);
        group->setEnabled(on);
        refreshLabelState();
    });
    connect(mConflict, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        setSubValue(QStringLiteral("whenConflict"), index);
        refreshLabelState();
    });
}

ConfigItemWidget* ConfWidgetQuickRecording::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetQuickRecording(item, parent);
}

void ConfWidgetQuickRecording::retranslateUi()
{
    const char* form = "FormQuickSave";
    mEnable->setText(QCoreApplication::translate("ScreenRecordWindow", "Quick Recording"));
    mPathLabel->setText(QCoreApplication::translate(form, "Path:"));
    mPreviewLabel->setText(QCoreApplication::translate(form, "Preview:"));
    mConflictLabel->setText(QCoreApplication::translate(form, "If file exists:"));
    mConflict->setItemText(0, QCoreApplication::translate(form, "Cover"));
    mConflict->setItemText(1, QCoreApplication::translate(form, "Add numeric suffix"));
    mOpen->setText(QCoreApplication::translate(form, "Open Folder"));
    mChange->setText(QCoreApplication::translate(form, "Change Folder"));
}

void ConfWidgetQuickRecording::loadConf()
{
    mPathEdit->setText(mItem->getValue<QString>());
    const bool on = subValue<bool>(QStringLiteral("enable"));
    mEnable->setChecked(on);
    mGroupWidget->setEnabled(on);
    mConflict->setCurrentIndex(subValue<int>(QStringLiteral("whenConflict")));
    refreshLabelState();
}

} // namespace ZuvConf
