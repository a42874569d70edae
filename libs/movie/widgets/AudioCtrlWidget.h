#pragma once

#include "movie/JuxMovieGlobal.h"
#include "widget/LabelWidthFloatPanel.h"

#include <QPointer>

class FloatPlaneAudioCtrl;
class JuxPlaybackTrackManager;

// The playback tool bar's sound control: gain and mute of the recording's system audio and
// microphone. Shown only for a recording that has at least one of them.
class JUXMOVIE_EXPORT AudioCtrlWidget : public LabelWidthFloatPanel
{
    Q_OBJECT
public:
    explicit AudioCtrlWidget(QWidget* parent = nullptr);
    ~AudioCtrlWidget() override;

    // Not owned; may be null.
    void setPlaybackManager(JuxPlaybackTrackManager* manager);
    JuxPlaybackTrackManager* playbackManager() const { return mManager; }
    FloatPlaneAudioCtrl* audioPanel() const;

signals:
    void sigConfigUpdated();

private:
    QPointer<JuxPlaybackTrackManager> mManager;
    QPointer<FloatPlaneAudioCtrl> mPanel;
};
