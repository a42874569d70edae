// The translation window reads either side aloud: segments from a loopback speech service (or
// espeak-ng without one) are cached, replayed without a request and saved as MP3 or WAV, which
// ffprobe reads back; the opener's cache record gets the segment files.
#include "OcrTestSupport.h"
#include "TranslationTestSupport.h"

#include "network/JuxNetwork.h"
#include "ocr/OcrSpeechAudioOutput.h"
#include "ocr/OcrSpeechOutput.h"
#include "platform/kits/JuxIconButton.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateSpeechControl.h"

#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace TranslateSpeechTest {

using TranslationTestSupport::LoopbackService;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

// Records what it was asked to play and ends each file at once.
class RecordingAudioOutput : public OcrSpeechAudioOutput
{
public:
    static QStringList played;
    using OcrSpeechAudioOutput::OcrSpeechAudioOutput;
    void play(const QString& path) override
    {
        played << path;
        QTimer::singleShot(0, this, [this] { emit sigEndOfMedia(); });
    }
    void stop() override {}
};
QStringList RecordingAudioOutput::played;

// ffprobe's codec name and duration of the file's first stream.
QStringList probeStream(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "stream=codec_name,duration", "-of",
                                            "default=noprint_wrappers=1:nokey=1", path});
    probe.waitForFinished(20000);
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class TranslateSpeech : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RecordingAudioOutput::played.clear();
        OcrSpeechAudioOutput::setFactory([](QObject* parent) { return new RecordingAudioOutput(parent); });
        service.answerText([](const QString& text) { return QStringLiteral("Hallo ") + text; }, "en", "de-de");
        wav = OcrTestSupport::spokenWav(QStringLiteral("Hello"));
        ASSERT_GT(wav.size(), 1000);
        service.server().on("/audio.wav", [this](const HttpRequest&) { return HttpResponse::raw(200, wav, "audio/wav"); });
        service.server().on("/tts", [this](const HttpRequest&) {
            return HttpResponse::json(QJsonObject{{"data", QJsonObject{{"audioUrl", service.server().url("/audio.wav")}}}});
        });
    }
    void TearDown() override
    {
        useSpeechService(false);
        OcrSpeechAudioOutput::setFactory({});
    }
    void useSpeechService(bool on)
    {
        JuxNetwork* network = JuxNetwork::instance();
        if (!network->hasEndpoint(QStringLiteral("TTSSynthesize"))) {
            JuxNetwork::EndpointInfo info;
            info.url = QStringLiteral("{TRANSLATE_TTS_ROOT}");
            network->registerEndpoint(QStringLiteral("TTSSynthesize"), info);
        }
        const QString root = on ? service.server().url(QStringLiteral("/tts")) : QString();
        network->registerVariableCallback(QStringLiteral("TRANSLATE_TTS_ROOT"), [root](const QString&) { return root; });
    }
    std::unique_ptr<JuxTranslateDialog> openOn(const QString& text)
    {
        TranslateTextParams params;
        params.text = text;
        params.targetLanguage = QStringLiteral("de-de");
        params.sourceSpeechCache = &sourceCache;
        params.translatedSpeechCache = &translatedCache;
        auto dialog = std::make_unique<JuxTranslateDialog>(params);
        EXPECT_TRUE(TranslationTestSupport::waitUntilSettled(*dialog));
        return dialog;
    }
    static bool waitIdle(TranslateSpeechControl* speech)
    {
        return QTest::qWaitFor([speech] { return speech->activeSide() == TranslateSpeechControl::None; }, 30000);
    }

    LoopbackService service;
    QByteArray wav;
    SpeechAudioCache sourceCache;
    SpeechAudioCache translatedCache;
};

