// The login data store (".bin3"): sealing under the key ring or the per-user key, files whose
// key is out of reach, the verified conversions, and sign-out in one write.
#include "StoreFixtures.h"

#include "auth/storage/JuxMachineDpapiStorage.h"
#include "auth/storage/JuxSecureStorageStrategy2.h"
#include "auth/storage/LoginDataFile.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace JuxAuth;
using namespace authstore_test;

namespace {

const QString kSealedKeyName = QStringLiteral("VelmoSecureStorageKey");
const SettingsMap kSession{{QStringLiteral("juxAccessToken"), QStringLiteral("access-secret-1")},
                           {QStringLiteral("juxRefreshToken"), QStringLiteral("refresh-secret-1")},
                           {QStringLiteral("juxUserAttributes"), QStringLiteral("attrs")}};

class LoginDataStore : public ::testing::Test
{
public:
    QString base() const { return m_dir.filePath(QStringLiteral("LoginData")); }
    QString filePath() const { return base() + QStringLiteral(".bin3"); }
    std::unique_ptr<JuxMachineDpapiStorage> open(const QByteArray& localKey = testKey('L'))
    {
        return std::make_unique<JuxMachineDpapiStorage>(base(), fakeStore(m_sealedRing), kSealedKeyName,
                                                        fakeLoginDataKeys(m_ring, localKey));
    }
    LoginDataFile::KeySource sourceOnDisk() const
    {
        LoginDataFile::KeySource source = LoginDataFile::KeySource::LocalKey;
        EXPECT_TRUE(LoginDataFile::readSource(readFile(filePath()), source));
        return source;
    }
    void seed()
    {
        ASSERT_TRUE(open()->writeValues(kSession, true));
    }
    // A ".bin2" holding `settings` under a master key kept in the sealed key store.
    void writeSealedStore(const SettingsMap& settings)
    {
        JuxSecureStorageStrategy2 sealed(base(), fakeStore(m_sealedRing), kSealedKeyName);
        ASSERT_TRUE(sealed.writeValues(settings, false));
    }

    QTemporaryDir m_dir;
    std::shared_ptr<KeyRing> m_ring = std::make_shared<KeyRing>();
    std::shared_ptr<KeyRing> m_sealedRing = std::make_shared<KeyRing>();
};

} // namespace

TEST_F(LoginDataStore, StartsEmptyAndWritesNothingUntilAChange)
{
    auto store = open();
    EXPECT_TRUE(store->isReady());
    EXPECT_EQ(store->lastError(), SecureStorageError::None);
    EXPECT_FALSE(QFile::exists(filePath()));
    EXPECT_EQ(m_ring->reads + m_ring->writes, 0);
}

TEST_F(LoginDataStore, SealsUnderTheKeyRingAndReadsBackInANewProcess)
{
    seed();
    EXPECT_EQ(modeOf(filePath()), 0600);
    EXPECT_EQ(sourceOnDisk(), LoginDataFile::KeySource::KeyRing);
    EXPECT_FALSE(readFile(filePath()).contains("secret"));
    auto again = open();
    EXPECT_EQ(again->read(QStringLiteral("juxRefreshToken")), QStringLiteral("refresh-secret-1"));
    const int reads = m_ring->reads;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(again->read(QStringLiteral("juxAccessToken")), QStringLiteral("access-secret-1"));
    }
    ASSERT_TRUE(again->writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("access-2")}}, false));
    EXPECT_EQ(m_ring->reads, reads) << "the key is read once per store";
}

TEST_F(LoginDataStore, WithoutAKeyRingSealsLocallyAndMovesToTheKeyRingLater)
{
    m_ring->readFailure = SecureKeyStoreStatus::Unavailable;
    m_ring->writeFailure = SecureKeyStoreStatus::Unavailable;
    seed();
    EXPECT_EQ(sourceOnDisk(), LoginDataFile::KeySource::LocalKey);
    m_ring->readFailure = SecureKeyStoreStatus::Ok;
    m_ring->writeFailure = SecureKeyStoreStatus::Ok;
    auto later = open();
    ASSERT_TRUE(later->isReady());
    ASSERT_TRUE(later->writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("access-2")}}, false));
    EXPECT_EQ(sourceOnDisk(), LoginDataFile::KeySource::KeyRing);
    EXPECT_EQ(open()->read(QStringLiteral("juxRefreshToken")), QStringLiteral("refresh-secret-1"));
}

