// Readers of the two oldest login-data formats: what they accept, and the files they refuse.
#include "StoreFixtures.h"

#include "auth/storage/LegacyLoginData.h"
#include "support/LogCapture.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace JuxAuth;
using namespace authstore_test;

namespace {

const SettingsMap kLegacySession{
    {QStringLiteral("juxAccessToken"), QStringLiteral("a-1")},
    {QStringLiteral("juxRefreshTokenExpiresAt"), QStringLiteral("2030-01-01T00:00:00")}};

QByteArray stream(std::function<void(QDataStream&)> body)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_13);
    body(out);
    return bytes;
}

} // namespace

TEST(LegacyBin, ReadsExactlyTheSessionKeysItHolds)
{
    SettingsMap read;
    ASSERT_EQ(LegacyLoginData::parseBin(legacyBinFile(kLegacySession), LegacyLoginData::machineKey(), read),
              LegacyLoadStatus::Loaded);
    EXPECT_EQ(read, kLegacySession);
}

TEST(LegacyBin, RefusesMalformedFiles)
{
    const QByteArray key = LegacyLoginData::machineKey();
    const QString name = LegacyLoginData::storedName(QStringLiteral("juxAccessToken"), key);
    const QByteArray value = legacyEncrypt(QStringLiteral("a-1"), key);
    const QByteArray good = legacyBinFile(kLegacySession);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        LegacyLoadStatus status;
    };
    const Case cases[] = {
        {"count 0", stream([](QDataStream& s) { s << qint32(0); }), LegacyLoadStatus::Loaded},
        {"empty", QByteArray(), LegacyLoadStatus::Invalid},
        {"count 65", stream([](QDataStream& s) { s << qint32(65); }), LegacyLoadStatus::Invalid},
        {"truncated", good.chopped(5), LegacyLoadStatus::Invalid},
        {"trailing byte", good + 'x', LegacyLoadStatus::Invalid},
        {"odd name length", stream([&](QDataStream& s) { s << qint32(1) << qint32(3); }),
         LegacyLoadStatus::Invalid},
        {"name of 513 bytes", stream([&](QDataStream& s) { s << qint32(1) << qint32(513); }),
         LegacyLoadStatus::Invalid},
        {"null name", stream([&](QDataStream& s) { s << qint32(1) << qint32(-1); }),
         LegacyLoadStatus::Invalid},
        {"value longer than the file",
         stream([&](QDataStream& s) { s << qint32(1) << name << quint32(1000000); }),
         LegacyLoadStatus::Invalid},
        {"repeated name", stream([&](QDataStream& s) { s << qint32(2) << name << value << name << value; }),
         LegacyLoadStatus::Invalid},
        {"unknown name", stream([&](QDataStream& s) { s << qint32(1) << QStringLiteral("other") << value; }),
         LegacyLoadStatus::Invalid},
        {"value that does not decrypt",
         stream([&](QDataStream& s) { s << qint32(1) << name << QByteArray(48, 'v'); }),
         LegacyLoadStatus::Invalid},
    };
    for (const Case& c : cases) {
        SettingsMap read;
        EXPECT_EQ(LegacyLoginData::parseBin(c.bytes, key, read), c.status) << c.name;
        if (c.status != LegacyLoadStatus::Loaded) {
            EXPECT_TRUE(read.isEmpty()) << c.name;
        }
    }
}

TEST(LegacyBin, AFileOfAnotherMachineIsRefused)
{
    SettingsMap read;
    velmo::test::LogCapture log;
    EXPECT_EQ(LegacyLoginData::parseBin(legacyBinFile(kLegacySession), QByteArray(32, 'o'), read),
              LegacyLoadStatus::Invalid);
    EXPECT_TRUE(log.contains(QStringLiteral("Legacy storage contains an unknown key")));
}

