#include "support/WindowManagerSession.h"

#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <memory>

namespace velmo::test {

namespace {

QString supportingWindow(const QStringList& target)
{
    const ChildResult r =
        runChild(QStringLiteral("xprop"), target + QStringList{QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                 QProcessEnvironment::systemEnvironment(), 5000);
    const int hash = r.out.indexOf(QStringLiteral("window id # "));
    return hash < 0 ? QString() : r.out.mid(hash + 12).trimmed();
}

QList<quint64> managedWindows()
{
    const ChildResult r =
        runChild(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")},
                 QProcessEnvironment::systemEnvironment(), 5000);
    QList<quint64> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-f]+"));
    for (auto it = hex.globalMatch(r.out); it.hasNext();) {
        ids << it.next().captured().toULongLong(nullptr, 16);
    }
    return ids;
}

// A window manager that has only just started may not take a window mapped in its first moments;
// a probe window that it manages shows that it is ready.
bool managesNewWindows()
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        QWidget probe;
        probe.setGeometry(0, 0, 16, 16);
        probe.show();
        const auto id = static_cast<quint64>(probe.winId());
        if (QTest::qWaitFor([id] { return managedWindows().contains(id); }, 5000)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool WindowManagerSession::manages(quint64 window)
{
    return managedWindows().contains(window);
}

bool WindowManagerSession::windowManagerRuns()
{
    // A window manager that has gone leaves the root property behind; its check window goes with it.
    const QString check = supportingWindow({QStringLiteral("-root")});
    return !check.isEmpty() && supportingWindow({QStringLiteral("-id"), check}) == check;
}

WindowManagerSession& WindowManagerSession::shared()
{
    static std::unique_ptr<WindowManagerSession> session;
    if (!session) {
        session = std::make_unique<WindowManagerSession>();
        qAddPostRoutine([] { session.reset(); });
    }
    return *session;
}

WindowManagerSession::WindowManagerSession()
{
    if (windowManagerRuns()) {
        m_running = true;
        return;
    }
    m_openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_openbox.waitForStarted(5000)) {
        m_error = QStringLiteral("openbox is missing (scripts/deps/base.txt)");
        return;
    }
    // Generous: openbox starts in a moment, but on a loaded machine that moment can be long.
    m_running = QTest::qWaitFor([] { return windowManagerRuns(); }, 30000) && managesNewWindows();
    if (!m_running) {
        m_error = QStringLiteral("openbox did not take over the screen");
    }
}

WindowManagerSession::~WindowManagerSession()
{
    if (m_openbox.state() == QProcess::NotRunning) {
        return;
    }
    m_openbox.terminate();
    if (!m_openbox.waitForFinished(5000)) {
        m_openbox.kill();
        m_openbox.waitForFinished(2000);
    }
    // Leave the server as it was found, so the next test does not take the stale hint for a
    // running window manager.
    runChild(QStringLiteral("xprop"),
             {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
             QProcessEnvironment::systemEnvironment(), 5000);
}

} // namespace velmo::test
