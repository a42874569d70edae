#include "movie/record/JuxRecordKeyboardTrack.h"

#include "movie/record/JuxRecordKeyboardTrackPrivate.h"
#include "movie/record/TrackFileWriter.h"

#include <QDir>

JuxRecordKeyboardTrack::JuxRecordKeyboardTrack(QRect area, QString dir, QObject*)
    : JuxRecordTrack(area, dir), d(std::make_unique<JuxRecordKeyboardTrackPrivate>(dir, area.size()))
{
    QDir().mkpath(dir);
}

JuxRecordKeyboardTrack::~JuxRecordKeyboardTrack() = default;

QString JuxRecordKeyboardTrack::filePath() const
{
    return QDir(d->directory).filePath(QStringLiteral("keyboard.keymeta"));
}

void JuxRecordKeyboardTrack::onFrameTriggered(int frameIndex)
{
    d->setFrame(frameIndex);
    const qint64 now = PeriodicSave::now();
    if (!m_save.due(now)) {
        return;
    }
    const QByteArray bytes = d->unwrittenSnapshot();
    if (!bytes.isEmpty()) {
        TrackFileWriter::write(
            filePath(), bytes,
            QStringLiteral("[JuxRecordKeyboardTrack::onFrameTriggered] Cannot write the file:"));
    }
    const qint64 written = PeriodicSave::now();
    m_save.saved(written, written - now);
}

void JuxRecordKeyboardTrack::startRecording()
{
    if (!m_saveStarted) {
        m_save.restart(PeriodicSave::now());
        m_saveStarted = true;
    }
    d->start();
}

void JuxRecordKeyboardTrack::pauseRecording()
{
    d->pause();
}

void JuxRecordKeyboardTrack::stopRecording(qint64, qint64)
{
    TrackFileWriter::write(filePath(), d->finish(),
                           QStringLiteral("[JuxRecordKeyboardTrack::stopRecording] Cannot write the file:"));
}

void JuxRecordKeyboardTrack::enableKeyHook()
{
    d->enable();
}

void JuxRecordKeyboardTrack::disableKeyHook()
{
    d->disable();
}
