#pragma once

#include "upgrade/UpgradeVersionInfo.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class JuxDownloadItem;

// Keeps the program up to date: asks the upgrade service which versions exist, picks the first
// one this device may take in the staged rollout, downloads it with an MD5 check and offers it,
// or in the automatic mode schedules it for the next start. Installing hands the package to the
// auxiliary program and quits. Only a package that carries the maker's signature (checked with the
// configured public key) is ever kept or handed over; a copy without both an upgrade service and
// a key asks nothing. A package the auxiliary program refused (the start after it finds the old
// version) is known by its checksum and never downloaded, scheduled or handed over again. GUI
// thread only.
class JuxUpgrade : public QObject
{
    Q_OBJECT
public:
    enum CheckVersionResult
    {
        NoNewVersion = 0,
        HasNewVersion = 1,
        CheckFailed = 2
    };
    Q_ENUM(CheckVersionResult)
    enum State
    {
        Failed = -1,
        Idle = 0,
        Downloading = 1,
        Downloaded = 2,
        Scheduled = 3,
        Installing = 4,
        Known = 5,
    };
    using QuitFunction = std::function<void()>;

    JuxUpgrade();
    ~JuxUpgrade() override;
    static JuxUpgrade* instance();

    // Run before any window exists; true: the auxiliary program took over and the program must exit.
    static bool CheckAndRunUpgrade();
    // Tells the user whether the upgrade scheduled before the last start arrived.
    static void CheckUpgradeSuccess();
    // Hands the package to the auxiliary program after checking its digest and signature, then quits.
    static bool RunUpgrade(const QString& filePath, const QString& expectedMd5, const QString& signature);
    static bool clearPendingUpgrade(bool removeFile, bool clearAll);

    // The service's address (scheme and host, no path). Unset: the environment variable
    // VELMO_UPGRADE_ROOT, else the build's; either only when it names an https address or an http
    // one on this machine (a test environment's loopback server). Empty: none.
    static void setServiceRoot(const QString& root);
    static QString serviceRoot();
    // An upgrade service and a usable signing key are both configured.
    static bool updatesAreSetUp();
    // Where the auxiliary program is taken from; empty: the program's own folders.
    static void setAuxiliaryProgram(const QString& path);
    // Where packages are kept; empty: the program's "UpgradeFiles" folder.
    static void setPackageFolder(const QString& folder);
    // This device's rollout number 0..99 from its device id.
    static int grayscaleValueOf(const QString& deviceId);
    // ".tar.gz" for an installed copy, ".zip" for a portable one.
    static QString packageSuffix();
    // What the user reads of a package the auxiliary program refused.
    static QString refusedText(const QString& version);

    void init(const int* upgradeMode, const int* upgradeChannel, QuitFunction quit);
    void checkNewVersion(bool manual);
    void onUpgradeTypeChanged(int mode);
    void onUpgradeChannelChanged(int channel);

    bool startDownload();
    bool startInstall();
    void setNextStartUpgrade();
    void skipCurrentVersion();
    void cancelUpgradePlan();
    void clearUpgradeInfo();
    void showUpdateWindow();

    int state() const { return m_state; }
    const UpgradeVersionInfo& versionInfo() const { return m_info; }
    QString filePath() const { return m_filePath; }
    QString lastError() const { return m_lastError; }
    int grayscaleValue() const { return m_grayscaleValue; }
    void setGrayscaleValue(int value) { m_grayscaleValue = value; }
    bool isChecking() const { return m_checking; }
    bool isInitialized() const { return m_initialized; }
    QWidget* updateWindow() const { return m_window; }

signals:
    void sigUpgradeFileReady();
    void sigUpgradePlanCanceled();
    void sigCheckVersionResult(JuxUpgrade::CheckVersionResult result);
    // A downloaded package failed its signature check and was deleted; `reason` is for the user.
    void sigUpgradeFileRejected(const QString& reason);

public slots:
    void onHasNewVersionInfo(QByteArray responseData);
    void onDownloadFinished(bool success);

private:
    int mode() const { return m_modeSetting ? *m_modeSetting : 0; }
    int channel() const { return m_channelSetting ? *m_channelSetting : 0; }
    int upgradeAction(bool manual) const;
    void failCheck(const QString& error);
    void onPackageVerified(qint64 ticket, bool verified, const QString& detail);
    void rejectPackage(const QString& detail);
    // The version the next start looks for, to tell whether the upgrade arrived.
    void rememberTarget();
    JuxDownloadItem* downloadTask() const;

    UpgradeVersionInfo m_info;
    int m_state = Idle;
    const int* m_modeSetting = nullptr;
    const int* m_channelSetting = nullptr;
    QString m_filePath;
    QPointer<QWidget> m_window;
    QString m_lastError;
    int m_grayscaleValue = 0;
    bool m_checking = false;
    bool m_manualCheck = false;
    bool m_initialized = false;
    int m_lastMode = 0;
    int m_lastChannel = 0;
    qint64 m_requestCounter = 0;
    // Identifies the newest signature check; a cancel makes a running one stale.
    qint64 m_verifyTicket = 0;
};
