#pragma once

#include "support/fakes/FakeAccessibilityTree.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeNativeWindowTree.h"
#include "zoneprobe/ProbeScreens.h"

#include <gtest/gtest.h>

// A fake desktop for the probe: windows, their child windows and their accessibility trees.
class ProbeDesktop : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A top-level window on top of the stack, known to the desktop model and the window tree.
    velmo::platform::DesktopWindow& addWindow(quint64 id, const QRect& frame, const QString& program = {});
    // A window's accessibility root with the given rectangle.
    void addRoot(quint64 window, const QString& path, const QRect& rect);
    void setForeground(quint64 window);

    static QRect screenArea() { return QRect(0, 0, 1000, 800); }

    velmo::test::FakeDesktopModel desktop;
    velmo::test::FakeNativeWindowTree tree;
    velmo::test::FakeAccessibilityTree a11y;
};
