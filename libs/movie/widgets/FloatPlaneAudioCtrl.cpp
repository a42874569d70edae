#include "movie/widgets/FloatPlaneAudioCtrl.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "movie/widgets/AudioCtrlWidget.h"
#include "movie/widgets/RecordPanelLayout.h"
#include "movie/widgets/RecordSettingWriter.h"
#include "platform/kits/JuxIconButton.h"
#include "widget/JuxSlider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr ushort kSoundGlyph = 0xECA6;
constexpr ushort kMutedGlyph = 0xECA9;

QChar muteGlyph(bool muted)
{
    return QChar(muted ? kMutedGlyph : kSoundGlyph);
}

} // namespace

struct FloatPlaneAudioCtrl::SourceKeys
{
    const char* title;
    QString mutedKey;
    QString gainKey;
    JuxMovieConfig::Playback::Audio::Source* settings;
};

FloatPlaneAudioCtrl::FloatPlaneAudioCtrl(AudioCtrlWidget* label) : PlaybackFloatPanel(nullptr), mLabel(label)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    mLayout = new QGridLayout(central);
    updateQSS();
}

void FloatPlaneAudioCtrl::rebuild(JuxPlaybackTrackManager* manager)
{
    if (!manager) {
        return;
    }
    const JuxPlaybackVoiceTrack* voice = manager->voiceTrack();
    const bool system = voice && voice->isSystemAudioAvailable();
    const bool microphone = voice && voice->isMicrophoneAvailable();
    // A recording without sound hides the label; the sections shown last stay for the next one.
    if ((!system && !microphone) || (system == mShowsSystemAudio && microphone == mShowsMicrophone)) {
        return;
    }
    mShowsSystemAudio = system;
    mShowsMicrophone = microphone;
    clearSections();
    auto& audio = gJuxMovieConfig.playback.audio;
    if (system) {
        addSection(0, {QT_TR_NOOP("System Audio"), QStringLiteral("JuxMovie.playback.audio.system.muted"),
                       QStringLiteral("JuxMovie.playback.audio.system.gain"), &audio.system});
    }
    if (microphone) {
        addSection(system ? 2 : 0,
                   {QT_TR_NOOP("Microphone"), QStringLiteral("JuxMovie.playback.audio.microphone.muted"),
                    QStringLiteral("JuxMovie.playback.audio.microphone.gain"), &audio.microphone});
    }
}

void FloatPlaneAudioCtrl::clearSections()
{
    while (QLayoutItem* item = mLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void FloatPlaneAudioCtrl::addSection(int row, const SourceKeys& source)
{
    QWidget* central = centralWidget();
    auto* heading = new QLabel(tr(source.title), central);
    heading->setObjectName(QStringLiteral("audioSectionLabel"));
    mLayout->addWidget(heading, row, 0, 1, 2);

    auto* mute = new JuxIconButton(central);
    mute->setObjectName(QStringLiteral("audioMuteButton"));
    mute->setCheckable(true);
    mute->setFixedSize(24, 24);
    mute->setToolTip(tr("Mute"));
    mute->setChecked(source.settings->muted);
    mute->setIconChar(muteGlyph(source.settings->muted));
    mLayout->addWidget(mute, row + 1, 0);

    auto* gainRow = new QWidget(central);
    auto* gainLayout = new QHBoxLayout(gainRow);
    gainLayout->setContentsMargins(0, 0, 0, 0);
    auto* slider = new JuxSlider(gainRow);
    slider->setRange(0, 500);
    slider->setMinimumWidth(100);
    slider->setValue(source.settings->gain);
    auto* gainLabel = new QLabel(QString::number(int(slider->value())) + QLatin1Char('%'), gainRow);
    gainLabel->setObjectName(QStringLiteral("audioGainLabel"));
    gainLabel->setMinimumWidth(40);
    gainLabel->setAlignment(Qt::AlignCenter);
    gainLayout->addWidget(slider);
    gainLayout->addWidget(gainLabel);
    mLayout->addWidget(gainRow, row + 1, 1);

    connect(mute, &QAbstractButton::toggled, this, [this, mute, source](bool muted) {
        mute->setIconChar(muteGlyph(muted));
        writeRecordSetting(source.mutedKey, source.settings->muted, muted);
        notifyLabel();
    });
    connect(slider, &JuxSlider::valueChanged, this, [this, gainLabel, source](double value) {
        const int gain = int(value);
        gainLabel->setText(QString::number(gain) + QLatin1Char('%'));
        writeRecordSetting(source.gainKey, source.settings->gain, gain);
        notifyLabel();
    });
}

void FloatPlaneAudioCtrl::notifyLabel()
{
    if (mLabel) {
        emit mLabel->sigConfigUpdated();
    }
}

void FloatPlaneAudioCtrl::updateQSS()
{
    PlaybackFloatPanel::updateQSS();
    applyRecordPanelSpacing(mLayout, qssPixelRatio);
}
