#include "support/OtherProgramsClipboard.h"

#include "support/ChildProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

namespace velmo::test {

bool copyTextAsAnotherProgram(const QString& text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
    if (!xclip.waitForStarted(int(deadline.remainingTime()))) {
        return false;
    }
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    if (!xclip.waitForFinished(int(deadline.remainingTime())) || xclip.exitCode() != 0) {
        return false;
    }
    return QTest::qWaitFor([&] { return clipboardTextOfX() == text; }, int(qMax<qint64>(0, deadline.remainingTime())));
}

QString clipboardTextOfX()
{
    return runChild(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")})
        .out;
}

} // namespace velmo::test
