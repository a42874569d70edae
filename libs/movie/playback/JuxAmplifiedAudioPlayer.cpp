#include "JuxAmplifiedAudioPlayer.h"

#include "AudioChunkProcessor.h"
#include "WavChunkReader.h"

#include <QAudioOutput>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

namespace {

constexpr qint64 kReadSize = 102400;
// Chunks read ahead of the output; the rest of the data stays in the file.
constexpr int kQueuedChunks = 4;
constexpr int kOutputBufferBytes = 32768;
constexpr int kIntervalMs = 20;

} // namespace

struct JuxAmplifiedAudioPlayer::Private
{
    QAudioOutput* output = nullptr;
    QPointer<QIODevice> device;
    std::unique_ptr<QFile> file;
    QList<QByteArray> queue;
    QMutex mutex;
    QByteArray pending;
    qint64 bytesWritten = 0;
    qint64 dataOffset = 0;
    qint64 dataSize = 0;
    qint64 readPos = 0; // file offset of the next chunk to queue
    QString path;
    double currentGain = 1.0;
    double targetGain = 1.0;
    bool muted = false;
    double speed = 1.0;
    bool playing = false;
    qint64 positionBase = 0;
    qint64 duration = 0;
    bool loaded = false;
    QAudioFormat format;
    QString lastError;
    QTimer* timer = nullptr;

    int bytesPerFrame() const { return format.sampleSize() / 8 * format.channelCount(); }
    qint64 dataEnd() const { return dataOffset + dataSize; }
};

JuxAmplifiedAudioPlayer::JuxAmplifiedAudioPlayer(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    qRegisterMetaType<QAudio::State>("QAudio::State");
    d->timer = new QTimer(this);
    d->timer->setInterval(kIntervalMs);
    connect(d->timer, &QTimer::timeout, this, [this] {
        if (d->playing && d->format.isValid())
            emit positionChanged(position());
        processAudioData();
    });
}

JuxAmplifiedAudioPlayer::~JuxAmplifiedAudioPlayer()
{
    stop();
    releaseOutput();
}

void JuxAmplifiedAudioPlayer::fail(const QString& error, bool log)
{
    d->lastError = error;
    if (log)
        qWarning() << "[JuxAmplifiedAudioPlayer::fail]" << error.section(QLatin1Char(':'), 0, 0);
    emit errorOccurred(error);
}

void JuxAmplifiedAudioPlayer::releaseOutput()
{
    if (!d->output)
        return;
    d->output->disconnect(this);
    d->output->stop();
    d->output->deleteLater();
    d->output = nullptr;
    d->device = nullptr;
}

void JuxAmplifiedAudioPlayer::clearQueue()
{
    QMutexLocker lock(&d->mutex);
    d->queue.clear();
    d->pending.clear();
}

bool JuxAmplifiedAudioPlayer::setSource(const QString& path)
{
    if (path.isEmpty()) {
        fail(QStringLiteral("File path is empty"));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        fail(QStringLiteral("File does not exist: %1").arg(path));
        return false;
    }
    stop();
    releaseOutput();
    d->positionBase = 0;
    d->duration = 0;
    d->bytesWritten = 0;
    d->currentGain = d->targetGain;
    d->loaded = false;
    {
        QMutexLocker lock(&d->mutex);
        d->queue.clear();
        d->pending.clear();
        d->format = QAudioFormat();
    }
    d->path = path;
    if (!parseWavFile())
        return false;
    createAudioOutput();
    return true;
}

