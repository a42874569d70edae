#pragma once

#include <QTemporaryDir>

namespace velmo::test {

// A temporary folder that holds the process-wide local store (JuxLocalStorage) for a test. The
// store writes what it holds when it is closed or pointed elsewhere, and would make its folder
// again if that were gone by then: so the store, while still open inside, is closed before the
// folder goes.
class StoreFolder : public QTemporaryDir
{
public:
    StoreFolder() = default;
    explicit StoreFolder(const QString& templatePath) : QTemporaryDir(templatePath) {}
    ~StoreFolder();
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;
};

} // namespace velmo::test