TEST_F(LoginDataStore, AFileWhoseKeyRingIsOutOfReachIsKeptAndTriedAgain)
{
    seed();
    const QByteArray before = sha256Of(filePath());
    m_ring->readFailure = SecureKeyStoreStatus::AccessDenied;
    m_ring->writeFailure = SecureKeyStoreStatus::AccessDenied;
    {
        auto store = open();
        EXPECT_FALSE(store->isReady());
        EXPECT_EQ(store->lastError(), SecureStorageError::StorageReadFailed);
        EXPECT_TRUE(store->read(QStringLiteral("juxAccessToken")).isEmpty());
        EXPECT_FALSE(store->writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("x")}}, false));
        // A sign-in still can't reach the key: the session on disk is not replaced.
        EXPECT_FALSE(store->writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("x")}}, true));
        EXPECT_EQ(sha256Of(filePath()), before);
    }
    // A sign-in that may unlock the key ring opens the file and keeps its other entries.
    m_ring->readFailure = SecureKeyStoreStatus::Ok;
    m_ring->writeFailure = SecureKeyStoreStatus::Ok;
    m_ring->lockedUnlessMayAsk = true;
    auto store = open();
    ASSERT_FALSE(store->isReady());
    ASSERT_TRUE(store->writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("access-3")}}, true));
    EXPECT_EQ(store->read(QStringLiteral("juxUserAttributes")), QStringLiteral("attrs"));
    m_ring->lockedUnlessMayAsk = false;
    EXPECT_EQ(open()->read(QStringLiteral("juxAccessToken")), QStringLiteral("access-3"));
}

TEST_F(LoginDataStore, UnusableFilesAreCorruptUntilASignInReplacesThem)
{
    struct Case
    {
        const char* name;
        std::function<void(LoginDataStore&)> damage;
    };
    auto sealedJson = [](const QByteArray& json) {
        return [json](LoginDataStore& t) {
            QByteArray file;
            t.m_ring->keys.insert(LoginDataKeys::keyName(), testKey('R'));
            LoginDataFile::seal(json, LoginDataFile::KeySource::KeyRing, testKey('R'), file);
            writeFile(t.filePath(), file);
        };
    };
    const Case cases[] = {
        {"key gone from the key ring", [](LoginDataStore& t) { t.m_ring->keys.clear(); }},
        {"copied from another user",
         [](LoginDataStore& t) {
             t.m_ring->readFailure = SecureKeyStoreStatus::Unavailable;
             QFile::remove(t.filePath());
             ASSERT_TRUE(t.open(testKey('O'))->writeValues(kSession, true));
             t.m_ring->readFailure = SecureKeyStoreStatus::Ok;
         }},
        {"flipped bit",
         [](LoginDataStore& t) {
             QByteArray file = readFile(t.filePath());
             file[20] = char(file[20] ^ 1);
             writeFile(t.filePath(), file);
         }},
        {"header key source 9",
         [](LoginDataStore& t) {
             QByteArray file = readFile(t.filePath());
             file[6] = 9;
             writeFile(t.filePath(), file);
         }},
        {"empty file", [](LoginDataStore& t) { writeFile(t.filePath(), QByteArray()); }},
        {"over 16 MiB", [](LoginDataStore& t) { writeFile(t.filePath(), QByteArray(16777217, 'x')); }},
        {"version 2", sealedJson("{\"version\":2,\"settings\":{}}")},
        {"number value", sealedJson("{\"version\":1,\"settings\":{\"juxAccessToken\":5}}")},
        {"not JSON", sealedJson("not json")},
    };
    for (const Case& c : cases) {
        seed();
        c.damage(*this);
        const QByteArray before = sha256Of(filePath());
        auto store = open();
        EXPECT_FALSE(store->isReady()) << c.name;
        EXPECT_EQ(store->lastError(), SecureStorageError::StorageCorrupted) << c.name;
        EXPECT_EQ(sha256Of(filePath()), before) << c.name;
        ASSERT_TRUE(store->writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("fresh")}}, true)) << c.name;
        EXPECT_FALSE(store->contains(QStringLiteral("juxRefreshToken"))) << c.name;
        EXPECT_EQ(open()->read(QStringLiteral("juxAccessToken")), QStringLiteral("fresh")) << c.name;
        QFile::remove(filePath());
        m_ring = std::make_shared<KeyRing>();
    }
}

