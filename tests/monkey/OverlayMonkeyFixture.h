// The overlay as both overlay monkeys start it: a 480x320 screen with two patterned screenshots,
// the mark kinds and the selection's bar set up, and no earlier shots or areas to step through.
#pragma once

#include "OverlayTestSupport.h"

#include "actions/ScreenShotActBarConf.h"
#include "editor/InitMarkEdit.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"

namespace velmo::monkey {

class OverlayMonkeyFixture : public velmo::test::OverlayFixture
{
protected:
    OverlayMonkeyFixture()
    {
        monitorSize = QSize(480, 320);
        pictureA = velmo::test::overlayPattern(monitorSize, 10);
        pictureB = velmo::test::overlayPattern(monitorSize, 90);
    }
    void SetUp() override
    {
        initMarkEdit();
        if (GetScreenShotActBarButtons().isEmpty()) {
            InitScreenShotActBarConf();
        }
        OverlayFixture::SetUp();
        ScreenshotHistory::instance().clear();
        if (ShotRectHistory::instance()) {
            ShotRectHistory::instance()->clear();
        }
    }
    void TearDown() override
    {
        ScreenshotHistory::instance().clear();
        OverlayFixture::TearDown();
    }
};

} // namespace velmo::monkey
