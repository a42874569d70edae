#include "support/ScopedEnv.h"

#include <QtGlobal>

namespace velmo::test {

ScopedEnv::ScopedEnv(const char* name, const char* value)
    : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    if (value) {
        qputenv(name, value);
    } else {
        qunsetenv(name);
    }
}

ScopedEnv::~ScopedEnv()
{
    if (m_had) {
        qputenv(m_name, m_old);
    } else {
        qunsetenv(m_name);
    }
}

} // namespace velmo::test
