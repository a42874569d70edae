#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "KeyRingSession.h"

#include "auth/storage/JuxSystemSecureKeyStore.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace authstore_test {

KeyRingSession::KeyRingSession()
{
    if (!m_bus.isRunning()) {
        m_error = m_bus.error();
        return;
    }
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("gnome-keyring-daemon is missing (scripts/deps/test/account.txt)");
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_daemon.setProcessEnvironment(env);
    m_daemon.start(daemon, {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"),
                            QStringLiteral("--unlock")});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = QStringLiteral("gnome-keyring-daemon did not start");
        return;
    }
    // Without an event loop the password reaches the daemon only through this wait.
    m_daemon.write("test-password");
    m_daemon.waitForBytesWritten(5000);
    m_daemon.closeWriteChannel();
    // Ready once the default collection answers.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000) {
        const auto probe =
            JuxAuth::JuxSystemSecureKeyStore::create(JuxAuth::JuxSystemSecureKeyStore::UnlockPolicy::Never, 2000);
        if (probe->remove(QStringLiteral("probe")) == JuxAuth::SecureKeyStoreStatus::Ok) {
            return;
        }
        QThread::msleep(100);
    }
    m_error = QStringLiteral("the Secret Service did not come up (daemon state %1, exit %2): ")
                  .arg(int(m_daemon.state()))
                  .arg(m_daemon.exitCode()) +
              QString::fromUtf8(m_daemon.readAllStandardError() + m_daemon.readAllStandardOutput());
}

KeyRingSession::~KeyRingSession()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }
}

int KeyRingSession::secretTool(const QStringList& arguments, QString* out) const
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("secret-tool"), arguments);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(15000)) {
        tool.kill();
        tool.waitForFinished(2000);
        return -1;
    }
    if (out) {
        *out = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
    }
    return tool.exitCode();
}

bool KeyRingSession::lockDefaultCollection() const
{
    GError* error = nullptr;
    SecretService* service = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        g_clear_error(&error);
        return false;
    }
    SecretCollection* collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    bool locked = false;
    if (collection) {
        GList* objects = g_list_append(nullptr, collection);
        locked = secret_service_lock_sync(service, objects, nullptr, nullptr, &error) > 0;
        g_list_free(objects);
        g_object_unref(collection);
    }
    g_clear_error(&error);
    g_object_unref(service);
    return locked;
}

} // namespace authstore_test
