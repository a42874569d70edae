#include "config/pages/ConfWidgetHardwareAcceleration.h"

#include "base/seams/HardwareEncodingSeam.h"
#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QThread>

using ZuvConf::ConfDialogs;

ZuvConf::ConfigItemWidget* ConfWidgetHardwareAcceleration::create(ZuvConf::ConfItem* item, QWidget* parent)
{
    return new ConfWidgetHardwareAcceleration(item, parent);
}

ConfWidgetHardwareAcceleration::ConfWidgetHardwareAcceleration(ZuvConf::ConfItem* item, QWidget* parent)
    : ZuvConf::ConfCheckBoxRow(item, parent), mStatus(new QLabel(this))
{
    mStatus->setObjectName(QStringLiteral("hardwareTestStatus"));
    mStatus->setProperty("ConfigItemWidgetLabel", "1");
    mStatus->hide();
    mLayout->addSpacing(12);
    mLayout->addWidget(mStatus);
    mLayout->addStretch(1);
    retranslateUi();
    connect(mCheck, &QCheckBox::clicked, this, &ConfWidgetHardwareAcceleration::onClicked);
    refreshLabelState();
}

void ConfWidgetHardwareAcceleration::retranslateUi()
{
    ZuvConf::ConfCheckBoxRow::retranslateUi();
    mStatus->setText(tr("Testing..."));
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
    const int first = dialogs.question(
        this, tr("Hardware Acceleration Test"),
        tr("Velmo needs to test whether hardware acceleration works on this computer before enabling it."), 0,
        {tr("Skip Test"), tr("Test")}, {ConfDialogs::RolePlain, ConfDialogs::RoleMain});
    if (first == 1) {
        startTest();
        return;
    }
    if (first == 0) {
        const int answer = dialogs.question(
            this, tr("Enable Hardware Acceleration?"),
            tr("Hardware acceleration is unavailable or has not been tested. Velmo will use software "
               "encoding when "
               "hardware encoding is unavailable. Do you want to enable it anyway?"),
            1, {tr("Cancel"), tr("Enable Anyway")}, {ConfDialogs::RolePlain, ConfDialogs::RoleDanger});
        ConfStorage::instance()->set(key, answer == 1);
    }
    // Closed any other way: nothing is stored.
    loadConf();
}

void ConfWidgetHardwareAcceleration::startTest()
{
    mTesting = true;
    mCheck->setEnabled(false);
    mStatus->show();
    // The box shows what is stored until the test has answered.
    loadConf();
    const std::function<bool()> test = HardwareEncodingSeam::current().test();
    if (!test) {
        onTestFinished(false, false);
        return;
    }
    QPointer<ConfWidgetHardwareAcceleration> self(this);
    QThread* worker = QThread::create([self, test] {
        const bool available = test();
        // Back on the GUI thread; a row closed meanwhile hears nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, available] {
                if (self) {
                    self->onTestFinished(true, available);
                }
            },
            Qt::QueuedConnection);
    });
    worker->setObjectName(QStringLiteral("HardwareAccelerationTest"));
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void ConfWidgetHardwareAcceleration::onTestFinished(bool testRan, bool available)
{
    mTesting = false;
    mStatus->hide();
    mCheck->setEnabled(true);
    if (!testRan) {
        qInfo().noquote() << "[ConfWidgetHardwareAcceleration::onTestFinished] hardware test not available";
        available = false;
    }
    ConfDialogs& dialogs = ConfDialogs::current();
    const QString title = tr("Hardware Acceleration Test");
    bool enable = available;
    if (available) {
        dialogs.question(this, title, tr("Hardware acceleration is available on this computer."), 0,
                         {tr("OK")}, {ConfDialogs::RoleMain});
    } else {
        enable = dialogs.question(this, title, tr("Hardware acceleration is not available on this computer."),
                                  1, {tr("Keep Disabled"), tr("Enable Anyway")},
                                  {ConfDialogs::RolePlain, ConfDialogs::RoleDanger}) == 1;
    }
    ConfStorage::instance()->set(mItem->getFullName(), enable);
    loadConf();
}
