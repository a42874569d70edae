#include "movie/record/MicrophoneSegmentRecorder.h"

#include "movie/record/WavHeader.h"
#include "utils/LogSafe.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QDebug>

namespace {

velmo::platform::SoundFormat wavFormat(const QAudioFormat& f)
{
    velmo::platform::SoundFormat out;
    out.formatTag = f.sampleType() == QAudioFormat::Float ? 3 : 1;
    out.channels = quint16(f.channelCount());
    out.sampleRate = quint32(f.sampleRate());
    out.bitsPerSample = quint16(f.sampleSize());
    return out;
}

// WAV holds little-endian samples, unsigned at 8 bits and signed above.
bool storableAsWav(const QAudioFormat& f)
{
    if (f.byteOrder() != QAudioFormat::LittleEndian || f.sampleSize() % 8 != 0)
        return false;
    if (f.sampleType() == QAudioFormat::Float)
        return f.sampleSize() == 32;
    return f.sampleType() == (f.sampleSize() == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
}

} // namespace

MicrophoneSegmentRecorder::MicrophoneSegmentRecorder(const QAudioFormat& preferred, QObject* parent)
    : QObject(parent), m_preferred(preferred)
{
}

MicrophoneSegmentRecorder::~MicrophoneSegmentRecorder()
{
    stop();
}

bool MicrophoneSegmentRecorder::record(const QString& path)
{
    stop();
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    QAudioFormat format = m_preferred;
    if (!device.isNull() && !device.isFormatSupported(format))
        format = device.nearestFormat(format);
    if (device.isNull() || !storableAsWav(format)) {
        qWarning() << "[MicrophoneSegmentRecorder::record] No input in a WAV format";
        return false;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !WavHeader::write(&m_file, wavFormat(format))) {
        qWarning().noquote() << "[MicrophoneSegmentRecorder::record] Cannot write segment:" << describePathForLog(path);
        m_file.close();
        return false;
    }
    m_input = new QAudioInput(device, format, this);
    connect(m_input, &QAudioInput::stateChanged, this, &MicrophoneSegmentRecorder::onInputStateChanged);
    // Pulled rather than pushed into the file: the sound server's Qt back-end delivers nothing
    // to a device it is handed.
    QIODevice* source = m_input->start();
    m_source = source;
    m_writeFailed = false;
    if (source)
        connect(source, &QIODevice::readyRead, this, [this, source] { writeAvailable(source); });
    if (!source || m_input->error() != QAudio::NoError) {
        qWarning() << "[MicrophoneSegmentRecorder::record] Input did not start:" << m_input->error();
        stop();
        return false;
    }
    return true;
}

void MicrophoneSegmentRecorder::stop()
{
    if (!m_input)
        return;
    m_input->disconnect(this);
    if (QIODevice* source = m_source.data())
        writeAvailable(source);
    m_input->stop();
    delete m_input;
    m_input = nullptr;
    const bool finalised = WavHeader::finalise(&m_file, quint64(qMax<qint64>(0, m_file.size() - WavHeader::kSize)));
    m_file.close();
    if (!finalised || m_file.error() != QFileDevice::NoError)
        qWarning().noquote() << "[MicrophoneSegmentRecorder::stop] Segment not finalised:"
                             << describePathForLog(m_file.fileName());
}

bool MicrophoneSegmentRecorder::isRecording() const
{
    return m_input != nullptr;
}

void MicrophoneSegmentRecorder::writeAvailable(QIODevice* source)
{
    const QByteArray bytes = source->readAll();
    if (!bytes.isEmpty() && m_file.write(bytes) != bytes.size() && !m_writeFailed) {
        m_writeFailed = true;
        qWarning().noquote() << "[MicrophoneSegmentRecorder::writeAvailable] Write failed:"
                             << describePathForLog(m_file.fileName());
    }
}

void MicrophoneSegmentRecorder::onInputStateChanged(QAudio::State state)
{
    emit sigStateChanged(state);
    if (m_input && m_input->error() != QAudio::NoError)
        emit sigError(m_input->error());
}
