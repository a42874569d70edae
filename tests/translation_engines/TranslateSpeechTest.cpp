// The translation window reads either side aloud: segments from a loopback speech service (or
// espeak-ng without one) are cached, replayed without a request and saved as MP3 or WAV, which
// ffprobe reads back; the opener's cache record gets the segment files.
#include "OcrTestSupport.h"
#include "TranslationTestSupport.h"

#include "network/JuxNetwork.h"
#include "ocr/OcrSpeechAudioOutput.h"
#include "ocr/OcrSpeechOutput.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "support/MsgBoxAnswerer.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateSpeechControl.h"

#include <QFile>
#include <QCursor>
#include <QJsonDocument>
#include <QGraphicsOpacityEffect>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace TranslateSpeechTest {

using TranslationTestSupport::LoopbackService;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using State = TranslateSpeechControl::TtsState;
constexpr int kNone = TranslateSpeechControl::None;
constexpr int kSource = TranslateSpeechControl::Source;
constexpr int kTranslated = TranslateSpeechControl::Translated;

// Records what it was asked to play and ends each file at once, or, holding, when told to.
class RecordingAudioOutput : public OcrSpeechAudioOutput
{
public:
    static QStringList played;
    static bool hold;
    static QPointer<RecordingAudioOutput> last;
    using OcrSpeechAudioOutput::OcrSpeechAudioOutput;
    void play(const QString& path) override
    {
        played << path;
        last = this;
        if (!hold) {
            QTimer::singleShot(0, this, [this] { emit sigEndOfMedia(); });
        }
    }
    void stop() override {}
    void endFile() { emit sigEndOfMedia(); }
};
QStringList RecordingAudioOutput::played;
bool RecordingAudioOutput::hold = false;
QPointer<RecordingAudioOutput> RecordingAudioOutput::last;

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
        RecordingAudioOutput::hold = false;
        OcrSpeechAudioOutput::setFactory([](QObject* parent) { return new RecordingAudioOutput(parent); });
        service.answerText([](const QString& text) -> QString { return QStringLiteral("Hallo ") + text; }, "en", "de-de");
        wav = OcrTestSupport::spokenWav(QStringLiteral("Hello"));
        ASSERT_GT(wav.size(), 1000);
        service.server().on("/audio.wav", [this](const HttpRequest&) { return HttpResponse::raw(200, wav, "audio/wav"); });
        service.server().on("/tts", [this](const HttpRequest&) {
            switch (ttsAnswer) {
            case TtsAnswer::Hang:
                return HttpResponse::hang();
            case TtsAnswer::LateGarbage: {
                HttpResponse garbage = HttpResponse::raw(200, "<html>busy</html>", "text/html");
                garbage.delayMs = kLateMs;
                return garbage;
            }
            case TtsAnswer::Late:
            case TtsAnswer::AudioUrl:
                break;
            }
            HttpResponse answer =
                HttpResponse::json(QJsonObject{{"data", QJsonObject{{"audioUrl", service.server().url("/audio.wav")}}}});
            answer.delayMs = ttsAnswer == TtsAnswer::Late ? kLateMs : 0;
            return answer;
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

    // How the speech service answers: at once, after a while (so the run is seen synthesizing
    // first), never, or late with a page that is not JSON.
    enum class TtsAnswer
    {
        AudioUrl,
        Late,
        Hang,
        LateGarbage,
    };
    static constexpr int kLateMs = 300;
    TtsAnswer ttsAnswer = TtsAnswer::AudioUrl;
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


// What a speak button shows: its glyph, colour and tooltip, and whether it pulses.
struct ButtonLook
{
    QChar glyph;
    QColor colour;
    QString tip;
    bool blinking;

    static ButtonLook of(JuxIconButton* button)
    {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
        bool running = false;
        for (QPropertyAnimation* animation : button->findChildren<QPropertyAnimation*>()) {
            running = running || (animation->targetObject() == effect && animation->state() == QAbstractAnimation::Running);
        }
        return {button->iconChar(), button->iconColor(), button->toolTip(), effect && running};
    }
    static ButtonLook forState(TranslateSpeechControl::TtsState state)
    {
        JuxStyleTheme* theme = JuxStyleTheme::instance();
        switch (state) {
        case TranslateSpeechControl::SynthesizingForPlayback:
        case TranslateSpeechControl::SynthesizingForSave:
            return {QChar(0xE68C), theme->getColor("warning/warning"), "Loading", true};
        case TranslateSpeechControl::Playing:
            return {QChar(0xE68A), theme->getColor("accent/accent"), "Stop", false};
        case TranslateSpeechControl::Idle:
            break;
        }
        return {QChar(0xE68A), theme->getColor("foreground/foreground"), "Speak", false};
    }
    bool operator==(const ButtonLook& o) const
    {
        return glyph == o.glyph && colour == o.colour && tip == o.tip && blinking == o.blinking;
    }
};

std::ostream& operator<<(std::ostream& out, const ButtonLook& look)
{
    return out << std::hex << look.glyph.unicode() << std::dec << " " << look.colour.name().toStdString() << " "
               << look.tip.toStdString() << (look.blinking ? " blinking" : "");
}


// The speech state of the window as (state, event) -> (state, what the buttons show, what the
// user is told), each row in a window of its own over a text of its own.
class TranslateSpeechStates : public TranslateSpeech
{
protected:
    enum class Start
    {
        Idle,
        IdleCached, // the source text was spoken before
        SynthesizingForPlayback,
        Playing,
        SynthesizingForSave,
    };
    enum class Event
    {
        SpeakSource,
        SpeakTranslated,
        SaveSource,
        SaveTranslated,
        Stop,
        LastFileEnds,
        ServiceAnswers, // the pending synthesis request is answered
    };

    // Brings a new window over `text` into `start`; the source side is the one that runs.
    std::unique_ptr<JuxTranslateDialog> openIn(Start start, const QString& text, TtsAnswer answer)
    {
        useSpeechService(true);
        auto dialog = openOn(text);
        TranslateSpeechControl* speech = dialog->speechControl();
        if (start == Start::IdleCached || start == Start::Playing) {
            ttsAnswer = TtsAnswer::AudioUrl;
            RecordingAudioOutput::hold = start == Start::Playing;
            speech->onSourceTTSClicked();
            const State wanted = start == Start::Playing ? TranslateSpeechControl::Playing : TranslateSpeechControl::Idle;
            EXPECT_TRUE(QTest::qWaitFor([&] { return speech->ttsState() == wanted; }, 30000));
        }
        ttsAnswer = answer;
        if (start == Start::SynthesizingForPlayback) {
            speech->onSourceTTSClicked();
        } else if (start == Start::SynthesizingForSave) {
            speech->saveSpeechTo(kSource, dir.filePath("source.mp3"), "MP3 Audio (*.mp3)");
        }
        RecordingAudioOutput::hold = true;
        return dialog;
    }

    QTemporaryDir dir;
};

TEST_F(TranslateSpeechStates, EachEventMovesTheSpeechAndTheButtonsAsItShould)
{
    struct Row
    {
        const char* name;
        Start start;
        TtsAnswer answer; // how the service answers from the event on
        Event event;
        State state;
        int side;
        QString target;  // the save's path while it synthesizes
        QString message; // the warning the user is shown
        QString saved;   // a file that must then hold MP3 audio
        int requests;    // synthesis requests the event itself made
    };
    const QString source = dir.filePath("source.mp3");
    const QString translated = dir.filePath("translated.mp3");
    const Row rows[] = {
        {"idle, speak", Start::Idle, TtsAnswer::Hang, Event::SpeakSource, TranslateSpeechControl::SynthesizingForPlayback, kSource, {}, {}, {}, 1},
        {"idle, speak a spoken text", Start::IdleCached, TtsAnswer::Hang, Event::SpeakSource, TranslateSpeechControl::Playing, kSource, {}, {}, {}, 0},
        {"idle, save", Start::Idle, TtsAnswer::Hang, Event::SaveSource, TranslateSpeechControl::SynthesizingForSave, kSource, source, {}, {}, 1},
        {"idle, save a spoken text", Start::IdleCached, TtsAnswer::Hang, Event::SaveSource, TranslateSpeechControl::Idle, kNone, {}, {}, source, 0},
        {"synthesizing, speak the same side", Start::SynthesizingForPlayback, TtsAnswer::Hang, Event::SpeakSource, TranslateSpeechControl::Idle, kNone, {}, {}, {}, 0},
        {"synthesizing, speak the other side", Start::SynthesizingForPlayback, TtsAnswer::Hang, Event::SpeakTranslated, TranslateSpeechControl::SynthesizingForPlayback, kTranslated, {}, {}, {}, 1},
        {"synthesizing, stop", Start::SynthesizingForPlayback, TtsAnswer::Hang, Event::Stop, TranslateSpeechControl::Idle, kNone, {}, {}, {}, 0},
        {"synthesizing, audio arrives", Start::SynthesizingForPlayback, TtsAnswer::Late, Event::ServiceAnswers, TranslateSpeechControl::Playing, kSource, {}, {}, {}, 0},
        {"synthesizing, the service fails", Start::SynthesizingForPlayback, TtsAnswer::LateGarbage, Event::ServiceAnswers, TranslateSpeechControl::Idle, kNone, {}, "Failed to generate speech: Invalid response format", {}, 0},
        {"playing, speak the same side", Start::Playing, TtsAnswer::Hang, Event::SpeakSource, TranslateSpeechControl::Idle, kNone, {}, {}, {}, 0},
        {"playing, speak the other side", Start::Playing, TtsAnswer::Hang, Event::SpeakTranslated, TranslateSpeechControl::SynthesizingForPlayback, kTranslated, {}, {}, {}, 1},
        {"playing, save the other side", Start::Playing, TtsAnswer::Hang, Event::SaveTranslated, TranslateSpeechControl::SynthesizingForSave, kTranslated, translated, {}, {}, 1},
        {"playing, the last file ends", Start::Playing, TtsAnswer::Hang, Event::LastFileEnds, TranslateSpeechControl::Idle, kNone, {}, {}, {}, 0},
        {"saving, speak the same side", Start::SynthesizingForSave, TtsAnswer::Hang, Event::SpeakSource, TranslateSpeechControl::Idle, kNone, {}, {}, {}, 0},
        {"saving, audio arrives", Start::SynthesizingForSave, TtsAnswer::Late, Event::ServiceAnswers, TranslateSpeechControl::Idle, kNone, {}, {}, source, 0},
        {"saving, the service fails", Start::SynthesizingForSave, TtsAnswer::LateGarbage, Event::ServiceAnswers, TranslateSpeechControl::Idle, kNone, {}, "Failed to generate speech: Invalid response format", {}, 0},
    };
    int rowNumber = 0;
    for (const Row& row : rows) {
        QFile::remove(source);
        QFile::remove(translated);
        const QString text = QStringLiteral("Row %1 of the speech table.").arg(++rowNumber);
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        auto dialog = openIn(row.start, text, row.answer);
        TranslateSpeechControl* speech = dialog->speechControl();
        const int before = service.server().requestCount("/tts");
        switch (row.event) {
        case Event::SpeakSource:
            dialog->findChild<JuxIconButton*>("sourceTTSButton")->click();
            break;
        case Event::SpeakTranslated:
            dialog->findChild<JuxIconButton*>("translatedTTSButton")->click();
            break;
        case Event::SaveSource:
            speech->saveSpeechTo(kSource, source, "MP3 Audio (*.mp3)");
            break;
        case Event::SaveTranslated:
            speech->saveSpeechTo(kTranslated, translated, "MP3 Audio (*.mp3)");
            break;
        case Event::Stop:
            speech->stopTTS();
            break;
        case Event::LastFileEnds:
            ASSERT_TRUE(RecordingAudioOutput::last) << row.name;
            RecordingAudioOutput::last->endFile();
            break;
        case Event::ServiceAnswers:
            break;
        }
        // Answers arrive later; a click or a stop has already done its work by now.
        const bool settled = QTest::qWaitFor(
            [&] {
                return speech->ttsState() == row.state && speech->activeSide() == row.side &&
                       answerer.messages.size() == (row.message.isEmpty() ? 0 : 1);
            },
            30000);
        EXPECT_TRUE(settled) << row.name << ": state " << speech->ttsState() << ", side " << speech->activeSide();
        EXPECT_EQ(speech->isPlaying(), row.state == TranslateSpeechControl::Playing) << row.name;
        EXPECT_EQ(speech->downloadTarget(), row.target) << row.name;
        EXPECT_EQ(answerer.messages, row.message.isEmpty() ? QStringList() : QStringList{row.message}) << row.name;
        for (int side : {kSource, kTranslated}) {
            auto* button = dialog->findChild<JuxIconButton*>(side == kSource ? "sourceTTSButton" : "translatedTTSButton");
            const State shown = side == row.side ? row.state : TranslateSpeechControl::Idle;
            EXPECT_EQ(ButtonLook::of(button), ButtonLook::forState(shown)) << row.name << ", side " << side;
        }
        if (row.event != Event::ServiceAnswers) {
            // A request is on its way once the state says so; it reaches the server a moment later.
            (void)QTest::qWaitFor([&] { return service.server().requestCount("/tts") - before >= row.requests; }, 10000);
            EXPECT_EQ(service.server().requestCount("/tts") - before, row.requests) << row.name;
        }
        if (!row.saved.isEmpty()) {
            EXPECT_EQ(probeStream(row.saved).value(0), QStringLiteral("mp3")) << row.name;
        }
    }
}

// The loading pulse runs on the button whose side is being synthesized, between dim and full,
// and is gone with the synthesis.
TEST_F(TranslateSpeechStates, TheLoadingBlinkPulsesOnlyWhileSynthesizing)
{
    auto dialog = openIn(Start::SynthesizingForPlayback, QStringLiteral("A pulse while it loads."), TtsAnswer::Hang);
    auto* source = dialog->findChild<JuxIconButton*>("sourceTTSButton");
    auto* translated = dialog->findChild<JuxIconButton*>("translatedTTSButton");
    QPointer<QGraphicsOpacityEffect> effect = qobject_cast<QGraphicsOpacityEffect*>(source->graphicsEffect());
    ASSERT_TRUE(effect);
    EXPECT_EQ(translated->graphicsEffect(), nullptr);
    double lowest = 1.0;
    double highest = 0.0;
    const auto swing = [&](auto reached) {
        return QTest::qWaitFor(
            [&] {
                lowest = qMin(lowest, effect->opacity());
                highest = qMax(highest, effect->opacity());
                return reached();
            },
            10000);
    };
    // Near full and near dim and back: the peak is brief, so a loaded machine may sample it late.
    EXPECT_TRUE(swing([&] { return effect->opacity() > 0.8; }));
    EXPECT_TRUE(swing([&] { return effect->opacity() < 0.45; }));
    EXPECT_TRUE(swing([&] { return effect->opacity() > 0.8; }));
    EXPECT_GE(lowest, 0.3 - 1e-6);
    EXPECT_LE(highest, 1.0 + 1e-6);

    dialog->speechControl()->stopTTS();
    EXPECT_EQ(source->graphicsEffect(), nullptr);
    EXPECT_FALSE(effect);
}

// "Download speech audio" shows on hover and stays while the cursor is over the button or the
// menu; the check every 120 ms hides it once the cursor is elsewhere. Nothing shows while
// speech is being made.
TEST_F(TranslateSpeechStates, TheDownloadMenuFollowsTheCursor)
{
    auto dialog = openIn(Start::Idle, QStringLiteral("A menu on hover."), TtsAnswer::Hang);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    TranslateSpeechControl* speech = dialog->speechControl();
    auto* button = dialog->findChild<JuxIconButton*>("sourceTTSButton");
    QMenu* menu = speech->menu(kSource);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().value(0)->text(), QStringLiteral("Download speech audio"));

    // Counts the checks that have run: each one clears the pending mark.
    struct CheckCounter : QObject
    {
        int checks = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::DynamicPropertyChange &&
                static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "ttsHoverCheckPending" &&
                !watched->property("ttsHoverCheckPending").toBool()) {
                ++checks;
            }
            return false;
        }
    } counter;
    menu->installEventFilter(&counter);

    enum class Where
    {
        Button,
        Menu,
        Away,
    };
    struct Case
    {
        const char* name;
        Where where;
        bool stays;
    };
    const Case cases[] = {
        {"over the button", Where::Button, true},
        {"over the menu", Where::Menu, true},
        {"elsewhere", Where::Away, false},
    };
    for (const Case& c : cases) {
        menu->hide();
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        ASSERT_TRUE(menu->isVisible()) << c.name;
        const QRect menuRect = menu->geometry();
        const QPoint to = c.where == Where::Button ? button->mapToGlobal(button->rect().center())
                          : c.where == Where::Menu ? menuRect.center()
                                                   : menuRect.bottomRight() + QPoint(200, 200);
        QCursor::setPos(to);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        const int checks = counter.checks;
        if (c.stays) {
            // Two checks after the move have seen the cursor where it is.
            ASSERT_TRUE(QTest::qWaitFor([&] { return counter.checks >= checks + 2; }, 10000)) << c.name;
            EXPECT_TRUE(menu->isVisible()) << c.name;
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 10000)) << c.name;
        }
    }

    speech->onSourceTTSClicked();
    ASSERT_EQ(speech->ttsState(), TranslateSpeechControl::SynthesizingForPlayback);
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_FALSE(menu->isVisible());
}

