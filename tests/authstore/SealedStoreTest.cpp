// The sealed settings store (".bin2") with a key store: its file, its limits, and what survives
// a key store that is locked or gone, a damaged file or a failed write.
#include "StoreFixtures.h"

#include "auth/storage/JuxSecureStorageStrategy2.h"
#include "auth/storage/JuxFallbackSecureKeyStore.h"
#include "auth/storage/SealedSettingsFile.h"
#include "support/LogCapture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace JuxAuth;
using namespace authstore_test;

namespace {

const QString kKeyName = QStringLiteral("VelmoSecureStorageKey");

class SealedStore : public ::testing::Test
{
public:
    QString base() const { return m_dir.filePath(QStringLiteral("LoginData")); }
    QString sealedPath() const { return base() + QStringLiteral(".bin2"); }
    std::unique_ptr<JuxSecureStorageStrategy2> open()
    {
        return std::make_unique<JuxSecureStorageStrategy2>(base(), fakeStore(m_ring), kKeyName);
    }
    // A store holding one session, written and closed.
    void seed()
    {
        auto store = open();
        ASSERT_TRUE(store->isReady());
        ASSERT_TRUE(store->writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("access-1")},
                                        {QStringLiteral("juxRefreshToken"), QStringLiteral("refresh-1")}},
                                       false));
    }

    QTemporaryDir m_dir;
    std::shared_ptr<KeyRing> m_ring = std::make_shared<KeyRing>();
};

} // namespace

TEST_F(SealedStore, WritesTheDocumentedFileAndReadsItBack)
{
    seed();
    const QByteArray file = readFile(sealedPath());
    ASSERT_GE(file.size(), 39);
    EXPECT_EQ(file.left(7), QByteArray::fromHex("4a5353320001" "01"));
    QDataStream in(file.mid(7, 4));
    quint32 length = 0;
    in >> length;
    EXPECT_EQ(qint64(file.size()), 39 + qint64(length));
    EXPECT_FALSE(file.contains("access-1"));
    EXPECT_EQ(modeOf(sealedPath()), 0600);
    EXPECT_EQ(m_ring->keys.value(kKeyName).size(), 32);

    auto again = open();
    EXPECT_TRUE(again->isReady());
    EXPECT_EQ(again->lastError(), SecureStorageError::None);
    EXPECT_EQ(again->read(QStringLiteral("juxRefreshToken")), QStringLiteral("refresh-1"));
}

TEST_F(SealedStore, KeepsFileAndKeyWhenTheKeyStoreIsOutOfReach)
{
    // Without the fix a locked or absent key store reset the store: new key, empty file.
    struct Case
    {
        SecureKeyStoreStatus status;
        SecureStorageError error;
    };
    const Case cases[] = {
        {SecureKeyStoreStatus::AccessDenied, SecureStorageError::KeyStoreAccessDenied},
        {SecureKeyStoreStatus::Unavailable, SecureStorageError::KeyStoreUnavailable},
        {SecureKeyStoreStatus::ReadFailed, SecureStorageError::KeyStoreFailure},
    };
    seed();
    const QByteArray before = sha256Of(sealedPath());
    const QByteArray key = m_ring->keys.value(kKeyName);
    for (const Case& c : cases) {
        m_ring->readFailure = c.status;
        m_ring->writeFailure = c.status;
        auto store = open();
        EXPECT_FALSE(store->isReady()) << statusNumber(c.status);
        EXPECT_EQ(store->lastError(), c.error) << statusNumber(c.status);
        EXPECT_FALSE(store->writeValues({{QStringLiteral("x"), QStringLiteral("y")}}, false));
        store->remove(QStringLiteral("juxAccessToken"));
        EXPECT_EQ(sha256Of(sealedPath()), before) << statusNumber(c.status);
        EXPECT_EQ(m_ring->keys.value(kKeyName), key) << statusNumber(c.status);
    }
    m_ring->readFailure = SecureKeyStoreStatus::Ok;
    m_ring->writeFailure = SecureKeyStoreStatus::Ok;
    EXPECT_EQ(open()->read(QStringLiteral("juxAccessToken")), QStringLiteral("access-1"));
}

