// Recordings killed with SIGKILL at a random moment, round after round, of a still screen and of
// one that changes all the time, optionally beside busy loops that keep every processor busy: each
// start offers the last one again, Recover opens it, and its Copy (an MP4 export) and its sound
// files keep all that the killed program had written (ffprobe). On the changing screen a clock
// drawn in blocks shows that the last recovered picture is at most a second older than the length
// the program had recorded.
//
// VELMO_RECOVERY_ROUNDS (2), VELMO_RECOVERY_BUSY (2), VELMO_RECOVERY_MIN_MS (2000) and
// VELMO_RECOVERY_MAX_MS (4000) set the rounds, the busy loops and the recording lengths;
// VELMO_RECOVERY_SEED repeats a run's random lengths.
#include "AccessibleControls.h"
#include "RecordWindowProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <iostream>
#include <memory>
#include <ostream>
#include <utility>

namespace {

using namespace recprogram;

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// A second's loss at most, measured in what the recorder wrote.
constexpr qint64 kMaxLossMs = 1000;
// The export's picture ends at a picture of the recorded rate: as much as one interval short.
constexpr qint64 kPictureSlackMs = 100;

// The test's clock on the screen: 24 cells, white for a set bit, of the time in 10 ms steps at
// the moment of painting; repainted as often as the event loop allows.
class ClockWindow : public velmo::test::PatternWindow
{
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;

    explicit ClockWindow(const QElapsedTimer& clock) : PatternWindow(kArea, QImage()), mClock(clock)
    {
        QObject::connect(&mRepaint, &QTimer::timeout, this, [this] { update(); });
        mRepaint.start(20);
        show();
    }

    // The largest time between two paints since the last reset: the screen was at most this much
    // behind the clock meanwhile.
    qint64 largestPaintGapMs() const { return mLargestGap; }
    void resetPaintGaps() { mLargestGap = 0; }

    // The time a picture of this window shows; -1 when it is none.
    static qint64 timeShown(const QImage& picture)
    {
        if (picture.size() != kArea.size()) {
            return -1;
        }
        qint64 steps = 0;
        for (int bit = 0; bit < kColumns * kRows; ++bit) {
            const QRect cell = cellOf(bit);
            const int grey = qGray(picture.pixel(cell.center()));
            if (grey > 96 && grey < 160) {
                return -1; // neither black nor white: not this window
            }
            steps |= qint64(grey >= 128 ? 1 : 0) << bit;
        }
        return steps * 10;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qint64 now = mClock.elapsed();
        if (mLastPaint >= 0) {
            mLargestGap = std::max(mLargestGap, now - mLastPaint);
        }
        mLastPaint = now;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const qint64 steps = now / 10;
        for (int bit = 0; bit < kColumns * kRows; ++bit) {
            if ((steps >> bit) & 1) {
                painter.fillRect(cellOf(bit), Qt::white);
            }
        }
    }

private:
    static QRect cellOf(int bit)
    {
        const int width = kArea.width() / kColumns;
        const int height = kArea.height() / kRows;
        return QRect((bit % kColumns) * width, (bit / kColumns) * height, width, height);
    }

    const QElapsedTimer& mClock;
    QTimer mRepaint;
    qint64 mLastPaint = -1;
    qint64 mLargestGap = 0;
};

// Processes that keep a processor busy each until the test ends.
class BusyLoops
{
public:
    explicit BusyLoops(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto loop = std::make_unique<QProcess>();
            loop->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            if (loop->waitForStarted(10000)) {
                mLoops.push_back(std::move(loop));
            }
        }
    }
    ~BusyLoops()
    {
        for (auto& loop : mLoops) {
            loop->kill();
            loop->waitForFinished(5000);
        }
    }
    int running() const { return int(mLoops.size()); }

private:
    std::vector<std::unique_ptr<QProcess>> mLoops;
};

