#include "pins/kinds/image/PinImageRecord.h"

#include "pins/PinDatabaseManage.h"

#include <QSqlQuery>

PinImageRecord::PinImageRecord(int id) : mId(id)
{
    if (mId < 0) {
        return;
    }
    PinDatabaseManage* db = PinDatabaseManage::instance();
    QSqlQuery query = db->newQuery();
    query.prepare(QStringLiteral("SELECT * FROM PinImageItem WHERE id = %1").arg(mId));
    if (query.exec() && query.next()) {
        mCommitted.insert(QStringLiteral("WinTitle"), query.value(QStringLiteral("WinTitle")).toString());
        mCommitted.insert(QStringLiteral("ProcessName"),
                          query.value(QStringLiteral("ProcessName")).toString());
        for (const QString& key : {QStringLiteral("Width"), QStringLiteral("Height")}) {
            const QVariant size = query.value(key);
            if (!size.isNull()) {
                mCommitted.insert(key, size.toInt());
            }
        }
        mRowExists = true;
        return;
    }
    mRowExists = db->insert(QStringLiteral("PinImageItem"), {{QStringLiteral("id"), mId}}) >= 0;
}

QVariant PinImageRecord::value(const QString& key) const
{
    return mPending.contains(key) ? mPending.value(key) : mCommitted.value(key);
}

void PinImageRecord::setValue(const QString& key, const QVariant& newValue)
{
    const QVariant current = value(key);
    if (current.isValid() && current == newValue) {
        return;
    }
    mPending.insert(key, newValue);
}

bool PinImageRecord::save()
{
    if (mPending.isEmpty() || mId < 0) {
        return true;
    }
    PinDatabaseManage* db = PinDatabaseManage::instance();
    if (!mRowExists) {
        mRowExists = db->insert(QStringLiteral("PinImageItem"), {{QStringLiteral("id"), mId}}) >= 0;
        if (!mRowExists) {
            return false;
        }
    }
    if (!db->update(QStringLiteral("PinImageItem"), mId, mPending)) {
        return false;
    }
    for (auto it = mPending.cbegin(); it != mPending.cend(); ++it) {
        mCommitted.insert(it.key(), it.value());
    }
    mPending.clear();
    return true;
}
