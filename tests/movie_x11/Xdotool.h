#pragma once

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

// Acts as a user would, through xdotool on the test's X server.
inline void xdotool(const QStringList& args)
{
    const velmo::test::ChildResult r = velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
}
