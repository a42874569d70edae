#include "movie/record/JuxSystemAudioRecord.h"

#include "movie/record/WasapiCaptureThread.h"
#include "movie/record/WavHeader.h"
#include "movie/record/WavSegmentMerger.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using velmo::platform::SoundFormat;

JuxSystemAudioRecord::JuxSystemAudioRecord(const QString& finalPath, QObject* parent)
    : QObject(parent), m_finalPath(finalPath)
{
    QDir().mkpath(QFileInfo(finalPath).absolutePath());
}

JuxSystemAudioRecord::~JuxSystemAudioRecord()
{
    if (m_recording)
        stop();
    else
        endThread();
}

QString JuxSystemAudioRecord::segmentPath(const QString& finalPath, int index)
{
    return QString(finalPath).replace(QStringLiteral(".wav"), QStringLiteral("_part%1.wav").arg(index));
}

bool JuxSystemAudioRecord::start()
{
    if (m_recording) {
        qWarning().noquote() << "[JuxSystemAudioRecord::start] System audio recording is already running";
        return false;
    }
    if (m_paused) {
        resume();
        return true;
    }
    m_segments.clear();
    m_segmentCount = 0;
    m_currentSegment = segmentPath(m_finalPath, 0);
    startThread();
    m_recording = true;
    m_paused = false;
    return true;
}

void JuxSystemAudioRecord::pause()
{
    if (!m_recording) {
        qWarning().noquote() << "[JuxSystemAudioRecord::pause] System audio recording is not running";
        return;
    }
    if (m_thread)
        m_thread->setPaused(true);
    if (!m_currentSegment.isEmpty()) {
        m_segments << m_currentSegment;
        ++m_segmentCount;
        m_currentSegment.clear();
    }
    m_recording = false;
    m_paused = true;
}

void JuxSystemAudioRecord::resume()
{
    if (!m_paused) {
        qWarning().noquote() << "[JuxSystemAudioRecord::resume] System audio recording is not paused";
        return;
    }
    m_currentSegment = segmentPath(m_finalPath, m_segmentCount);
    if (m_thread && m_thread->isRunning()) {
        m_thread->switchTo(m_currentSegment);
        m_thread->setPaused(false);
    } else {
        startThread();
    }
    m_recording = true;
    m_paused = false;
}

void JuxSystemAudioRecord::stop()
{
    if (m_recording)
        pause();
    // The last segment is final only once the thread has closed it.
    endThread();
    if (!m_currentSegment.isEmpty()) {
        m_segments << m_currentSegment;
        m_currentSegment.clear();
    }
    if (!m_segments.isEmpty()) {
        mergeSegments(m_segments, m_finalPath);
        verifyMerge();
        m_segments.clear();
        m_segmentCount = 0;
    }
    m_recording = false;
    m_paused = false;
}

bool JuxSystemAudioRecord::isRecording() const
{
    return m_recording;
}

bool JuxSystemAudioRecord::mergeSegments(const QStringList& segments, const QString& finalPath)
{
    static const WavSegmentMerger merger(
        {QStringLiteral("[JuxSystemAudioRecord::mergeSegments] No segment files to merge"),
         QStringLiteral("[JuxSystemAudioRecord::mergeSegments] Failed to rename the segment file:"),
         QStringLiteral("[JuxSystemAudioRecord::mergeSegments] Cannot open the output file for merging:"),
         QStringLiteral("[JuxSystemAudioRecord::mergeSegments] Cannot open the segment file:"),
         QStringLiteral("[JuxSystemAudioRecord::mergeSegments] Too little data in the segment file:"),
         QStringLiteral(
             "[JuxSystemAudioRecord::mergeSegments] Failed to read the header of the first segment:"),
         QStringLiteral(
             "[JuxSystemAudioRecord::mergeSegments] WAV segment formats do not match; playback may fail"),
         QStringLiteral("[JuxSystemAudioRecord::mergeSegments] Failed to delete the segment file:"),
         QStringLiteral("[JuxSystemAudioRecord::mergeSegments] Joined file not written, segments kept:")});
    return merger.merge(segments, finalPath);
}

void JuxSystemAudioRecord::rememberFormat(const SoundFormat& format)
{
    QMutexLocker lock(&m_formatMutex);
    m_format = format;
}

std::optional<SoundFormat> JuxSystemAudioRecord::rememberedFormat() const
{
    QMutexLocker lock(&m_formatMutex);
    return m_format;
}

void JuxSystemAudioRecord::startThread()
{
    endThread();
    m_thread = new WasapiCaptureThread(m_currentSegment, this, rememberedFormat());
    m_thread->start();
}

void JuxSystemAudioRecord::endThread()
{
    if (!m_thread)
        return;
    m_thread->requestStop();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void JuxSystemAudioRecord::verifyMerge() const
{
    const QFileInfo info(m_finalPath);
    const bool present = info.exists() && info.size() > WavHeader::kSize;
    WavSegmentMerger::checkJoined(
        m_finalPath,
        QStringLiteral("[JuxSystemAudioRecord::verifyMerge] The merged file is invalid or missing:"));
    if (!present)
        return;
    const QStringList left = info.absoluteDir().entryList({info.baseName() + QStringLiteral("_part*.wav")}, QDir::Files,
                                                          QDir::NoSort);
    if (!left.isEmpty())
        qWarning().noquote()
            << "[JuxSystemAudioRecord::verifyMerge] Segment files are still left in the folder:"
            << QStringLiteral("count=%1 listHash=%2").arg(left.size()).arg(describeListForLog(left));
}

namespace {

class Fnv1a
{
public:
    void feed(quint64 value)
    {
        for (int i = 0; i < 8; ++i)
            byte(quint8(value >> (8 * i)));
    }
    void feed(const QChar* units, int count)
    {
        for (int i = 0; i < count; ++i) {
            byte(quint8(units[i].unicode() & 0xff));
            byte(quint8(units[i].unicode() >> 8));
        }
    }
    void feedItem(const QString& item)
    {
        const int n = item.size();
        feed(quint64(n));
        if (n > 8192) {
            feed(item.constData(), 4096);
            feed(quint64(n - 8192));
            feed(item.constData() + n - 4096, 4096);
        } else {
            feed(item.constData(), n);
        }
    }
    quint64 value() const { return m_hash; }

private:
    void byte(quint8 b)
    {
        m_hash ^= b;
        m_hash *= 0x100000001b3ULL;
    }
    quint64 m_hash = 0xcbf29ce484222325ULL;
};

} // namespace

QString describeListForLog(const QStringList& list)
{
    if (list.isEmpty())
        return QStringLiteral("empty");
    Fnv1a hash;
    const int n = list.size();
    hash.feed(quint64(n));
    if (n > 256) {
        for (int i = 0; i < 128; ++i)
            hash.feedItem(list.at(i));
        hash.feed(quint64(n - 256));
        for (int i = n - 128; i < n; ++i)
            hash.feedItem(list.at(i));
    } else {
        for (const QString& item : list)
            hash.feedItem(item);
    }
    return QStringLiteral("%1").arg(hash.value(), 16, 16, QLatin1Char('0'));
}
