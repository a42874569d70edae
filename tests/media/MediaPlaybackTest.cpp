// Playback reaches Qt Multimedia in the library loaded at first use. The short sounds fall back to
// silence when their function is not found, so only the log shows a name that does not match.
#include "platform/media/MediaPlayback.h"
#include "platform/kits/OnDemandLibrary.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MediaPlayback, APlayerAndAShortSoundComeFromThePlaybackLibrary)
{
    // No sound server is reached: the client is pointed at a socket that does not exist.
    velmo::test::ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/velmo-test-sound");
    velmo::test::LogCapture log;
    EXPECT_FALSE(OnDemandLibrary::isLoaded("VelmoMediaPlayback"));
    const std::unique_ptr<MediaPlayback> player(MediaPlayback::create(nullptr));
    EXPECT_NE(player, nullptr);
    MediaPlayback::playEffect(QUrl(QStringLiteral("qrc:/no-such-sound.wav")));
    EXPECT_TRUE(OnDemandLibrary::isLoaded("VelmoMediaPlayback"));
    EXPECT_FALSE(log.contains(QStringLiteral("[OnDemandLibrary::resolve]")))
        << qPrintable(log.lines().join(QLatin1Char('\n')));
    // The effect was made: it reports its missing sound once Qt's loader is done (a run that
    // ended before that lost the loader's objects).
    EXPECT_TRUE(QTest::qWaitFor(
        [&log] { return log.contains(QStringLiteral("[velmoPlaySoundEffect] Failed to play sound.")); },
        10000));
}

} // namespace
