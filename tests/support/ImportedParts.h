#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace velmo::test {

// What the build takes from the npm registry may be missing: a build made while the registry was
// out of reach goes on without it. Its tests then skip with the reason, unless
// VELMO_REQUIRE_IMPORTS=1 (CI) asks for every import, which turns the skip into a failure.
bool importsRequired();
// Empty when MathJax's formula worker is installed beside the test program, else why it is not.
QString mathJaxMissing();

} // namespace velmo::test

#define VELMO_SKIP_WITHOUT_MATHJAX()                                                                                   \
    do {                                                                                                               \
        const QString velmoMissing = velmo::test::mathJaxMissing();                                                    \
        if (!velmoMissing.isEmpty()) {                                                                                 \
            if (velmo::test::importsRequired()) {                                                                      \
                FAIL() << qPrintable(velmoMissing) << " (VELMO_REQUIRE_IMPORTS=1)";                                     \
            }                                                                                                          \
            GTEST_SKIP() << qPrintable(velmoMissing);                                                                  \
        }                                                                                                              \
    } while (0)
