#include "upgrade/JuxUpgrade.h"

#include "base/seams/NotificationSeam.h"
#include "download/JuxDownload.h"
#include "download/JuxDownloadItem.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "upgrade/UpdateWindow.h"
#include "utils/FileUtils.h"
#include "utils/JuxDeviceInfo.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxVersion.h"
#include "utils/LogSafe.h"

#include "PackageSignature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QThreadPool>
#include <QUrl>
#include <QUuid>

#include <QtEndian>

#ifndef VELMO_UPGRADE_ROOT
#define VELMO_UPGRADE_ROOT ""
#endif

namespace {

const QString kTaskName = QStringLiteral("JuxUpgrade");
// The version list: a few entries with their release notes. Far more is no answer of the service.
constexpr qint64 kMaxCheckReplyBytes = 1024 * 1024;
const QString kSkipVersion = QStringLiteral("SkipUpgradeVersion");
const QString kFilePath = QStringLiteral("UpgradeFilePath");
const QString kFileMd5 = QStringLiteral("UpgradeFileMd5");
const QString kFileSignature = QStringLiteral("UpgradeFileSignature");
const QString kAuthorization = QStringLiteral("UpgradePlanAuthorization");
const QString kTargetVersion = QStringLiteral("UpgradeTargetVersion");
const QString kFromVersion = QStringLiteral("UpgradeFromVersion");
const QString kDescUrl = QStringLiteral("UpgradeDescUrl");
const QString kFailedVersion = QStringLiteral("UpgradeFailedVersion");
// The checksum of the package last handed to the auxiliary program, until a start tells how it went.
const QString kHandedOver = QStringLiteral("UpgradeHandedOverMd5");
// Checksums of packages the auxiliary program refused: never downloaded or scheduled again.
const QString kRefused = QStringLiteral("UpgradeRefusedPackages");

JuxUpgrade* sInstance = nullptr;
JuxUpgrade::QuitFunction sQuit;
QString sServiceRoot;
QString sAuxiliaryProgram;
QString sPackageFolder;

QString packagePath(const QString& name)
{
    return sPackageFolder.isEmpty() ? genUpgradeFileName(name) : QDir(sPackageFolder).filePath(name);
}

QString fileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

bool isSameMajorMinor(const QString& a, const QString& b)
{
    const QStringList pa = a.split('.');
    const QStringList pb = b.split('.');
    return pa.size() >= 2 && pb.size() >= 2 && pa[0] == pb[0] && pa[1] == pb[1];
}

void openWebAddress(const QString& url)
{
    if (!IsWebAddress(url)) {
        qWarning() << "[openWebAddress] Refusing to open a non-web address" << describeTextForLog(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

// Plain http would let anyone on the way change the answer; only this machine is trusted
// without TLS. An unsafe address is no address: nothing is sent anywhere.
QString checkedRoot(const QString& value, const char* source)
{
    if (value.isEmpty()) {
        return {};
    }
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host();
    const bool loopback =
        host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
    if (url.isValid() && !host.isEmpty() &&
        (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && loopback))) {
        return value;
    }
    qWarning().noquote() << "[checkedRoot]" << source << "is neither https nor on this machine, refused";
    return {};
}

QString signatureKey()
{
    return QString::fromStdString(PackageSignature::configuredKey());
}

// Empty when the package at `path` carries the maker's signature; else why not, for the log.
QString signatureProblem(const QString& path, const QString& signature)
{
    const PackageSignature::Result result = PackageSignature::verifyFile(
        QFile::encodeName(path).toStdString(), signature.toStdString(), signatureKey().toStdString());
    return result == PackageSignature::Result::Verified
               ? QString()
               : QString::fromLatin1(PackageSignature::describe(result));
}

QString sidecarOf(const QString& package)
{
    return package + QStringLiteral(".sig");
}

void removePackage(const QString& path)
{
    QFile::remove(path);
    QFile::remove(sidecarOf(path));
}

bool isRefusedPackage(const QString& md5)
{
    return !md5.isEmpty() && LocalStorage.get(kRefused, QStringList()).toStringList().contains(md5.toLower());
}

void rememberRefusal(const QString& md5)
{
    QStringList refused = LocalStorage.get(kRefused, QStringList()).toStringList();
    if (!md5.isEmpty() && !refused.contains(md5.toLower())) {
        refused << md5.toLower();
        LocalStorage.set(kRefused, refused);
    }
}

QString uniqueCopyName(const QString& name)
{
    const QFileInfo info(name);
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return info.suffix().isEmpty()
               ? QStringLiteral("%1-%2").arg(info.completeBaseName(), uuid)
               : QStringLiteral("%1-%2.%3").arg(info.completeBaseName(), uuid, info.suffix());
}

} // namespace

JuxUpgrade::JuxUpgrade()
{
    qRegisterMetaType<JuxUpgrade::CheckVersionResult>("JuxUpgrade::CheckVersionResult");
}

JuxUpgrade::~JuxUpgrade()
{
    if (sInstance == this) {
        sInstance = nullptr;
    }
    delete m_window;
}

JuxUpgrade* JuxUpgrade::instance()
{
    if (!sInstance) {
        sInstance = new JuxUpgrade;
    }
    return sInstance;
}

void JuxUpgrade::setServiceRoot(const QString& root)
{
    sServiceRoot = root;
}

QString JuxUpgrade::serviceRoot()
{
    if (!sServiceRoot.isEmpty()) {
        return sServiceRoot;
    }
    const QString fromEnvironment = qEnvironmentVariable("VELMO_UPGRADE_ROOT");
    if (!fromEnvironment.isEmpty()) {
        return checkedRoot(fromEnvironment, "VELMO_UPGRADE_ROOT");
    }
    return checkedRoot(QStringLiteral(VELMO_UPGRADE_ROOT), "The built-in upgrade address");
}

bool JuxUpgrade::updatesAreSetUp()
{
    return !serviceRoot().isEmpty() && PackageSignature::isUsableKey(signatureKey().toStdString());
}

void JuxUpgrade::setPackageFolder(const QString& folder)
{
    sPackageFolder = folder;
}

void JuxUpgrade::setAuxiliaryProgram(const QString& path)
{
    sAuxiliaryProgram = path;
}

int JuxUpgrade::grayscaleValueOf(const QString& deviceId)
{
    if (deviceId.isEmpty()) {
        return 0;
    }
    const QByteArray digest = QCryptographicHash::hash(deviceId.toUtf8(), QCryptographicHash::Md5);
    if (digest.size() < 4) {
        return 0;
    }
    return int(qFromBigEndian<quint32>(digest.constData()) % 100);
}

QString JuxUpgrade::packageSuffix()
{
    return JuxDeviceInfo::instance()->packageType() == Installed ? QStringLiteral(".tar.gz")
                                                                 : QStringLiteral(".zip");
}

void JuxUpgrade::init(const int* upgradeMode, const int* upgradeChannel, QuitFunction quit)
{
    m_modeSetting = upgradeMode;
    m_channelSetting = upgradeChannel;
    m_lastMode = mode();
    m_lastChannel = channel();
    sQuit = std::move(quit);
    m_initialized = true;
    m_grayscaleValue = grayscaleValueOf(JuxDeviceInfo::instance()->devID());
    qInfo() << "[JuxUpgrade::init] grayscale value: " << m_grayscaleValue;
}

void JuxUpgrade::checkNewVersion(bool manual)
{
    if (manual) {
        // Once the user asked, only versions open to every device are offered in this run.
        m_grayscaleValue = 0;
    } else if (mode() == 0) {
        qInfo() << "[JuxUpgrade::checkNewVersion] Update check skipped by user setting";
        return;
    }
    if (m_checking) {
        if (manual) {
            m_manualCheck = true;
        }
        return;
    }
    if (!updatesAreSetUp()) {
        qInfo()
            << "[JuxUpgrade::checkNewVersion] Updates are not set up for this copy (no upgrade service or "
               "no signing key), nothing asked";
        if (manual) {
            failCheck(tr("Updates are not set up for this copy of Velmo."));
        }
        return;
    }
    const QString path =
        QStringLiteral("/api/check/%1/%2/%3/%4/%5/%6/%7")
            .arg(QString::number(channel()), QCoreApplication::applicationVersion(), QStringLiteral("linux"),
                 QStringLiteral("x64"), qApp->property("AppDistRegion").toString(),
                 qApp->property("AppLanguage").toString(), packageSuffix());
    const qint64 request = ++m_requestCounter;
    const int requestChannel = channel();
    m_checking = true;
    m_manualCheck = manual;
    m_lastError.clear();

    JuxNetwork::GetParams params;
    params.api = serviceRoot() + path;
    params.timeoutMs = 30000;
    params.maxBodyBytes = kMaxCheckReplyBytes;
    JuxNetworkReply* reply = JuxNetwork::instance()->get(params, this);
    auto superseded = [this, request, requestChannel]() {
        if (request != m_requestCounter) {
            return true;
        }
        ++m_requestCounter;
        if (channel() != requestChannel) {
            const bool wasManual = m_manualCheck;
            m_checking = false;
            m_manualCheck = false;
            checkNewVersion(wasManual);
            return true;
        }
        return false;
    };
    connect(reply, &JuxNetworkReply::replyFinished, this, [this, superseded](QByteArray data) {
        if (!superseded()) {
            onHasNewVersionInfo(data);
        }
    });
    connect(reply, &JuxNetworkReply::replyError, this, [this, superseded](QString error) {
        if (superseded()) {
            return;
        }
        qWarning() << "[JuxUpgrade::checkNewVersion] Check failed:" << describeTextForLog(error);
        m_checking = false;
        m_manualCheck = false;
        failCheck(error);
    });
}

void JuxUpgrade::failCheck(const QString& error)
{
    m_lastError = error;
    emit sigCheckVersionResult(CheckFailed);
}

int JuxUpgrade::upgradeAction(bool manual) const
{
    if (mode() == 1) {
        return 2;
    }
    return mode() == 2 || (manual && mode() == 0) ? 1 : 0;
}

void JuxUpgrade::onHasNewVersionInfo(QByteArray responseData)
{
    m_checking = false;
    if (m_state == Installing) {
        m_manualCheck = false;
        return;
    }
    const bool manual = m_manualCheck;
    m_manualCheck = false;

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(responseData, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qWarning() << "[JuxUpgrade::onHasNewVersionInfo] Failed to parse version info JSON:"
                   << parseError.errorString();
        failCheck(parseError.errorString());
        return;
    }
    if (!doc.isArray()) {
        qWarning() << "[JuxUpgrade::onHasNewVersionInfo] Version info is not an array";
        failCheck(QStringLiteral("version info is not array"));
        return;
    }
    const QJsonArray list = doc.array();
    if (list.isEmpty()) {
        qInfo() << "[JuxUpgrade::onHasNewVersionInfo] No new version available";
        clearUpgradeInfo();
        emit sigCheckVersionResult(NoNewVersion);
        return;
    }
    QJsonObject chosen;
    bool found = false;
    for (const QJsonValue& value : list) {
        if (!value.isObject()) {
            continue;
        }
        const QJsonObject object = value.toObject();
        if (object.contains("grayscale")) {
            const int g = qMin(object.value("grayscale").toInt(), 100);
            if (m_grayscaleValue < qMax(g, 1)) {
                continue;
            }
        }
        chosen = object;
        found = true;
        break;
    }
    if (!found) {
        qInfo() << "[JuxUpgrade::onHasNewVersionInfo] No suitable version found in grayscale test";
        clearUpgradeInfo();
        emit sigCheckVersionResult(NoNewVersion);
        return;
    }
    const QString skipped = LocalStorage.get(kSkipVersion, QString()).toString();
    if (!skipped.isEmpty() && skipped == chosen.value("version").toString()) {
        qInfo() << "[JuxUpgrade::onHasNewVersionInfo] Version is skipped by user:" << skipped;
        clearUpgradeInfo();
        emit sigCheckVersionResult(NoNewVersion);
        return;
    }
    const UpgradeVersionInfo info = UpgradeVersionInfo::fromJson(chosen);
    // A version without a signature could never be installed: nothing is downloaded for it.
    if (info.version.isEmpty() || info.md5.isEmpty() || info.urls.isEmpty() || info.signature.isEmpty()) {
        qWarning() << "[JuxUpgrade::onHasNewVersionInfo] Missing version, download URL, MD5 or signature";
        failCheck(tr("The update information is incomplete."));
        return;
    }
    if (isRefusedPackage(info.md5)) {
        qInfo()
            << "[JuxUpgrade::onHasNewVersionInfo] The offered package was refused before, not offered again:"
            << info.version;
        clearUpgradeInfo();
        if (manual) {
            failCheck(refusedText(info.version));
        } else {
            emit sigCheckVersionResult(NoNewVersion);
        }
        return;
    }
    const QString path = packagePath(info.version + packageSuffix());
    if (!m_info.md5.isEmpty() &&
        (m_info.md5 != info.md5 || m_info.signature != info.signature || m_filePath != path)) {
        cancelUpgradePlan();
    }
    m_info = info;
    m_filePath = path;
    QStringList safeUrls;
    for (const QString& url : info.urls) {
        safeUrls << describeUrlForLog(QUrl(url));
    }
    qInfo() << "[JuxUpgrade::onHasNewVersionInfo] New upgrade info, version:" << info.version
            << "download URL:" << safeUrls;

    const int action = upgradeAction(manual);
    if (action == 0) {
        clearUpgradeInfo();
        emit sigCheckVersionResult(NoNewVersion);
        return;
    }
    JuxDownloadItem* task = downloadTask();
    const bool downloading =
        m_state == Downloading && task && task->getStatus() == JuxDownloadItem::Downloading;
    if (!(downloading && action != 2)) {
        m_state = Known;
    }
    if (action == 2) {
        startDownload();
    }
    emit sigCheckVersionResult(HasNewVersion);
    if (manual || action == 1) {
        showUpdateWindow();
    }
}

JuxDownloadItem* JuxUpgrade::downloadTask() const
{
    return JuxDownload::getInstance()->downloadItem(kTaskName);
}

bool JuxUpgrade::startDownload()
{
    if (m_state == Installing) {
        return false;
    }
    if (m_info.urls.isEmpty() || m_info.md5.isEmpty() || m_filePath.isEmpty()) {
        qWarning() << "[JuxUpgrade::startDownload] Update information is incomplete";
        m_state = Failed;
        return false;
    }
    JuxDownloadItem* task = downloadTask();
    if (!(m_state == Downloading && task)) {
        m_state = Downloading;
        task = JuxDownload::getInstance()->download(kTaskName, m_info.urls, m_filePath, m_info.md5);
    }
    if (!task) {
        qWarning() << "[JuxUpgrade::startDownload] Failed to create download task";
        m_state = Failed;
        return false;
    }
    connect(task, &JuxDownloadItem::sigDownloadFinished, this, &JuxUpgrade::onDownloadFinished,
            Qt::UniqueConnection);
    return true;
}

void JuxUpgrade::onDownloadFinished(bool success)
{
    auto* item = qobject_cast<JuxDownloadItem*>(sender());
    if (item && item != downloadTask()) {
        return;
    }
    if (!success) {
        qWarning() << "[JuxUpgrade::onDownloadFinished] Download failed";
        m_state = Failed;
        return;
    }
    // The signature is checked off the GUI thread: a package is read whole for it. The state stays
    // "downloading" until the answer is in.
    const qint64 ticket = ++m_verifyTicket;
    const QString path = m_filePath;
    const QString signature = m_info.signature;
    QPointer<JuxUpgrade> self(this);
    QThreadPool::globalInstance()->start([self, ticket, path, signature]() {
        const QString problem = signatureProblem(path, signature);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ticket, problem]() {
                if (self) {
                    self->onPackageVerified(ticket, problem.isEmpty(), problem);
                }
            },
            Qt::QueuedConnection);
    });
}

