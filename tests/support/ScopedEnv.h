#pragma once

#include <QByteArray>

namespace velmo::test {

// Sets (or, with nullptr, removes) an environment variable of the test process for one scope
// and puts back what was there before.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace velmo::test
