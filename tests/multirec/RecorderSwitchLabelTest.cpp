// The tool bar's keyboard-and-mouse label bound to a recorder, without input hooks: which boxes
// stay switchable, and that a label outliving its recorder or let go of it calls nothing.
#include "movie/config/JuxMovieConfig.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"
#include "movie/widgets/FloatPlaneKeyboardMouseCtrl.h"
#include "movie/widgets/KeyboardMouseCtrlLabel.h"

#include "support/LogCapture.h"

#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecorderSwitchLabel : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gJuxMovieConfig.record.keyboard = false;
        gJuxMovieConfig.record.mouse = true;
        label = std::make_unique<KeyboardMouseCtrlLabel>();
        recorder = new JuxMultiTrackRecorder;
        JuxMultiTrackRecorder::RecordConfig config;
        config.dataDir = dir.filePath("recording");
        config.recordScreen = config.recordMouseTrack = config.recordKeyboard = false;
        recorder->setRecordConfig(config);
        recorder->setRecordArea(QRect(0, 0, 64, 48));
    }
    void TearDown() override
    {
        label.reset();
        delete recorder;
        gJuxMovieConfig.record.keyboard = defaults.keyboard;
        gJuxMovieConfig.record.mouse = defaults.mouse;
    }
    QCheckBox* keyboardBox() const { return label->keyboardMousePanel()->keyboardBox(); }
    QCheckBox* mouseBox() const { return label->keyboardMousePanel()->mouseBox(); }

    const JuxMovieConfig::Record defaults;
    QTemporaryDir dir;
    std::unique_ptr<KeyboardMouseCtrlLabel> label;
    JuxMultiTrackRecorder* recorder = nullptr;
};

TEST_F(RecorderSwitchLabel, ATrackOffAtTheStartCannotBeSwitchedOnUntilTheRecorderIsLetGo)
{
    ASSERT_TRUE(recorder->startRecording());
    label->setRecorder(recorder);
    EXPECT_FALSE(keyboardBox()->isEnabled());
    EXPECT_TRUE(mouseBox()->isEnabled());
    label->setRecorder(nullptr);
    EXPECT_TRUE(keyboardBox()->isEnabled());
    EXPECT_TRUE(mouseBox()->isEnabled());
}

TEST_F(RecorderSwitchLabel, SwitchesReachOnlyTheRecorderThatIsBoundAndRecording)
{
    struct Case
    {
        const char* name;
        bool start;
        bool letGo;
        bool destroy;
        int expectedWarnings; // "Mouse track not found": the call reached the recorder
    };
    const Case cases[] = {
        {"bound and recording", true, false, false, 1},
        {"bound but idle", false, false, false, 0},
        {"let go", true, true, false, 0},
        {"destroyed", true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.start) {
            ASSERT_TRUE(recorder->startRecording());
        }
        label->setRecorder(recorder);
        if (c.letGo)
            label->setRecorder(nullptr);
        if (c.destroy) {
            delete recorder;
            recorder = nullptr;
        }
        velmo::test::LogCapture log;
        mouseBox()->click();
        EXPECT_FALSE(gJuxMovieConfig.record.mouse) << "the setting is written in every case";
        EXPECT_EQ(log.count("Mouse track not found"), c.expectedWarnings);
        EXPECT_EQ(log.count("Cannot control mouse recording"), 0);
    }
}

} // namespace
