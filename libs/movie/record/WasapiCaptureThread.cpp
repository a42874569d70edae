#include "movie/record/WasapiCaptureThread.h"

#include "movie/record/JuxSystemAudioRecord.h"
#include "movie/record/WavHeader.h"
#include "utils/LogSafe.h"

#include <QDateTime>
#include <QDebug>

using velmo::platform::LoopbackCapture;
using velmo::platform::SoundFormat;

namespace {

// Waits of the two loops: an integer stream writes 100 ms of silence per empty 200 ms wait, a
// float stream after 100 ms without sound, so a silent output keeps the sound in step.
constexpr int kIntegerWaitMs = 200;
constexpr int kFloatWaitMs = 100;
constexpr qint64 kSilenceMs = 100;

} // namespace

WasapiCaptureThread::WasapiCaptureThread(const QString& segmentPath, JuxSystemAudioRecord* parent,
                                         std::optional<SoundFormat> rememberedFormat)
    : QThread(parent), m_recorder(parent), m_path(segmentPath), m_format(rememberedFormat)
{
}

WasapiCaptureThread::~WasapiCaptureThread()
{
    if (isRunning()) {
        requestStop();
        wait();
    }
}

void WasapiCaptureThread::requestStop()
{
    m_stopRequested.exchange(true);
}

void WasapiCaptureThread::setPaused(bool paused)
{
    QMutexLocker lock(&m_mutex);
    m_paused = paused;
}

void WasapiCaptureThread::switchTo(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_pendingPath = path;
    m_switchRequested = true;
}

bool WasapiCaptureThread::isPaused()
{
    QMutexLocker lock(&m_mutex);
    return m_paused;
}

bool WasapiCaptureThread::openStream(LoopbackCapture* capture)
{
    std::optional<SoundFormat> format = m_format;
    if (!format)
        format = capture->mixFormat();
    if (!format || !format->isValid())
        return false;
    // A float output is offered as 16-bit integer PCM first.
    if (format->formatTag == 3) {
        SoundFormat integer = *format;
        integer.formatTag = 1;
        integer.bitsPerSample = 16;
        if (capture->open(integer)) {
            m_format = integer;
            return true;
        }
    }
    if (!capture->open(*format))
        return false;
    m_format = format;
    return true;
}

void WasapiCaptureThread::run()
{
    std::unique_ptr<LoopbackCapture> capture = velmo::platform::SoundServer::instance().createLoopbackCapture();
    if (!capture || !openStream(capture.get())) {
        qWarning() << "[WasapiCaptureThread::run] System sound stream could not be opened";
        return;
    }
    if (m_recorder)
        m_recorder->rememberFormat(*m_format);

    m_file = std::make_unique<QFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "[WasapiCaptureThread::run] Cannot open the output file:"
                             << describePathForLog(m_path);
        m_file.reset();
        return;
    }
    m_dataBytes = 0;
    if (!WavHeader::write(m_file.get(), *m_format))
        m_writeFailed = true;
    writeSilence();

    const bool floatLoop = m_format->formatTag != 1;
    qint64 lastPacket = QDateTime::currentMSecsSinceEpoch();
    bool broken = false;
    while (!m_stopRequested.load()) {
        switchStep();
        QByteArray packet;
        const qint64 got = capture->read(&packet, floatLoop ? kFloatWaitMs : kIntegerWaitMs);
        if (got < 0) {
            qWarning() << "[WasapiCaptureThread::run] Failed while waiting for capture event";
            broken = true;
            break;
        }
        // A resume may have asked for the next segment during the wait.
        switchStep();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (got > 0) {
            if (!isPaused())
                writePacket(packet);
            lastPacket = now;
        } else if (!isPaused() && (!floatLoop || now - lastPacket >= kSilenceMs)) {
            writeSilence();
            lastPacket = now;
        }
    }
    // What the server holds already, but no more than a second: a stream never runs dry by itself.
    qint64 drained = 0;
    for (QByteArray packet; !broken && drained < m_format->bytesPerSecond() && capture->read(&packet, 0) > 0; packet.clear()) {
        drained += packet.size();
        writePacket(packet);
    }
    closeFile();
}

void WasapiCaptureThread::switchStep()
{
    QMutexLocker lock(&m_mutex);
    if (!m_switchRequested)
        return;
    closeFile();
    m_path = m_pendingPath;
    m_file = std::make_unique<QFile>(m_path);
    m_dataBytes = 0;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "[WasapiCaptureThread::switchStep] Cannot open the output file:"
                             << describePathForLog(m_path);
        m_file.reset();
    } else if (m_format && !WavHeader::write(m_file.get(), *m_format)) {
        m_writeFailed = true;
    }
    m_switchRequested = false;
    m_pendingPath.clear();
}

void WasapiCaptureThread::writePacket(const QByteArray& bytes)
{
    if (!m_file)
        return;
    const qint64 written = m_file->write(bytes);
    if (written > 0)
        m_dataBytes += quint64(written);
    if (written != bytes.size() && !m_writeFailed) {
        m_writeFailed = true;
        qWarning().noquote() << "[WasapiCaptureThread::writePacket] Write failed:" << describePathForLog(m_path)
                             << "error=" << int(m_file->error());
    }
}

void WasapiCaptureThread::writeSilence()
{
    if (m_format)
        writePacket(QByteArray(int(m_format->sampleRate * kSilenceMs / 1000) * m_format->blockAlign(), '\0'));
}

void WasapiCaptureThread::closeFile()
{
    if (!m_file)
        return;
    const bool finalised = WavHeader::finalise(m_file.get(), m_dataBytes);
    m_file->close();
    if (!finalised || m_file->error() != QFileDevice::NoError)
        qWarning().noquote() << "[WasapiCaptureThread::closeFile] Segment not finalised:" << describePathForLog(m_path);
    m_file.reset();
    m_writeFailed = false;
}
