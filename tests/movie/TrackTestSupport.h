#pragma once

#include "movie/record/JuxRecordTrackThreadWrap.h"

#include <QTest>

// Starts a track on its thread and waits until the hook it asked for is installed (the hook is
// installed on this thread, from its event loop).
inline bool startOnItsThread(JuxRecordTrackThreadWrap& wrap, const bool& hookInstalled)
{
    wrap.startRecording();
    return wrap.waitForIdle(5000) && QTest::qWaitFor([&] { return hookInstalled; }, 5000);
}