struct ScreenCase
{
    const char* name;
    bool changing;
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

// What a round left and what recovery made of it.
struct Round
{
    qint64 startedAt = 0;
    qint64 killedAt = 0;
    qint64 recordedMs() const { return killedAt - startedAt; }
    // What the killed program had written: the length it had saved and its sound files' lengths.
    // A busy machine holds the program and the sound server back, so these run behind the clock.
    qint64 savedLengthMs = -1;
    double systemSeconds = -1;
    double microphoneSeconds = -1;
};

// The seconds a canonical WAV file holds by its size, its header's lengths not yet written.
double wavSecondsBySize(const QString& file)
{
    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray header = wav.read(44);
    if (header.size() < 44 || !header.startsWith("RIFF")) {
        return -1;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(header.constData());
    const quint32 byteRate = quint32(bytes[28]) | quint32(bytes[29]) << 8 | quint32(bytes[30]) << 16 |
                             quint32(bytes[31]) << 24;
    return byteRate ? double(wav.size() - 44) / byteRate : -1;
}

class KilledRecordings : public RecordWindowProgram, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(controls.ok()) << controls.error().toStdString();
        // The sine source makes its sound two seconds at a time, ahead of the clock; a clocked
        // silent source delivers in real time, as a microphone does.
        ASSERT_TRUE(server);
        if (!server->pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")})
                 .value_or(QByteArray())
                 .contains("velmo_clocked")) {
            ASSERT_TRUE(server->pactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                                       QStringLiteral("source_name=velmo_clocked")}));
        }
        ASSERT_TRUE(server->pactl({QStringLiteral("set-default-source"), QStringLiteral("velmo_clocked")}));
        controls.prepare(velmo);
        // The export's picture is the recording's own: no progress bar drawn over the clock.
        writeSettings(velmo.configDir(), QJsonObject{{"JuxMovie.playback.progress.enable", false}});
        clock.start();
        RecordWindowProgram::SetUp();
    }

    void TearDown() override
    {
        RecordWindowProgram::TearDown();
        server->pactl({QStringLiteral("set-default-source"), QStringLiteral("velmo_sine")});
    }

    // The folder the last recovery worked on: the newest session's.
    QString newestArchive() const
    {
        QDir sessions(tempDir() + QStringLiteral("/RecordingRecovery"));
        const QStringList names = sessions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        return names.isEmpty() ? QString() : sessions.filePath(names.last() + QStringLiteral("/RecordTempFile"));
    }

    // What the killed program left in its scratch folder, before a start archives it.
    void readWhatWasWritten(Round* round) const
    {
        const QString folder = tempDir() + QStringLiteral("/RecordTempFile");
        QFile meta(folder + QStringLiteral("/TrackManager.meta"));
        if (meta.open(QIODevice::ReadOnly)) {
            round->savedLengthMs = QJsonDocument::fromJson(meta.readAll()).object().value("duration").toInt(-1);
        }
        const QDir voice(folder + QStringLiteral("/Voice"));
        for (auto [prefix, seconds] : {std::pair{"system_audio", &round->systemSeconds},
                                       std::pair{"microphone", &round->microphoneSeconds}}) {
            const QStringList files = voice.entryList({QLatin1String(prefix) + QStringLiteral("*.wav")}, QDir::Files);
            for (const QString& file : files) {
                *seconds = std::max(0.0, *seconds) + std::max(0.0, wavSecondsBySize(voice.filePath(file)));
            }
        }
    }

    // The sound file of a kind that the playback takes: a repaired copy before the original.
    static QString soundFile(const QString& archive, const QString& prefix)
    {
        const QDir voice(archive + QStringLiteral("/Voice"));
        QStringList files = voice.entryList({prefix + QStringLiteral("*_recovered.wav")}, QDir::Files);
        if (files.isEmpty()) {
            files = voice.entryList({prefix + QStringLiteral("*.wav")}, QDir::Files);
        }
        return files.isEmpty() ? QString() : voice.filePath(files.first());
    }

    static double seconds(const QString& file, const QString& entry, const QString& stream = QString())
    {
        QStringList args{QStringLiteral("-v"), QStringLiteral("error")};
        if (!stream.isEmpty()) {
            args << QStringLiteral("-select_streams") << stream;
        }
        args << QStringLiteral("-show_entries") << entry << QStringLiteral("-of") << QStringLiteral("csv=p=0")
             << file;
        return run(QStringLiteral("ffprobe"), args).trimmed().toDouble();
    }

    // The export's last picture, as a file.
    static QImage lastPicture(const QString& video, const QString& folder)
    {
        const QString picture = folder + QStringLiteral("/last.png");
        run(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                       QStringLiteral("-sseof"), QStringLiteral("-1"), QStringLiteral("-i"), video,
                                       QStringLiteral("-update"), QStringLiteral("1"), picture});
        return QImage(picture).convertToFormat(QImage::Format_RGB32);
    }

    // Clicks Record on the open frame and returns once the recording runs.
    void startRecording(Round* round)
    {
        velmo.script(openFrameCommand(kAsked));
        const AccessibleControls::Control button = controls.waitFor(velmo.pid(), QStringLiteral("Record"));
        ASSERT_FALSE(button.isNull()) << qPrintable(velmo.log().right(3000));
        const QRect at = controls.settledExtentsOf(button);
        ASSERT_TRUE(at.isValid());
        clickAt(at.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return controls.nameOf(button) == QLatin1String("Stop"); }, 10000))
            << qPrintable(velmo.log().right(3000));
        round->startedAt = clock.elapsed();
    }

    // Answers the recovery offer of a fresh start and checks what it brought back.
    // `paintGapMs`: how far the clock window's picture lagged the clock at most while it was recorded.
    void recoverAndCheck(const Round& round, int number, bool clockShown, qint64 paintGapMs)
    {
        SCOPED_TRACE(number);
        ASSERT_TRUE(activateWindowNamed(QStringLiteral("Recover Recording"), 30000))
            << qPrintable(velmo.log().right(3000));
        const int logBefore = velmo.log().size();
        press(keysym::kReturn);
        const QString archive = newestArchive();
        ASSERT_FALSE(archive.isEmpty());
        // The playback window stands in the frame around the area.
        ASSERT_TRUE(bandIsTheme(60000)) << qPrintable(velmo.log().right(3000));
        const QString recoveryLog = velmo.log().mid(logBefore);
        EXPECT_FALSE(recoveryLog.contains(QStringLiteral("Failed to recover interrupted recording")));
        EXPECT_FALSE(recoveryLog.contains(QStringLiteral("Recovered in part"))) << qPrintable(recoveryLog.right(2000));
        if (recoveryLog.contains(QStringLiteral("Recovered in part"))) {
            activateWindowNamed(QStringLiteral("Recording Partly Recovered"), 10000);
            press(keysym::kReturn);
        }
        // The sound files as recovered, read before the export: a window that ends after its
        // export takes its folder with it.
        const QString system = soundFile(archive, QStringLiteral("system_audio"));
        const QString microphone = soundFile(archive, QStringLiteral("microphone"));
        const double systemSeconds = seconds(system, QStringLiteral("format=duration"));
        const double microphoneSeconds = seconds(microphone, QStringLiteral("format=duration"));
        // Copy exports the recording to an MP4 and puts it on the clipboard once it is complete.
        clearClipboard();
        clickAt(kArea.center());
        chord(keysym::kControlL, keysym::letter('c'));
        QString exported;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QString uris = run(QStringLiteral("xclip"),
                                         {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), QStringLiteral("text/uri-list"), QStringLiteral("-o")})
                                         .trimmed();
                exported = QUrl(uris.section(QLatin1Char('\n'), 0, 0).trimmed()).toLocalFile();
                return !exported.isEmpty();
            },
            180000))
            << qPrintable(velmo.log().right(3000));

        // Compared with what the program had written, not with the test's clock: a loaded machine
        // holds the program's threads and the sound server back by more than a second.
        const double recorded = round.recordedMs() / 1000.0;
        const double saved = round.savedLengthMs / 1000.0;
        const double video = seconds(exported, QStringLiteral("stream=duration"), QStringLiteral("v:0"));
        const double audio = seconds(exported, QStringLiteral("stream=duration"), QStringLiteral("a:0"));
        ASSERT_GT(round.savedLengthMs, 0) << "the killed program had saved no length";
        EXPECT_GE(video, saved - kPictureSlackMs / 1000.0);
        EXPECT_GE(audio, saved - kPictureSlackMs / 1000.0);
        // What ffprobe reads of a WAV file is rounded to its milliseconds.
        EXPECT_GT(round.systemSeconds, 0) << "the killed program had written no system sound";
        EXPECT_GT(round.microphoneSeconds, 0) << "the killed program had written no microphone sound";
        EXPECT_GE(systemSeconds, round.systemSeconds - 0.002) << qPrintable(system);
        EXPECT_GE(microphoneSeconds, round.microphoneSeconds - 0.002) << qPrintable(microphone);
        std::cout << "[round " << number << "] recorded " << recorded << " s by the test's clock, " << saved
                  << " s saved; export video " << video << " s, sound " << audio << " s; system sound "
                  << systemSeconds << " s (" << round.systemSeconds << " s written), microphone " << microphoneSeconds
                  << " s (" << round.microphoneSeconds << " s written)";
        if (clockShown) {
            QTemporaryDir pictures;
            const qint64 shown = ClockWindow::timeShown(lastPicture(exported, pictures.path()));
            ASSERT_GE(shown, 0) << "the last picture shows no clock";
            // The screen itself may lag the clock by up to one gap between its paints. The program
            // started before the test saw it record, and saved its length before the kill.
            const qint64 lost = std::min(round.startedAt + round.savedLengthMs, round.killedAt) - shown;
            EXPECT_LE(lost, kMaxLossMs + paintGapMs)
                << "the last recovered picture is older than the saved length less a second";
            std::cout << "; last picture " << lost << " ms before the saved length's end, "
                      << round.killedAt - shown << " ms before the kill (screen repainted at least every "
                      << paintGapMs << " ms)";
        }
        std::cout << std::endl;
    }

    AccessibleControls controls;
    QElapsedTimer clock;
};

