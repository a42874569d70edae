// The key ring through the real Secret Service (gnome-keyring on a private bus), and the same
// store without any Secret Service.
#include "KeyRingSession.h"
#include "StoreFixtures.h"

#include "auth/storage/JuxMachineDpapiStorage.h"
#include "auth/storage/JuxSecureStorageStrategy2.h"
#include "auth/storage/JuxSystemSecureKeyStore.h"
#include "auth/storage/LoginDataFile.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace JuxAuth;
using namespace authstore_test;

namespace {

using Policy = JuxSystemSecureKeyStore::UnlockPolicy;

std::unique_ptr<KeyRingSession> g_keyRing;

class GnomeKeyRing : public ::testing::Test
{
public:
    static void SetUpTestSuite() { g_keyRing = std::make_unique<KeyRingSession>(); }
    static void TearDownTestSuite() { g_keyRing.reset(); }
    void SetUp() override { ASSERT_TRUE(g_keyRing->isRunning()) << qPrintable(g_keyRing->error()); }
};

// Files under `folder` whose bytes contain `needle`.
QStringList filesContaining(const QString& folder, const QByteArray& needle)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (readFile(path).contains(needle)) {
            found << path;
        }
    }
    return found;
}

} // namespace

TEST_F(GnomeKeyRing, StoresReadsAndRemovesBinaryKeys)
{
    auto store = JuxSystemSecureKeyStore::create();
    const QString name = QStringLiteral("VelmoTestKey");
    EXPECT_EQ(store->read(name).status, SecureKeyStoreStatus::NotFound);
    EXPECT_EQ(store->remove(name), SecureKeyStoreStatus::Ok) << "nothing stored counts as removed";
    QByteArray key(32, '\0');
    for (int i = 0; i < key.size(); ++i) {
        key[i] = char(i * 37);
    }
    ASSERT_EQ(store->write(name, key), SecureKeyStoreStatus::Ok);
    const auto back = store->read(name);
    EXPECT_EQ(back.status, SecureKeyStoreStatus::Ok);
    EXPECT_EQ(back.data, key);
    ASSERT_EQ(store->write(name, testKey('2')), SecureKeyStoreStatus::Ok);
    EXPECT_EQ(store->read(name).data, testKey('2')) << "a second write replaces the item";
    QString listed;
    g_keyRing->secretTool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("application"),
                           QStringLiteral("velmo")},
                          &listed);
    // Labels come before the (binary) secrets in secret-tool's listing.
    EXPECT_EQ(listed.count(QStringLiteral("label = Velmo secure storage key (VelmoTestKey)")), 1);
    EXPECT_EQ(store->remove(name), SecureKeyStoreStatus::Ok);
    EXPECT_EQ(store->read(name).status, SecureKeyStoreStatus::NotFound);
}

TEST_F(GnomeKeyRing, LoginDataIsSealedUnderTheKeyRingAndNoTokenIsLeftInClear)
{
    QTemporaryDir dir(velmo::test::TestEnvironment::home() + QStringLiteral("/data-XXXXXX"));
    const QString base = dir.filePath(QStringLiteral("LoginData"));
    const SettingsMap session{{QStringLiteral("juxAccessToken"), QStringLiteral("tok-access-7f3a9c")},
                              {QStringLiteral("juxRefreshToken"), QStringLiteral("tok-refresh-c81e2b")}};
    {
        JuxMachineDpapiStorage store(base, nullptr, QStringLiteral("VelmoSecureStorageKey"));
        ASSERT_TRUE(store.isReady());
        ASSERT_TRUE(store.writeValues(session, true));
    }
    LoginDataFile::KeySource source = LoginDataFile::KeySource::LocalKey;
    ASSERT_TRUE(LoginDataFile::readSource(readFile(base + QStringLiteral(".bin3")), source));
    EXPECT_EQ(source, LoginDataFile::KeySource::KeyRing);
    EXPECT_EQ(modeOf(base + QStringLiteral(".bin3")), 0600);
    // The next start: a process of its own, with nothing but the file and the key ring.
    const auto probe = velmo::test::runChild(velmo::test::TestEnvironment::binDir() + QStringLiteral("/login_data_probe"),
                                             {base, QStringLiteral("juxRefreshToken")});
    EXPECT_EQ(probe.out.trimmed(),
              QStringLiteral("ready=1 error=0 sha256=") +
                  QString::fromLatin1(QCryptographicHash::hash("tok-refresh-c81e2b", QCryptographicHash::Sha256).toHex()))
        << qPrintable(probe.err);

    QString listed;
    EXPECT_EQ(g_keyRing->secretTool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("application"),
                                     QStringLiteral("velmo")},
                                    &listed),
              0);
    // Only key items: every Velmo item is a key, the login data's among them.
    EXPECT_EQ(listed.count(QStringLiteral("label = Velmo secure storage key (VelmoLoginDataKey)")), 1);
    EXPECT_EQ(listed.count(QStringLiteral("label = ")), listed.count(QStringLiteral("label = Velmo secure storage key (")));
    EXPECT_FALSE(listed.contains(QStringLiteral("tok-")));
    // Nowhere in the home, the key ring's own files included.
    EXPECT_EQ(filesContaining(velmo::test::TestEnvironment::home(), "tok-access-7f3a9c"), QStringList());
    EXPECT_EQ(filesContaining(velmo::test::TestEnvironment::home(), "tok-refresh-c81e2b"), QStringList());
}

