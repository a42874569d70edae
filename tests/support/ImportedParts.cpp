#include "support/ImportedParts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmo::test {

bool importsRequired()
{
    return qEnvironmentVariable("VELMO_REQUIRE_IMPORTS") == QLatin1String("1");
}

QString mathJaxMissing()
{
    // The install puts the worker script in only once MathJax is in.
    if (QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/formula-worker/formula-worker.js")).isFile()) {
        return {};
    }
    return QStringLiteral("MathJax could not be fetched from the npm registry when this build was made; "
                          "build again once the registry is reachable");
}

} // namespace velmo::test