// Which language a side is spoken and saved in, read from the window's result: a speak click
// takes the first of the two keys the result has, even empty; a save the first non-empty value.
TEST_F(TranslateSpeech, TheLanguageComesFromTheResultByTheSideRules)
{
    useSpeechService(true);
    ttsAnswer = TtsAnswer::Hang;
    struct Case
    {
        const char* name;
        QJsonObject result;
        const char* spoken; // nullptr: nothing is requested
        const char* saved;
    };
    const Case cases[] = {
        {"srcLang", {{"srcLang", "en"}, {"sourceLanguage", "fr"}}, "en", "en"},
        {"empty srcLang", {{"srcLang", ""}, {"sourceLanguage", "fr"}}, "", "fr"},
        {"sourceLanguage only", {{"sourceLanguage", "fr"}}, "fr", "fr"},
        {"neither", {{"dstLang", "de"}}, nullptr, nullptr},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        QWidget window;
        QTextEdit source(&window);
        QTextEdit translated(&window);
        source.setPlainText(QStringLiteral("Bonjour %1").arg(QLatin1String(c.name)));
        translated.setPlainText(QStringLiteral("Hello"));
        JuxIconButton sourceButton(&window);
        JuxIconButton translatedButton(&window);
        const QJsonObject result = c.result;
        TranslateSpeechControl speech(&window, {&source, &sourceButton, nullptr}, {&translated, &translatedButton, nullptr},
                                      [result] { return result; }, [] { return 1.0; });
        for (bool save : {false, true}) {
            const char* expected = save ? c.saved : c.spoken;
            const int before = service.server().requestCount("/tts");
            if (save) {
                speech.saveSpeechTo(kSource, dir.filePath("out.mp3"), "MP3 Audio (*.mp3)");
            } else {
                speech.onSourceTTSClicked();
            }
            if (!expected) {
                // A request would have left the run synthesizing.
                EXPECT_EQ(speech.ttsState(), TranslateSpeechControl::Idle) << c.name << (save ? ", save" : ", speak");
                continue;
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return service.server().requestCount("/tts") > before; }, 10000))
                << c.name << (save ? ", save" : ", speak");
            const QJsonObject body = QJsonDocument::fromJson(service.server().requests("/tts").last().body).object();
            EXPECT_EQ(body.value("language").toString(), QString::fromLatin1(expected)) << c.name << (save ? ", save" : ", speak");
            speech.stopTTS();
        }
    }
}

} // namespace TranslateSpeechTest
