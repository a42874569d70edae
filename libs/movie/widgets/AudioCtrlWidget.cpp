#include "movie/widgets/AudioCtrlWidget.h"

#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"
#include "movie/widgets/FloatPlaneAudioCtrl.h"
#include "movie/widgets/IconGlyphLabel.h"

AudioCtrlWidget::AudioCtrlWidget(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("AudioCtrlWidget"));
    useIconFont(this);
    setText(QString(QChar(0xECA6)));
    // Drawn as a glyph: a screen reader says what it is.
    setAccessibleName(tr("Sound"));
    mPanel = new FloatPlaneAudioCtrl(this);
    setPanel(mPanel);
    // Until a recording with sound is given.
    hide();
}

AudioCtrlWidget::~AudioCtrlWidget()
{
    // The panel has no Qt parent of its own choosing: it goes with its label.
    delete mPanel;
}

void AudioCtrlWidget::setPlaybackManager(JuxPlaybackTrackManager* manager)
{
    mManager = manager;
    if (manager && mPanel) {
        mPanel->rebuild(manager);
    }
    const JuxPlaybackVoiceTrack* voice = manager ? manager->voiceTrack() : nullptr;
    setHidden(!voice || !(voice->isSystemAudioAvailable() || voice->isMicrophoneAvailable()));
}

FloatPlaneAudioCtrl* AudioCtrlWidget::audioPanel() const
{
    return mPanel;
}
