// The host's callables: defaults without them, shortcut changes, apply-and-confirm of the two
// switches, and callables that replace themselves while they run.
#include "tutorial/TutorialHost.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace JuxTutorial;

class HostCallbacks : public ::testing::Test
{
protected:
    void SetUp() override { clearAll(); }
    void TearDown() override { clearAll(); }
    static void clearAll()
    {
        registerShortcutCheckfunc({});
        registerShortcutSetfunc({});
        registerFloatingBallCallbacks({}, {});
        registerStartupCallbacks({}, {});
    }
};

TEST_F(HostCallbacks, WithoutCallablesEveryFunctionFallsBackToItsDefault)
{
    EXPECT_TRUE(GetFeatureShortcut(Screenshot).isEmpty());
    EXPECT_FALSE(CanSetFeatureShortcut());
    EXPECT_FALSE(SetFeatureShortcut(Screenshot, QKeySequence(QStringLiteral("Ctrl+1"))));
    EXPECT_FALSE(CanSetFloatingBall());
    EXPECT_TRUE(IsFloatingBallEnabled());
    EXPECT_FALSE(SetFloatingBallEnabled(true));
    EXPECT_FALSE(CanSetStartup());
    EXPECT_FALSE(SetStartupEnabled(true));
}

TEST_F(HostCallbacks, ShortcutQueryAnswersPerFeatureAndChordsPassUnchanged)
{
    const QKeySequence chords(QStringLiteral("Ctrl+K, Ctrl+S"));
    registerShortcutCheckfunc([&](Feature feature) {
        return feature == Screenshot ? chords : QKeySequence();
    });
    EXPECT_EQ(GetFeatureShortcut(Screenshot), chords);
    EXPECT_EQ(GetFeatureShortcut(Screenshot).count(), 2u);
    EXPECT_TRUE(GetFeatureShortcut(Pencil).isEmpty());
    registerShortcutCheckfunc({});
    EXPECT_TRUE(GetFeatureShortcut(Screenshot).isEmpty());
}

