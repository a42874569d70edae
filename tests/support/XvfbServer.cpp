#include "support/XvfbServer.h"

#include <QDeadlineTimer>

namespace velmo::test {

XvfbServer::XvfbServer(const QStringList& serverArgs)
{
    // -displayfd picks a free display number and writes it to our stdout once it accepts clients.
    // Without GLX, as the test main's server (see OwnXServer).
    QStringList args = {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                        QStringLiteral("-nolisten"),  QStringLiteral("tcp"), QStringLiteral("-extension"),
                        QStringLiteral("GLX")};
    args += serverArgs;
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("Xvfb"), args);
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_process.errorString();
        return;
    }
    QByteArray out;
    QDeadlineTimer deadline(15000);
    while (!out.contains('\n') && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        out += m_process.readAllStandardOutput();
    }
    const QByteArray number = out.trimmed();
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb gave no display: ") +
                  QString::fromLocal8Bit(m_process.readAllStandardError());
        return;
    }
    m_display = ':' + number;
}

XvfbServer::~XvfbServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

bool XvfbServer::runClient(const QString& program, const QStringList& args, QString* output) const
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(program, args);
    if (!client.waitForFinished(15000)) {
        client.kill();
        client.waitForFinished(2000);
        return false;
    }
    if (output) {
        *output = QString::fromLocal8Bit(client.readAll());
    }
    return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}

} // namespace velmo::test
