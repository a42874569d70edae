// The audio and keyboard/mouse labels: an audio option without its device is switched off and
// explained, both are locked during a recording with a warning the user can silence, a hung
// sound server costs a bounded wait; keys and mouse actions switch during a recording only
// where the track exists.
#include "SettingsWriteLog.h"

#include "movie/widgets/FloatPlaneKeyboardMouseCtrl.h"
#include "movie/widgets/FloatPlaneRecordAudioCtrl.h"
#include "movie/widgets/KeyboardMouseCtrlLabel.h"
#include "movie/widgets/RecordAudioCtrlWidget.h"
#include "style/JuxStyleTheme.h"
#include "support/MsgBoxAnswerer.h"
#include "support/fakes/FakeAudioDeviceProbe.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::FakeAudioDeviceProbe;

namespace {

class AudioPanel : public ::testing::Test
{
protected:
    SettingsWriteLog settings;
    FakeAudioDeviceProbe probe;
};

TEST_F(AudioPanel, AnOptionWithoutItsDeviceStartsOffAndExplainsItself)
{
    const struct
    {
        const char* name;
        bool output;
        bool microphone;
        const char* offKey;
        const char* message;
    } cases[] = {
        {"no microphone", true, false, "JuxMovie.record.recordMicrophone", "No microphone device detected."},
        {"no output", false, true, "JuxMovie.record.recordSystemAudio",
         "No system audio playback device detected."},
    };
    for (const auto& c : cases) {
        SettingsWriteLog caseSettings;
        probe.setDevices(c.output, c.microphone);
        RecordAudioCtrlWidget label;
        FloatPlaneRecordAudioCtrl* panel = label.audioPanel();
        QCheckBox* missing = c.microphone ? panel->systemAudioBox() : panel->microphoneBox();
        QCheckBox* present = c.microphone ? panel->microphoneBox() : panel->systemAudioBox();
        EXPECT_FALSE(missing->isChecked()) << c.name;
        EXPECT_FALSE(missing->isEnabled()) << c.name;
        EXPECT_EQ(caseSettings.last(QLatin1String(c.offKey)), QVariant(false)) << c.name;
        EXPECT_TRUE(present->isChecked()) << c.name;
        EXPECT_TRUE(present->isEnabled()) << c.name;

        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        QTest::mouseClick(missing, Qt::LeftButton);
        ASSERT_EQ(answerer.messages.size(), 1) << c.name;
        EXPECT_EQ(answerer.messages.at(0),
                  QLatin1String(c.message) + QStringLiteral("\nPlease check your audio device settings."))
            << c.name;
        EXPECT_FALSE(missing->isChecked()) << c.name;
    }
}

TEST_F(AudioPanel, ALockedOptionWarnsUntilTheUserSilencesIt)
{
    RecordAudioCtrlWidget label;
    QCheckBox* systemAudio = label.audioPanel()->systemAudioBox();
    label.setAudioOptionsEnabled(false);
    EXPECT_FALSE(systemAudio->isEnabled());
    EXPECT_TRUE(systemAudio->isChecked());
    EXPECT_EQ(systemAudio->toolTip(), QStringLiteral("Cannot modify during recording"));

    const QString locked = QStringLiteral(
        "Cannot modify audio recording settings during recording.\nPlease stop recording first.");
    {
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        QTest::mouseClick(systemAudio, Qt::LeftButton);
        EXPECT_EQ(answerer.messages, QStringList{locked});
        EXPECT_FALSE(gJuxMovieConfig.record.dontShowRecordingWarning);
    }
    {
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, true);
        QTest::mouseClick(systemAudio, Qt::LeftButton);
        EXPECT_EQ(answerer.messages, QStringList{locked});
        EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.dontShowRecordingWarning")), QVariant(true));
    }
    {
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        QTest::mouseClick(systemAudio, Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_TRUE(answerer.messages.isEmpty());
    }
    EXPECT_TRUE(systemAudio->isChecked());

    label.setAudioOptionsEnabled(true);
    EXPECT_TRUE(systemAudio->isEnabled());
    EXPECT_TRUE(systemAudio->toolTip().isEmpty());
}

TEST_F(AudioPanel, ShowingThePanelFollowsDevicesThatCameAndWentButNotDuringARecording)
{
    probe.setDevices(true, false);
    RecordAudioCtrlWidget label;
    QCheckBox* microphone = label.audioPanel()->microphoneBox();
    ASSERT_FALSE(microphone->isEnabled());

    probe.setDevices(true, true);
    label.audioPanel()->beforeVisible(true);
    EXPECT_TRUE(microphone->isEnabled());
    EXPECT_TRUE(microphone->toolTip().isEmpty());
    // Switched off for want of a device, it stays off until the user switches it on.
    EXPECT_FALSE(microphone->isChecked());

    label.setAudioOptionsEnabled(false);
    const int probesBefore = probe.probes();
    probe.setDevices(false, false);
    label.audioPanel()->beforeVisible(true);
    EXPECT_EQ(probe.probes(), probesBefore);
    EXPECT_FALSE(microphone->isEnabled());
    EXPECT_EQ(microphone->toolTip(), QStringLiteral("Cannot modify during recording"));
}

TEST_F(AudioPanel, AHungSoundServerCountsAsNoDeviceWithinABoundedWait)
{
    probe.setHang(true);
    QElapsedTimer clock;
    clock.start();
    RecordAudioCtrlWidget label;
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(label.audioPanel()->systemAudioBox()->isEnabled());
    EXPECT_FALSE(label.audioPanel()->microphoneBox()->isEnabled());
    // While the first probe still hangs, showing the panel does not wait again.
    QElapsedTimer again;
    again.start();
    label.updateDeviceStatus();
    EXPECT_LT(again.elapsed(), 200);
    probe.release();
}

// How far the pixels of the box's indicator stray from its commonest colour, at most.
int indicatorContrast(FloatPlaneRecordAudioCtrl* panel, const QImage& shot, QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const double scale = shot.width() / double(panel->width());
    const QRect area(box->mapTo(panel, indicator.topLeft()) * scale, indicator.size() * scale);
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int contrast = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const int d = qAbs(qRed(it.key()) - qRed(background)) + qAbs(qGreen(it.key()) - qGreen(background)) +
                      qAbs(qBlue(it.key()) - qBlue(background));
        contrast = qMax(contrast, d);
    }
    return contrast;
}

