#include "pins/ShotRectHistory.h"

#include "pins/BoundedStreamReader.h"

#include "saving/SettingRead.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QVariant>

namespace {
ShotRectHistory* sInstance = nullptr;
}

ShotRectHistory* ShotRectHistory::instance()
{
    if (!sInstance) {
        sInstance = new ShotRectHistory;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
                delete sInstance;
                sInstance = nullptr;
            });
        }
    }
    return sInstance;
}

ShotRectHistory::ShotRectHistory()
{
    const QString key = QString::fromLatin1(kStoreKey);
    if (!LocalStorage.contains(key)) {
        return;
    }
    const QVariant value = LocalStorage[key];
    if (!value.canConvert<QByteArray>()) {
        qWarning() << "[ShotRectHistory::ShotRectHistory] stored areas are not bytes, starting empty";
        return;
    }
    const QByteArray bytes = value.toByteArray();
    QVector<QByteArray> records;
    // Bounded: a damaged count must not reserve gigabytes.
    if (!BoundedStreamReader::readByteArrayVector(bytes, &records)) {
        qWarning() << "[ShotRectHistory::ShotRectHistory] stored areas unreadable, starting empty";
        return;
    }
    mRecords = records;
}

int ShotRectHistory::maxCount()
{
    return ReadIntSetting(QString::fromLatin1(kMaxCountKey), kDefaultMaxCount);
}

QByteArray ShotRectHistory::at(int index) const
{
    const int n = count();
    if (maxCount() == 0) {
        return QByteArray();
    }
    if (index >= 0 && index < n) {
        return mRecords.at(index);
    }
    if (index < 0 && index >= -n) {
        return mRecords.at(index + n);
    }
    return QByteArray();
}

void ShotRectHistory::add(const QByteArray& record)
{
    const int limit = maxCount();
    if (limit <= 0) {
        return;
    }
    if (!mRecords.isEmpty() && mRecords.last() == record) {
        return;
    }
    mRecords.append(record);
    while (mRecords.size() > limit) {
        mRecords.removeFirst();
    }
    store();
}

void ShotRectHistory::clear()
{
    mRecords.clear();
    LocalStorage.remove(QString::fromLatin1(kStoreKey));
}

void ShotRectHistory::store() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << mRecords;
    LocalStorage.set(QString::fromLatin1(kStoreKey), bytes);
}
