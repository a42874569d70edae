#include "support/ScopedCatalogue.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>

namespace velmo::test {

ScopedCatalogue::ScopedCatalogue(const char* language, bool withQt)
{
    if (!language) {
        return;
    }
    mOk = mTranslator.load(TestEnvironment::binDir() + QStringLiteral("/language/") + QLatin1String(language) +
                           QStringLiteral(".qm"));
    if (mOk) {
        QCoreApplication::installTranslator(&mTranslator);
    }
    if (mOk && withQt) {
        mOk = mQtTranslator.load(TestEnvironment::binDir() + QStringLiteral("/language_qt/qt_") +
                                 QLatin1String(language) + QStringLiteral(".qm"));
        if (mOk) {
            QCoreApplication::installTranslator(&mQtTranslator);
        }
    }
}

} // namespace velmo::test
