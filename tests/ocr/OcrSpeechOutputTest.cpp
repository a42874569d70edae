// Speech runs: segments synthesized by a loopback speech service or by espeak-ng, their audio
// fetched only from web addresses into a private cache, played through a fake output, and saved
// as files that ffprobe reads; the Speak button and its popup follow the run.
#include "ocr/OcrSpeechOutput.h"
#include "network/JuxNetwork.h"
#include "ocr/OcrConfirmedDialog.h"
#include "ocr/OcrSpeechAudioOutput.h"
#include "ocr/OcrSpeechCache.h"
#include "platform/kits/JuxIconButton.h"
#include "support/FullDisk.h"
#include "support/LoopbackHttpServer.h"

#include "OcrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace OcrSpeechOutputTest {

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

// Records what it was asked to play; ends each file at once unless told to hold.
class FakeSpeechAudioOutput : public OcrSpeechAudioOutput
{
public:
    static QStringList played;
    static bool hold;
    static bool fail;

    using OcrSpeechAudioOutput::OcrSpeechAudioOutput;

    void play(const QString& path) override
    {
        played << path;
        if (fail) {
            QTimer::singleShot(0, this,
                               [this] { emit sigFailed(QStringLiteral("The audio cannot be played")); });
        } else if (!hold) {
            QTimer::singleShot(0, this, [this] { emit sigEndOfMedia(); });
        }
    }
    void stop() override {}
};
QStringList FakeSpeechAudioOutput::played;
bool FakeSpeechAudioOutput::hold = false;
bool FakeSpeechAudioOutput::fail = false;

class SpeechRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeSpeechAudioOutput::played.clear();
        FakeSpeechAudioOutput::hold = false;
        FakeSpeechAudioOutput::fail = false;
        OcrSpeechAudioOutput::setFactory([](QObject* parent) { return new FakeSpeechAudioOutput(parent); });
        useService(true);
        audio = OcrTestSupport::spokenWav(QStringLiteral("Hello"));
        ASSERT_GT(audio.size(), 1000);
        server.on("/audio.wav",
                  [this](const HttpRequest&) { return HttpResponse::raw(200, audio, "audio/wav"); });
        answerAudioUrl(server.url(QStringLiteral("/audio.wav")));
    }

    void TearDown() override
    {
        OcrSpeechAudioOutput::setFactory({});
        useService(false);
    }

    // The endpoint is registered once per process; its address follows the test's server.
    void useService(bool on)
    {
        JuxNetwork* network = JuxNetwork::instance();
        if (!network->hasEndpoint(QStringLiteral("TTSSynthesize"))) {
            JuxNetwork::EndpointInfo info;
            info.url = QStringLiteral("{OCR_TTS_ROOT}");
            network->registerEndpoint(QStringLiteral("TTSSynthesize"), info);
        }
        const QString root = on ? server.url(QStringLiteral("/tts")) : QString();
        network->registerVariableCallback(QStringLiteral("OCR_TTS_ROOT"),
                                          [root](const QString&) { return root; });
    }

    void answerAudioUrl(const QString& url)
    {
        server.on("/tts", [url](const HttpRequest&) {
            return HttpResponse::json(
                QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("audioUrl"), url}}}});
        });
    }

    OcrSpeechCache cache() const { return OcrSpeechCache(dir.filePath(QStringLiteral("cache"))); }

    bool waitIdle(OcrSpeechOutput& speech)
    {
        return QTest::qWaitFor([&] { return !speech.isActive(); }, 30000);
    }

    QStringList cacheFiles() const
    {
        return QDir(dir.filePath(QStringLiteral("cache")))
            .entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    QTemporaryDir dir;
    LoopbackHttpServer server;
    QByteArray audio;
};

