#include "config/ConfWidgetAutoSave.h"

#include "configuration/ConfItem.h"
#include "notification/JuxMsgBox.h"
#include "widget/JuxComboBox.h"
#include "widget/MultiSelectComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ZuvConf {

namespace ConfWidgetAutoSaveTypes {
struct SaveType
{
    const char* text;
    int bit;
};
const SaveType kTypes[] = {{"Copy", 1},  {"Pin", 2},   {"OCR", 4},        {"Translate", 8},
                           {"Save", 16}, {"Long Screenshot", 32}, {"Screenshot", 64}};
} // namespace ConfWidgetAutoSaveTypes

ConfWidgetAutoSave::ConfWidgetAutoSave(ConfItem* item, QWidget* parent) : ConfWidgetSaveCommon(item, parent)
{
    setObjectName(QStringLiteral("FormAutoSave"));
    resize(640, 152);
    auto* layout = new QVBoxLayout(this);
    mEnable = new QCheckBox(this);
    layout->addWidget(mEnable);
    QGroupBox* group = createGroup();
    group->setEnabled(false);
    layout->addWidget(group);
    auto* grid = new QGridLayout(group);
    mPathLabel = new QLabel(group);
    grid->addWidget(mPathLabel, 1, 0);
    auto* edit = new QLineEdit(group);
    grid->addWidget(edit, 1, 1);
    mPreviewLabel = new QLabel(group);
    grid->addWidget(mPreviewLabel, 2, 0);
    QLineEdit* preview = createPreviewEdit(group);
    grid->addWidget(preview, 2, 1);

    auto* conflictLine = new QHBoxLayout;
    mConflictLabel = new QLabel(group);
    conflictLine->addWidget(mConflictLabel);
    mConflict = createConflictCombo(group, "FormAutoSave");
    conflictLine->addWidget(mConflict);
    conflictLine->addStretch();
    mOpen = new QPushButton(group);
    mChange = new QPushButton(group);
    conflictLine->addWidget(mOpen);
    conflictLine->addWidget(mChange);
    grid->addLayout(conflictLine, 3, 0, 1, 2);

    auto* cleanupLine = new QHBoxLayout;
    mCleanup = new QCheckBox(group);
    cleanupLine->addWidget(mCleanup);
    mDays = new QSpinBox(group);
    mDays->setRange(1, 365);
    mDays->setValue(7);
    cleanupLine->addWidget(mDays);
    cleanupLine->addStretch();
    mTypesLabel = new QLabel(tr("Save Types:"), group);
    cleanupLine->addWidget(mTypesLabel);
    mSaveTypes = new MultiSelectComboBox(group);
    for (const auto& type : ConfWidgetAutoSaveTypes::kTypes) {
        mSaveTypes->addItem(tr(type.text), type.bit);
    }
    cleanupLine->addWidget(mSaveTypes);
    grid->addLayout(cleanupLine, 4, 0, 1, 2);
    retranslateUi();

    initPathEdit(edit, preview, group, false);
    initFolderButtons(mOpen, mChange);
    addVariableHelpLink(layout, mEnable);
    connect(mSaveTypes, &MultiSelectComboBox::selectionChanged, this, &ConfWidgetAutoSave::onSaveTypesChanged);
    loadConf();
    connect(mEnable, &QCheckBox::toggled, group, &QWidget::setEnabled);
    connect(mEnable, &QCheckBox::toggled, this, [this](bool on) {
        setSubValue(QStringLiteral("enable"), on);
        mGroupWidget->setEnabled(on);
        refreshLabelState();
    });
    connect(mConflict, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        setSubValue(QStringLiteral("whenConflict"), index);
        refreshLabelState();
    });
    connect(mDays, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int days) {
        setSubValue(QStringLiteral("cleanupDays"), days);
        refreshLabelState();
    });
    connect(mCleanup, &QCheckBox::stateChanged, this, &ConfWidgetAutoSave::onAutoCleanupStateChanged);
}

ConfigItemWidget* ConfWidgetAutoSave::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetAutoSave(item, parent);
}

void ConfWidgetAutoSave::retranslateUi()
{
    const char* form = "FormAutoSave";
    mEnable->setText(QCoreApplication::translate(form, "Auto save"));
    mPathLabel->setText(QCoreApplication::translate(form, "Path:"));
    mPreviewLabel->setText(QCoreApplication::translate(form, "Preview:"));
    mConflictLabel->setText(QCoreApplication::translate(form, "If file exists:"));
    mConflict->setItemText(0, QCoreApplication::translate(form, "Cover"));
    mConflict->setItemText(1, QCoreApplication::translate(form, "Add numeric suffix"));
    mOpen->setText(QCoreApplication::translate(form, "Open Folder"));
    mChange->setText(QCoreApplication::translate(form, "Change Folder"));
    mCleanup->setText(QCoreApplication::translate(form, "Auto cleanup screenshots older than"));
    mDays->setSuffix(QCoreApplication::translate(form, " days"));
}

void ConfWidgetAutoSave::loadConf()
{
    mLoading = true;
    mPathEdit->setText(mItem->getValue<QString>());
    const bool on = subValue<bool>(QStringLiteral("enable"));
    mEnable->setChecked(on);
    mGroupWidget->setEnabled(on);
    mConflict->setCurrentIndex(subValue<int>(QStringLiteral("whenConflict")));
    const bool cleanup = subValue<bool>(QStringLiteral("autoCleanupEnabled"));
    mCleanup->setChecked(cleanup);
    mDays->setValue(subValue<int>(QStringLiteral("cleanupDays")));
    mDays->setEnabled(cleanup);
    const int types = subValue<int>(QStringLiteral("saveTypes"));
    for (int i = 0; i < mSaveTypes->count(); ++i) {
        bool checked = false;
        QVariant bit;
        mSaveTypes->getItemData(i, checked, bit);
        mSaveTypes->setItemChecked(i, (types & bit.toInt()) != 0);
    }
    mLoading = false;
    refreshLabelState();
}

void ConfWidgetAutoSave::onSaveTypesChanged()
{
    if (mLoading) {
        return;
    }
    int types = 0;
    for (int i = 0; i < mSaveTypes->count(); ++i) {
        bool checked = false;
        QVariant bit;
        mSaveTypes->getItemData(i, checked, bit);
        if (checked) {
            types |= bit.toInt();
        }
    }
    setSubValue(QStringLiteral("saveTypes"), types);
    refreshLabelState();
}

void ConfWidgetAutoSave::onAutoCleanupStateChanged(int state)
{
    bool enabled = false;
    if (state == Qt::Checked) {
        QPointer<ConfWidgetAutoSave> self(this);
        JuxMsgBox box(this);
        box.setTitle(tr("Warning"));
        box.setMessage(tr("This function will automatically delete all image files with the same type as saved "
                          "files that are older than %1 days in the current save folder.\n\nImages not saved by "
                          "Velmo will also be deleted. Please use this feature with caution!")
                           .arg(mDays->value()));
        box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
        box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorDanger);
        const int result = box.exec();
        if (!self) {
            return;
        }
        enabled = result == 1;
        if (!enabled) {
            const QSignalBlocker blocker(mCleanup);
            mCleanup->setChecked(false);
        }
    }
    setSubValue(QStringLiteral("autoCleanupEnabled"), enabled);
    mDays->setEnabled(enabled);
    refreshLabelState();
}

} // namespace ZuvConf
