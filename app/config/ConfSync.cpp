#include "config/ConfSync.h"

#include "auth/session/JuxAuthApplication.h"
#include "config/ConfSyncAccount.h"
#include "configuration/ConfStorage.h"
#include "actions/VelmoActionManage.h"
#include "movie/config/JuxMovieConfig.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

ConfSync* gConfSyncInstance = nullptr;

const QString kSyncConfig = QStringLiteral("SyncConfig");
const QString kCloudHash = QStringLiteral("cloudConfHash");
const QString kLocalTime = QStringLiteral("localLastConfTime");

bool syncEnabled()
{
    return ConfSyncAccount::current().isLogined() && LocalStorage.get(kSyncConfig, true).toBool();
}

qint64 entryTime(const QJsonValue& value)
{
    const QJsonObject entry = value.toObject();
    if (entry.contains(QLatin1String("d"))) {
        return static_cast<qint64>(entry.value(QLatin1String("d")).toDouble());
    }
    return static_cast<qint64>(entry.value(QLatin1String("t")).toDouble());
}

} // namespace

ConfSync* ConfSync::instance()
{
    if (!gConfSyncInstance) {
        gConfSyncInstance = new ConfSync();
    }
    return gConfSyncInstance;
}

void ConfSync::release()
{
    delete gConfSyncInstance;
    gConfSyncInstance = nullptr;
}

ConfSync::ConfSync() : QObject(JuxAuth::Application::instance())
{
    connect(JuxAuth::Application::instance(), &JuxAuth::Application::sigUserInfoRefreshed, this,
            &ConfSync::onMemberInfoChanged);
}

void ConfSync::setState(ConfSyncState state)
{
    if (mState != state) {
        mState = state;
        emit stateChanged(state);
    }
}

void ConfSync::onMemberInfoChanged()
{
    if (!syncEnabled()) {
        return;
    }
    const QString cloud = LocalStorage.get(kCloudHash, QString()).toString();
    if (!cloud.isEmpty() && cloud == ConfSyncAccount::current().configHash()) {
        return;
    }
    if (mState == Idle) {
        pull();
    }
}

void ConfSync::syncIfLocalChanged()
{
    if (!syncEnabled()) {
        return;
    }
    const QDateTime stored = LocalStorage.get(kLocalTime, QDateTime()).toDateTime();
    ConfStorage* store = ConfStorage::instance();
    const QDateTime current = store->calcLastConfTime();
    if (current.isNull()) {
        return;
    }
    if (stored.isNull() || stored != current) {
        if (mState == Idle) {
            pull();
        }
        store->saveToLocalConfFile();
    }
}

void ConfSync::pull()
{
    setState(Pulling);
    JuxNetwork::GetParams params;
    params.api = QStringLiteral("UserConfigGet");
    params.timeoutMs = kPullTimeoutMs;
    JuxNetworkReply* reply = JuxNetwork::instance()->get(params, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &ConfSync::onPullFinished);
    connect(reply, &JuxNetworkReply::replyError, this, &ConfSync::onRequestError);
}

void ConfSync::push(const QJsonObject& changes)
{
    setState(Pushing);
    JuxNetwork::PostParams params;
    params.api = QStringLiteral("UserConfigUpdate");
    params.timeoutMs = kPushTimeoutMs;
    QJsonObject body;
    body.insert(QStringLiteral("content"), changes);
    params.body = QJsonDocument(body).toJson(QJsonDocument::Indented);
    JuxNetworkReply* reply = JuxNetwork::instance()->post(params, this);
    connect(reply, &JuxNetworkReply::replyFinished, this, &ConfSync::onPushFinished);
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        mLastError = message;
        mLastSyncTime = QDateTime::currentDateTime();
        qWarning().noquote() << "[ConfSync::push] Push conf failed: " + describeTextForLog(message);
        setState(Idle);
    });
}

void ConfSync::onPullFinished(const QByteArray& body)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    if (!reply.contains(QLatin1String("config_hash")) || !reply.contains(QLatin1String("content"))) {
        qWarning().noquote() << "[ConfSync::onPullFinished] Pull conf failed: invalid response"
                             << QStringLiteral("keyCount=%1 shapeHash=%2")
                                    .arg(reply.size())
                                    .arg(jsonShapeHashForLog(reply));
        setState(Idle);
        return;
    }
    const QJsonObject cloud = reply.value(QLatin1String("content")).toObject();
    ConfStorage* store = ConfStorage::instance();
    const bool actionsExist = VelmoActionManage::exists();
    const QMap<QString, QString> scriptsBefore =
        actionsExist ? VelmoActionManage::instance()->actionScripts() : QMap<QString, QString>();
    store->loadConf(cloud, ConfStorage::LoadImport);
    JuxMovieConfigRepair();
    if (actionsExist) {
        VelmoActionManage::instance()->holdChangedScripts(scriptsBefore);
    }
    QJsonObject local = store->dumpConf(ConfStorage::DumpSync);
    for (const QString& key : local.keys()) {
        if (cloud.contains(key) && entryTime(cloud.value(key)) >= entryTime(local.value(key))) {
            local.remove(key);
        }
    }
    if (local.isEmpty()) {
        // The cloud copy is current: remember it, so the next checks don't pull again.
        LocalStorage.set(kCloudHash, reply.value(QLatin1String("config_hash")).toString());
        LocalStorage.set(kLocalTime, store->calcLastConfTime());
        finishSuccess();
        return;
    }
    push(local);
}

void ConfSync::onPushFinished(const QByteArray& body)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    if (!reply.contains(QLatin1String("config_hash"))) {
        qWarning().noquote() << "[ConfSync::onPushFinished] Push conf failed: missing 'config_hash' in response from "
                                "endpoint 'UserConfigUpdate'. Response content:"
                             << QStringLiteral("byteSize=%1 dataHash=%2").arg(body.size()).arg(hashBytesForLog(body));
        setState(Idle);
        return;
    }
    LocalStorage.set(kCloudHash, reply.value(QLatin1String("config_hash")).toString());
    LocalStorage.set(kLocalTime, ConfStorage::instance()->calcLastConfTime());
    finishSuccess();
}

void ConfSync::onRequestError(const QString& message)
{
    mLastError = message;
    mLastSyncTime = QDateTime::currentDateTime();
    qWarning().noquote() << "[ConfSync::onRequestError] Pull conf failed: " + describeTextForLog(message);
    setState(Idle);
}

void ConfSync::finishSuccess()
{
    mLastError.clear();
    mLastSyncTime = QDateTime::currentDateTime();
    setState(Idle);
}
