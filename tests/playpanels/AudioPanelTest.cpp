// The sound label over recording folders read by a real playback track manager: it shows only
// the sources the recording has, rebuilds its panel only when they change, and its controls write
// the gain and mute keys that the window hands on to the voice track.
#include "../movie_widgets/SettingsWriteLog.h"
#include "../playmanager/RecordingFolder.h"
#include "PanelWidgets.h"

#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "movie/widgets/AudioCtrlWidget.h"
#include "movie/widgets/FloatPlaneAudioCtrl.h"
#include "platform/kits/JuxIconButton.h"
#include "widget/JuxSlider.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFrames = 50;

struct Sources
{
    bool systemInMeta;
    bool microphoneInMeta;
    const char* systemWav; // "tone", "damaged" or nullptr for no file
    const char* microphoneWav;
};

// A recording folder with the sound the case names, read by a manager.
class Recording
{
public:
    explicit Recording(const Sources& s)
    {
        EXPECT_TRUE(m_folder.writeMeta(RecordingFolder::meta(
            kFrames, 25, {{"systemAudio", s.systemInMeta}, {"microphoneAudio", s.microphoneInMeta}})));
        writeVoice(QStringLiteral("system_audio"), s.systemWav, 440);
        writeVoice(QStringLiteral("microphone"), s.microphoneWav, 880);
        manager = std::make_unique<JuxPlaybackTrackManager>(m_folder.path(), false);
    }
    std::unique_ptr<JuxPlaybackTrackManager> manager;

private:
    void writeVoice(const QString& name, const char* kind, double frequency)
    {
        if (!kind) {
            return;
        }
        if (QByteArray(kind) == "damaged") {
            EXPECT_TRUE(
                m_folder.writeBytes("Voice/" + name + ".wav", QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16)));
        } else {
            EXPECT_TRUE(m_folder.writeTone(name, frequency, 0.5));
        }
    }
    RecordingFolder m_folder;
};

// What the panel shows: each section's heading with its rows.
QStringList sectionsShown(FloatPlaneAudioCtrl* panel)
{
    QStringList shown;
    for (QLabel* heading : panel->findChildren<QLabel*>(QStringLiteral("audioSectionLabel"))) {
        shown << QStringLiteral("%1@%2").arg(heading->text()).arg(gridRowOf(panel->gridLayout(), heading));
    }
    shown.sort();
    return shown;
}

TEST(AudioPanel, ShowsOnlyTheSourcesTheRecordingHas)
{
    struct Case
    {
        const char* what;
        Sources sources;
        bool labelShown;
        QStringList sections;
    };
    const Case cases[] = {
        {"both", {true, true, "tone", "tone"}, true, {"Microphone@2", "System Audio@0"}},
        {"microphone only", {false, true, nullptr, "tone"}, true, {"Microphone@0"}},
        {"system only", {true, false, "tone", nullptr}, true, {"System Audio@0"}},
        {"damaged system file", {true, true, "damaged", "tone"}, true, {"Microphone@0"}},
        {"no sound", {false, false, nullptr, nullptr}, false, {}},
        {"files the meta does not name", {false, false, "tone", "tone"}, false, {}},
        {"both damaged", {true, true, "damaged", "damaged"}, false, {}},
    };
    for (const Case& c : cases) {
        SettingsWriteLog log;
        Recording recording(c.sources);
        QWidget bar;
        auto* label = new AudioCtrlWidget(&bar);
        label->setPlaybackManager(recording.manager.get());
        EXPECT_EQ(!label->isHidden(), c.labelShown) << c.what;
        EXPECT_EQ(sectionsShown(label->audioPanel()), c.sections) << c.what;
        if (c.labelShown) {
            // Each section: a mute button beside a gain row.
            const int sections = c.sections.size();
            EXPECT_EQ(label->audioPanel()->findChildren<JuxIconButton*>().size(), sections) << c.what;
            EXPECT_EQ(label->audioPanel()->findChildren<JuxSlider*>().size(), sections) << c.what;
        }
        EXPECT_TRUE(log.writes.isEmpty()) << c.what;
    }
}

