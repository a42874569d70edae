// The recording tool bar keeps its buttons in place when a recording starts, wherever the frame
// stands on the screen: Stop is where Record was, so a second click there stops the recording.
// The button is found through the program's accessibility tree and clicked through XTest.
#include "AccessibleControls.h"
#include "RecordWindowProgram.h"

#include <ostream>

namespace {

using namespace recprogram;

struct EdgeCase
{
    const char* name;
    QRect area;
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class StopWhereRecordWas : public RecordWindowProgram, public testing::WithParamInterface<EdgeCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(controls.ok()) << controls.error().toStdString();
        controls.prepare(velmo);
        RecordWindowProgram::SetUp();
    }

    AccessibleControls controls;
};

TEST_P(StopWhereRecordWas, AClickWhereRecordWasStopsTheRecording)
{
    velmo.script(openFrameCommand(GetParam().area));
    const AccessibleControls::Control button = controls.waitFor(velmo.pid(), QStringLiteral("Record"));
    ASSERT_FALSE(button.isNull()) << qPrintable(velmo.log().right(3000));
    const QRect record = controls.settledExtentsOf(button);
    ASSERT_TRUE(record.isValid());
    clickAt(record.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls.nameOf(button) == QLatin1String("Stop"); }, 10000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(controls.settledExtentsOf(button), record) << "the bar moved its buttons when the recording started";

    // A second click where Record was: the recording stops and its frame goes away.
    clickAt(record.center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return controls.nameOf(button).isEmpty(); }, 15000))
        << "still recording; " << qPrintable(velmo.log().right(3000));
}

INSTANTIATE_TEST_SUITE_P(Edges, StopWhereRecordWas,
                         testing::Values(EdgeCase{"WholeScreen", QRect(0, 0, 1920, 1080)},
                                         EdgeCase{"RightEdge", QRect(1400, 300, 520, 400)},
                                         EdgeCase{"LeftEdge", QRect(0, 300, 520, 400)},
                                         EdgeCase{"BottomEdge", QRect(700, 680, 520, 400)},
                                         EdgeCase{"TopEdge", QRect(700, 0, 520, 400)}),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

} // namespace
