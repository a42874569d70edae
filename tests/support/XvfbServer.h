#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace velmo::test {

// An X server of a test's own (Xvfb on a free display number), for layouts the shared server
// does not have. It keeps its state while it runs (-noreset) and stops with this object.
class XvfbServer
{
public:
    explicit XvfbServer(const QStringList& serverArgs = {QStringLiteral("-screen"), QStringLiteral("0"),
                                                         QStringLiteral("1280x1024x24")});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    QString error() const { return m_error; }
    // ":<number>"
    QByteArray display() const { return m_display; }

    // Runs an X client program against this server to its end; true when it exited with 0.
    bool runClient(const QString& program, const QStringList& args, QString* output = nullptr) const;

private:
    QProcess m_process;
    QByteArray m_display;
    QString m_error;
};

} // namespace velmo::test