TEST_F(SpeechRun, ServiceSegmentIsFetchedCachedPrivatelyAndPlayedOnce)
{
    OcrSpeechOutput speech(nullptr, cache());
    speech.speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
    EXPECT_TRUE(speech.isFetching());
    ASSERT_TRUE(waitIdle(speech));

    const QList<HttpRequest> posts = server.requests("/tts");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].method, QByteArray("POST"));
    EXPECT_EQ(QJsonDocument::fromJson(posts[0].body).object(),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("Hello world.")},
                           {QStringLiteral("language"), QStringLiteral("en-us")},
                           {QStringLiteral("voice"), QStringLiteral("Cherry")}}));
    ASSERT_EQ(FakeSpeechAudioOutput::played.size(), 1);

    const QString file = FakeSpeechAudioOutput::played[0];
    EXPECT_EQ(QFileInfo(file).absolutePath(),
              QFileInfo(dir.filePath(QStringLiteral("cache"))).absoluteFilePath());
    EXPECT_EQ(QFileInfo(file).fileName().size(), int(qstrlen("tts_cache_.wav")) + 64);
    EXPECT_EQ(QFile(file).permissions() & 0x0077, QFileDevice::Permissions()) << "not readable by others";
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("cache"))).permissions() & 0x0077,
              QFileDevice::Permissions());
    const QByteArray cached = OcrTestSupport::readFile(file);
    EXPECT_EQ(qFromLittleEndian<quint32>(cached.constData() + 4), quint32(cached.size() - 8))
        << "the open RIFF size was closed";

    // The same text again needs no network, also from a fresh run.
    OcrSpeechOutput again(nullptr, cache());
    again.speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
    ASSERT_TRUE(waitIdle(again));
    EXPECT_EQ(server.requestCount("/tts"), 1);
    EXPECT_EQ(server.requestCount("/audio.wav"), 1);
    EXPECT_EQ(FakeSpeechAudioOutput::played.value(1), file);

    // Another language is another cache file.
    again.speakText(QStringLiteral("Hello world."), QStringLiteral("de-de"));
    ASSERT_TRUE(waitIdle(again));
    EXPECT_EQ(server.requestCount("/tts"), 2);
    EXPECT_EQ(cacheFiles().size(), 2);
}