bool JuxAmplifiedAudioPlayer::parseWavFile()
{
    d->file.reset();
    d->dataOffset = 0;
    d->dataSize = 0;
    d->loaded = false;
    auto file = std::make_unique<QFile>(d->path);
    if (!file->open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Failed to open file: %1").arg(d->path));
        return false;
    }
    WavLayout layout;
    QString error;
    switch (WavChunkReader::read(file.get(), &layout)) {
    case WavChunkReader::Status::NoRiffHeader:
        error = QStringLiteral("Invalid WAV file: RIFF header not found");
        break;
    case WavChunkReader::Status::FmtTooSmall:
        error = QStringLiteral("Invalid WAV file: fmt chunk too small");
        break;
    case WavChunkReader::Status::MissingChunk:
        error = QStringLiteral("Invalid WAV file: missing fmt or data chunk");
        break;
    case WavChunkReader::Status::Ok:
        // Checked before any division by the frame size or rate.
        error = WavChunkReader::unsupportedReason(layout);
        break;
    }
    if (!error.isEmpty()) {
        fail(error);
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(int(layout.sampleRate));
    format.setChannelCount(layout.channels);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleSize(layout.bitsPerSample);
    format.setSampleType(layout.isFloat() ? QAudioFormat::Float
                                          : layout.bitsPerSample == 8 ? QAudioFormat::UnSignedInt
                                                                      : QAudioFormat::SignedInt);
    {
        QMutexLocker lock(&d->mutex);
        d->format = format;
    }
    d->dataOffset = layout.dataOffset;
    d->dataSize = layout.dataSize;
    d->readPos = d->dataEnd();
    d->duration = d->dataSize / layout.bytesPerFrame() * 1000 / qint64(layout.sampleRate);
    d->file = std::move(file);
    emit durationChanged(d->duration);
    d->loaded = true;
    return true;
}

void JuxAmplifiedAudioPlayer::createAudioOutput()
{
    releaseOutput();
    d->output = new QAudioOutput(d->format, this);
    d->output->setVolume(d->muted ? 0.0 : 1.0);
    d->output->setBufferSize(kOutputBufferBytes);
    connect(d->output, &QAudioOutput::stateChanged, this, &JuxAmplifiedAudioPlayer::onAudioOutputStateChanged);
    d->device = d->output->start();
    if (!d->device) {
        fail(QStringLiteral("Failed to start audio output device"));
        return;
    }
    connect(d->output, &QAudioOutput::notify, this, &JuxAmplifiedAudioPlayer::processAudioData, Qt::UniqueConnection);
    d->output->setNotifyInterval(kIntervalMs);
}

bool JuxAmplifiedAudioPlayer::refillQueue()
{
    QMutexLocker lock(&d->mutex);
    bool any = false;
    while (d->file && d->queue.size() < kQueuedChunks && d->readPos < d->dataEnd()) {
        const QByteArray chunk = d->file->read(qMin(kReadSize, d->dataEnd() - d->readPos));
        if (chunk.isEmpty()) {
            d->readPos = d->dataEnd();
            break;
        }
        d->readPos += chunk.size();
        d->queue.append(chunk);
        any = true;
    }
    return any;
}

bool JuxAmplifiedAudioPlayer::loadAudioData()
{
    if (!d->file || !d->loaded) {
        d->lastError = QStringLiteral("Cannot load audio data, file not loaded");
        qWarning() << "[JuxAmplifiedAudioPlayer::loadAudioData]" << d->lastError;
        return false;
    }
    if (!d->file->seek(d->dataOffset)) {
        fail(QStringLiteral("Failed to seek to audio data"));
        return false;
    }
    clearQueue();
    d->readPos = d->dataOffset;
    return refillQueue();
}

void JuxAmplifiedAudioPlayer::play()
{
    if (!d->loaded) {
        fail(QStringLiteral("No audio source set"), false);
        return;
    }
    if (d->playing)
        return;
    d->playing = true;
    bool empty;
    {
        QMutexLocker lock(&d->mutex);
        empty = d->queue.isEmpty() && d->pending.isEmpty();
    }
    // After the end of the data (not after a seek to the end) playback starts over.
    if (empty && d->readPos >= d->dataEnd() && d->positionBase < d->duration) {
        d->bytesWritten = 0;
        loadAudioData();
    }
    if (d->output) {
        if (d->output->state() == QAudio::SuspendedState) {
            d->output->resume();
        } else if (d->output->state() == QAudio::StoppedState) {
            d->device = d->output->start();
            if (d->device)
                connect(d->output, &QAudioOutput::notify, this, &JuxAmplifiedAudioPlayer::processAudioData,
                        Qt::UniqueConnection);
        }
        processAudioData();
    }
    d->timer->start();
    emit stateChanged(true);
}

void JuxAmplifiedAudioPlayer::pause()
{
    if (!d->playing)
        return;
    d->playing = false;
    if (d->output)
        d->output->suspend();
    d->timer->stop();
    emit stateChanged(false);
}

void JuxAmplifiedAudioPlayer::stop()
{
    if (!d->playing && d->positionBase == 0)
        return;
    d->playing = false;
    d->positionBase = 0;
    d->bytesWritten = 0;
    if (d->output)
        d->output->stop();
    {
        QMutexLocker lock(&d->mutex);
        d->queue.clear();
        d->pending.clear();
        d->readPos = d->dataEnd();
    }
    d->timer->stop();
    // Emitted with the mutex released, so that a listener may call back into the player.
    emit stateChanged(false);
    emit positionChanged(0);
}

void JuxAmplifiedAudioPlayer::unload()
{
    stop();
    releaseOutput();
    {
        QMutexLocker lock(&d->mutex);
        d->queue.clear();
        d->pending = QByteArray();
    }
    d->file.reset();
    d->loaded = false;
    d->dataOffset = 0;
    d->dataSize = 0;
    d->readPos = 0;
    d->duration = 0;
    d->positionBase = 0;
    d->bytesWritten = 0;
}

void JuxAmplifiedAudioPlayer::processAudioData()
{
    if (!d->device || !d->output || !d->playing)
        return;
    refillQueue();
    QMutexLocker lock(&d->mutex);
    qint64 budget = d->output->bytesFree();
    if (budget <= 0)
        budget = 4096;
    while (budget > 0) {
        if (d->pending.isEmpty()) {
            if (d->queue.isEmpty()) {
                lock.unlock();
                const bool more = refillQueue();
                lock.relock();
                if (!more)
                    break;
            }
            d->pending = AudioChunkProcessor::process(d->queue.takeFirst(), d->format, &d->currentGain,
                                                      d->targetGain, d->muted, d->speed);
            if (d->pending.isEmpty())
                continue;
        }
        const qint64 written = d->device->write(d->pending.constData(), qMin(budget, qint64(d->pending.size())));
        if (written < 0)
            qWarning() << "[JuxAmplifiedAudioPlayer::processAudioData] Error writing audio data:" << written;
        if (written <= 0)
            break;
        d->pending.remove(0, int(written));
        d->bytesWritten += written;
        budget -= written;
    }
}

qint64 JuxAmplifiedAudioPlayer::position() const
{
    const qint64 frameBytes = d->bytesPerFrame();
    if (!d->format.isValid() || frameBytes <= 0 || d->format.sampleRate() <= 0)
        return d->positionBase;
    return d->positionBase + qint64(double(d->bytesWritten) * d->speed) / frameBytes * 1000 / d->format.sampleRate();
}

qint64 JuxAmplifiedAudioPlayer::duration() const
{
    return d->duration;
}

void JuxAmplifiedAudioPlayer::seek(qint64 positionMs)
{
    if (!d->loaded || !d->file || !d->file->isOpen())
        return;
    const qint64 position = qBound<qint64>(0, positionMs, d->duration);
    d->positionBase = position;
    const qint64 byteOffset = qMin(qint64(d->format.sampleRate()) * position / 1000 * d->bytesPerFrame(), d->dataSize);
    const bool resume = d->playing;
    if (resume)
        pause();
    clearQueue();
    d->bytesWritten = 0;
    if (!d->file->seek(d->dataOffset + byteOffset)) {
        d->readPos = d->dataEnd();
        qWarning() << "[JuxAmplifiedAudioPlayer::seek] Failed to seek in file";
        return;
    }
    d->readPos = d->dataOffset + byteOffset;
    refillQueue();
    emit positionChanged(d->positionBase);
    if (resume)
        play();
}

void JuxAmplifiedAudioPlayer::onAudioOutputStateChanged(QAudio::State state)
{
    if (state == QAudio::IdleState) {
        bool drained;
        {
            QMutexLocker lock(&d->mutex);
            drained = d->queue.isEmpty() && d->pending.isEmpty() && d->readPos >= d->dataEnd();
        }
        if (drained)
            stop();
    } else if (state == QAudio::StoppedState && d->output && d->output->error() != QAudio::NoError) {
        fail(QStringLiteral("Audio output error: %1").arg(int(d->output->error())));
    }
}

void JuxAmplifiedAudioPlayer::setPlaybackRate(double rate)
{
    d->speed = qBound(0.1, rate, 3.0);
}

double JuxAmplifiedAudioPlayer::playbackRate() const
{
    return d->speed;
}

void JuxAmplifiedAudioPlayer::setGain(double gain)
{
    d->targetGain = qBound(0.0, gain, 5.0);
}

double JuxAmplifiedAudioPlayer::gain() const
{
    return d->targetGain;
}

void JuxAmplifiedAudioPlayer::setMuted(bool muted)
{
    d->muted = muted;
    if (d->output)
        d->output->setVolume(muted ? 0.0 : 1.0);
}

bool JuxAmplifiedAudioPlayer::isPlaying() const
{
    return d->playing;
}

QString JuxAmplifiedAudioPlayer::errorString() const
{
    return d->lastError;
}

qint64 JuxAmplifiedAudioPlayer::bufferedBytes() const
{
    QMutexLocker lock(&d->mutex);
    qint64 total = d->pending.size();
    for (const QByteArray& chunk : qAsConst(d->queue))
        total += chunk.size();
    return total;
}

QString findTrackWavFile(const QString& folder, const QString& prefix)
{
    const QDir dir(folder);
    const QFileInfoList recovered =
        dir.entryInfoList({prefix + QStringLiteral("*_recovered.wav")}, QDir::Files, QDir::Time);
    if (!recovered.isEmpty())
        return recovered.first().absoluteFilePath();
    const QFileInfoList originals = dir.entryInfoList({prefix + QStringLiteral("*.wav")}, QDir::Files, QDir::Time);
    for (const QFileInfo& info : originals) {
        if (!info.fileName().endsWith(QLatin1String("_recovered.wav")))
            return info.absoluteFilePath();
    }
    return QString();
}