void JuxUpgrade::onPackageVerified(qint64 ticket, bool verified, const QString& detail)
{
    if (ticket != m_verifyTicket || m_state != Downloading) {
        return; // cancelled, or superseded by a newer download
    }
    if (!verified) {
        rejectPackage(detail);
        return;
    }
    qInfo() << "[JuxUpgrade::onPackageVerified] Package signature verified";
    m_state = Downloaded;
    if (mode() == 1) {
        setNextStartUpgrade();
    }
    emit sigUpgradeFileReady();
}

void JuxUpgrade::rejectPackage(const QString& detail)
{
    qWarning().noquote() << "[JuxUpgrade::rejectPackage] Package refused:" << detail;
    removePackage(m_filePath);
    m_state = Failed;
    const QString reason = tr("The downloaded update to version %1 does not carry the signature of Velmo's "
                              "maker. It was deleted and nothing was installed.")
                               .arg(m_info.version);
    m_lastError = reason;
    auto* window = qobject_cast<UpdateWindow*>(m_window.data());
    if (window && window->isVisible()) {
        window->onUpgradeFileRejected(reason);
    } else {
        AppNotice notice;
        notice.title = tr("Update refused");
        notice.text = reason;
        NotificationSeam::current().showNotification(notice);
    }
    emit sigUpgradeFileRejected(reason);
}

