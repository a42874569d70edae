#include "support/ProgramInstance.h"

#include <QDir>
#include <QLocalSocket>

namespace velmo::test {

bool programListens(const QString& runDir)
{
    for (const QString& name : QDir(runDir).entryList({QStringLiteral("single-*.sock")}, QDir::System)) {
        QLocalSocket socket;
        socket.connectToServer(runDir + QLatin1Char('/') + name);
        const bool answers = socket.waitForConnected(1000);
        socket.abort();
        if (answers) {
            return true;
        }
    }
    return false;
}

} // namespace velmo::test
