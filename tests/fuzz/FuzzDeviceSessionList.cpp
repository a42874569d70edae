// Fuzz target: the device list reply as the device dialog reads it. Every element of a "sessions"
// array becomes one record; the records come out with the other sessions before the current ones,
// each group by last activity; every record has a system text and a relative time.
#include "FuzzSupport.h"

#include "auth/pages/DeviceSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

qint64 sortKey(const DeviceSession& s)
{
    return s.lastActive.isValid() ? s.lastActive.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = velmo_fuzz::inputBytes(data, size);
    const QVector<DeviceSession> sessions = DeviceSession::parseList(body);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue list = document.isObject() ? document.object().value(QStringLiteral("sessions")) : QJsonValue();
    VELMO_FUZZ_CHECK(sessions.size() == (list.isArray() ? list.toArray().size() : 0));
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    for (int i = 0; i < sessions.size(); ++i) {
        const DeviceSession& s = sessions[i];
        if (i > 0) {
            const DeviceSession& before = sessions[i - 1];
            VELMO_FUZZ_CHECK(!before.isCurrent || s.isCurrent);
            VELMO_FUZZ_CHECK(before.isCurrent != s.isCurrent || sortKey(before) <= sortKey(s));
        }
        VELMO_FUZZ_CHECK(!s.osText().isEmpty());
        VELMO_FUZZ_CHECK(!DeviceSession::relativeTimeText(s.lastActive, now).isEmpty());
        if (!s.lastActive.isValid()) {
            VELMO_FUZZ_CHECK(DeviceSession::relativeTimeText(s.lastActive, now) == QStringLiteral("Just now"));
            VELMO_FUZZ_CHECK(!DeviceSession::activeWithinDay(s.lastActive, now));
        }
    }
    return 0;
}
