#include "support/SharedDataLock.h"

#include <QCoreApplication>

namespace velmo::test {

SharedDataLock::SharedDataLock(const QString& name)
    : m_file(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QStringLiteral(".test-lock"))
{
    m_locked = m_file.tryLock(60000);
}

} // namespace velmo::test
