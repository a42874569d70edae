// velmo_soak [--rounds N] [--seed S] [--journal FILE]: the program killed with SIGKILL at random
// moments, round after round, while a seeded driver makes pins, moves them, draws on them and
// closes them, turns a setting and saves shots. After every restart each result the user can see
// is checked against what the driver saw the program confirm: a pin recorded comes back, at the
// place it was seen at a second before the kill or later, with the marks its mark bar was closed
// over; a pin closed a second before stays closed; the setting turned three seconds before holds;
// a save that showed at its name is a whole picture and one cut short leaves no broken file; the
// database and the settings file stay sound, and what a write cut short left is gone. Settings
// turned in the last three seconds and marks whose bar was still open are lost by design, and
// counted. On its own X server with openbox; `make soak` runs it. Exit code 1 on any failure.
#include "SoakProgram.h"
#include "SoakRound.h"
#include "SoakWorld.h"

#include "support/OwnXServer.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "utils/FileUtils.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <random>

namespace {

// Grey noise: the pins' pictures hold no red, so red in a pin is a mark.
QImage greyNoise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> level(40, 220);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int v = level(random);
            line[x] = qRgb(v, v, v);
        }
    }
    return image;
}

// The desktop the pins are shot from: below every other window, so that the pins above it take
// the pointer.
class NoiseDesktop : public QWidget
{
public:
    explicit NoiseDesktop(QImage picture)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint),
          mPicture(std::move(picture))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(QRect(QPoint(0, 0), mPicture.size()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, mPicture);
    }

private:
    QImage mPicture;
};

QStringList unfinishedWritesIn(const QString& folder)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!unfinishedWriteTarget(name).isEmpty()) {
            out << name;
        }
    }
    return out;
}

void report(QTextStream& out, const soak::Figures& f, quint32 seed, qint64 ms, int failures)
{
    out << "seed " << seed << ", " << f.rounds << " rounds, " << f.kills << " kills, " << ms / 1000 << " s\n";
    out << "Each restart, for every pin on screen before the kill:\n";
    out << "  recorded before the kill: " << f.pinsConfirmed << ", back: " << f.pinsConfirmedBack << "\n";
    out << "  shown, not yet recorded: " << f.pinsUnconfirmed << ", back anyway: " << f.pinsUnconfirmedBack
        << "\n";
    out << "  closed a second before: " << f.closesConfirmed << ", still closed: " << f.closesKept << "\n";
    out << "  moved, seen at its place a second before: " << f.movesConfirmed << ", there: " << f.movesKept
        << "\n";
    out << "  moved in the last second: " << f.movesLastSecond
        << ", at the new place: " << f.movesLastSecondKept << " (the old one is allowed)\n";
    out << "  marks closed a second before: " << f.strokesConfirmed << ", back: " << f.strokesKept << "\n";
    out << "  marks with the bar still open: " << f.strokesUnconfirmed
        << ", lost: " << f.strokesUnconfirmedLost << " (allowed)\n";
    out << "The setting, each restart after it was turned:\n";
    out << "  turned three seconds before: " << f.togglesConfirmed << ", kept: " << f.togglesKept
        << ", a later turn shows: " << f.togglesOvertaken << "\n";
    out << "  turned in the last three seconds: " << f.togglesLastSeconds
        << ", lost: " << f.togglesLastSecondsLost << " (allowed)\n";
    out << "Saves:\n";
    out << "  shown at their name before the kill: " << f.savesConfirmed << ", whole: " << f.savesWhole
        << "\n";
    out << "  cut short: " << f.savesUnconfirmed << ", absent: " << f.savesUnconfirmedAbsent
        << ", whole: " << f.savesUnconfirmedWhole << "\n";
    out << "Database integrity checks: " << f.databaseChecks
        << ", settings file checks: " << f.settingsFileChecks << "\n";
    out << "Failures: " << failures << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    velmo::test::OwnXServer ownX;
    QString error;
    if (!ownX.start(&error)) {
        std::fprintf(stderr, "velmo_soak needs Xvfb: %s\n", qPrintable(error));
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    velmo::test::TestEnvironment::isolateHome();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QString(), QStringLiteral("N"),
                                          QStringLiteral("1000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QString(), QStringLiteral("S"));
    const QCommandLineOption journalOption(QStringLiteral("journal"), QString(), QStringLiteral("file"));
    parser.addOptions({roundsOption, seedOption, journalOption});
    parser.process(app);
    const int rounds = parser.value(roundsOption).toInt();
    const quint32 seed = parser.isSet(seedOption) ? parser.value(seedOption).toUInt()
                                                  : QRandomGenerator::global()->bounded(1000000u);
    QFile journalFile(parser.isSet(journalOption) ? parser.value(journalOption)
                                                  : QStringLiteral("/dev/null"));
    journalFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream journal(&journalFile);
    QTextStream out(stdout);
    out << "velmo_soak: seed " << seed << ", " << rounds << " rounds\n";
    out.flush();

    if (!velmo::test::WindowManagerSession::shared().isRunning()) {
        std::fprintf(stderr, "velmo_soak: no window manager: %s\n",
                     qPrintable(velmo::test::WindowManagerSession::shared().error()));
        return 2;
    }
    NoiseDesktop screen(greyNoise(QSize(1920, 1080), seed));
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen)) {
        std::fprintf(stderr, "velmo_soak: the screen's picture does not show\n");
        return 2;
    }

    std::mt19937 random(seed);
    QElapsedTimer clock;
    clock.start();
    soak::SoakProgram program;
    soak::SoakWorld world;
    qint64 lastKill = -1;
    QStringList leftAtKill;
    for (int round = 1; round <= rounds + 1; ++round) {
        if (!program.start()) {
            world.failures << QStringLiteral("round %1: the program did not start").arg(round);
            std::fprintf(stderr, "FAIL round %d: the program did not start\n", round);
            program.kill();
            continue;
        }
        if (lastKill >= 0) {
            world.checkAfterRestart(program, lastKill, clock.elapsed(), round - 1);
            for (const QString& name : leftAtKill) {
                if (QFileInfo::exists(program.dataDir() + QLatin1Char('/') + name)) {
                    world.failures << QStringLiteral(
                                          "round %1: %2 was left by a write the kill cut short and stays")
                                          .arg(round - 1)
                                          .arg(name);
                }
            }
        }
        if (round > rounds || world.failures.size() >= 20) {
            break;
        }
        std::uniform_int_distribution<int> delay(300, 6000);
        soak::SoakRound act(program, world, random, clock, round);
        lastKill = act.run(clock.elapsed() + delay(random));
        leftAtKill = unfinishedWritesIn(program.dataDir());
        ++world.figures.rounds;
        ++world.figures.kills;
        journal << "round " << round << "\n";
        for (const QString& step : act.steps()) {
            journal << "  " << step << "\n";
        }
        journal.flush();
        if (round % 50 == 0) {
            out << "round " << round << ": " << world.failures.size() << " failures\n";
            out.flush();
        }
    }
    program.kill();
    report(out, world.figures, seed, clock.elapsed(), world.failures.size());
    for (const QString& failure : world.failures) {
        out << "  " << failure << "\n";
    }
    out.flush();
    return world.failures.isEmpty() ? 0 : 1;
}