TEST(LegacyValue, DecryptsOnlyWellFormedValues)
{
    const QByteArray key(32, 'm');
    QString text;
    ASSERT_TRUE(LegacyLoginData::DecryptLegacyValue(legacyEncrypt(QStringLiteral("\u4e2d"), key), key, text));
    EXPECT_EQ(text, QStringLiteral("\u4e2d"));
    const QByteArray good = legacyEncrypt(QStringLiteral("value"), key);
    const QByteArray bad[] = {good.left(31), good + 'x', QByteArray(32, '\0'), good.mid(0, 16)};
    for (const QByteArray& data : bad) {
        EXPECT_FALSE(LegacyLoginData::DecryptLegacyValue(data, key, text));
        EXPECT_TRUE(text.isEmpty());
    }
    EXPECT_FALSE(LegacyLoginData::DecryptLegacyValue(good, QByteArray(16, 'm'), text));
    EXPECT_FALSE(LegacyLoginData::DecryptLegacyValue(legacyEncryptBytes("\xff\xfe", key), key, text))
        << "bytes that are not UTF-8";
}

// On a machine whose key makes a stored name start with '/' (here: an empty machine id),
// QSettings keeps the name without it; the file still reads.
TEST(LegacyIni, NamesQSettingsChangedStillRead)
{
    QTemporaryDir dir;
    const QByteArray key = QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256);
    ASSERT_TRUE(LegacyLoginData::storedName(QStringLiteral("juxUserInfo"), key).startsWith(QLatin1Char('/')));
    const QString path = dir.filePath(QStringLiteral("LoginData"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("0"));
        for (const QString& name : {QStringLiteral("juxUserInfo"), QStringLiteral("juxAccessToken")}) {
            settings.setValue(
                LegacyLoginData::storedName(name, key),
                QString::fromLatin1(legacyEncrypt(name + QStringLiteral("-value"), key).toBase64()));
        }
    }
    SettingsMap read;
    EXPECT_EQ(LegacyLoginData::readIni(path, key, read), LegacyLoadStatus::Loaded);
    EXPECT_EQ(read.value(QStringLiteral("juxUserInfo")), QStringLiteral("juxUserInfo-value"));
    EXPECT_EQ(read.value(QStringLiteral("juxAccessToken")), QStringLiteral("juxAccessToken-value"));
}

TEST(LegacyIni, ReadsTheSessionAndRefusesDamagedValues)
{
    QTemporaryDir dir;
    const QByteArray key = LegacyLoginData::machineKey();
    const QString stored = LegacyLoginData::storedName(QStringLiteral("juxAccessToken"), key);
    const QString base64 = QString::fromLatin1(legacyEncrypt(QStringLiteral("a-1"), key).toBase64());
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> write;
        LegacyLoadStatus status;
        SettingsMap expected;
    };
    auto raw = [](const QByteArray& text) { return [text](const QString& path) { writeFile(path, text); }; };
    auto oneValue = [&](const QString& value) {
        return [&stored, value](const QString& path) {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("0/") + stored, value);
        };
    };
    const Case cases[] = {
        {"written session", [](const QString& path) { writeLegacyIni(path, kLegacySession); },
         LegacyLoadStatus::Loaded, kLegacySession},
        {"empty file", raw(QByteArray()), LegacyLoadStatus::Loaded, {}},
        {"missing padding",
         oneValue(base64.left(base64.indexOf(QLatin1Char('=')))),
         LegacyLoadStatus::Invalid,
         {}},
        {"line break",
         oneValue(base64.left(8) + QLatin1Char('\n') + base64.mid(8)),
         LegacyLoadStatus::Invalid,
         {}},
        {"unknown key", raw("[0]\nother=AAAA\n"), LegacyLoadStatus::Invalid, {}},
        {"variant value",
         raw("[0]\nx=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QImage)\n"),
         LegacyLoadStatus::Invalid,
         {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A path of its own each time: QSettings keeps what it parsed per path.
        const QString path = dir.filePath(QStringLiteral("LoginData-%1").arg(index++));
        c.write(path);
        SettingsMap read;
        EXPECT_EQ(LegacyLoginData::readIni(path, key, read), c.status) << c.name;
        EXPECT_EQ(read, c.expected) << c.name;
    }
}
