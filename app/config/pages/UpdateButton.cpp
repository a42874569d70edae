#include "config/pages/UpdateButton.h"

#include "configuration/ConfDialogs.h"
#include "utils/JuxLocalStorage.h"

#include <QDebug>
#include <QTimer>

UpdateButton::UpdateButton(QWidget* parent)
    : QPushButton(parent)
{
    setObjectName(QStringLiteral("btnUpdate"));
    setProperty("MainButton", "1");
    refreshText();
    connect(this, &QPushButton::clicked, this, &UpdateButton::onClicked);
    JuxUpgrade* upgrade = JuxUpgrade::instance();
    connect(upgrade, &JuxUpgrade::sigUpgradePlanCanceled, this, [this] {
        if (isEnabled()) {
            QTimer::singleShot(0, this, &UpdateButton::refreshText);
        }
    });
    connect(upgrade, &JuxUpgrade::sigCheckVersionResult, this, [this] {
        if (isEnabled()) {
            refreshText();
        }
    });
    connect(upgrade, &JuxUpgrade::sigUpgradeFileReady, this, [this] {
        if (isEnabled()) {
            refreshText();
        }
    });
}

bool UpdateButton::hasNewVersion()
{
    const int state = JuxUpgrade::instance()->state();
    return state == JuxUpgrade::Failed || (state >= JuxUpgrade::Downloading && state <= JuxUpgrade::Known);
}

void UpdateButton::refreshText()
{
    // A copy without an upgrade service or signing key asks nobody: there is nothing to press.
    if (!JuxUpgrade::updatesAreSetUp()) {
        setText(tr("Updates are not set up for this copy"));
        setEnabled(false);
        return;
    }
    setText(hasNewVersion() ? tr("New version available") : tr("Check for updates"));
}

void UpdateButton::onClicked()
{
    if (hasNewVersion()) {
        JuxUpgrade::instance()->showUpdateWindow();
        return;
    }
    onCheckUpdate();
}

void UpdateButton::onCheckUpdate()
{
    setText(tr("Checking..."));
    setEnabled(false);
    // A version the user skipped is offered again when they ask.
    LocalStorage.remove(QStringLiteral("SkipUpgradeVersion"));
    if (!mCheckConnection) {
        mCheckConnection = connect(JuxUpgrade::instance(), &JuxUpgrade::sigCheckVersionResult, this,
                                   &UpdateButton::onCheckUpdateFinished);
    }
    JuxUpgrade::instance()->checkNewVersion(true);
}

void UpdateButton::onCheckUpdateFinished(JuxUpgrade::CheckVersionResult result)
{
    disconnect(mCheckConnection);
    mCheckConnection = {};
    switch (result) {
    case JuxUpgrade::NoNewVersion:
        setText(tr("Already the latest version"));
        break;
    case JuxUpgrade::HasNewVersion:
        setText(tr("New version available"));
        break;
    case JuxUpgrade::CheckFailed:
        qInfo().noquote() << "[UpdateButton::onCheckUpdateFinished] check failed";
        ZuvConf::ConfDialogs::current().question(this, tr("Check for updates failed"),
                                                 JuxUpgrade::instance()->lastError(), 1, {tr("OK")},
                                                 {ZuvConf::ConfDialogs::RolePlain});
        setText(tr("Check for updates"));
        break;
    }
    setEnabled(true);
}