TEST(AudioPanel, HiddenWithoutAManager)
{
    SettingsWriteLog log;
    Recording recording({true, true, "tone", "tone"});
    QWidget bar;
    auto* label = new AudioCtrlWidget(&bar);
    bar.show();
    EXPECT_FALSE(label->isVisible()) << "no recording given yet";
    label->setPlaybackManager(recording.manager.get());
    ASSERT_TRUE(label->isVisible());
    label->setPlaybackManager(nullptr);
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->playbackManager(), nullptr);
    // The panel keeps what it showed.
    EXPECT_EQ(sectionsShown(label->audioPanel()), (QStringList{"Microphone@2", "System Audio@0"}));
}

TEST(AudioPanel, RebuildsOnlyWhenTheSourcesChange)
{
    SettingsWriteLog log;
    QWidget bar;
    auto* label = new AudioCtrlWidget(&bar);
    Recording first({true, true, "tone", "tone"});
    label->setPlaybackManager(first.manager.get());
    QPointer<JuxSlider> firstSlider = label->audioPanel()->findChild<JuxSlider*>();
    ASSERT_FALSE(firstSlider.isNull());

    Recording same({true, true, "tone", "tone"});
    label->setPlaybackManager(same.manager.get());
    EXPECT_FALSE(firstSlider.isNull()) << "the same sources keep the panel as it is";

    // A recording without sound hides the label and leaves the sections of the last one.
    Recording silent({false, false, nullptr, nullptr});
    label->setPlaybackManager(silent.manager.get());
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(firstSlider.isNull());

    Recording microphoneOnly({false, true, nullptr, "tone"});
    label->setPlaybackManager(microphoneOnly.manager.get());
    EXPECT_TRUE(firstSlider.isNull());
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(sectionsShown(label->audioPanel()), QStringList{"Microphone@0"});
    EXPECT_FALSE(label->audioPanel()->showsSystemAudio());
    EXPECT_TRUE(label->audioPanel()->showsMicrophone());
}

// Plays the playback window's part: on each change the settings go to the voice track.
void applyToVoice(JuxPlaybackVoiceTrack* voice)
{
    const auto& audio = gJuxMovieConfig.playback.audio;
    voice->setSystemAudioGain(audio.system.gain / 100.0);
    voice->setMicrophoneGain(audio.microphone.gain / 100.0);
    voice->setSystemAudioMuted(audio.system.muted);
    voice->setMicrophoneMuted(audio.microphone.muted);
}

