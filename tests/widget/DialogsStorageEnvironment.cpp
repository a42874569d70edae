#include "utils/JuxLocalStorage.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The local key store in the test's private home, opened before the first test.
class LocalStorageEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { LocalStorage.init(QDir::home().filePath(QStringLiteral("LocalStorage.data"))); }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new LocalStorageEnvironment);

} // namespace
