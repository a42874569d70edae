// The session records of the device list: members read with their defaults, "updateAt" in its
// three forms, the display order, the system text and the relative times.
#include "auth/pages/DeviceSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject osinfo(const QString& type, int major, int minor, int patch, const QString& host)
{
    return QJsonObject{{"os_type", type}, {"os_ver_major", major}, {"os_ver_minor", minor}, {"os_ver_patch", patch},
                       {"host_name", host}};
}

QByteArray listBody(const QJsonArray& sessions)
{
    return QJsonDocument(QJsonObject{{"sessions", sessions}}).toJson();
}

DeviceSession session(const QString& id, qint64 ms, bool current)
{
    DeviceSession s;
    s.sessionId = id;
    s.lastActive = ms < 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    s.isCurrent = current;
    return s;
}

QStringList ids(const QVector<DeviceSession>& sessions)
{
    QStringList out;
    for (const DeviceSession& s : sessions) {
        out << s.sessionId;
    }
    return out;
}

} // namespace

TEST(DeviceSessionRecord, ReadsEveryMemberOfAWellFormedSession)
{
    const QJsonObject json{{"session_id", "s-1"},
                           {"osinfo", osinfo("macos", 14, 2, 1, "mac-mini")},
                           {"updateAt", 1700000000123.0},
                           {"isCurrent", true}};
    const DeviceSession s = DeviceSession::fromJson(json);
    EXPECT_EQ(s.sessionId, "s-1");
    EXPECT_EQ(s.osType, "macos");
    EXPECT_EQ(s.osMajor, 14);
    EXPECT_EQ(s.osMinor, 2);
    EXPECT_EQ(s.osPatch, 1);
    EXPECT_EQ(s.hostName, "mac-mini");
    EXPECT_EQ(s.lastActive.toMSecsSinceEpoch(), 1700000000123);
    EXPECT_TRUE(s.isCurrent);
}

