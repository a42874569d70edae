#pragma once

#include <QTemporaryDir>

namespace velmo::test {

// A temporary folder in memory (/dev/shm), for a test of files rewritten while a recording runs:
// a write that took long holds the next one back for twenty times as long, and a flush to a busy
// disk takes 25 ms and more, so on disk the test would see the machine's load instead.
class MemoryFolder : public QTemporaryDir
{
public:
    MemoryFolder() : QTemporaryDir(QStringLiteral("/dev/shm/velmo-test-XXXXXX")) {}
};

} // namespace velmo::test
