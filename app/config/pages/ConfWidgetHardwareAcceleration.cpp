#include "config/pages/ConfWidgetHardwareAcceleration.h"

#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "core/seams/LaterServicesSeam.h"

#include <QCheckBox>
#include <QDebug>

using ZuvConf::ConfDialogs;

ZuvConf::ConfigItemWidget* ConfWidgetHardwareAcceleration::create(ZuvConf::ConfItem* item, QWidget* parent)
{
    return new ConfWidgetHardwareAcceleration(item, parent);
}

ConfWidgetHardwareAcceleration::ConfWidgetHardwareAcceleration(ZuvConf::ConfItem* item, QWidget* parent)
    : ZuvConf::ConfCheckBoxRow(item, parent)
{
    connect(mCheck, &QCheckBox::clicked, this, &ConfWidgetHardwareAcceleration::onClicked);
    refreshLabelState();
}

void ConfWidgetHardwareAcceleration::onClicked(bool checked)
{
    const QString key = mItem->getFullName();
    if (!checked) {
        ConfStorage::instance()->set(key, false);
        refreshLabelState();
        return;
    }
    ConfDialogs& dialogs = ConfDialogs::current();
    const QString title = tr("Hardware Acceleration Test");
    const int first = dialogs.question(
        this, title, tr("Velmo needs to test whether hardware acceleration works on this computer before enabling it."),
        0, {tr("Skip Test"), tr("Test")}, {ConfDialogs::RolePlain, ConfDialogs::RoleMain});
    if (first == 1) {
        bool available = false;
        if (!LaterServicesSeam::current().testHardwareAcceleration(&available)) {
            qInfo().noquote() << "[ConfWidgetHardwareAcceleration::onClicked] hardware test not available";
            available = false;
        }
        bool enable = available;
        if (available) {
            dialogs.question(this, title, tr("Hardware acceleration is available on this computer."), 0, {tr("OK")},
                             {ConfDialogs::RoleMain});
        } else {
            enable = dialogs.question(this, title, tr("Hardware acceleration is not available on this computer."),
                                      1, {tr("Keep Disabled"), tr("Enable Anyway")},
                                      {ConfDialogs::RolePlain, ConfDialogs::RoleDanger}) == 1;
        }
        ConfStorage::instance()->set(key, enable);
    } else if (first == 0) {
        const int answer = dialogs.question(
            this, tr("Enable Hardware Acceleration?"),
            tr("Hardware acceleration is unavailable or has not been tested. Velmo will use software encoding when "
               "hardware encoding is unavailable. Do you want to enable it anyway?"),
            1, {tr("Cancel"), tr("Enable Anyway")}, {ConfDialogs::RolePlain, ConfDialogs::RoleDanger});
        ConfStorage::instance()->set(key, answer == 1);
    }
    // Closed any other way: nothing is stored.
    loadConf();
}
