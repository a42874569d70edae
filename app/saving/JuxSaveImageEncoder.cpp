#include "saving/JuxSaveImageEncoder.h"

#include "saving/LatestRequestSlot.h"
#include "utils/QFPng.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QCoreApplication>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <exception>
#include <mutex>

namespace {

// Encoders whose window has gone and whose last pass may still run.
struct ReleasedEncoders
{
    QMutex mutex;
    QSet<JuxSaveImageEncoder*> encoders;
};

ReleasedEncoders& releasedEncoders()
{
    static ReleasedEncoders released;
    return released;
}

// A pass of a closed save window may outlive the event loop when the program quits at once; it
// must end before the image plug-ins and Qt's statics go, or it reads from freed state.
void finishReleasedEncodersAtQuit()
{
    QSet<JuxSaveImageEncoder*> left;
    {
        QMutexLocker lock(&releasedEncoders().mutex);
        left.swap(releasedEncoders().encoders);
    }
    for (JuxSaveImageEncoder* encoder : left) {
        delete encoder;
    }
}

} // namespace

class JuxSaveImageEncoder::EncodeWorker : public QThread
{
public:
    explicit EncodeWorker(JuxSaveImageEncoder* encoder) : mEncoder(encoder) {}
    ~EncodeWorker() override { stopAndWait(); }

    void post(const EncodeRequest& request) { mSlot.post(request); }
    void stopSoon() { mSlot.stop(); }
    void stopAndWait()
    {
        mSlot.stop();
        wait();
    }

protected:
    void run() override
    {
        EncodeRequest request;
        while (mSlot.take(&request)) {
            mEncoder->encodeOnce(request);
        }
    }

private:
    JuxSaveImageEncoder* mEncoder;
    LatestRequestSlot<EncodeRequest> mSlot;
};

JuxSaveImageEncoder::JuxSaveImageEncoder(const QImage& source, QObject* parent)
    : QObject(parent), mSource(source), mWorker(new EncodeWorker(this))
{
    mWorker->start(QThread::InheritPriority);
}

JuxSaveImageEncoder::~JuxSaveImageEncoder()
{
    mWorker->stopAndWait();
    QMutexLocker lock(&releasedEncoders().mutex);
    releasedEncoders().encoders.remove(this);
}

void JuxSaveImageEncoder::requestEncode(const EncodeRequest& request)
{
    {
        QMutexLocker lock(&mMutex);
        if (mHasCurrent && request == mCurrent) {
            return;
        }
        mCurrent = request;
        mHasCurrent = true;
    }
    mWorker->post(request);
}

void JuxSaveImageEncoder::releaseWhenIdle()
{
    disconnect(this, nullptr, nullptr, nullptr);
    setParent(nullptr);
    static std::once_flag registered;
    std::call_once(registered, [] { qAddPostRoutine(finishReleasedEncodersAtQuit); });
    {
        QMutexLocker lock(&releasedEncoders().mutex);
        releasedEncoders().encoders.insert(this);
    }
    mWorker->stopSoon();
    // Posted to this object's thread: a second request after the first deletion is dropped.
    connect(mWorker.get(), &QThread::finished, this, &QObject::deleteLater);
    if (mWorker->isFinished()) {
        deleteLater();
    }
}

QByteArray JuxSaveImageEncoder::lastEncodedData() const
{
    QMutexLocker lock(&mMutex);
    return mLastData;
}

QByteArray JuxSaveImageEncoder::encodedDataFor(const EncodeRequest& request) const
{
    QMutexLocker lock(&mMutex);
    if (mLastData.isEmpty() || !(mLastRequest == request)) {
        return {};
    }
    return mLastData;
}

QImage JuxSaveImageEncoder::lastEncodedImage() const
{
    QMutexLocker lock(&mMutex);
    return mLastImage;
}

void JuxSaveImageEncoder::failPass(const EncodeRequest& request, const QString& message)
{
    {
        QMutexLocker lock(&mMutex);
        // The failed choices may be asked for again (after a change and back), and older bytes
        // no longer stand for what the window shows.
        if (mHasCurrent && mCurrent == request) {
            mHasCurrent = false;
        }
        mLastData.clear();
        mLastImage = QImage();
    }
    emit encodeError(message);
}

void JuxSaveImageEncoder::encodeOnce(const EncodeRequest& request)
{
    emit encodeStarted();
    try {
        QImage image = mSource;
        const QSize target = request.targetSize;
        if (target.isValid() && !target.isEmpty() && target != image.size()) {
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        const QString format = request.format.toLower();
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (format == QLatin1String("png")) {
            QFApplyHiDpiSaveMetadata(image, mSource, false);
            QFPngSaveTo(image, &out);
            if (bytes.isEmpty()) {
                failPass(request, tr("Failed to encode image: %1").arg(tr("The PNG encoder returned no data")));
                return;
            }
        } else {
            QFApplyHiDpiSaveMetadata(image, mSource, true);
            QImageWriter writer(&out, request.format.toLatin1());
            if (format == QLatin1String("jpg") || format == QLatin1String("jpeg") ||
                format == QLatin1String("webp") || format == QLatin1String("avif")) {
                writer.setQuality(request.quality);
            }
            if (!writer.write(image)) {
                failPass(request, tr("Failed to encode image: %1").arg(writer.errorString()));
                return;
            }
        }
        out.close();
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QImageReader reader(&in, request.format.toLatin1());
        QImage decoded = reader.read();
        if (!decoded.isNull() && image.devicePixelRatio() > 1) {
            decoded.setDevicePixelRatio(image.devicePixelRatio());
        }
        {
            QMutexLocker lock(&mMutex);
            mLastData = bytes;
            mLastImage = decoded;
            mLastRequest = request;
        }
        emit encodeFinished(bytes, decoded);
    } catch (const std::exception& e) {
        failPass(request, tr("Encoding error: %1").arg(QString::fromLatin1(e.what())));
    }
}
