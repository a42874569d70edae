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

void JuxRecordKeyboardTrack::onFrameTriggered(int frameIndex)
{
    d->setFrame(frameIndex);
}

void JuxRecordKeyboardTrack::startRecording()
{
    d->start();
}

void JuxRecordKeyboardTrack::pauseRecording()
{
    d->pause();
}

void JuxRecordKeyboardTrack::stopRecording(qint64, qint64)
{
    TrackFileWriter::write(QDir(d->directory).filePath(QStringLiteral("keyboard.keymeta")), d->finish(),
                           QStringLiteral("JuxRecordKeyboardTrack: 无法写入文件:"));
}

void JuxRecordKeyboardTrack::enableKeyHook()
{
    d->enable();
}

void JuxRecordKeyboardTrack::disableKeyHook()
{
    d->disable();
}