TEST_F(GnomeKeyRing, ASealedStoreWithItsKeyInTheKeyRingConvertsOnce)
{
    QTemporaryDir dir(velmo::test::TestEnvironment::home() + QStringLiteral("/data-XXXXXX"));
    const QString keyName = QStringLiteral("VelmoSecureStorageKey");
    const QString converted = dir.filePath(QStringLiteral("LoginData"));
    const QString orphaned = dir.filePath(QStringLiteral("LoginDataG"));
    {
        JuxSecureStorageStrategy2 sealed(converted, JuxSystemSecureKeyStore::create(), keyName);
        ASSERT_TRUE(sealed.writeValues({{QStringLiteral("juxRefreshToken"), QStringLiteral("r-bin2")}}, false));
        JuxSecureStorageStrategy2 other(orphaned, JuxSystemSecureKeyStore::create(), keyName);
        ASSERT_TRUE(other.writeValues({{QStringLiteral("juxRefreshToken"), QStringLiteral("r-other")}}, false));
    }
    JuxMachineDpapiStorage store(converted, nullptr, keyName);
    EXPECT_TRUE(store.isReady());
    EXPECT_EQ(store.read(QStringLiteral("juxRefreshToken")), QStringLiteral("r-bin2"));
    EXPECT_FALSE(QFile::exists(converted + QStringLiteral(".bin2")));

    // The same kind of file whose key is gone from the key ring stays as it is.
    ASSERT_EQ(JuxSystemSecureKeyStore::create()->remove(keyName), SecureKeyStoreStatus::Ok);
    const QByteArray before = sha256Of(orphaned + QStringLiteral(".bin2"));
    JuxMachineDpapiStorage keyless(orphaned, nullptr, keyName);
    EXPECT_FALSE(keyless.isReady());
    EXPECT_EQ(keyless.lastError(), SecureStorageError::MasterKeyUnavailable);
    EXPECT_EQ(sha256Of(orphaned + QStringLiteral(".bin2")), before);
    EXPECT_FALSE(QFile::exists(orphaned + QStringLiteral(".bin3")));
}

TEST_F(GnomeKeyRing, ALockedKeyRingIsOutOfReachButKeepsTheSession)
{
    QTemporaryDir dir(velmo::test::TestEnvironment::home() + QStringLiteral("/data-XXXXXX"));
    const QString base = dir.filePath(QStringLiteral("LoginDataG"));
    {
        JuxMachineDpapiStorage store(base, nullptr, QStringLiteral("VelmoSecureStorageKey"));
        ASSERT_TRUE(store.writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("a")}}, true));
    }
    const QByteArray before = sha256Of(base + QStringLiteral(".bin3"));
    ASSERT_TRUE(g_keyRing->lockDefaultCollection());
    auto store = JuxSystemSecureKeyStore::create();
    EXPECT_EQ(store->read(LoginDataKeys::keyName()).status, SecureKeyStoreStatus::AccessDenied);
    EXPECT_EQ(store->write(QStringLiteral("Other"), testKey('o')), SecureKeyStoreStatus::AccessDenied);

    JuxMachineDpapiStorage locked(base, nullptr, QStringLiteral("VelmoSecureStorageKey"));
    EXPECT_FALSE(locked.isReady());
    EXPECT_EQ(locked.lastError(), SecureStorageError::StorageReadFailed);
    EXPECT_FALSE(locked.writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("b")}}, false));
    EXPECT_EQ(sha256Of(base + QStringLiteral(".bin3")), before);
}