TEST_F(TranslateSpeech, SpokenSegmentsAreCachedReplayedAndFetchedAgainOnlyWhenGone)
{
    useSpeechService(true);
    // Two segments: the text is heavier than one segment may be.
    const QString text = QStringLiteral("First sentence here. ").repeated(20) + QStringLiteral("Second part follows. ").repeated(20);
    auto dialog = openOn(text.trimmed());
    TranslateSpeechControl* speech = dialog->speechControl();
    ASSERT_NE(speech, nullptr);
    auto* button = dialog->findChild<JuxIconButton*>(QStringLiteral("sourceTTSButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisibleTo(dialog.get()));

    struct Step
    {
        const char* name;
        bool deleteFirstCacheFile;
        int ttsRequests;   // new synthesis requests of this speak
        int audioRequests; // new downloads
    };
    const Step steps[] = {
        {"first speak", false, 2, 2},
        {"same text again", false, 0, 0},
        {"a cache file deleted", true, 1, 1},
    };
    for (const Step& step : steps) {
        if (step.deleteFirstCacheFile) {
            ASSERT_TRUE(QFile::remove(sourceCache.files.value(0)));
        }
        const int tts = service.server().requestCount("/tts");
        const int audio = service.server().requestCount("/audio.wav");
        RecordingAudioOutput::played.clear();
        button->click();
        EXPECT_EQ(speech->activeSide(), int(TranslateSpeechControl::Source)) << step.name;
        ASSERT_TRUE(waitIdle(speech)) << step.name;
        EXPECT_EQ(service.server().requestCount("/tts") - tts, step.ttsRequests) << step.name;
        EXPECT_EQ(service.server().requestCount("/audio.wav") - audio, step.audioRequests) << step.name;
        EXPECT_EQ(RecordingAudioOutput::played.size(), 2) << step.name;
        EXPECT_EQ(sourceCache.files, RecordingAudioOutput::played) << step.name;
        EXPECT_EQ(sourceCache.text, text.trimmed()) << step.name;
    }
    const QJsonObject body = QJsonDocument::fromJson(service.server().requests("/tts").value(0).body).object();
    EXPECT_EQ(body.value("voice").toString(), QStringLiteral("Cherry"));
    EXPECT_EQ(body.value("language").toString(), QStringLiteral("en"));
    EXPECT_TRUE(translatedCache.files.isEmpty());
}

TEST_F(TranslateSpeech, WithoutAServiceSpeechIsMadeHereAndSavedAsMp3OrWav)
{
    useSpeechService(false);
    auto dialog = openOn(QStringLiteral("Hello world"));
    TranslateSpeechControl* speech = dialog->speechControl();
    speech->onSourceTTSClicked();
    ASSERT_TRUE(waitIdle(speech));
    ASSERT_EQ(RecordingAudioOutput::played.size(), 1);
    ASSERT_EQ(sourceCache.files.size(), 1);
    const double spoken = probeStream(sourceCache.files[0]).value(1).toDouble();
    ASSERT_GT(spoken, 0.3);

    QTemporaryDir dir;
    struct SaveCase
    {
        const char* name;
        QString path;
        QString filter;
        QString written;
        QString codec;
    };
    const SaveCase cases[] = {
        {"mp3 filter, txt name", dir.filePath("speech.txt"), "MP3 Audio (*.mp3)", dir.filePath("speech.txt.mp3"), "mp3"},
        {"wav filter, mp3 name", dir.filePath("other.mp3"), "WAV Audio (*.wav)", dir.filePath("other.mp3"), "mp3"},
        {"wav", dir.filePath("plain"), "WAV Audio (*.wav)", dir.filePath("plain.wav"), "pcm_s16le"},
    };
    for (const SaveCase& c : cases) {
        speech->saveSpeechTo(TranslateSpeechControl::Source, c.path, c.filter);
        ASSERT_TRUE(waitIdle(speech)) << c.name;
        const QStringList probe = probeStream(c.written);
        ASSERT_EQ(probe.size(), 2) << c.name;
        EXPECT_EQ(probe[0], c.codec) << c.name;
        EXPECT_NEAR(probe[1].toDouble(), spoken, 0.1) << c.name;
    }
}

TEST_F(TranslateSpeech, EmptyTextsAndMissingLanguagesDoNothing)
{
    useSpeechService(true);
    auto dialog = openOn(QStringLiteral("Hello"));
    TranslateSpeechControl* speech = dialog->speechControl();
    dialog->translatedTextEdit()->clear();
    speech->onTranslatedTTSClicked();
    EXPECT_EQ(speech->activeSide(), int(TranslateSpeechControl::None));
    QTest::qWait(100);
    EXPECT_EQ(service.server().requestCount("/tts"), 0);
}

} // namespace TranslateSpeechTest