TEST_F(HostCallbacks, ShortcutChangeNeedsBothCallablesAndASequence)
{
    struct Case
    {
        const char* what;
        bool withCheck;
        bool withSet;
        const char* sequence;
        bool hostAnswer;
        bool result;
        int setCalls;
    };
    const Case cases[] = {
        {"both, accepted", true, true, "Ctrl+2", true, true, 1},
        {"both, refused by the host", true, true, "Ctrl+2", false, false, 1},
        {"empty sequence", true, true, "", true, false, 0},
        {"only the change callable", false, true, "Ctrl+2", true, false, 0},
        {"only the query", true, false, "Ctrl+2", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearAll();
        int setCalls = 0;
        Feature seenFeature = NoFeature;
        QKeySequence seenSequence;
        if (c.withCheck) {
            registerShortcutCheckfunc([](Feature) { return QKeySequence(); });
        }
        if (c.withSet) {
            registerShortcutSetfunc([&](Feature feature, const QKeySequence& sequence) {
                ++setCalls;
                seenFeature = feature;
                seenSequence = sequence;
                return c.hostAnswer;
            });
        }
        EXPECT_EQ(CanSetFeatureShortcut(), c.withCheck && c.withSet);
        const QKeySequence sequence(QString::fromLatin1(c.sequence));
        EXPECT_EQ(SetFeatureShortcut(LongScreenshot, sequence), c.result);
        EXPECT_EQ(setCalls, c.setCalls);
        if (setCalls) {
            EXPECT_EQ(seenFeature, LongScreenshot);
            EXPECT_EQ(seenSequence, sequence);
        }
    }
}

// One of the two switch pairs, reached through its functions.
struct SwitchFunctions
{
    const char* name;
    void (*registerPair)(QueryFunc, ChangeFunc);
    bool (*canSet)();
    bool (*set)(bool);
};

const SwitchFunctions kSwitches[] = {
    {"floating ball", &registerFloatingBallCallbacks, &CanSetFloatingBall, &SetFloatingBallEnabled},
    {"start at log-on", &registerStartupCallbacks, &CanSetStartup, &SetStartupEnabled},
};

TEST_F(HostCallbacks, ApplyAndConfirmIsTrueOnlyWhenTheHostTookAndReportsTheValue)
{
    struct Case
    {
        const char* what;
        bool withQuery;
        bool withChange;
        bool changeAnswer;
        bool reportsNewValue;
        bool result;
        int changeCalls;
        int queryCalls;
    };
    const Case cases[] = {
        {"applied and confirmed", true, true, true, true, true, 1, 1},
        {"change refused", true, true, false, true, false, 1, 0},
        {"change claims success, query disagrees", true, true, true, false, false, 1, 1},
        {"no query", false, true, true, true, false, 0, 0},
        {"no change", true, false, true, true, false, 0, 0},
    };
    for (const SwitchFunctions& functions : kSwitches) {
        for (const Case& c : cases) {
            for (const bool requested : {true, false}) {
                SCOPED_TRACE(std::string(functions.name) + ": " + c.what + (requested ? " (on)" : " (off)"));
                clearAll();
                int changeCalls = 0;
                int queryCalls = 0;
                bool state = !requested;
                QueryFunc query;
                ChangeFunc change;
                if (c.withQuery) {
                    query = [&] {
                        ++queryCalls;
                        return state;
                    };
                }
                if (c.withChange) {
                    change = [&](bool value) {
                        ++changeCalls;
                        if (c.reportsNewValue) {
                            state = value;
                        }
                        return c.changeAnswer;
                    };
                }
                functions.registerPair(query, change);
                EXPECT_EQ(functions.canSet(), c.withQuery && c.withChange);
                EXPECT_EQ(functions.set(requested), c.result);
                EXPECT_EQ(changeCalls, c.changeCalls);
                EXPECT_EQ(queryCalls, c.queryCalls);
            }
        }
    }
}

TEST_F(HostCallbacks, FloatingBallQueryIsAskedEachTime)
{
    bool on = false;
    registerFloatingBallCallbacks([&] { return on; }, {});
    EXPECT_FALSE(IsFloatingBallEnabled());
    on = true;
    EXPECT_TRUE(IsFloatingBallEnabled());
    EXPECT_FALSE(CanSetFloatingBall());
}

// Knows which of its copies are alive, so a callable can tell whether the closure it runs in was
// destroyed under it.
struct LifeMark
{
    static QSet<const LifeMark*>& alive()
    {
        static QSet<const LifeMark*> set;
        return set;
    }
    LifeMark() { alive().insert(this); }
    LifeMark(const LifeMark&) { alive().insert(this); }
    LifeMark& operator=(const LifeMark&) = default;
    ~LifeMark() { alive().remove(this); }
};

TEST_F(HostCallbacks, ACallableThatReplacesItselfWhileRunningKeepsRunning)
{
    const QKeySequence replacement(QStringLiteral("Ctrl+9"));
    bool survivedCheck = false;
    LifeMark mark;
    registerShortcutCheckfunc([mark, &survivedCheck, replacement](Feature) {
        registerShortcutCheckfunc([replacement](Feature) { return replacement; });
        survivedCheck = LifeMark::alive().contains(&mark);
        return QKeySequence(QStringLiteral("Ctrl+1"));
    });
    EXPECT_EQ(GetFeatureShortcut(Screenshot), QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_TRUE(survivedCheck);
    EXPECT_EQ(GetFeatureShortcut(Screenshot), replacement);

    bool survivedSet = false;
    registerShortcutSetfunc([mark, &survivedSet](Feature, const QKeySequence&) {
        registerShortcutSetfunc([](Feature, const QKeySequence&) { return false; });
        survivedSet = LifeMark::alive().contains(&mark);
        return true;
    });
    EXPECT_TRUE(SetFeatureShortcut(Screenshot, replacement));
    EXPECT_TRUE(survivedSet);
    EXPECT_FALSE(SetFeatureShortcut(Screenshot, replacement));

    for (const SwitchFunctions& functions : kSwitches) {
        SCOPED_TRACE(functions.name);
        bool survived = false;
        bool state = false;
        auto registerPair = functions.registerPair;
        functions.registerPair([&state] { return state; },
                               [mark, &survived, &state, registerPair](bool value) {
                                   registerPair([&state] { return state; }, [](bool) { return false; });
                                   survived = LifeMark::alive().contains(&mark);
                                   state = value;
                                   return true;
                               });
        EXPECT_TRUE(functions.set(true));
        EXPECT_TRUE(survived);
        EXPECT_FALSE(functions.set(false));
    }
}

} // namespace