void JuxUpgrade::setNextStartUpgrade()
{
    if (m_state == Scheduled) {
        return;
    }
    if (m_state != Downloaded || mode() != 1) {
        qWarning() << "[JuxUpgrade::setNextStartUpgrade] Refusing to schedule a non-automatic upgrade";
        return;
    }
    if (isRefusedPackage(m_info.md5)) {
        qWarning() << "[JuxUpgrade::setNextStartUpgrade] The package was refused before, not scheduled";
        return;
    }
    rememberTarget();
    LocalStorage.set(kAuthorization, 1);
    LocalStorage.set(kFilePath, m_filePath);
    // The package is checked again at the next start before it is handed over.
    LocalStorage.set(kFileMd5, m_info.md5);
    LocalStorage.set(kFileSignature, m_info.signature);
    LocalStorage.save();
    m_state = Scheduled;
    qInfo() << "[JuxUpgrade::setNextStartUpgrade] Automatic upgrade scheduled for next start";
}

bool JuxUpgrade::startInstall()
{
    if (m_state == Installing) {
        qInfo() << "[JuxUpgrade::startInstall] Upgrade installation is already starting";
        return true;
    }
    if (m_filePath.isEmpty()) {
        qWarning() << "[JuxUpgrade::startInstall] Upgrade file path is empty";
        return false;
    }
    if (isRefusedPackage(m_info.md5)) {
        qWarning() << "[JuxUpgrade::startInstall] The package was refused before, not handed over";
        return false;
    }
    qInfo() << "[JuxUpgrade::startInstall] Starting installation from" << describePathForLog(m_filePath);
    ++m_requestCounter;
    m_checking = false;
    const int previous = m_state;
    m_state = Installing;
    // The next start tells whether it arrived.
    rememberTarget();
    if (!RunUpgrade(m_filePath, m_info.md5, m_info.signature)) {
        m_state = previous;
        return false;
    }
    return true;
}