TEST(DeviceSessionRecord, MembersOfAnotherTypeKeepTheirDefaults)
{
    struct Case
    {
        const char* name;
        QJsonValue element;
    };
    const Case cases[] = {
        {"not an object", QJsonValue("session")},
        {"array", QJsonArray{1, 2}},
        {"null", QJsonValue()},
        {"empty object", QJsonObject{}},
        {"wrong types", QJsonObject{{"session_id", 7},
                                    {"osinfo", QJsonObject{{"os_type", 1},
                                                           {"os_ver_major", "10"},
                                                           {"os_ver_minor", true},
                                                           {"os_ver_patch", 2.5},
                                                           {"host_name", QJsonArray{}}}},
                                    {"updateAt", true},
                                    {"isCurrent", "true"}}},
        {"osinfo not an object", QJsonObject{{"osinfo", "windows"}}},
        {"numbers beyond int", QJsonObject{{"osinfo", QJsonObject{{"os_ver_major", 1e12}, {"os_ver_patch", -1e300}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceSession s = DeviceSession::fromJson(c.element);
        EXPECT_TRUE(s.sessionId.isEmpty());
        EXPECT_TRUE(s.osType.isEmpty());
        EXPECT_EQ(s.osMajor, 0);
        EXPECT_EQ(s.osMinor, 0);
        EXPECT_EQ(s.osPatch, 0);
        EXPECT_TRUE(s.hostName.isEmpty());
        EXPECT_FALSE(s.lastActive.isValid());
        EXPECT_FALSE(s.isCurrent);
    }
}

TEST(DeviceSessionRecord, UpdateAtReadsMillisecondsAndIso8601)
{
    struct Case
    {
        const char* name;
        QJsonValue value;
        qint64 expectedMs; // -1: invalid
    };
    const Case cases[] = {
        {"milliseconds", 1700000000000.0, 1700000000000},
        {"epoch", 0, 0},
        {"ISO with milliseconds", "2024-01-02T03:04:05.678Z", 1704164645678},
        {"ISO without milliseconds", "2024-01-02T03:04:05Z", 1704164645000},
        {"ISO with offset", "2024-01-02T05:04:05+02:00", 1704164645000},
        {"unparsable text", "yesterday", -1},
        {"empty text", "", -1},
        {"beyond the date range", 1e300, -1},
        {"far before the epoch", -9e15, -1},
        {"boolean", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QDateTime time = DeviceSession::parseUpdateAt(c.value);
        if (c.expectedMs < 0) {
            EXPECT_FALSE(time.isValid());
        } else {
            ASSERT_TRUE(time.isValid());
            EXPECT_EQ(time.toMSecsSinceEpoch(), c.expectedMs);
        }
    }
}

TEST(DeviceSessionList, BodiesWithoutASessionArrayGiveNoSessions)
{
    const QByteArray bodies[] = {
        "",
        "<html><body>502 Bad Gateway</body></html>",
        "[]",
        "{}",
        R"({"sessions": {"a": 1}})",
        R"({"sessions": "none"})",
        R"({"sessions": [)",
        R"({"sessions": []})",
    };
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.constData());
        EXPECT_TRUE(DeviceSession::parseList(body).isEmpty());
    }
}

TEST(DeviceSessionList, EveryElementBecomesARecordEvenWhenItIsNotAnObject)
{
    const QJsonArray sessions{QJsonObject{{"session_id", "a"}, {"updateAt", 2000.0}}, 5, QJsonValue(),
                              QJsonObject{{"session_id", "b"}, {"updateAt", 1000.0}}};
    const QVector<DeviceSession> parsed = DeviceSession::parseList(listBody(sessions));
    // The three without a time sort first (earliest), in the service's order.
    EXPECT_EQ(ids(parsed), (QStringList{"", "", "b", "a"}));
}

TEST(DeviceSessionList, OthersByLastActivityThenTheCurrentOne)
{
    struct Case
    {
        const char* name;
        QVector<DeviceSession> input;
        QStringList order;
    };
    const Case cases[] = {
        {"current first from the service",
         {session("cur", 5000, true), session("old", 1000, false), session("new", 3000, false)},
         {"old", "new", "cur"}},
        {"current older than the others",
         {session("new", 9000, false), session("cur", 10, true), session("mid", 5000, false)},
         {"mid", "new", "cur"}},
        {"invalid times first, ties keep the service's order",
         {session("t1", 7000, false), session("x", -1, false), session("t2", 7000, false), session("y", -1, false)},
         {"x", "y", "t1", "t2"}},
        {"no current session", {session("b", 2, false), session("a", 1, false)}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVector<DeviceSession> sessions = c.input;
        DeviceSession::sortForDisplay(sessions);
        EXPECT_EQ(ids(sessions), c.order);
    }
}

TEST(DeviceSessionText, SystemNamesFollowTypeAndVersion)
{
    struct Case
    {
        QString type;
        int major, minor, patch;
        QString text;
    };
    const Case cases[] = {
        {"windows", 10, 0, 22631, "Windows 11"},
        {"windows", 10, 0, 22000, "Windows 11"},
        {"windows", 10, 0, 21999, "Windows 10"},
        {"windows", 10, 0, 19045, "Windows 10"},
        {"windows", 6, 1, 7601, "Windows 6"},
        {"windows", 11, 0, 0, "Windows 11"},
        {"macos", 14, 2, 0, "macOS 14.2"},
        {"linux", 6, 1, 0, "Linux"},
        {"Linux", 6, 1, 0, "Unknown"},
        {"freebsd", 14, 0, 0, "Unknown"},
        {"", 0, 0, 0, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + std::to_string(c.patch));
        DeviceSession s;
        s.osType = c.type;
        s.osMajor = c.major;
        s.osMinor = c.minor;
        s.osPatch = c.patch;
        EXPECT_EQ(s.osText(), c.text);
    }
}

TEST(DeviceSessionText, RelativeTimesAtTheirBoundaries)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    struct Case
    {
        qint64 secondsAgo;
        QString text;
    };
    const Case cases[] = {
        {-30, "Just now"},
        {0, "Just now"},
        {59, "Just now"},
        {60, "1 minutes ago"},
        {3599, "59 minutes ago"},
        {3600, "1 hours ago"},
        {86399, "23 hours ago"},
        {86400, "1 days ago"},
        {2591999, "29 days ago"},
        {2592000, "1 months ago"},
        {31535999, "12 months ago"},
        {31536000, "1 years ago"},
        {100LL * 31536000, "100 years ago"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        EXPECT_EQ(DeviceSession::relativeTimeText(now.addSecs(-c.secondsAgo), now), c.text);
    }
    EXPECT_EQ(DeviceSession::relativeTimeText(QDateTime(), now), "Just now");
}

TEST(DeviceSessionText, ActiveTagOnlyWithinTheLastDay)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    EXPECT_TRUE(DeviceSession::activeWithinDay(now.addSecs(-86399), now));
    EXPECT_FALSE(DeviceSession::activeWithinDay(now.addSecs(-86400), now));
    EXPECT_TRUE(DeviceSession::activeWithinDay(now.addSecs(3600), now));
    EXPECT_FALSE(DeviceSession::activeWithinDay(QDateTime(), now));
}
