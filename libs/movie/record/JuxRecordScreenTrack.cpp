#include "movie/record/JuxRecordScreenTrack.h"

#include "movie/record/ScreenFrameSource.h"
#include "movie/record/StreamerFrameSource.h"
#include "movie/record/TrackFileWriter.h"

#include "platform/media/avcodec/JuxAsyncEncoder.h"
#include "style/PixelRatio.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace {
QSize pixelSizeOf(const QRect& area)
{
    const double ratio = getDevicePixelRatio(area);
    return QSize(qRound(area.width() * ratio), qRound(area.height() * ratio));
}

// Conversion threads as the machine allows, a fragment every 6 pictures and at the latest a quarter
// of a second after a fragment's first picture (a crash loses at most one fragment), a key frame every
// four seconds of pictures (each costs about nine times a picture that repeats most of the one
// before; a jump in the playback decodes at most that far, on its decoder's four threads), and at
// most 4 pictures waiting, none of them for long.
JuxAsyncEncoder::Params encoderParams(const QSize& size, const QString& path, int fps, int quality,
                                      bool hardware)
{
    JuxAsyncEncoder::Params params{
        size, QImage::Format_ARGB32_Premultiplied, path, fps, quality, hardware, 0, 4 * fps, 6, 4, true};
    params.fragmentMaxMs = JuxRecordScreenTrack::FragmentMaxMs;
    params.backlogMaxMs = JuxRecordScreenTrack::BacklogMaxMs;
    return params;
}
} // namespace

JuxRecordScreenTrack::JuxRecordScreenTrack(QRect area, QString dir, QObject*, int quality,
                                           bool hardwareAcceleration)
    : JuxRecordScreenTrack(area, dir, std::make_unique<StreamerFrameSource>(area, EncoderFps), quality,
                           hardwareAcceleration)
{
}

JuxRecordScreenTrack::JuxRecordScreenTrack(QRect area, QString dir, std::unique_ptr<ScreenFrameSource> source,
                                           int quality, bool hardwareAcceleration)
    : JuxRecordTrack(area, dir), m_videoPath(dir + QStringLiteral("/screen_record.mp4")),
      m_frameIndexPath(dir + QStringLiteral("/frame_indexes.dat")), m_pixelSize(pixelSizeOf(area)),
      m_encoder(std::make_unique<JuxAsyncEncoder>(
          encoderParams(m_pixelSize, m_videoPath, EncoderFps, quality, hardwareAcceleration))),
      m_source(std::move(source))
{
    if (!m_encoder->isValid()) {
        qWarning().noquote()
            << "[JuxRecordScreenTrack::JuxRecordScreenTrack] The encoder could not be opened for"
            << describePathForLog(m_videoPath);
    }
}

JuxRecordScreenTrack::~JuxRecordScreenTrack()
{
    QMutexLocker lock(&m_lock);
    if (m_encoder) {
        m_encoder->waitForClosed();
        m_encoder.reset();
    }
    m_source.reset();
}

void JuxRecordScreenTrack::onFrameTriggered(int frameIndex)
{
    // A tick after the stop would rewrite the finished index with an emptied list.
    if (frameIndex < 0 || m_stopped) {
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        m_frameIndexes.reach(frameIndex);
        captureChangedPicture(frameIndex);
    }
    const qint64 now = PeriodicSave::now();
    if (!m_indexSaveStarted) {
        m_indexSave.restart(now);
        m_indexSaveStarted = true;
    }
    if (frameIndex - m_lastSavedTick >= std::max(EncoderFps, 1) || m_indexSave.due(now)) {
        saveFrameIndexesToFile();
        m_lastSavedTick = frameIndex;
        const qint64 saved = PeriodicSave::now();
        m_indexSave.saved(saved, saved - now);
    }
}

void JuxRecordScreenTrack::captureChangedPicture(int frameIndex)
{
    if (!m_encoder || !m_source || !m_source->hasFrameChanged()) {
        return;
    }
    if (m_encoder->isBusy()) {
        // The change stays pending at the source and comes with the next picture taken.
        if (m_encoder->isValid()) {
            ++m_skippedPictures;
        }
        return;
    }
    // Handed to the encoder as it is: the capture's own memory, given back once it is converted.
    QImage picture = m_source->latestPicture();
    if (picture.isNull()) {
        return;
    }
    if (picture.size() != m_pixelSize) {
        qWarning() << "[JuxRecordScreenTrack::captureChangedPicture] Unexpected frame size mismatch:"
                   << picture.size() << "expected:" << m_pixelSize;
        picture = picture.scaled(m_pixelSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    const quint64 given = m_encoder->addFrame(m_encodedCount, picture);
    if (given == JuxAsyncEncoder::Refused) {
        // No picture was queued: the tick keeps showing the previous one.
        return;
    }
    if (given != quint64(m_encodedCount)) {
        qWarning() << "[JuxRecordScreenTrack::captureChangedPicture] Encoder returned unexpected frame index:"
                   << given << "Expected:" << m_encodedCount;
    }
    m_frameIndexes.set(frameIndex, m_encodedCount);
    ++m_encodedCount;
}

void JuxRecordScreenTrack::saveFrameIndexesToFile()
{
    QByteArray bytes;
    {
        QMutexLocker lock(&m_lock);
        bytes = m_frameIndexes.toBytes();
    }
    TrackFileWriter::write(
        m_frameIndexPath, bytes,
        QStringLiteral("[JuxRecordScreenTrack::saveFrameIndexesToFile] Failed to commit frame indexes:"));
}

void JuxRecordScreenTrack::stopRecording(qint64 frameCount, qint64)
{
    m_stopped = true;
    {
        QMutexLocker lock(&m_lock);
        m_frameIndexes.padTo(frameCount);
    }
    saveFrameIndexesToFile();
    QMutexLocker lock(&m_lock);
    if (!m_encoder) {
        return;
    }
    const bool closed = m_encoder->waitForClosed();
    m_encoder.reset();
    const QFileInfo video(m_videoPath);
    if (!closed || !video.exists() || video.size() == 0) {
        qCritical().noquote() << "[JuxRecordScreenTrack::stopRecording] Failed to generate video file:"
                              << describePathForLog(m_videoPath);
    }
}

void JuxRecordScreenTrack::updateRecordArea(const QRect& area)
{
    JuxRecordTrack::updateRecordArea(area);
    QMutexLocker lock(&m_lock);
    if (m_source) {
        m_source->updateArea(area);
    }
}

void JuxRecordScreenTrack::releaseBuffers()
{
    QMutexLocker lock(&m_lock);
    m_frameIndexes.clear();
    m_source.reset();
}
