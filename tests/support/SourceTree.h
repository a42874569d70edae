#pragma once

#include <QString>

namespace velmo::test {

// The source tree the tests were built from (tests that read the program's own sources).
QString sourceTree();

} // namespace velmo::test
