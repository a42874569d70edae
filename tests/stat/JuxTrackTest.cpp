// The usage tracker: what reaches the sinks, in which order, when the switch lets it, and that
// the callers never wait for a sink.
#include "stat/JuxTrack.h"
#include "support/TrackRecorder.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace JuxTrackTest {

using velmo::test::TrackRecorder;

// A sink that holds the delivery thread until released.
class Gate
{
public:
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    bool waitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [this] { return m_entered; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
};

class Tracking : public ::testing::Test
{
protected:
    void TearDown() override
    {
        JuxTrack::instance()->init({});
        JuxTrack::instance()->identifier({});
    }
};

TEST_F(Tracking, EventsAndFailuresArriveInOrderWithTheirContext)
{
    TrackRecorder recorder;
    JuxTrack* track = JuxTrack::instance();
    track->identifier({{"version", "1.0.0"}});
    track->trackEvent("First", {{"ActionKey", "ocr"}});
    track->trackFailure("login", "timeout", "code_page");
    track->identifier({{"version", "2.0.0"}});
    track->trackEvent("Second", {});

    const QList<JuxTrackRecord> records = recorder.records();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].kind, JuxTrackRecord::Event);
    EXPECT_EQ(records[0].name, "First");
    EXPECT_EQ(records[0].properties.value("ActionKey").toString(), "ocr");
    EXPECT_EQ(records[0].identifier.value("version").toString(), "1.0.0");
    EXPECT_GT(records[0].msecsSinceEpoch, 0);
    EXPECT_EQ(records[1].kind, JuxTrackRecord::Failure);
    EXPECT_EQ(records[1].name, "login");
    EXPECT_EQ(records[1].properties.value("Reason").toString(), "timeout");
    EXPECT_EQ(records[1].properties.value("Detail").toString(), "code_page");
    // The identifier a record carries is the one in force when it was made.
    EXPECT_EQ(records[2].identifier.value("version").toString(), "2.0.0");
}

// The switch is followed, not copied at init: turning statistics off later stops the records.
TEST_F(Tracking, TheSwitchIsFollowedOnEveryRecord)
{
    TrackRecorder recorder;
    static bool allowed = true;
    JuxTrack::instance()->init({&allowed});
    struct Step
    {
        bool allowed;
        const char* name;
    };
    const Step steps[] = {{true, "On1"}, {false, "Off"}, {true, "On2"}};
    for (const Step& step : steps) {
        allowed = step.allowed;
        JuxTrack::instance()->trackEvent(step.name, {});
        JuxTrack::instance()->trackFailure(step.name, "r", "d");
    }
    QStringList names;
    for (const JuxTrackRecord& record : recorder.records()) {
        names << record.name;
    }
    EXPECT_EQ(names, QStringList({"On1", "On1", "On2", "On2"}));
}

// A sink that hangs holds up neither the callers nor, past the queue's bound, the memory.
TEST_F(Tracking, CallersGoOnWhileASinkHangs)
{
    Gate gate;
    const int id = JuxTrack::instance()->addSink([&gate](const JuxTrackRecord&) { gate.wait(); });
    TrackRecorder recorder;
    const quint64 droppedBefore = JuxTrack::instance()->droppedCount();
    JuxTrack::instance()->trackEvent("Held", {});
    ASSERT_TRUE(gate.waitEntered());

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < JuxTrack::kMaxPending + 10; ++i) {
        JuxTrack::instance()->trackEvent("Queued", {{"i", i}});
    }
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_GE(JuxTrack::instance()->droppedCount() - droppedBefore, 10u);
    EXPECT_FALSE(JuxTrack::instance()->waitForDelivery(50));

    gate.open();
    const QList<JuxTrackRecord> records = recorder.records();
    JuxTrack::instance()->removeSink(id);
    ASSERT_EQ(records.size(), JuxTrack::kMaxPending + 1);
    EXPECT_EQ(records.first().name, "Held");
    // The first records queued are kept, the newest dropped.
    EXPECT_EQ(records[1].properties.value("i").toInt(), 0);
    EXPECT_EQ(records.last().properties.value("i").toInt(), JuxTrack::kMaxPending - 1);
}

TEST_F(Tracking, ARemovedSinkIsNotCalledAgain)
{
    std::atomic<int> calls{0};
    const int id = JuxTrack::instance()->addSink([&calls](const JuxTrackRecord&) { ++calls; });
    JuxTrack::instance()->trackEvent("Before", {});
    ASSERT_TRUE(JuxTrack::instance()->waitForDelivery(5000));
    JuxTrack::instance()->removeSink(id);
    TrackRecorder recorder;
    JuxTrack::instance()->trackEvent("After", {});
    ASSERT_EQ(recorder.records().size(), 1);
    EXPECT_EQ(calls.load(), 1);
}

TEST_F(Tracking, AThrowingSinkLosesOnlyItsOwnRecord)
{
    const int id = JuxTrack::instance()->addSink([](const JuxTrackRecord&) { throw 1; });
    TrackRecorder recorder;
    JuxTrack::instance()->trackEvent("One", {});
    JuxTrack::instance()->trackEvent("Two", {});
    const QList<JuxTrackRecord> records = recorder.records();
    JuxTrack::instance()->removeSink(id);
    EXPECT_EQ(records.size(), 2);
}

} // namespace JuxTrackTest