TEST_P(KilledRecordings, EveryRoundIsRecoveredToTheKillLessASecond)
{
    const int rounds = envInt("VELMO_RECOVERY_ROUNDS", 2);
    const int minMs = envInt("VELMO_RECOVERY_MIN_MS", 2000);
    const int maxMs = std::max(minMs, envInt("VELMO_RECOVERY_MAX_MS", 4000));
    const quint32 seed = quint32(envInt("VELMO_RECOVERY_SEED", int(QRandomGenerator::global()->bounded(1 << 30))));
    QRandomGenerator random(seed);
    BusyLoops busy(envInt("VELMO_RECOVERY_BUSY", 2));
    std::cout << "[" << GetParam().name << "] " << rounds << " rounds of " << minMs << "-" << maxMs << " ms, "
              << busy.running() << " busy loops, seed " << seed << std::endl;

    std::unique_ptr<ClockWindow> clockWindow;
    std::unique_ptr<velmo::test::PatternWindow> stillWindow;
    if (GetParam().changing) {
        clockWindow = std::make_unique<ClockWindow>(clock);
    } else {
        stillWindow = std::make_unique<velmo::test::PatternWindow>(
            kArea, velmo::test::PatternWindow::makePattern(kArea.size(), 7));
        stillWindow->show();
    }
    QWidget* under = clockWindow ? static_cast<QWidget*>(clockWindow.get()) : stillWindow.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(under));

    QElapsedTimer whole;
    whole.start();
    for (int number = 1; number <= rounds; ++number) {
        Round round;
        ASSERT_NO_FATAL_FAILURE(startRecording(&round));
        if (clockWindow) {
            clockWindow->resetPaintGaps();
        }
        const int lengthMs = int(random.bounded(minMs, maxMs + 1));
        QTest::qWait(lengthMs - int(clock.elapsed() - round.startedAt));
        round.killedAt = clock.elapsed();
        const qint64 paintGapMs = clockWindow ? clockWindow->largestPaintGapMs() : 0;
        velmo.kill();
        readWhatWasWritten(&round);
        ASSERT_TRUE(velmo.start()) << "round " << number;
        ASSERT_NO_FATAL_FAILURE(recoverAndCheck(round, number, clockWindow != nullptr, paintGapMs));
    }
    std::cout << "[" << GetParam().name << "] " << rounds << " rounds in " << whole.elapsed() / 1000 << " s"
              << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Screens, KilledRecordings,
                         testing::Values(ScreenCase{"Still", false}, ScreenCase{"Changing", true}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
