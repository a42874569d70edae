// The fallback key store: the primary first, a key file sealed with the per-user key while the
// primary can't be used, and never the key in clear.
#include "StoreFixtures.h"

#include "auth/storage/FallbackKeyFile.h"
#include "auth/storage/UserKeySeal.h"
#include "support/LogCapture.h"
#include "utils/JuxLocalSecret.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace JuxAuth;
using namespace authstore_test;

namespace {

const QString kName = QStringLiteral("VelmoSecureStorageKey");

class FallbackKeyStore : public ::testing::Test
{
public:
    QString filePath() const { return m_dir.filePath(QStringLiteral(".VelmoSecureStorageKey.bin")); }
    KeyStorePtr store(bool preserve) { return CreateFallbackSecureKeyStore(fakeStore(m_ring), filePath(), preserve); }

    QTemporaryDir m_dir;
    std::shared_ptr<KeyRing> m_ring = std::make_shared<KeyRing>();
};

// A record of the older form: the key itself, flag 0.
QByteArray clearRecord(const QString& name, const QByteArray& key)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << qint32(0x4A584B32) << quint16(1) << quint8(0)
        << QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256) << key
        << QCryptographicHash::hash(name.toUtf8() + key, QCryptographicHash::Sha256);
    return bytes;
}

} // namespace

TEST_F(FallbackKeyStore, KeepsTheKeySealedInTheFileWhileThePrimaryFails)
{
    m_ring->writeFailure = SecureKeyStoreStatus::Unavailable;
    m_ring->readFailure = SecureKeyStoreStatus::Unavailable;
    auto keys = store(false);
    velmo::test::LogCapture log;
    ASSERT_EQ(keys->write(kName, testKey('k')), SecureKeyStoreStatus::Ok);
    EXPECT_TRUE(log.contains(QStringLiteral("Master key persisted in fallback storage")));
    const QByteArray file = readFile(filePath());
    EXPECT_FALSE(file.contains(testKey('k'))) << "the key is in the file in clear";
    EXPECT_EQ(modeOf(filePath()), 0600);

    const auto back = keys->read(kName);
    EXPECT_EQ(back.status, SecureKeyStoreStatus::Ok);
    EXPECT_EQ(back.data, testKey('k'));
    EXPECT_TRUE(QFile::exists(filePath())) << "the primary still fails: the file must stay";
}

TEST_F(FallbackKeyStore, MovesTheKeyBackToThePrimaryWhenItWorksAgain)
{
    m_ring->writeFailure = SecureKeyStoreStatus::Unavailable;
    auto keys = store(false);
    ASSERT_EQ(keys->write(kName, testKey('k')), SecureKeyStoreStatus::Ok);
    m_ring->writeFailure = SecureKeyStoreStatus::Ok;
    const auto back = keys->read(kName);
    EXPECT_EQ(back.data, testKey('k'));
    EXPECT_EQ(m_ring->keys.value(kName), testKey('k'));
    EXPECT_FALSE(QFile::exists(filePath()));
}

TEST_F(FallbackKeyStore, NeverWritesTheKeyInClearWhenItCannotSealIt)
{
    // The per-user secret can't be had: a folder stands where its file belongs.
    const QString secret = JuxLocalSecret::defaultPath();
    QFile::remove(secret);
    ASSERT_TRUE(QDir().mkpath(secret));
    m_ring->writeFailure = SecureKeyStoreStatus::Unavailable;
    const auto status = store(false)->write(kName, testKey('k'));
    QDir(secret).removeRecursively();
    EXPECT_EQ(status, SecureKeyStoreStatus::WriteFailed);
    EXPECT_FALSE(QFile::exists(filePath()));
}

TEST_F(FallbackKeyStore, StillReadsTheOlderUnprotectedRecord)
{
    ASSERT_TRUE(writeFile(filePath(), clearRecord(kName, testKey('o'))));
    m_ring->writeFailure = SecureKeyStoreStatus::Unavailable;
    const auto back = store(true)->read(kName);
    EXPECT_EQ(back.status, SecureKeyStoreStatus::Ok);
    EXPECT_EQ(back.data, testKey('o'));
}

TEST_F(FallbackKeyStore, UnusableFilesAreDeletedOnlyWithoutPreserve)
{
    // The primary fails, so the fallback's own answer comes through.
    m_ring->readFailure = SecureKeyStoreStatus::Unavailable;
    m_ring->writeFailure = SecureKeyStoreStatus::Unavailable;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        SecureKeyStoreStatus withoutPreserve;
        bool keptWithoutPreserve;
    };
    const QByteArray good = clearRecord(kName, testKey('o'));
    QByteArray badCheck = good;
    badCheck[badCheck.size() - 1] = char(badCheck[badCheck.size() - 1] ^ 1);
    // Deleted, the file is as good as missing: the primary's failure is the answer.
    const Case cases[] = {
        {"other key name", clearRecord(QStringLiteral("OtherKey"), testKey('o')), SecureKeyStoreStatus::Unavailable,
         false},
        {"check digest", badCheck, SecureKeyStoreStatus::Unavailable, false},
        {"truncated", good.left(good.size() - 3), SecureKeyStoreStatus::Unavailable, false},
        {"trailing byte", good + 'x', SecureKeyStoreStatus::Unavailable, false},
        {"4097 bytes", QByteArray(4097, 'x'), SecureKeyStoreStatus::ReadFailed, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeFile(filePath(), c.bytes)) << c.name;
        EXPECT_EQ(store(true)->read(kName).status, SecureKeyStoreStatus::ReadFailed) << c.name;
        EXPECT_EQ(readFile(filePath()), c.bytes) << c.name;
        EXPECT_EQ(store(false)->read(kName).status, c.withoutPreserve) << c.name;
        EXPECT_EQ(QFile::exists(filePath()), c.keptWithoutPreserve) << c.name;
        QFile::remove(filePath());
    }
}

TEST_F(FallbackKeyStore, AFailingPrimaryIsNotReportedAsAMissingKey)
{
    // Reporting NotFound here made the sealed store replace a key that is only locked away.
    for (auto failure : {SecureKeyStoreStatus::AccessDenied, SecureKeyStoreStatus::Unavailable,
                         SecureKeyStoreStatus::ReadFailed}) {
        m_ring->readFailure = failure;
        EXPECT_EQ(store(false)->read(kName).status, failure) << statusNumber(failure);
        EXPECT_EQ(store(true)->read(kName).status, failure) << statusNumber(failure);
    }
}

TEST_F(FallbackKeyStore, RemoveClearsBothPlaces)
{
    m_ring->keys.insert(kName, testKey('p'));
    ASSERT_TRUE(writeFile(filePath(), clearRecord(kName, testKey('o'))));
    EXPECT_EQ(store(false)->remove(kName), SecureKeyStoreStatus::Ok);
    EXPECT_FALSE(m_ring->keys.contains(kName));
    EXPECT_FALSE(QFile::exists(filePath()));
    EXPECT_EQ(store(false)->remove(kName), SecureKeyStoreStatus::Ok) << "nothing stored counts as done";
}
