#include "config/pages/ConfDefWidgetRunAsAdmin.h"

#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "platform/desktop/JuxProgramManage.h"
#include "utils/JuxLocalStorage.h"

#include <QCheckBox>
#include <QDebug>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZuvConf {

namespace ConfDefWidgetRunAsAdminImpl {
const QString kRunAsAdmin = QStringLiteral("RunAsAdmin");
const QString kOpenAfterStart = QStringLiteral("OpenConfigurationAfterStart");
} // namespace ConfDefWidgetRunAsAdminImpl

ConfigItemWidget* ConfDefWidgetRunAsAdmin::create(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetRunAsAdmin(item, parent);
}

ConfDefWidgetRunAsAdmin::ConfDefWidgetRunAsAdmin(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mCheck(new QCheckBox(this))
{
    mLabel = mCheck;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(mCheck);
    if (!velmo::platform::JuxProgramManage::instance().isAdministrator()) {
        mNotElevated = true;
        mCheck->setEnabled(false);
        mBtnRestart = new QPushButton(this);
        mBtnRestart->setProperty("MainButton", "1");
        mBtnRestart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        layout->addWidget(mBtnRestart, 0, Qt::AlignLeft);
        connect(mBtnRestart, &QPushButton::clicked, this, &ConfDefWidgetRunAsAdmin::onRestartAsAdminClicked);
    }
    retranslateUi();
    connect(mCheck, &QCheckBox::clicked, this, &ConfDefWidgetRunAsAdmin::onCheckClicked);
    loadConf();
}

void ConfDefWidgetRunAsAdmin::retranslateUi()
{
    QString text = mItem->descText();
    if (mNotElevated) {
        text += QLatin1Char(' ') + tr("(You need to run as administrator to use this setting)");
    }
    mCheck->setText(text);
    if (mBtnRestart) {
        mBtnRestart->setText(tr("Restart as administrator"));
    }
}

void ConfDefWidgetRunAsAdmin::loadConf()
{
    mCheck->setChecked(ConfStorage::instance()->get<bool>(mItem->getFullName()));
    refreshLabelState();
}

void ConfDefWidgetRunAsAdmin::storeRunAsAdmin(bool on)
{
    ConfStorage::instance()->set(mItem->getFullName(), on);
    LocalStorage.set(ConfDefWidgetRunAsAdminImpl::kRunAsAdmin, on);
    LocalStorage.save();
}

void ConfDefWidgetRunAsAdmin::reportFailure(const QString& message)
{
    ConfDialogs::current().question(this, tr("Run as administrator"), message, 1, {tr("OK")},
                                    {ConfDialogs::RolePlain});
}

void ConfDefWidgetRunAsAdmin::onCheckClicked(bool checked)
{
    const bool stored = ConfStorage::instance()->get<bool>(mItem->getFullName());
    if (checked == stored) {
        return;
    }
    storeRunAsAdmin(checked);
    if (!velmo::platform::JuxProgramManage::instance().setRunAsAdmin(checked)) {
        qWarning().noquote() << "[ConfDefWidgetRunAsAdmin::onCheckClicked] elevated start not changed";
        storeRunAsAdmin(stored);
        loadConf();
        reportFailure(tr("The system did not accept the change of the elevated start."));
        return;
    }
    refreshLabelState();
}

void ConfDefWidgetRunAsAdmin::onRestartAsAdminClicked()
{
    using namespace ConfDefWidgetRunAsAdminImpl;
    const bool stored = ConfStorage::instance()->get<bool>(mItem->getFullName());
    const bool hadRunAsAdminKey = LocalStorage.contains(kRunAsAdmin);
    const QVariant previousRunAsAdminKey = LocalStorage.get(kRunAsAdmin, false);
    LocalStorage.set(kOpenAfterStart, QStringLiteral("System"));
    storeRunAsAdmin(true);
    if (velmo::platform::JuxProgramManage::instance().restart(true)) {
        return;
    }
    // A failed or declined elevation must not make every later start try again.
    qWarning().noquote() << "[ConfDefWidgetRunAsAdmin::onRestartAsAdminClicked] elevated restart failed";
    ConfStorage::instance()->set(mItem->getFullName(), stored);
    if (hadRunAsAdminKey) {
        LocalStorage.set(kRunAsAdmin, previousRunAsAdminKey);
    } else {
        LocalStorage.remove(kRunAsAdmin);
    }
    LocalStorage.remove(kOpenAfterStart);
    LocalStorage.save();
    loadConf();
    reportFailure(tr("The program could not be restarted as administrator."));
}

} // namespace ZuvConf
