#include "config/ConfWidgetAutoSave.h"

#include "configuration/ConfItem.h"
#include "notification/JuxMsgBox.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFlowLayout.h"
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
const SaveType kTypes[] = {{QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetAutoSave", "Copy"), 1},
                           {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetAutoSave", "Pin"), 2},
                           {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetAutoSave", "OCR"), 4},
                           {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetAutoSave", "Translate"), 8},
                           {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetAutoSave", "Save"), 16},
                           {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetAutoSave", "Long Screenshot"), 32},
                           {QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetAutoSave", "Screenshot"), 64}};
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
    createPathForm(grid, 1, group);

    // The clean-up and the save types wrap where the page is narrow; the days may go onto a line
    // of their own after a long clean-up text.
    auto* cleanupLine = new JuxFlowLayout;
    mCleanup = new QCheckBox(group);
    cleanupLine->addWidget(mCleanup);
    mDays = new QSpinBox(group);
    mDays->setRange(1, 365);
    mDays->setValue(7);
    cleanupLine->addWidget(mDays);
    auto* types = new QHBoxLayout;
    mTypesLabel = new QLabel(tr("Save Types:"), group);
    types->addWidget(mTypesLabel);
    mSaveTypes = new MultiSelectComboBox(group);
    for (const auto& type : ConfWidgetAutoSaveTypes::kTypes) {
        mSaveTypes->addItem(tr(type.text), type.bit);
    }
    types->addWidget(mSaveTypes);
    cleanupLine->addItem(types);
    grid->addLayout(cleanupLine, 4, 0, 1, 2);
    retranslateUi();

    initPathForm(group);
    addVariableHelpLink(layout, mEnable);
    connect(mSaveTypes, &MultiSelectComboBox::selectionChanged, this, &ConfWidgetAutoSave::onSaveTypesChanged);
    loadConf();
    connectEnableBox(mEnable);
    connectConflict();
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
    mEnable->setText(QCoreApplication::translate("FormAutoSave", "Auto save"));
    retranslatePathForm();
    mCleanup->setText(QCoreApplication::translate("FormAutoSave", "Auto cleanup screenshots older than"));
    mDays->setSuffix(QCoreApplication::translate("FormAutoSave", " days"));
    int index = 0;
    for (const auto& type : ConfWidgetAutoSaveTypes::kTypes) {
        mSaveTypes->setItemLabel(index++, tr(type.text));
    }
}

void ConfWidgetAutoSave::loadConf()
{
    mLoading = true;
    mPathEdit->setText(mItem->getValue<QString>());
    loadEnableBox(mEnable);
    loadConflict();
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
