// Real playback: Qt Multimedia plays spoken audio to a private sound server with a null sink, and
// the end of the media is reported, so a run really reaches its end.
#include "ocr/OcrMediaAudioOutput.h"
#include "ocr/OcrSpeechAudioOutput.h"
#include "ocr/OcrSpeechCache.h"
#include "ocr/OcrSpeechOutput.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace OcrSpeechPlaybackTest {

// pulseaudio of this test alone: its own runtime folder and socket, one null sink.
class PrivateSoundServer
{
public:
    PrivateSoundServer()
    {
        mSocket = mDir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mDir.path());
        env.insert(QStringLiteral("HOME"), mDir.path());
        mProcess.setProcessEnvironment(env);
        mProcess.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=velmo_null"), QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + mSocket});
        mStarted = QTest::qWaitFor([this] { return QFile::exists(mSocket); }, 10000);
    }
    ~PrivateSoundServer()
    {
        mProcess.terminate();
        if (!mProcess.waitForFinished(5000)) {
            mProcess.kill();
            mProcess.waitForFinished(5000);
        }
    }
    bool isRunning() const { return mStarted && mProcess.state() == QProcess::Running; }
    QByteArray server() const { return "unix:" + mSocket.toUtf8(); }

private:
    QTemporaryDir mDir;
    QString mSocket;
    QProcess mProcess;
    bool mStarted = false;
};

TEST(OcrSpeechPlayback, SpokenSegmentsPlayToTheirEndOnASoundServer)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.isRunning());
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
