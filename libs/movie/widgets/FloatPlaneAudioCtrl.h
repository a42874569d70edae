#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/widgets/PlaybackFloatPanel.h"

#include <QPointer>

class AudioCtrlWidget;
class JuxPlaybackTrackManager;
class QGridLayout;

// The sound panel: one section (heading, mute button, gain slider 0-500 %) per audio source that
// the recording has, system audio first.
class JUXMOVIE_EXPORT FloatPlaneAudioCtrl : public PlaybackFloatPanel
{
    Q_OBJECT
public:
    explicit FloatPlaneAudioCtrl(AudioCtrlWidget* label);

    // Rebuilds the sections when the manager's recording has other sources than those shown.
    void rebuild(JuxPlaybackTrackManager* manager);

    bool showsSystemAudio() const { return mShowsSystemAudio; }
    bool showsMicrophone() const { return mShowsMicrophone; }
    QGridLayout* gridLayout() const { return mLayout; }

public slots:
    void updateQSS() override;

private:
    struct SourceKeys;
    void addSection(int row, const SourceKeys& source);
    void clearSections();
    void notifyLabel();

    QGridLayout* mLayout = nullptr;
    bool mShowsSystemAudio = false;
    bool mShowsMicrophone = false;
    QPointer<AudioCtrlWidget> mLabel;
};