TEST_F(LoginDataStore, RefusesEntriesBeyondItsLimits)
{
    auto store = open();
    velmo::test::LogCapture log;
    SettingsMap tooMany;
    for (int i = 0; i < 65; ++i) {
        tooMany.insert(QStringLiteral("k%1").arg(i), QStringLiteral("v"));
    }
    const SettingsMap cases[] = {tooMany,
                                 {{QString(257, QLatin1Char('k')), QStringLiteral("v")}},
                                 {{QString(), QStringLiteral("v")}},
                                 {{QStringLiteral("juxUserInfo"), QString(8388609, QLatin1Char('u'))}}};
    for (const SettingsMap& entries : cases) {
        EXPECT_FALSE(store->writeValues(entries, true));
        EXPECT_EQ(store->lastError(), SecureStorageError::StorageWriteFailed);
    }
    EXPECT_EQ(log.count(QStringLiteral("[JuxMachineDpapiStorage::saveSettings] Invalid login data")), 4);
    EXPECT_FALSE(QFile::exists(filePath()));
}

TEST_F(LoginDataStore, SignOutRemovesTheSessionInOneWrite)
{
    seed();
    auto store = open();
    const int writesBefore = m_ring->writes;
    ASSERT_TRUE(store->removeValues(SessionKeyNames()));
    EXPECT_EQ(m_ring->writes, writesBefore);
    EXPECT_TRUE(QFile::exists(filePath()));
    auto again = open();
    for (const QString& key : SessionKeyNames()) {
        EXPECT_FALSE(again->contains(key)) << qPrintable(key);
    }
}

TEST_F(LoginDataStore, ASignOutThatCannotBeWrittenDeletesTheSessionFile)
{
    // Without the fix a failed rewrite kept the tokens: the next start was signed in again.
    seed();
    auto store = open();
    {
        FileSizeLimit fullDisk(8);
        EXPECT_TRUE(store->removeValues(SessionKeyNames()));
    }
    EXPECT_FALSE(QFile::exists(filePath()));
    EXPECT_FALSE(store->contains(QStringLiteral("juxAccessToken")));
    EXPECT_FALSE(open()->contains(QStringLiteral("juxAccessToken")));

    // The same when the file could not even be opened (its key ring locked).
    seed();
    m_ring->lockedUnlessMayAsk = true;
    auto locked = open();
    ASSERT_FALSE(locked->isReady());
    EXPECT_TRUE(locked->removeValues(SessionKeyNames()));
    m_ring->lockedUnlessMayAsk = false;
    EXPECT_FALSE(QFile::exists(filePath()));
    EXPECT_FALSE(open()->contains(QStringLiteral("juxAccessToken")));
}

TEST_F(LoginDataStore, AFailedWriteKeepsThePreviousSession)
{
    seed();
    const QByteArray before = sha256Of(filePath());
    auto store = open();
    {
        FileSizeLimit fullDisk(64);
        EXPECT_FALSE(store->writeValues({{QStringLiteral("juxUserInfo"), QString(4096, QLatin1Char('u'))}}, false));
    }
    EXPECT_EQ(store->lastError(), SecureStorageError::StorageWriteFailed);
    EXPECT_FALSE(store->contains(QStringLiteral("juxUserInfo")));
    EXPECT_EQ(sha256Of(filePath()), before);
}