void JuxUpgrade::rememberTarget()
{
    LocalStorage.set(kDescUrl, m_info.descUrl);
    LocalStorage.set(kFromVersion, QCoreApplication::applicationVersion());
    LocalStorage.set(kTargetVersion, m_info.version);
}

QString JuxUpgrade::refusedText(const QString& version)
{
    return tr("The update to version %1 could not be installed and is not tried again. The new version "
              "can be downloaded from the website.")
        .arg(JuxVersion3Part(version));
}

bool JuxUpgrade::RunUpgrade(const QString& filePath, const QString& expectedMd5, const QString& signature)
{
    const QString helper =
        sAuxiliaryProgram.isEmpty() ? getHelpersProgram(QStringLiteral("VelmoAuxiliary")) : sAuxiliaryProgram;
    const QString appDir = QCoreApplication::applicationDirPath();
    if (!QFileInfo::exists(filePath)) {
        qWarning() << "[JuxUpgrade::RunUpgrade] Upgrade file does not exist:" << describePathForLog(filePath);
        return false;
    }
    // A package changed since its download is never handed to the installer.
    if (expectedMd5.isEmpty() || fileMd5(filePath).compare(expectedMd5, Qt::CaseInsensitive) != 0) {
        qWarning() << "[JuxUpgrade::RunUpgrade] Upgrade file does not match its MD5:"
                   << describePathForLog(filePath);
        return false;
    }
    // Checked here and again by the auxiliary program before it unpacks anything.
    const QString problem = signatureProblem(filePath, signature);
    if (!problem.isEmpty()) {
        qWarning().noquote() << "[JuxUpgrade::RunUpgrade] Upgrade file refused:" << problem;
        return false;
    }
    QFile sidecar(sidecarOf(filePath));
    if (!sidecar.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        sidecar.write(signature.toLatin1()) < 0 || !sidecar.flush()) {
        qWarning() << "[JuxUpgrade::RunUpgrade] Cannot write the signature beside the package";
        return false;
    }
    sidecar.close();
    if (helper.isEmpty() || !QFileInfo::exists(helper)) {
        qWarning() << "[JuxUpgrade::RunUpgrade] Upgrade helper does not exist:" << describePathForLog(helper);
        return false;
    }
    const QString copy = pathAppend(getAppDataPath(AppDirTemp), uniqueCopyName(QFileInfo(helper).fileName()));
    if (!QFile::copy(helper, copy)) {
        qWarning() << "[JuxUpgrade::RunUpgrade] Failed to copy upgrade helper from"
                   << describePathForLog(helper) << "to" << describePathForLog(copy);
        return false;
    }
    // It runs from the program's private Temp folder: the user's alone, as everything there.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList args = {QStringLiteral("Upgrade"), appDir, filePath, QStringLiteral("Velmo")};
    qInfo() << "[JuxUpgrade::RunUpgrade] Starting upgrade process:" << describePathForLog(copy) << "args:"
            << QStringList{args[0], describePathForLog(appDir), describePathForLog(filePath), args[3]};
    if (!QProcess::startDetached(copy, args, appDir)) {
        qWarning() << "[JuxUpgrade::RunUpgrade] Failed to start upgrade helper:" << describePathForLog(copy);
        QFile::remove(copy);
        return false;
    }
    LocalStorage.remove(kFilePath);
    LocalStorage.remove(kFileMd5);
    LocalStorage.remove(kFileSignature);
    LocalStorage.remove(kAuthorization);
    LocalStorage.remove(kFailedVersion);
    LocalStorage.set(kHandedOver, expectedMd5.toLower());
    LocalStorage.save();
    if (sQuit) {
        sQuit();
    }
    return true;
}