TEST_F(SpeechRun, OnlyWebAudioAddressesAreFetched)
{
    QFile secret(dir.filePath(QStringLiteral("secret.wav")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write(audio);
    secret.close();
    const QString refused[] = {QUrl::fromLocalFile(secret.fileName()).toString(),
                               QStringLiteral("FILE:") + secret.fileName(),
                               QStringLiteral("data:audio/wav;base64,") +
                                   QString::fromLatin1(audio.toBase64()),
                               QStringLiteral("ftp://127.0.0.1/audio.wav"),
                               secret.fileName(),
                               QStringLiteral("qrc:/audio.wav"),
                               QStringLiteral("http:///audio.wav")};
    for (const QString& url : refused) {
        answerAudioUrl(url);
        OcrSpeechOutput speech(nullptr, cache());
        QSignalSpy errors(&speech, &OcrSpeechOutput::sigSpeechError);
        speech.speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
        ASSERT_TRUE(waitIdle(speech));
        ASSERT_EQ(errors.size(), 1) << url.left(40).toStdString();
        EXPECT_EQ(errors[0][0].toString(), QStringLiteral("Failed to download audio"));
        EXPECT_TRUE(cacheFiles().isEmpty());
        EXPECT_TRUE(FakeSpeechAudioOutput::played.isEmpty());
    }
    EXPECT_EQ(server.requestCount("/audio.wav"), 0);
}

TEST_F(SpeechRun, ARedirectToALocalFileIsNotFollowed)
{
    QFile secret(dir.filePath(QStringLiteral("secret.wav")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write(audio);
    secret.close();
    const QByteArray target = QUrl::fromLocalFile(secret.fileName()).toEncoded();
    server.on("/moved.wav", [target](const HttpRequest&) {
        return HttpResponse::raw(302, QByteArray()).header("Location", target);
    });
    answerAudioUrl(server.url(QStringLiteral("/moved.wav")));
    OcrSpeechOutput speech(nullptr, cache());
    QSignalSpy errors(&speech, &OcrSpeechOutput::sigSpeechError);
    speech.speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
    ASSERT_TRUE(waitIdle(speech));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(cacheFiles().isEmpty());
}

TEST_F(SpeechRun, BadRepliesEndTheRunWithTheirReason)
{
    struct ReplyCase
    {
        HttpResponse synthesis;
        HttpResponse download;
        QString reason; // empty: the network's own text
    };
    const QByteArray url = server.url(QStringLiteral("/audio.wav")).toUtf8();
    const HttpResponse good =
        HttpResponse::raw(200, "{\"data\":{\"audioUrl\":\"" + url + "\"}}", "application/json");
    const ReplyCase cases[] = {
        {HttpResponse::raw(200, "<html>busy</html>", "text/html"), HttpResponse(),
         QStringLiteral("Invalid response format")},
        {HttpResponse::raw(200, "[1,2]", "application/json"), HttpResponse(),
         QStringLiteral("Invalid response format")},
        {HttpResponse::json(QJsonObject{{QStringLiteral("data"), QJsonObject()}}), HttpResponse(),
         QStringLiteral("Audio URL is empty")},
        {HttpResponse::json(QJsonObject{{QStringLiteral("data"), 3}}), HttpResponse(),
         QStringLiteral("Audio URL is empty")},
        {good, HttpResponse::raw(200, QByteArray(), "audio/wav"),
         QStringLiteral("Downloaded audio is empty")},
        // A page or a cut body in place of the audio would be replayed from the cache for good.
        {good, HttpResponse::raw(200, "<html>quota exceeded</html>", "audio/wav"),
         QStringLiteral("Failed to cache audio")},
        {good, HttpResponse::raw(200, QByteArray("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22), "audio/wav"),
         QStringLiteral("Failed to cache audio")},
        {good, HttpResponse::raw(404, "gone"), QString()},
        {HttpResponse::raw(500, "down"), HttpResponse(), QString()},
    };
    for (const ReplyCase& c : cases) {
        server.on("/tts", [c](const HttpRequest&) { return c.synthesis; });
        server.on("/audio.wav", [c](const HttpRequest&) { return c.download; });
        OcrSpeechOutput speech(nullptr, cache());
        QSignalSpy errors(&speech, &OcrSpeechOutput::sigSpeechError);
        speech.speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
        ASSERT_TRUE(waitIdle(speech));
        ASSERT_EQ(errors.size(), 1) << c.reason.toStdString();
        const QString reason = errors[0][0].toString();
        if (c.reason.isEmpty()) {
            EXPECT_FALSE(reason.isEmpty());
        } else {
            EXPECT_EQ(reason, c.reason);
        }
        EXPECT_FALSE(speech.isFetching());
        EXPECT_TRUE(cacheFiles().isEmpty());
    }
    EXPECT_TRUE(FakeSpeechAudioOutput::played.isEmpty());
}

TEST_F(SpeechRun, StoppingDuringTheRequestIgnoresItsLateAnswer)
{
    server.on("/tts", [this](const HttpRequest&) {
        HttpResponse response = HttpResponse::json(QJsonObject{
            {QStringLiteral("data"),
             QJsonObject{{QStringLiteral("audioUrl"), server.url(QStringLiteral("/audio.wav"))}}}});
        response.delayMs = 300;
        return response;
    });
    OcrSpeechOutput speech(nullptr, cache());
    QSignalSpy errors(&speech, &OcrSpeechOutput::sigSpeechError);
    speech.speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
    ASSERT_TRUE(server.waitForRequests(1, 5000, "/tts"));
    speech.stopSpeech();
    EXPECT_FALSE(speech.isActive());
    QTest::qWait(600);
    EXPECT_EQ(server.requestCount("/audio.wav"), 0);
    EXPECT_TRUE(FakeSpeechAudioOutput::played.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SpeechRun, PlantedLinksAndSharedFoldersAreNotTrusted)
{
    // A folder others may enter is closed before use.
    const QString folder = dir.filePath(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile(folder).setPermissions(QFileDevice::Permissions(0x7777));
    const OcrSpeechCache speechCache = cache();
    const QString path = speechCache.pathFor(QStringLiteral("Hello world."), QStringLiteral("en-us"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFile(folder).permissions() & 0x0077, QFileDevice::Permissions());

    // A link at the cache name is no cached audio, and writing replaces it, not its target.
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("keep me");
    victimFile.close();
    ASSERT_TRUE(QFile::link(victim, path));
    EXPECT_FALSE(speechCache.contains(path));
    OcrSpeechOutput speech(nullptr, speechCache);
    speech.speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
    ASSERT_TRUE(waitIdle(speech));
    EXPECT_EQ(OcrTestSupport::readFile(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(FakeSpeechAudioOutput::played, QStringList{path});

    // A cache folder that is itself a link is refused.
    const QString linked = dir.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(folder, linked));
    EXPECT_TRUE(OcrSpeechCache(linked).pathFor(QStringLiteral("x"), QStringLiteral("en-us")).isEmpty());
}

TEST_F(SpeechRun, WithoutAServiceEspeakSpeaksAndSavesLocally)
{
    useService(false);
    OcrSpeechOutput speech(nullptr, cache());
    QSignalSpy errors(&speech, &OcrSpeechOutput::sigSpeechError);
    speech.speakText(QStringLiteral("Good morning. This is spoken here."), QStringLiteral("en-us"));
    ASSERT_TRUE(waitIdle(speech));
    ASSERT_TRUE(errors.isEmpty()) << errors.value(0).value(0).toString().toStdString();
    EXPECT_EQ(server.requestCount(), 0);
    ASSERT_EQ(FakeSpeechAudioOutput::played.size(), 1);
    EXPECT_EQ(OcrTestSupport::probeAudio(FakeSpeechAudioOutput::played[0]).value(0), QStringLiteral("wav"));

    QSignalSpy saved(&speech, &OcrSpeechOutput::sigAudioSaved);
    const QString mp3 = dir.filePath(QStringLiteral("speech.mp3"));
    speech.saveSpeechAudio(QStringLiteral("Good morning. This is spoken here."), QStringLiteral("en-us"),
                           mp3);
    // A cached run saves at once, before any wait could start.
    ASSERT_TRUE(saved.size() == 1 || saved.wait(30000));
    EXPECT_TRUE(saved[0][0].toBool());
    EXPECT_EQ(OcrTestSupport::probeAudio(mp3).value(0), QStringLiteral("mp3"));
}

// Speech audio saved onto a full disk, as WAV and as MP3: the old file stays and the failure names
// the reason and the file.
TEST_F(SpeechRun, OnAFullDiskTheSavedAudioKeepsTheOldFileAndSaysWhyAndWhere)
{
    useService(false);
    OcrSpeechOutput speech(nullptr, cache());
    const QString text = QStringLiteral("Good morning. This is spoken here.");
    for (const char* name : {"speech.wav", "speech.mp3"}) {
        SCOPED_TRACE(name);
        velmo::test::FullDisk disk;
        ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
        const QByteArray old = "the speech saved yesterday";
        ASSERT_TRUE(disk.put(QString::fromLatin1(name), old));
        ASSERT_TRUE(disk.fill());
        QSignalSpy saved(&speech, &OcrSpeechOutput::sigAudioSaved);
        const QString path = disk.filePath(QString::fromLatin1(name));
        speech.saveSpeechAudio(text, QStringLiteral("en-us"), path);
        const bool came = saved.size() == 1 || saved.wait(30000);
        disk.release();
        ASSERT_TRUE(came);
        EXPECT_FALSE(saved[0][0].toBool());
        const QString failure = saved[0][2].toString();
        EXPECT_TRUE(failure.contains(QStringLiteral("No space left on device"))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
        EXPECT_EQ(disk.entries(), QStringList{QString::fromLatin1(name)});
    }
}

// Without a service a language is spoken only in its own voice (or that of its primary subtag);
// one espeak-ng has no voice for ends the run as a missing service does.
TEST_F(SpeechRun, WithoutAServiceALanguageIsSpokenOnlyInItsOwnVoice)
{
    useService(false);
    struct Case
    {
        const char* language;
        bool spoken;
    };
    const Case cases[] = {
        {"de-at", true}, // no Austrian voice: the German one
        {"km", false},   // Khmer: none at all
        {"", false},
    };
    for (const Case& c : cases) {
        FakeSpeechAudioOutput::played.clear();
        OcrSpeechOutput speech(nullptr, cache());
        QSignalSpy errors(&speech, &OcrSpeechOutput::sigSpeechError);
        speech.speakText(QStringLiteral("Guten Morgen."), QString::fromLatin1(c.language));
        ASSERT_TRUE(waitIdle(speech)) << c.language;
        EXPECT_EQ(FakeSpeechAudioOutput::played.size(), c.spoken ? 1 : 0) << c.language;
        const QStringList expectedErrors =
            c.spoken ? QStringList() : QStringList{QStringLiteral("Speech service is not available")};
        QStringList seen;
        for (const QList<QVariant>& error : errors) {
            seen << error.value(0).toString();
        }
        EXPECT_EQ(seen, expectedErrors) << c.language;
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(SpeechRun, AFileThatCannotBePlayedEndsTheRun)
{
    FakeSpeechAudioOutput::fail = true;
    OcrSpeechOutput speech(nullptr, cache());
    QSignalSpy errors(&speech, &OcrSpeechOutput::sigSpeechError);
    speech.speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
    ASSERT_TRUE(waitIdle(speech));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(speech.isPlaying());
}

// The dialog's Speak button over a preset text.
class SpeakButton : public SpeechRun
{
protected:
    void SetUp() override
    {
        SpeechRun::SetUp();
        QDir(OcrSpeechCache().folder()).removeRecursively();
        OcrDialogParams params;
        params.presetText = QStringLiteral("Hello world.");
        params.language = QStringLiteral("en-us");
        dialog = std::make_unique<OcrConfirmedDialog>(params, nullptr);
        dialog->show();
    }
    void TearDown() override
    {
        dialog.reset();
        SpeechRun::TearDown();
    }

    OcrTestSupport::OcrLocalStorage storage;
    std::unique_ptr<OcrConfirmedDialog> dialog;
};

TEST_F(SpeakButton, FollowsTheTextAndTheRun)
{
    JuxIconButton* button = dialog->speakButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    dialog->textEdit()->setPlainText(QStringLiteral(" \n\t "));
    EXPECT_FALSE(button->isEnabled());
    dialog->textEdit()->setPlainText(QStringLiteral("Hello world."));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Speak"));

    FakeSpeechAudioOutput::hold = true;
    button->click();
    EXPECT_EQ(button->toolTip(), QStringLiteral("Loading"));
    // The popup stays closed while audio is fetched.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_FALSE(dialog->speechPopup()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->speechOutput()->isPlaying(); }, 30000));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Stop"));
    EXPECT_EQ(dialog->speechLanguage(), QStringLiteral("en-us"));

    button->click();
    EXPECT_FALSE(dialog->speechOutput()->isActive());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Speak"));
}

// A typed audio suffix picks its format; any other name gets the chosen format's suffix.
TEST_F(SpeakButton, SavesInTheFormatTheNameSaysElseTheChosenOne)
{
    struct SaveCase
    {
        const char* name;
        const char* filter;
        const char* saved;
        const char* format;
    };
    const SaveCase cases[] = {{"speech.wav", "MP3 Audio (*.mp3)", "speech.wav", "wav"},
                              {"speech.txt", "MP3 Audio (*.mp3)", "speech.txt.mp3", "mp3"},
                              {"plain", "WAV Audio (*.wav)", "plain.wav", "wav"},
                              {"typed.MP3", "", "typed.MP3", "mp3"}};
    for (const SaveCase& c : cases) {
        QSignalSpy saved(dialog->speechOutput(), &OcrSpeechOutput::sigAudioSaved);
        dialog->saveSpeechAudioTo(QStringLiteral("Hello world."), dir.filePath(QLatin1String(c.name)),
                                  QLatin1String(c.filter));
        ASSERT_TRUE(QTest::qWaitFor([&] { return saved.size() == 1; }, 30000)) << c.name;
        EXPECT_TRUE(saved[0][0].toBool());
        EXPECT_EQ(saved[0][1].toString(), dir.filePath(QLatin1String(c.saved)));
        EXPECT_EQ(OcrTestSupport::probeAudio(dir.filePath(QLatin1String(c.saved))).value(0),
                  QLatin1String(c.format));
    }
    EXPECT_EQ(server.requestCount("/tts"), 1) << "later saves reuse the cached speech";
}

} // namespace OcrSpeechOutputTest