TEST_F(SealedStore, AFallbackOverALockedKeyRingDoesNotReplaceTheKey)
{
    seed();
    const QByteArray before = sha256Of(sealedPath());
    m_ring->readFailure = SecureKeyStoreStatus::AccessDenied;
    m_ring->writeFailure = SecureKeyStoreStatus::AccessDenied;
    const QString fallbackFile = m_dir.filePath(QStringLiteral(".VelmoSecureStorageKey.bin"));
    JuxSecureStorageStrategy2 store(base(), CreateFallbackSecureKeyStore(fakeStore(m_ring), fallbackFile, false),
                                    kKeyName);
    EXPECT_FALSE(store.isReady());
    EXPECT_EQ(sha256Of(sealedPath()), before);
    EXPECT_FALSE(QFile::exists(fallbackFile)) << "a new key was made while the old one is only locked";
}

TEST_F(SealedStore, AnUnreadableFileIsKeptNotOverwritten)
{
    // A folder where the file belongs can't be read (this also holds for root).
    m_ring->keys.insert(kKeyName, testKey('m'));
    ASSERT_TRUE(QDir().mkpath(sealedPath()));
    ASSERT_TRUE(writeFile(sealedPath() + QStringLiteral("/marker"), "kept"));
    auto store = open();
    EXPECT_FALSE(store->isReady());
    EXPECT_EQ(store->lastError(), SecureStorageError::StorageReadFailed);
    EXPECT_EQ(readFile(sealedPath() + QStringLiteral("/marker")), QByteArray("kept"));
}