bool JuxUpgrade::CheckAndRunUpgrade()
{
    if (!LocalStorage.contains(kFilePath) && !LocalStorage.contains(kAuthorization)) {
        return false;
    }
    if (LocalStorage.get(kAuthorization, 0).toInt() != 1) {
        qInfo() << "[JuxUpgrade::CheckAndRunUpgrade] Ignoring an unauthorized pending upgrade";
        clearPendingUpgrade(true, true);
        return false;
    }
    const QString target = LocalStorage.get(kTargetVersion, QString()).toString();
    const QString file = LocalStorage.get(kFilePath, QString()).toString();
    const QString md5 = LocalStorage.get(kFileMd5, QString()).toString();
    const QString signature = LocalStorage.get(kFileSignature, QString()).toString();
    if (target.isEmpty() || file.isEmpty() || md5.isEmpty() || signature.isEmpty()) {
        qWarning() << "[JuxUpgrade::CheckAndRunUpgrade] Ignoring an incomplete pending upgrade";
        clearPendingUpgrade(true, true);
        return false;
    }
    if (target == QCoreApplication::applicationVersion()) {
        qInfo() << "[JuxUpgrade::CheckAndRunUpgrade] Target version is already installed";
        clearPendingUpgrade(true, false);
        return false;
    }
    if (isRefusedPackage(md5)) {
        qWarning()
            << "[JuxUpgrade::CheckAndRunUpgrade] The scheduled package was refused before, not handed over";
        clearPendingUpgrade(true, true);
        return false;
    }
    if (RunUpgrade(file, md5, signature)) {
        return true;
    }
    clearPendingUpgrade(true, false);
    return false;
}

