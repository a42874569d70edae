// The session store with its key in gnome-keyring: a token handed out from the store (no D-Bus
// call once the key was read) and through the token manager as a request gets it, beside a key
// ring read, and sign-in and sign-out writes.
#include "tests/authstore/KeyRingSession.h"

#include "auth/JuxAuthConfig.h"
#include "auth/JuxAuthToken.h"
#include "auth/session/JuxAuthFetchJWT.h"
#include "auth/storage/JuxMachineDpapiStorage.h"
#include "auth/storage/JuxStorage.h"
#include "auth/storage/JuxSystemSecureKeyStore.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>

using namespace JuxAuth;

namespace {

authstore_test::KeyRingSession& keyRing()
{
    static authstore_test::KeyRingSession session;
    return session;
}

std::atomic<int> g_keyRingCalls{0};

// The real Secret Service store, counting its calls.
class CountingStore : public JuxSystemSecureKeyStore
{
public:
    explicit CountingStore(UnlockPolicy policy) : m_store(JuxSystemSecureKeyStore::create(policy)) {}
    SecureKeyStoreResult read(const QString& name) override
    {
        ++g_keyRingCalls;
        return m_store->read(name);
    }
    SecureKeyStoreStatus write(const QString& name, const QByteArray& data) override
    {
        ++g_keyRingCalls;
        return m_store->write(name, data);
    }
    SecureKeyStoreStatus remove(const QString& name) override
    {
        ++g_keyRingCalls;
        return m_store->remove(name);
    }

private:
    KeyStorePtr m_store;
};

const qint64 kFuture = QDateTime::currentDateTime().addDays(30).toMSecsSinceEpoch();
const Token kAccess(QStringLiteral("bench-access-token"), kFuture);
const Token kRefresh(QStringLiteral("bench-refresh-token"), kFuture);

bool keyRingUp(benchmark::State& state)
{
    if (!keyRing().isRunning()) {
        state.SkipWithError(qPrintable(keyRing().error()));
        return false;
    }
    return true;
}

void BM_TokenHandOutFromStore(benchmark::State& state)
{
    if (!keyRingUp(state)) {
        return;
    }
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("LoginData"));
    JuxStorage(base).saveLoginInfo(kAccess, kRefresh, {});
    auto keys = std::make_unique<LoginDataKeys>(
        [](JuxSystemSecureKeyStore::UnlockPolicy policy) { return std::make_unique<CountingStore>(policy); },
        [] { return QByteArray(); });
    JuxMachineDpapiStorage store(base, nullptr, QStringLiteral("VelmoSecureStorageKey"), std::move(keys));
    const int before = g_keyRingCalls;
    for (auto _ : state) {
        Token token(store.read(QStringLiteral("juxAccessToken")),
                    QDateTime::fromString(store.read(QStringLiteral("juxAccessTokenExpiresAt")), Qt::ISODate)
                        .toMSecsSinceEpoch());
        benchmark::DoNotOptimize(token);
    }
    state.counters["keyRingCalls"] = double(g_keyRingCalls - before);
}
BENCHMARK(BM_TokenHandOutFromStore);

// A request's token as the network client gets it: provider, token manager, session service,
// store; the token is good, so the answer comes inside the call.
void BM_TokenHandOutThroughManager(benchmark::State& state)
{
    if (!keyRingUp(state)) {
        return;
    }
    QTemporaryDir dir;
    AuthConfig config;
    config.loginDataDir = dir.path();
    AuthConfig international = config;
    international.storageName = QStringLiteral("LoginDataG");
    storeConfiguration({}, config, international);
    JuxStorage::instance()->saveLoginInfo(kAccess, kRefresh, {});
    FetchJWT provider;
    QString received;
    QObject::connect(&provider, &FetchJWT::sigJwtFetched,
                     [&received](const QString& jwt) { received = jwt; });
    for (auto _ : state) {
        provider.fetchJwt();
        benchmark::DoNotOptimize(received);
    }
    if (received != kAccess.value()) {
        state.SkipWithError("the stored token was not handed out");
    }
}
BENCHMARK(BM_TokenHandOutThroughManager);

// What each hand-out would cost if it asked the key ring.
void BM_KeyRingRead(benchmark::State& state)
{
    if (!keyRingUp(state)) {
        return;
    }
    const KeyStorePtr store = JuxSystemSecureKeyStore::create(JuxSystemSecureKeyStore::UnlockPolicy::Never);
    store->write(QStringLiteral("VelmoBenchKey"), QByteArray(32, 'k'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->read(QStringLiteral("VelmoBenchKey")));
    }
}
BENCHMARK(BM_KeyRingRead)->Unit(benchmark::kMillisecond);

void BM_SaveLoginInfo(benchmark::State& state)
{
    if (!keyRingUp(state)) {
        return;
    }
    QTemporaryDir dir;
    JuxStorage storage(dir.filePath(QStringLiteral("LoginData")));
    const QJsonObject profile{{QStringLiteral("nickname"), QStringLiteral("bench")}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.saveLoginInfo(kAccess, kRefresh, profile));
    }
}
BENCHMARK(BM_SaveLoginInfo)->Unit(benchmark::kMillisecond);

void BM_ClearSession(benchmark::State& state)
{
    if (!keyRingUp(state)) {
        return;
    }
    QTemporaryDir dir;
    JuxStorage storage(dir.filePath(QStringLiteral("LoginData")));
    for (auto _ : state) {
        state.PauseTiming();
        storage.saveLoginInfo(kAccess, kRefresh, {});
        state.ResumeTiming();
        benchmark::DoNotOptimize(storage.clearSession());
    }
}
BENCHMARK(BM_ClearSession)->Unit(benchmark::kMillisecond);

} // namespace