TEST(SecretServiceTimeout, AServiceThatNeverAnswersIsUnavailableAfterTheTimeOut)
{
    velmo::test::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << qPrintable(bus.error());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    // The name is owned here, and its calls wait for this thread, which the key store blocks.
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("hung-secrets"));
    QObject silent;
    ASSERT_TRUE(connection.registerService(QStringLiteral("org.freedesktop.secrets")));
    ASSERT_TRUE(connection.registerObject(QStringLiteral("/org/freedesktop/secrets"), &silent,
                                          QDBusConnection::ExportAllContents));
    const auto store = JuxSystemSecureKeyStore::create(Policy::Never, 500);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(store->read(QStringLiteral("VelmoLoginDataKey")).status, SecureKeyStoreStatus::Unavailable);
    EXPECT_LT(timer.elapsed(), 5000);
    QDBusConnection::disconnectFromBus(QStringLiteral("hung-secrets"));
}

TEST(NoSecretService, TheLoginDataIsSealedWithThePerUserKey)
{
    QTemporaryDir dir;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + dir.filePath("no-bus")));
    auto store = JuxSystemSecureKeyStore::create();
    EXPECT_EQ(store->read(QStringLiteral("VelmoLoginDataKey")).status, SecureKeyStoreStatus::Unavailable);
    EXPECT_EQ(store->write(QStringLiteral("VelmoLoginDataKey"), testKey('k')), SecureKeyStoreStatus::Unavailable);

    const QString base = dir.filePath(QStringLiteral("LoginData"));
    {
        JuxMachineDpapiStorage login(base, nullptr, QStringLiteral("VelmoSecureStorageKey"));
        ASSERT_TRUE(login.writeValues({{QStringLiteral("juxAccessToken"), QStringLiteral("tok-local-55")}}, true));
    }
    LoginDataFile::KeySource source = LoginDataFile::KeySource::KeyRing;
    ASSERT_TRUE(LoginDataFile::readSource(readFile(base + QStringLiteral(".bin3")), source));
    EXPECT_EQ(source, LoginDataFile::KeySource::LocalKey);
    EXPECT_FALSE(readFile(base + QStringLiteral(".bin3")).contains("tok-local-55"));
    JuxMachineDpapiStorage again(base, nullptr, QStringLiteral("VelmoSecureStorageKey"));
    EXPECT_EQ(again.read(QStringLiteral("juxAccessToken")), QStringLiteral("tok-local-55"));
}

TEST(NoSecretService, ASealedStoreWhoseKeyIsOutOfReachStaysByteForByte)
{
    QTemporaryDir dir;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName(QStringLiteral("unix:path=") + dir.filePath("no-bus")));
    const QString base = dir.filePath(QStringLiteral("LoginData"));
    ASSERT_TRUE(writeFile(base + QStringLiteral(".bin2"), QByteArray::fromHex("4a535332000101") + QByteArray(60, 'x')));
    const QByteArray before = sha256Of(base + QStringLiteral(".bin2"));
    JuxMachineDpapiStorage login(base, nullptr, QStringLiteral("VelmoSecureStorageKey"));
    EXPECT_FALSE(login.isReady());
    EXPECT_EQ(login.lastError(), SecureStorageError::KeyStoreUnavailable);
    EXPECT_EQ(sha256Of(base + QStringLiteral(".bin2")), before);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral(".VelmoSecureStorageKey.bin"))));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".bin3")));
}