TEST_F(LoginDataStore, ConvertsASealedStoreOnceKeepingOnlyTheSession)
{
    SettingsMap sealed = kSession;
    sealed.insert(QStringLiteral("unrelated"), QStringLiteral("dropped"));
    writeSealedStore(sealed);
    velmo::test::LogCapture log;
    auto store = open();
    ASSERT_TRUE(store->isReady());
    EXPECT_EQ(store->read(QStringLiteral("juxRefreshToken")), QStringLiteral("refresh-secret-1"));
    EXPECT_FALSE(store->contains(QStringLiteral("unrelated")));
    EXPECT_FALSE(QFile::exists(base() + QStringLiteral(".bin2")));
    EXPECT_TRUE(log.contains(QStringLiteral("Login data migrated")));
    EXPECT_EQ(open()->read(QStringLiteral("juxUserAttributes")), QStringLiteral("attrs"));
}

TEST_F(LoginDataStore, ASealedStoreWhoseKeyIsMissingStaysByteForByte)
{
    writeSealedStore(kSession);
    const QByteArray before = sha256Of(base() + QStringLiteral(".bin2"));
    struct Case
    {
        const char* name;
        std::function<void(KeyRing&)> loseKey;
        SecureStorageError error;
    };
    const Case cases[] = {
        {"key missing", [](KeyRing& r) { r.keys.clear(); }, SecureStorageError::MasterKeyUnavailable},
        {"key ring locked", [](KeyRing& r) { r.readFailure = SecureKeyStoreStatus::AccessDenied; },
         SecureStorageError::KeyStoreAccessDenied},
    };
    for (const Case& c : cases) {
        auto ring = std::make_shared<KeyRing>(*m_sealedRing);
        c.loseKey(*ring);
        JuxMachineDpapiStorage store(base(), fakeStore(ring), kSealedKeyName, fakeLoginDataKeys(m_ring, testKey('L')));
        EXPECT_FALSE(store.isReady()) << c.name;
        EXPECT_EQ(store.lastError(), c.error) << c.name;
        EXPECT_EQ(sha256Of(base() + QStringLiteral(".bin2")), before) << c.name;
        EXPECT_FALSE(QFile::exists(filePath())) << c.name;
        EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral(".VelmoSecureStorageKey.bin")))) << c.name;
    }
}

TEST_F(LoginDataStore, ConvertsTheOldestFormats)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString& base)> write;
        QString original;
    };
    const Case cases[] = {
        {"binary", [](const QString& b) { writeFile(b + QStringLiteral(".bin"), legacyBinFile(kSession)); },
         QStringLiteral(".bin")},
        {"INI", [](const QString& b) { writeLegacyIni(b, kSession); }, QString()},
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString b = m_dir.filePath(QStringLiteral("Old%1").arg(index++));
        c.write(b);
        JuxMachineDpapiStorage store(b, fakeStore(m_sealedRing), kSealedKeyName, fakeLoginDataKeys(m_ring, testKey('L')));
        EXPECT_TRUE(store.isReady()) << c.name;
        EXPECT_EQ(store.read(QStringLiteral("juxAccessToken")), QStringLiteral("access-secret-1")) << c.name;
        EXPECT_FALSE(QFile::exists(b + c.original)) << c.name;
        EXPECT_TRUE(QFile::exists(b + QStringLiteral(".bin3"))) << c.name;
    }
}

TEST_F(LoginDataStore, ADamagedOlderFileIsKeptAndTheStoreNotReady)
{
    const QByteArray damaged = legacyBinFile(kSession).chopped(2);
    ASSERT_TRUE(writeFile(base() + QStringLiteral(".bin"), damaged));
    auto store = open();
    EXPECT_FALSE(store->isReady());
    EXPECT_EQ(store->lastError(), SecureStorageError::StorageCorrupted);
    EXPECT_EQ(readFile(base() + QStringLiteral(".bin")), damaged);
    ASSERT_TRUE(store->writeValues(kSession, true));
    EXPECT_FALSE(QFile::exists(base() + QStringLiteral(".bin")));
}

TEST_F(LoginDataStore, ThePathOnlyStoreAnswersForItsLoginDataFile)
{
    JuxSecureStorageStrategy2 facadeStore(m_dir.filePath(QStringLiteral("Empty")));
    EXPECT_TRUE(facadeStore.isReady());
    EXPECT_EQ(facadeStore.lastError(), SecureStorageError::None);
    EXPECT_FALSE(facadeStore.contains(QStringLiteral("juxAccessToken")));
}