bool JuxUpgrade::clearPendingUpgrade(bool removeFile, bool clearAll)
{
    if (!LocalStorage.contains(kFilePath) && !LocalStorage.contains(kAuthorization)) {
        return false;
    }
    const QString path = LocalStorage.get(kFilePath, QString()).toString();
    if (removeFile && !path.isEmpty()) {
        removePackage(path);
    }
    LocalStorage.remove(kFilePath);
    LocalStorage.remove(kFileMd5);
    LocalStorage.remove(kFileSignature);
    LocalStorage.remove(kAuthorization);
    if (clearAll) {
        LocalStorage.remove(kDescUrl);
        LocalStorage.remove(kFromVersion);
        LocalStorage.remove(kTargetVersion);
    }
    LocalStorage.save();
    return true;
}

void JuxUpgrade::CheckUpgradeSuccess()
{
    if (!LocalStorage.contains(kDescUrl) && !LocalStorage.contains(kHandedOver)) {
        return;
    }
    const QString from = LocalStorage.get(kFromVersion, QString()).toString();
    const QString descUrl = LocalStorage.get(kDescUrl, QString()).toString();
    const QString target = LocalStorage.get(kTargetVersion, QString()).toString();
    const QString handedOver = LocalStorage.get(kHandedOver, QString()).toString();
    LocalStorage.remove(kFromVersion);
    LocalStorage.remove(kDescUrl);
    LocalStorage.remove(kTargetVersion);
    LocalStorage.remove(kHandedOver);
    if (sPackageFolder.isEmpty()) {
        cleanUpgradeFiles();
    } else {
        for (const QFileInfo& file : QDir(sPackageFolder).entryInfoList(QDir::Files)) {
            QFile::remove(file.absoluteFilePath());
        }
    }

    AppNotice notice;
    notice.action = [descUrl]() { openWebAddress(descUrl); };
    if (target == QCoreApplication::applicationVersion()) {
        qInfo() << "[JuxUpgrade::CheckUpgradeSuccess] upgrade success from " << from << " to " << target;
        if (isSameMajorMinor(from, target)) {
            LocalStorage.save();
            return;
        }
        notice.title = tr("Velmo Upgrade Success");
        notice.text = tr("Velmo successful upgrade to %1").arg(JuxVersion3Part(target));
        notice.actionText = tr("Update Details");
        notice.displayMs = 15000;
    } else if (!handedOver.isEmpty()) {
        // The auxiliary program refused the package and this is the program that was there: the
        // package is never tried again, and the user reads why once.
        qWarning() << "[JuxUpgrade::CheckUpgradeSuccess] the package was refused, target version:" << target;
        rememberRefusal(handedOver);
        LocalStorage.set(kFailedVersion, target);
        notice.title = tr("Update not installed");
        notice.text =
            refusedText(target) + QLatin1Char(' ') +
            tr("Velmo %1 goes on as it was.").arg(JuxVersion3Part(QCoreApplication::applicationVersion()));
        notice.actionText = tr("Manual Download");
        notice.staysUntilClosed = true;
    } else {
        qWarning() << "[JuxUpgrade::CheckUpgradeSuccess] upgrade failed, target version: " << target;
        if (LocalStorage.get(kFailedVersion, QString()).toString() == target) {
            LocalStorage.save();
            return;
        }
        notice.title = tr("Upgrade Failed");
        notice.text = tr("Failed to upgrade to %1").arg(JuxVersion3Part(target));
        notice.actionText = tr("Manual Download");
        LocalStorage.set(kFailedVersion, target);
    }
    NotificationSeam::current().showNotification(notice);
    LocalStorage.save();
}