TEST_F(AudioPanel, ALockedOptionShowsWhetherItIsOnInBothThemes)
{
    const JuxStyleTheme::ThemeMode before = JuxStyleTheme::instance()->mode();
    for (JuxStyleTheme::ThemeMode mode : {JuxStyleTheme::Light, JuxStyleTheme::Dark}) {
        JuxStyleTheme::instance()->setThemeMode(mode);
        probe.setDevices(true, false);
        RecordAudioCtrlWidget label;
        label.setAudioOptionsEnabled(false);
        FloatPlaneRecordAudioCtrl* panel = label.audioPanel();
        panel->adjustSize();
        const QImage shot = panel->grab().toImage();
        // On and locked: clearly marked; off for want of a device: still a visible box.
        EXPECT_GT(indicatorContrast(panel, shot, panel->systemAudioBox()), 150) << int(mode);
        EXPECT_GT(indicatorContrast(panel, shot, panel->microphoneBox()), 60) << int(mode);
    }
    JuxStyleTheme::instance()->setThemeMode(before);
}

class KeyboardMousePanel : public ::testing::Test
{
protected:
    SettingsWriteLog settings;
};

TEST_F(KeyboardMousePanel, ATrackOffAtTheStartStaysOffDuringTheRecording)
{
    gJuxMovieConfig.record.mouse = false;
    KeyboardMouseCtrlLabel label;
    QCheckBox* keyboard = label.keyboardMousePanel()->keyboardBox();
    QCheckBox* mouse = label.keyboardMousePanel()->mouseBox();
    EXPECT_TRUE(keyboard->isChecked());
    EXPECT_FALSE(mouse->isChecked());

    label.setRecordingActive(true);
    EXPECT_TRUE(keyboard->isEnabled());
    EXPECT_FALSE(mouse->isEnabled());
    label.setRecordingActive(false);
    EXPECT_TRUE(mouse->isEnabled());
}

TEST_F(KeyboardMousePanel, ChangesReachTheRecorderOnlyDuringARecording)
{
    KeyboardMouseCtrlLabel label;
    QCheckBox* keyboard = label.keyboardMousePanel()->keyboardBox();
    QCheckBox* mouse = label.keyboardMousePanel()->mouseBox();
    QSignalSpy keyboardSwitch(&label, &KeyboardMouseCtrlLabel::sigKeyboardRecordingChanged);
    QSignalSpy mouseSwitch(&label, &KeyboardMouseCtrlLabel::sigMouseRecordingChanged);
    QSignalSpy updated(&label, &KeyboardMouseCtrlLabel::sigConfigUpdated);

    keyboard->click();
    EXPECT_EQ(settings.last(QStringLiteral("JuxMovie.record.keyboard")), QVariant(false));
    EXPECT_TRUE(keyboardSwitch.isEmpty());

    keyboard->click();
    label.setRecordingActive(true);
    keyboard->click();
    keyboard->click();
    mouse->click();
    ASSERT_EQ(keyboardSwitch.size(), 2);
    EXPECT_FALSE(keyboardSwitch.at(0).at(0).toBool());
    EXPECT_TRUE(keyboardSwitch.at(1).at(0).toBool());
    ASSERT_EQ(mouseSwitch.size(), 1);
    EXPECT_FALSE(mouseSwitch.at(0).at(0).toBool());
    EXPECT_FALSE(gJuxMovieConfig.record.mouse);
    EXPECT_EQ(updated.size(), 5);
}

} // namespace