TEST_F(SealedStore, AFailedWriteKeepsTheFileTheKeyAndThePreviousEntries)
{
    seed();
    const QByteArray before = sha256Of(sealedPath());
    auto store = open();
    ASSERT_TRUE(store->isReady());
    bool written = true;
    {
        FileSizeLimit fullDisk(1024);
        written = store->writeValues({{QStringLiteral("juxUserInfo"), QString(4096, QLatin1Char('u'))}}, false);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(store->lastError(), SecureStorageError::StorageWriteFailed);
    EXPECT_FALSE(store->contains(QStringLiteral("juxUserInfo")));
    EXPECT_EQ(store->read(QStringLiteral("juxAccessToken")), QStringLiteral("access-1"));
    EXPECT_EQ(sha256Of(sealedPath()), before);
    EXPECT_TRUE(m_ring->keys.contains(kKeyName));
    EXPECT_EQ(open()->read(QStringLiteral("juxRefreshToken")), QStringLiteral("refresh-1"));
}

TEST_F(SealedStore, ResetsOnlyWhenTheFileIsCorruptOrTheKeyReallyGone)
{
    struct Case
    {
        const char* name;
        std::function<void(SealedStore&)> damage;
        SecureStorageError error;
    };
    const Case cases[] = {
        {"flipped ciphertext bit",
         [](SealedStore& t) {
             QByteArray file = readFile(t.sealedPath());
             file[30] = char(file[30] ^ 1);
             writeFile(t.sealedPath(), file);
         },
         SecureStorageError::StorageCorrupted},
        {"last byte removed",
         [](SealedStore& t) { writeFile(t.sealedPath(), readFile(t.sealedPath()).chopped(1)); },
         SecureStorageError::StorageCorrupted},
        {"key removed from the key store", [](SealedStore& t) { t.m_ring->keys.clear(); },
         SecureStorageError::MasterKeyUnavailable},
        {"key of 16 bytes", [](SealedStore& t) { t.m_ring->keys.insert(kKeyName, QByteArray(16, 'k')); },
         SecureStorageError::MasterKeyUnavailable},
    };
    for (const Case& c : cases) {
        seed();
        c.damage(*this);
        auto store = open();
        EXPECT_TRUE(store->isReady()) << c.name;
        EXPECT_EQ(store->lastError(), c.error) << c.name;
        EXPECT_FALSE(store->contains(QStringLiteral("juxAccessToken"))) << c.name;
        EXPECT_EQ(m_ring->keys.value(kKeyName).size(), 32) << c.name;
        auto reopened = open();
        EXPECT_TRUE(reopened->isReady()) << c.name;
        EXPECT_EQ(reopened->lastError(), SecureStorageError::None) << c.name << ": the empty file was not written";
        QFile::remove(sealedPath());
        m_ring->keys.clear();
    }
}

TEST_F(SealedStore, KeepsItsEntryLimits)
{
    auto store = open();
    SettingsMap full;
    for (int i = 0; i < 64; ++i) {
        full.insert(QStringLiteral("key%1").arg(i), QStringLiteral("v"));
    }
    ASSERT_TRUE(store->writeValues(full, false));
    velmo::test::LogCapture log;
    struct Case
    {
        const char* name;
        SettingsMap entries;
    };
    const Case cases[] = {
        {"65th entry", {{QStringLiteral("one-more"), QStringLiteral("v")}}},
        {"empty key", {{QString(), QStringLiteral("v")}}},
        {"257-character key", {{QString(257, QLatin1Char('k')), QStringLiteral("v")}}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(store->writeValues(c.entries, false)) << c.name;
        EXPECT_EQ(store->lastError(), SecureStorageError::StorageWriteFailed) << c.name;
    }
    auto reopened = open();
    EXPECT_EQ(reopened->read(QStringLiteral("key63")), QStringLiteral("v"));
    EXPECT_FALSE(reopened->contains(QStringLiteral("one-more")));
}

TEST_F(SealedStore, ConvertsTheOldestFormatsOnce)
{
    const SettingsMap session{{QStringLiteral("juxAccessToken"), QStringLiteral("a-legacy")},
                              {QStringLiteral("juxUserInfo"), QStringLiteral("{\"name\":\"\u00e9\"}")}};
    ASSERT_TRUE(writeFile(base() + QStringLiteral(".bin"), legacyBinFile(session)));
    writeLegacyIni(base(), session);
    auto store = open();
    EXPECT_TRUE(store->isReady());
    EXPECT_EQ(store->lastError(), SecureStorageError::None);
    EXPECT_EQ(store->read(QStringLiteral("juxUserInfo")), session.value(QStringLiteral("juxUserInfo")));
    EXPECT_FALSE(QFile::exists(base() + QStringLiteral(".bin")));
    EXPECT_FALSE(QFile::exists(base()));
    EXPECT_FALSE(QFile::exists(base() + QStringLiteral(".bin2.migrating")));
    EXPECT_TRUE(QFile::exists(sealedPath()));
}

TEST(SealedSettingsPayload, RejectsMalformedPayloads)
{
    auto payload = [](std::function<void(QDataStream&)> body) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_13);
        body(out);
        return bytes;
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool valid;
    };
    const Case cases[] = {
        {"two entries", payload([](QDataStream& s) { s << qint32(2) << QStringLiteral("a") << QStringLiteral("1")
                                                       << QStringLiteral("b") << QStringLiteral("2"); }),
         true},
        {"no entries", payload([](QDataStream& s) { s << qint32(0); }), true},
        {"count 65", payload([](QDataStream& s) { s << qint32(65); }), false},
        {"negative count", payload([](QDataStream& s) { s << qint32(-1); }), false},
        {"repeated key", payload([](QDataStream& s) { s << qint32(2) << QStringLiteral("a") << QStringLiteral("1")
                                                        << QStringLiteral("a") << QStringLiteral("2"); }),
         false},
        {"extra byte", payload([](QDataStream& s) { s << qint32(0) << quint8(0); }), false},
        {"empty key", payload([](QDataStream& s) { s << qint32(1) << QString() << QStringLiteral("1"); }), false},
        {"missing value", payload([](QDataStream& s) { s << qint32(1) << QStringLiteral("a"); }), false},
    };
    for (const Case& c : cases) {
        SettingsMap settings;
        EXPECT_EQ(SealedSettingsFile::DeserializeSettings(c.bytes, settings), c.valid) << c.name;
    }
}

TEST(SealedSettingsHeader, RejectsOtherVersionsAndAlgorithms)
{
    QByteArray file;
    ASSERT_TRUE(SealedSettingsFile::build({{QStringLiteral("a"), QStringLiteral("b")}}, testKey('m'), file));
    SettingsMap settings;
    ASSERT_TRUE(SealedSettingsFile::parse(file, testKey('m'), settings));
    for (int offset : {5, 6}) {
        QByteArray changed = file;
        changed[offset] = 2;
        velmo::test::LogCapture log;
        EXPECT_FALSE(SealedSettingsFile::parse(changed, testKey('m'), settings)) << offset;
        EXPECT_TRUE(log.contains(QStringLiteral("Invalid storage file format"))) << offset;
    }
}
