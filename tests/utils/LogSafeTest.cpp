#include "utils/LogSafe.h"

#include <gtest/gtest.h>

TEST(LogSafeText, KnownValues)
{
    EXPECT_EQ(describeTextForLog(QStringLiteral("abc")),
              QStringLiteral("charSize=3 textHash=72ea75ce2ec302d6"));
    EXPECT_EQ(describeTextForLog(QString()), QStringLiteral("charSize=0 textHash=empty"));
    // Length counts UTF-16 code units: one emoji is two.
    EXPECT_TRUE(
        describeTextForLog(QString::fromUtf8("\xF0\x9F\x98\x80")).startsWith(QStringLiteral("charSize=2 ")));
}

TEST(LogSafeText, LongTextsHashOnlyTheirEnds)
{
    const QString base(10000, QLatin1Char('a'));
    QString middleChanged = base;
    for (int i = 4096; i < 5904; ++i) {
        middleChanged[i] = QLatin1Char('b');
    }
    EXPECT_EQ(logTextHash(base), logTextHash(middleChanged));

    QString headChanged = base;
    headChanged[4095] = QLatin1Char('b');
    QString tailChanged = base;
    tailChanged[10000 - 4096] = QLatin1Char('b');
    EXPECT_NE(logTextHash(base), logTextHash(headChanged));
    EXPECT_NE(logTextHash(base), logTextHash(tailChanged));
    EXPECT_NE(logTextHash(base), logTextHash(base + QLatin1Char('a')));
    // 8192 units are still hashed whole: a change in the middle shows.
    QString exact(8192, QLatin1Char('a'));
    QString exactChanged = exact;
    exactChanged[5000] = QLatin1Char('b');
    EXPECT_NE(logTextHash(exact), logTextHash(exactChanged));
}

TEST(LogSafePath, Forms)
{
    EXPECT_EQ(describePathForLog(QString()), QStringLiteral("empty"));
    const QString slashes = describePathForLog(QStringLiteral("C:/Users/me/shot.png"));
    EXPECT_EQ(describePathForLog(QStringLiteral("C:\\Users\\me\\shot.png")), slashes);
    EXPECT_EQ(describePathForLog(QStringLiteral("C:/Users/./me//shot.png")), slashes);
    EXPECT_TRUE(slashes.contains(QStringLiteral(" suffix=png ")));
    EXPECT_FALSE(slashes.contains(QStringLiteral("Users")));
    EXPECT_TRUE(
        describePathForLog(QStringLiteral("/home/me/README")).contains(QStringLiteral("suffix=none")));
    EXPECT_EQ(describePathForLog(QStringLiteral("/home/me/a.txt")).left(25),
              QStringLiteral("nameHash=%1").arg(logTextHashString(QStringLiteral("a.txt"))).left(25));
}

TEST(LogSafeUrl, Forms)
{
    const QString https =
        describeUrlForLog(QUrl(QStringLiteral("https://user:pw@api.example.com:8443/v1/ocr?token=secret#x")));
    EXPECT_TRUE(https.startsWith(QStringLiteral("scheme=https host=api.example.com port=8443 pathHash=")));
    EXPECT_FALSE(https.contains(QStringLiteral("secret")));
    EXPECT_FALSE(https.contains(QStringLiteral("user")));
    EXPECT_TRUE(describeUrlForLog(QUrl(QStringLiteral("http://h/"))).contains(QStringLiteral("port=none")));

    const QString relative = describeUrlForLog(QUrl(QStringLiteral("some/relative/path")));
    EXPECT_EQ(relative, QStringLiteral("urlHash=%1 valid=false")
                            .arg(logTextHashString(QStringLiteral("some/relative/path"))));
    EXPECT_EQ(describeUrlForLog(QUrl()), QStringLiteral("urlHash=empty valid=false"));
    EXPECT_TRUE(describeUrlForLog(QUrl(QStringLiteral("file:")))
                    .startsWith(QStringLiteral("scheme=file host=none port=none pathHash=empty")));
}

TEST(LogSafeBytes, HeadAndTailOfLongArrays)
{
    EXPECT_EQ(hashBytesForLog(QByteArray()), QStringLiteral("empty"));
    EXPECT_EQ(hashBytesForLog(QByteArray("abc")), QStringLiteral("c11ab6d2519bc2b2"));
    // Only the middle of a long array differs: the hash sees its length, not its bytes.
    QByteArray a(9000, 'a');
    QByteArray b = a;
    b[4500] = 'b';
    EXPECT_EQ(hashBytesForLog(a), hashBytesForLog(b));
    b[100] = 'b';
    EXPECT_NE(hashBytesForLog(a), hashBytesForLog(b));
}

TEST(LogSafeJson, ShapeNotContent)
{
    EXPECT_EQ(jsonShapeHashForLog(QJsonObject()), QStringLiteral("empty"));
    const QJsonObject one{{"a", 1}, {"b", QJsonObject{{"x", "secret"}}}};
    const QJsonObject two{{"a", 2}, {"b", QJsonObject{{"y", "other"}}}};
    EXPECT_EQ(jsonShapeHashForLog(one), jsonShapeHashForLog(two));
    const QJsonObject nested{{"a", 1}, {"b", QJsonObject{{"x", "secret"}, {"z", 1}}}};
    EXPECT_NE(jsonShapeHashForLog(one), jsonShapeHashForLog(nested));
    const QJsonObject retyped{{"a", "1"}, {"b", QJsonObject{{"x", "secret"}}}};
    EXPECT_NE(jsonShapeHashForLog(one), jsonShapeHashForLog(retyped));
    EXPECT_EQ(hashToHex(0x1), QStringLiteral("0000000000000001"));
}
