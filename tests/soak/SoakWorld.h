#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace soak {

class SoakProgram;

// What the driver saw the program confirm, with the times it saw it (ms on the driver's clock),
// and what it did that the program had not confirmed yet when the kill came.
struct Placed
{
    QRect rect;
    qint64 at = 0;
};

struct SoakPin
{
    int id = 0;
    int slot = 0;
    QSize shotSize;
    QSize windowSize; // the pin's window: how it is told apart from the others
    qint64 shownAt = -1;
    qint64 recordedAt = -1;  // its row was in the database
    QList<Placed> places;    // the places it was seen standing at after a move, in order
    QList<QRect> begunMoves; // moves begun after the last one seen ended
    bool closing = false;    // Escape went to it, its window not yet seen gone
    qint64 closedAt = -1;
    bool strokesDrawn = false;      // strokes on screen, the mark bar not yet seen closed over them
    qint64 strokesConfirmedAt = -1; // the mark bar was seen closed over strokes
};

struct Toggle
{
    bool value = false;
    qint64 at = -1; // -1: asked for, the switch not yet seen turned
};

struct SoakSave
{
    QString path;
    QSize size;
    qint64 confirmedAt = -1; // the file was seen at its name
};

// Counts for the report: what was confirmed and came back, and what was lost by design.
struct Figures
{
    int rounds = 0;
    int kills = 0;
    int pinsConfirmed = 0;
    int pinsConfirmedBack = 0;
    int pinsUnconfirmed = 0;
    int pinsUnconfirmedBack = 0;
    int closesConfirmed = 0;
    int closesKept = 0;
    int movesConfirmed = 0;
    int movesKept = 0;
    int movesLastSecond = 0;
    int movesLastSecondKept = 0;
    int strokesConfirmed = 0;
    int strokesKept = 0;
    int strokesUnconfirmed = 0;
    int strokesUnconfirmedLost = 0;
    int togglesKept = 0;
    // Turned three seconds before, and turned again later: the later turn shows.
    int togglesOvertaken = 0;
    int togglesConfirmed = 0;
    int togglesLastSeconds = 0;
    int togglesLastSecondsLost = 0;
    int savesConfirmed = 0;
    int savesWhole = 0;
    int savesUnconfirmed = 0;
    int savesUnconfirmedWhole = 0;
    int savesUnconfirmedAbsent = 0;
    int databaseChecks = 0;
    int settingsFileChecks = 0;
};

class SoakWorld
{
public:
    std::vector<SoakPin> pins;
    QList<Toggle> toggles;    // since the last check, after the value below
    bool settingValue = true; // as the program showed it at the last check
    bool settingKnown = false;
    QList<SoakSave> saves; // since the last check
    int windowMargin = -1; // what a pin's window adds around its picture, once seen
    int lastRowId = 0;     // the newest pin row seen in the database
    int madePins = 0;
    int madeSaves = 0;
    Figures figures;
    QStringList failures;

    SoakPin* pinOfSize(const QSize& size);
    // Pins that are on the screen or may come back there.
    QList<const SoakPin*> livePins() const;

    // After the restart that followed a kill at `killedAt`: every result the user can see,
    // against what was confirmed; then the world is what the program shows now.
    void checkAfterRestart(SoakProgram& program, qint64 killedAt, qint64 now, int round);

    static constexpr int kPersistMs = 1000; // a move, a close, closed strokes
    static constexpr int kSettingsSaveMs = 3000;

private:
    void checkPins(SoakProgram& program, qint64 killedAt, int round);
    void checkSetting(SoakProgram& program, qint64 killedAt, int round);
    void checkSaves(int round);
    void checkFiles(SoakProgram& program, int round);
    void fail(int round, const QString& what);
};

QString describe(const QRect& rect);
// The pin's marks in red on screen inside its window (its picture holds no red of its own).
int redPixelsIn(const QRect& window);
// The settings switch the soak turns, as the settings window shows it; -1 when not found.
int settingShown(SoakProgram& program, QRect* place = nullptr);
// Closes the settings window as its close button does; false when it stays.
bool closeSettingsWindow(SoakProgram& program);
extern const char* const kSettingName;

} // namespace soak
