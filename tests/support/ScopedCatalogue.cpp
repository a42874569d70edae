#include "support/ScopedCatalogue.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>

namespace velmo::test {

ScopedCatalogue::ScopedCatalogue(const char* language)
{
    if (!language) {
        return;
    }
    mOk = mTranslator.load(TestEnvironment::binDir() + QStringLiteral("/language/") + QLatin1String(language) +
                           QStringLiteral(".qm"));
    if (mOk) {
        QCoreApplication::installTranslator(&mTranslator);
    }
}

} // namespace velmo::test
