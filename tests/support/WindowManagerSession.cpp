#include "support/WindowManagerSession.h"

#include "support/ChildProcess.h"

#include <QProcess>
#include <QTest>

namespace velmo::test {

bool WindowManagerSession::windowManagerRuns()
{
    return runChild(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                    QProcessEnvironment::systemEnvironment(), 5000)
        .out.contains(QStringLiteral("window id"));
}

WindowManagerSession::WindowManagerSession()
{
    if (windowManagerRuns()) {
        m_running = true;
        return;
    }
    m_openbox = new QProcess;
    m_openbox->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_openbox->waitForStarted(5000)) {
        return;
    }
    m_running = QTest::qWaitFor([] { return windowManagerRuns(); }, 10000);
}

WindowManagerSession::~WindowManagerSession()
{
    if (!m_openbox) {
        return;
    }
    m_openbox->terminate();
    if (!m_openbox->waitForFinished(5000)) {
        m_openbox->kill();
        m_openbox->waitForFinished(2000);
    }
    delete m_openbox;
}

} // namespace velmo::test