TEST(AudioPanel, GainAndMuteReachTheVoiceTrackThroughTheSettings)
{
    struct Case
    {
        const char* what;
        int section; // 0 system audio, 1 microphone
        bool mute;   // toggles the mute button, else moves the slider
        double slider;
        const char* key;
        QVariant written;
        const char* gainShown;
    };
    const Case cases[] = {
        {"system gain 250", 0, false, 250, "JuxMovie.playback.audio.system.gain", 250, "250%"},
        {"microphone gain 0", 1, false, 0, "JuxMovie.playback.audio.microphone.gain", 0, "0%"},
        {"microphone gain past the end", 1, false, 900, "JuxMovie.playback.audio.microphone.gain", 500,
         "500%"},
        {"system muted", 0, true, 0, "JuxMovie.playback.audio.system.muted", true, "100%"},
        {"microphone muted", 1, true, 0, "JuxMovie.playback.audio.microphone.muted", true, "100%"},
    };
    for (const Case& c : cases) {
        SettingsWriteLog log;
        Recording recording({true, true, "tone", "tone"});
        JuxPlaybackVoiceTrack* voice = recording.manager->voiceTrack();
        ASSERT_NE(voice, nullptr);
        QWidget bar;
        auto* label = new AudioCtrlWidget(&bar);
        label->setPlaybackManager(recording.manager.get());
        QObject::connect(label, &AudioCtrlWidget::sigConfigUpdated, label, [voice] { applyToVoice(voice); });
        QSignalSpy updated(label, &AudioCtrlWidget::sigConfigUpdated);

        FloatPlaneAudioCtrl* panel = label->audioPanel();
        QGridLayout* grid = panel->gridLayout();
        const int row = 2 * c.section + 1;
        auto* mute = qobject_cast<JuxIconButton*>(grid->itemAtPosition(row, 0)->widget());
        QWidget* gainRow = grid->itemAtPosition(row, 1)->widget();
        ASSERT_TRUE(mute && gainRow) << c.what;
        EXPECT_EQ(mute->objectName(), QStringLiteral("audioMuteButton"));
        EXPECT_EQ(mute->toolTip(), QStringLiteral("Mute"));
        EXPECT_EQ(mute->size(), QSize(24, 24));
        EXPECT_EQ(mute->iconChar(), QChar(0xECA6));
        auto* slider = gainRow->findChild<JuxSlider*>();
        auto* gain = gainRow->findChild<QLabel*>(QStringLiteral("audioGainLabel"));
        ASSERT_TRUE(slider && gain) << c.what;
        EXPECT_EQ(gain->text(), QStringLiteral("100%"));

        if (c.mute) {
            mute->click();
            EXPECT_EQ(mute->iconChar(), QChar(0xECA9)) << c.what;
        } else {
            slider->setValueFloat(c.slider);
        }
        EXPECT_EQ(log.writes, (QList<QPair<QString, QVariant>>{{QString::fromLatin1(c.key), c.written}}))
            << c.what;
        EXPECT_EQ(gain->text(), QString::fromLatin1(c.gainShown)) << c.what;
        EXPECT_EQ(updated.size(), 1) << c.what;
        const double systemGain = c.section == 0 && !c.mute ? c.written.toInt() / 100.0 : 1.0;
        const double microphoneGain = c.section == 1 && !c.mute ? c.written.toInt() / 100.0 : 1.0;
        EXPECT_DOUBLE_EQ(voice->systemAudioGain(), systemGain) << c.what;
        EXPECT_DOUBLE_EQ(voice->microphoneGain(), microphoneGain) << c.what;
        EXPECT_EQ(voice->isSystemAudioMuted(), c.mute && c.section == 0) << c.what;
        EXPECT_EQ(voice->isMicrophoneMuted(), c.mute && c.section == 1) << c.what;

        if (c.mute) {
            mute->click();
            EXPECT_EQ(mute->iconChar(), QChar(0xECA6)) << c.what;
            EXPECT_EQ(log.last(QString::fromLatin1(c.key)), QVariant(false)) << c.what;
            EXPECT_FALSE(voice->isSystemAudioMuted() || voice->isMicrophoneMuted()) << c.what;
        }
    }
}

TEST(AudioPanel, SectionsShowTheStoredSettings)
{
    SettingsWriteLog log;
    auto& audio = gJuxMovieConfig.playback.audio;
    audio.system.gain = 320;
    audio.microphone.muted = true;
    Recording recording({true, true, "tone", "tone"});
    QWidget bar;
    auto* label = new AudioCtrlWidget(&bar);
    label->setPlaybackManager(recording.manager.get());
    QGridLayout* grid = label->audioPanel()->gridLayout();
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget()->findChild<JuxSlider*>()->value(), 320);
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget()->findChild<QLabel*>()->text(), QStringLiteral("320%"));
    auto* microphoneMute = qobject_cast<JuxIconButton*>(grid->itemAtPosition(3, 0)->widget());
    ASSERT_NE(microphoneMute, nullptr);
    EXPECT_TRUE(microphoneMute->isChecked());
    EXPECT_EQ(microphoneMute->iconChar(), QChar(0xECA9));
    EXPECT_TRUE(log.writes.isEmpty());
}

} // namespace
