// The account helpers: URL-safe Base64, the verifier and challenge pair, the device description
// and rounded pixmaps.
#include "auth/pages/JuxAuthAvatar.h"
#include "auth/pages/JuxAuthBase64.h"
#include "auth/pages/JuxAuthChallenge.h"
#include "auth/pages/JuxAuthDevice.h"

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "utils/JuxDeviceInfo.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QSysInfo>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using velmo::test::runChild;

namespace {

const QRegularExpression kUrlSafe(QStringLiteral("^[A-Za-z0-9_-]*$"));

QByteArray fromBase64Url(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

} // namespace

TEST(AuthBase64, UrlSafeAlphabetWithoutPadding)
{
    struct Case
    {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {QByteArray(), QString()},
        {QByteArray("\xfb", 1), QStringLiteral("-w")},
        {QByteArray("\xfb\xff", 2), QStringLiteral("-_8")},
        {QByteArray("\xfb\xff\xbf", 3), QStringLiteral("-_-_")},
        {QByteArray("abc"), QStringLiteral("YWJj")},
        {QByteArray("abcd"), QStringLiteral("YWJjZA")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JuxAuth::toBase64UrlNoPad(c.bytes), c.text) << c.bytes.toHex().toStdString();
        EXPECT_EQ(fromBase64Url(c.text), c.bytes);
    }
}

TEST(AuthChallenge, ChallengeIsTheVerifierDigestFollowedByTheTimeLittleEndian)
{
    const QString challenge = JuxAuth::challengeFor(QStringLiteral("abc"), 0x0102030405060708LL);
    const QByteArray bytes = fromBase64Url(challenge);
    ASSERT_EQ(bytes.size(), 40);
    EXPECT_EQ(bytes.left(32), QCryptographicHash::hash("abc", QCryptographicHash::Sha256));
    EXPECT_EQ(bytes.mid(32), QByteArray("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
}

TEST(AuthChallenge, PairDecodesToRandomVerifierAndItsTimedDigest)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const auto pair = JuxAuth::createChallengePair();
    const auto other = JuxAuth::createChallengePair();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    EXPECT_NE(pair.first, other.first);
    for (const auto& p : {pair, other}) {
        EXPECT_EQ(p.first.size(), 43);
        EXPECT_EQ(p.second.size(), 54);
        EXPECT_TRUE(kUrlSafe.match(p.first).hasMatch()) << p.first.toStdString();
        EXPECT_TRUE(kUrlSafe.match(p.second).hasMatch()) << p.second.toStdString();
        EXPECT_EQ(fromBase64Url(p.first).size(), 32);
        const QByteArray challenge = fromBase64Url(p.second);
        ASSERT_EQ(challenge.size(), 40);
        EXPECT_EQ(challenge.left(32), QCryptographicHash::hash(p.first.toUtf8(), QCryptographicHash::Sha256));
        const qint64 time = qFromLittleEndian<qint64>(challenge.constData() + 32);
        EXPECT_GE(time, before);
        EXPECT_LE(time, after);
    }
}

TEST(AuthChallenge, Python3DecodesAPrintedPair)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const auto pair = JuxAuth::createChallengePair();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    // A throw-away pair: printed so that the check can be repeated by hand.
    std::printf("challenge pair: verifier=%s challenge=%s\n", qPrintable(pair.first),
                qPrintable(pair.second));
    const QString script =
        QStringLiteral("import base64, hashlib, struct, sys\n"
                       "v, c, lo, hi = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])\n"
                       "assert len(v) == 43 and len(c) == 54 and '=' not in v + c\n"
                       "raw = base64.urlsafe_b64decode(c + '==')\n"
                       "assert len(raw) == 40\n"
                       "assert raw[:32] == hashlib.sha256(v.encode()).digest()\n"
                       "t = struct.unpack('<q', raw[32:])[0]\n"
                       "assert lo <= t <= hi, (lo, t, hi)\n"
                       "assert len(base64.urlsafe_b64decode(v + '=')) == 32\n"
                       "print('decoded')\n");
    const auto result =
        runChild(QStringLiteral("python3"), {QStringLiteral("-c"), script, pair.first, pair.second,
                                             QString::number(before), QString::number(after)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.trimmed(), QStringLiteral("decoded"));
}

TEST(AuthDevice, KernelReleaseGivesThreeVersionNumbers)
{
    struct Case
    {
        const char* release;
        int major, minor, patch;
    };
    const Case cases[] = {
        {"6.1.0-18-amd64", 6, 1, 0},
        {"5.15.133.1-microsoft-standard-WSL2", 5, 15, 133},
        {"4.19", 4, 19, 0},
        {"3", 3, 0, 0},
        {"", 0, 0, 0},
        {"linux", 0, 0, 0},
        {"-1.2.3", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const JuxAuth::KernelVersion v = JuxAuth::parseKernelVersion(QString::fromLatin1(c.release));
        EXPECT_EQ(v.major, c.major) << c.release;
        EXPECT_EQ(v.minor, c.minor) << c.release;
        EXPECT_EQ(v.patch, c.patch) << c.release;
    }
}

TEST(AuthDevice, DescriptionTellsTheTruthAboutThisMachine)
{
    LocalStorage.init(velmo::test::TestEnvironment::home() + QStringLiteral("/LocalStorage.data"));
    const QJsonObject info = JuxAuth::deviceInfoJson();

    // Shown in the test log; the device id only in its redacted form.
    QJsonObject shown = info;
    shown.insert(QStringLiteral("id"), describeTextForLog(info.value(QStringLiteral("id")).toString()));
    std::printf("device description: %s\n", QJsonDocument(shown).toJson(QJsonDocument::Compact).constData());

    EXPECT_EQ(info.size(), 7);
    EXPECT_EQ(info.value(QStringLiteral("os_type")).toString(), QStringLiteral("linux"));
    EXPECT_EQ(info.value(QStringLiteral("appid")).toString(), QStringLiteral("velmo"));
    const auto hostname = runChild(QStringLiteral("hostname"), {});
    EXPECT_EQ(info.value(QStringLiteral("host_name")).toString(), hostname.out.trimmed());
    EXPECT_EQ(info.value(QStringLiteral("id")).toString(), JuxDeviceInfo::instance()->devID());
    EXPECT_FALSE(info.value(QStringLiteral("id")).toString().isEmpty());

    const QStringList uname =
        runChild(QStringLiteral("uname"), {QStringLiteral("-r")}).out.trimmed().split(QLatin1Char('.'));
    ASSERT_GE(uname.size(), 2);
    EXPECT_TRUE(info.value(QStringLiteral("os_ver_major")).isDouble());
    EXPECT_EQ(info.value(QStringLiteral("os_ver_major")).toInt(), uname[0].toInt());
    EXPECT_EQ(info.value(QStringLiteral("os_ver_minor")).toInt(), uname[1].toInt());
    EXPECT_TRUE(info.value(QStringLiteral("os_ver_patch")).isDouble());
}

TEST(AuthRoundedPixmap, SideIsTwiceTheRadiusAndBadInputGivesNull)
{
    QPixmap source(100, 60);
    source.fill(Qt::red);
    struct Case
    {
        QPixmap source;
        double radius;
        bool rounded;
        QSize size; // empty: a null pixmap
    };
    const Case cases[] = {
        {source, 23.5, true, QSize(47, 47)},
        {source, 25, false, QSize(50, 50)},
        {source, 0.5, true, QSize(1, 1)},
        {source, 0, true, QSize()},
        {source, -3, false, QSize()},
        {source, std::numeric_limits<double>::quiet_NaN(), true, QSize()},
        {source, 1e12, true, QSize()},
        {QPixmap(), 25, true, QSize()},
    };
    for (const Case& c : cases) {
        const QPixmap result = JuxAuth::roundedPixmap(c.source, c.radius, c.rounded);
        if (c.size.isEmpty()) {
            EXPECT_TRUE(result.isNull()) << c.radius;
        } else {
            EXPECT_EQ(result.size(), c.size) << c.radius;
        }
    }
}

TEST(AuthRoundedPixmap, RoundedCutsTransparentCornersAndPlainOnlyScales)
{
    // Left half blue, right half green.
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QPainter(&picture).fillRect(0, 0, 5, 10, Qt::blue);
    const QPixmap source = QPixmap::fromImage(picture);

    const QImage round = JuxAuth::roundedPixmap(source, 25, true).toImage();
    for (const QPoint& corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 49), QPoint(49, 49), QPoint(4, 4)}) {
        EXPECT_EQ(qAlpha(round.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(round.pixelColor(10, 25), QColor(Qt::blue));
    EXPECT_EQ(round.pixelColor(40, 25), QColor(Qt::green));
    EXPECT_EQ(qAlpha(round.pixel(25, 1)), 255);

    const QImage plain = JuxAuth::roundedPixmap(source, 25, false).toImage();
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(plain.pixelColor(49, 49), QColor(Qt::green));
}
