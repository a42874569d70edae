#include "movie/playback/JuxPlaybackTrack.h"

JuxPlaybackTrack::JuxPlaybackTrack(const QString& name, const QString& folder)
    : QObject(nullptr), m_trackName(name), m_folder(folder)
{
}

JuxPlaybackTrack::~JuxPlaybackTrack() = default;

bool JuxPlaybackTrack::isPaintEnabled() const
{
    return true;
}
