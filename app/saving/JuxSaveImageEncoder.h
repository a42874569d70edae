#pragma once

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

// What the save window wants encoded: the format ("png", "jpg", "bmp", "webp", "avif", compared
// in lower case), the quality (jpg, jpeg, webp and avif only) and the output size (an invalid or
// empty size keeps the source size).
struct EncodeRequest
{
    QString format;
    int quality = 100;
    QSize targetSize;

    bool operator==(const EncodeRequest& other) const
    {
        return format.toLower() == other.format.toLower() && quality == other.quality &&
               targetSize.width() == other.targetSize.width() &&
               targetSize.height() == other.targetSize.height();
    }
};

// Encodes the save window's image on a thread of its own with the newest choices and hands back
// the bytes and the image decoded from them, for the preview and the file size. Requests made
// while a pass runs merge into one follow-up pass; an unchanged request starts none.
class JuxSaveImageEncoder : public QObject
{
    Q_OBJECT
public:
    explicit JuxSaveImageEncoder(const QImage& source, QObject* parent = nullptr);
    // Waits for a running pass; none starts afterwards.
    ~JuxSaveImageEncoder() override;

    // Any thread; never waits for a pass.
    void requestEncode(const EncodeRequest& request);
    // For an owner that goes away: no further pass starts, nothing is signalled any more, and the
    // encoder deletes itself once a running pass has ended, so the owner need not wait for it.
    void releaseWhenIdle();
    QByteArray lastEncodedData() const;
    QImage lastEncodedImage() const;
    // The bytes of the last finished pass when that pass encoded exactly `request`, else empty:
    // bytes of older choices must never be written under newer ones.
    QByteArray encodedDataFor(const EncodeRequest& request) const;

signals:
    // On the worker thread: every pass that starts ends with exactly one of finished and error.
    void encodeStarted();
    void encodeFinished(QByteArray imageData, QImage encodedImage);
    void encodeError(QString errorMessage);

private:
    class EncodeWorker;

    void encodeOnce(const EncodeRequest& request);
    void failPass(const EncodeRequest& request, const QString& message);

    const QImage mSource;
    mutable QMutex mMutex;
    EncodeRequest mCurrent;
    bool mHasCurrent = false;
    QByteArray mLastData;
    QImage mLastImage;
    EncodeRequest mLastRequest;
    std::unique_ptr<EncodeWorker> mWorker;
};
