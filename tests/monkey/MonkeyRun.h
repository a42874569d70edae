#pragma once

// Seeded random runs of user input. Every step is written to a journal; a crash, a hang or a
// failed check prints the monkey's name, the seed and the last steps, and the same seed replays
// the same steps.
//
// VELMO_MONKEY_SEEDS    "7" or "1-500": the seeds to run (each monkey has a short default range)
// VELMO_MONKEY_STEPS    steps per seed
// VELMO_MONKEY_MINUTES  run seeds from the range's first one until the time is up
// VELMO_MONKEY_VERBOSE  1: print every step as it runs
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <random>

namespace velmo::monkey {

struct Plan
{
    quint32 firstSeed = 1;
    quint32 lastSeed = 1;
    int steps = 100;
    qint64 budgetMs = 0; // 0: the seed range; else seeds from the first until the time is up
    bool verbose = false;
};

Plan planFromEnvironment(quint32 defaultSeeds, int defaultSteps);

// The random source of one seed: every choice of a run comes from it.
class Rng
{
public:
    explicit Rng(quint32 seed) : mEngine(seed) {}
    int below(int n);
    int between(int low, int high); // both included
    double real(double low, double high);
    bool chance(int percent);
    QPointF pointIn(const QRectF& rect);
    // An index into weights, drawn by weight.
    int weighted(std::initializer_list<int> weights);

private:
    std::mt19937 mEngine;
};

// The journal of the running seed. Written from the test's thread; read by the crash report.
namespace journal {
void begin(const char* monkey, quint32 seed);
void step(const QString& what);
// A line about the running step (what it opened, what a check saw), not a step of its own.
void note(const QString& what);
// The seed and the last steps on stderr.
void dump(const char* why);
int stepCount();
void setVerbose(bool on);
} // namespace journal

struct Totals
{
    int seeds = 0;
    qint64 steps = 0;
    qint64 ms = 0;
};

// Runs one seed after another by the plan; `runSeed` does `steps` steps (or fewer, when the
// monkey must stop early) and answers false after a failed check, which ends the run. Prints
// the totals and answers them.
Totals run(const char* monkey, const Plan& plan, const std::function<bool(quint32 seed, Rng& rng, int steps)>& runSeed);

} // namespace velmo::monkey
