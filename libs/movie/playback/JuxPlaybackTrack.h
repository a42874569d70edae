#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QObject>
#include <QString>

class QPainter;

// One layer of a recording played back; the manager steps it in logical frames and paints the
// layers bottom to top.
class JUXMOVIE_EXPORT JuxPlaybackTrack : public QObject
{
    Q_OBJECT
public:
    JuxPlaybackTrack(const QString& name, const QString& folder);
    ~JuxPlaybackTrack() override;

    virtual void seekToFrame(int frame) = 0;
    virtual void paint(QPainter* painter) = 0;
    virtual int nextFrame() = 0;
    virtual bool isPaintEnabled() const;

    // Empty when the track is usable.
    QString errorText() const { return m_errorText; }
    QString trackName() const { return m_trackName; }
    QString folder() const { return m_folder; }

protected:
    void setErrorText(const QString& text) { m_errorText = text; }

private:
    QString m_errorText;
    QString m_trackName;
    QString m_folder;
};
