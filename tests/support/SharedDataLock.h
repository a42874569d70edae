#pragma once

#include <QLockFile>
#include <QString>

namespace velmo::test {

// The program keeps its data beside the executable, and ctest runs the tests of one binary as
// parallel processes: tests that write fixed files there take turns through this lock.
class SharedDataLock
{
public:
    explicit SharedDataLock(const QString& name);
    bool locked() const { return m_locked; }

private:
    QLockFile m_file;
    bool m_locked = false;
};

} // namespace velmo::test