void JuxUpgrade::onUpgradeTypeChanged(int newMode)
{
    if (!m_initialized) {
        m_lastMode = newMode;
        return;
    }
    if (newMode == m_lastMode) {
        return;
    }
    const int oldMode = m_lastMode;
    m_lastMode = newMode;
    const bool wasManual = m_checking && m_manualCheck;
    ++m_requestCounter;
    m_checking = false;
    m_manualCheck = false;
    if (m_state == Installing) {
        return;
    }
    if (oldMode == 0) {
        clearUpgradeInfo();
        checkNewVersion(wasManual);
        return;
    }
    const bool hasUrls = !m_info.urls.isEmpty();
    const bool hasMd5 = !m_info.md5.isEmpty();
    if (newMode == 1) {
        if (m_state == Downloading) {
            const bool hasInfo = hasUrls && hasMd5;
            cancelUpgradePlan();
            if (wasManual) {
                checkNewVersion(true);
            } else if (hasInfo) {
                startDownload();
            }
        } else if (wasManual) {
            checkNewVersion(true);
        } else if ((m_state == Known || m_state == Failed) && hasUrls) {
            startDownload();
        } else if (m_state == Downloaded) {
            cancelUpgradePlan();
            if (hasUrls && hasMd5) {
                startDownload();
            } else {
                checkNewVersion(false);
            }
        } else if (m_state == Idle && !m_checking) {
            checkNewVersion(false);
        }
        return;
    }
    const bool hasInfo =
        LocalStorage.get(kSkipVersion, QString()).toString() != m_info.version && hasUrls && hasMd5;
    cancelUpgradePlan();
    if (hasInfo) {
        m_state = Known;
    }
    if (wasManual) {
        checkNewVersion(true);
    } else if (newMode == 2 && !hasInfo) {
        checkNewVersion(false);
    }
}

