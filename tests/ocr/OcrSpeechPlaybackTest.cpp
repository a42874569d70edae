// Real playback: Qt Multimedia plays spoken audio to a private sound server with a null sink, and
// the end of the media is reported, so a run really reaches its end.
#include "ocr/OcrMediaAudioOutput.h"
#include "ocr/OcrSpeechAudioOutput.h"
#include "ocr/OcrSpeechCache.h"
#include "ocr/OcrSpeechOutput.h"
#include "platform/kits/OnDemandLibrary.h"
#include "support/PrivateSoundServer.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace OcrSpeechPlaybackTest {

// A window with a speech output that never speaks must not bring in Qt Multimedia and GStreamer:
// they stay with the program once loaded. First in the file: a run of the whole binary must not
// have loaded the player before.
TEST(OcrSpeechPlayback, ThePlayerIsLoadedAtTheFirstSpokenTextNotWithTheOutput)
{
    velmo::test::PrivateSoundServer sound;
    ASSERT_TRUE(sound.isRunning()) << qPrintable(sound.error());
    velmo::test::ScopedEnv pulse("PULSE_SERVER", sound.server().constData());
    OcrSpeechAudioOutput::setFactory({});
    ASSERT_FALSE(OnDemandLibrary::isLoaded("VelmoMediaPlayback"));

    QTemporaryDir dir;
    OcrSpeechOutput speech(nullptr, OcrSpeechCache(dir.filePath(QStringLiteral("cache"))));
    EXPECT_FALSE(OnDemandLibrary::isLoaded("VelmoMediaPlayback"));
    speech.speakText(QStringLiteral("Hello."), QStringLiteral("en-us"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnDemandLibrary::isLoaded("VelmoMediaPlayback"); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !speech.isActive(); }, 120000));
}

TEST(OcrSpeechPlayback, SpokenSegmentsPlayToTheirEndOnASoundServer)
{
    velmo::test::PrivateSoundServer sound;
    ASSERT_TRUE(sound.isRunning()) << qPrintable(sound.error());
    velmo::test::ScopedEnv pulse("PULSE_SERVER", sound.server().constData());
    OcrSpeechAudioOutput::setFactory({});

    QTemporaryDir dir;
    OcrSpeechOutput speech(nullptr, OcrSpeechCache(dir.filePath(QStringLiteral("cache"))));
    QSignalSpy errors(&speech, &OcrSpeechOutput::sigSpeechError);
    speech.speakText(QStringLiteral("Hello there."), QStringLiteral("en-us"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.isPlaying() || !speech.isActive(); }, 60000));
    EXPECT_TRUE(speech.isPlaying());
    EXPECT_EQ(speech.synthesizedFiles().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !speech.isActive(); }, 120000));
    EXPECT_TRUE(errors.isEmpty()) << errors.value(0).value(0).toString().toStdString();
}

} // namespace OcrSpeechPlaybackTest