void JuxUpgrade::onUpgradeChannelChanged(int newChannel)
{
    if (!m_initialized) {
        m_lastChannel = newChannel;
        return;
    }
    if (newChannel == m_lastChannel) {
        return;
    }
    m_lastChannel = newChannel;
    if (m_state == Installing) {
        return;
    }
    const bool wasManual = m_checking && m_manualCheck;
    ++m_requestCounter;
    m_checking = false;
    m_manualCheck = false;
    LocalStorage.remove(kSkipVersion);
    clearUpgradeInfo();
    if (wasManual || mode() != 0) {
        checkNewVersion(wasManual);
    }
}

void JuxUpgrade::cancelUpgradePlan()
{
    JuxDownloadItem* task = downloadTask();
    bool hadPlan = true;
    if (m_state == Idle && !task) {
        hadPlan = LocalStorage.contains(kFilePath) || LocalStorage.contains(kAuthorization);
    }
    if (task) {
        JuxDownload::getInstance()->cancel(task);
    }
    ++m_verifyTicket;
    if (!m_filePath.isEmpty()) {
        removePackage(m_filePath);
    }
    clearPendingUpgrade(true, true);
    LocalStorage.save();
    m_state = Idle;
    if (hadPlan) {
        emit sigUpgradePlanCanceled();
    }
}

void JuxUpgrade::clearUpgradeInfo()
{
    cancelUpgradePlan();
    m_info = UpgradeVersionInfo();
    m_filePath.clear();
}

void JuxUpgrade::skipCurrentVersion()
{
    LocalStorage.set(kSkipVersion, m_info.version);
    cancelUpgradePlan();
    m_state = Idle;
}

void JuxUpgrade::showUpdateWindow()
{
    if (auto* window = qobject_cast<UpdateWindow*>(m_window.data())) {
        window->refreshVersionInfo();
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    auto* window = new UpdateWindow(this);
    m_window = window;
    window->show();
}
