#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QColorSpace>
#include <QImage>
#include <QMap>
#include <QMimeData>

#include <functional>

// Mime data with a picture that the program hands to the clipboard or a drag. While it stays on
// the clipboard its picture can be packed into a PNG (compact()): the pixels leave memory, and
// whoever asks for the picture (another program or this one) gets it decoded from that PNG, or
// the PNG as it is. What it offers stays the same.
class JUXUTILS_EXPORT CompactImageMime : public QMimeData
{
    Q_OBJECT
public:
    CompactImageMime();
    explicit CompactImageMime(const QImage& image);
    ~CompactImageMime() override;

    // Packs the picture in the next turn of the event loop; `ended` runs once that turn is done.
    // A picture that a PNG would not keep exactly (more than 8 bits a channel) is left alone and
    // `ended` not run; one whose PNG would hold more than half its pixels' bytes, or that does not
    // pack, stays as it is.
    void compact(std::function<void()> ended = {});
    bool isCompact() const;

    // Packs the clipboard's content when it is such mime data; false when there is none.
    static bool compactClipboard(std::function<void()> ended = {});

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;

private:
    void takePng(const QByteArray& png, const std::function<void()>& ended);
    QImage unpacked() const;

    QByteArray mPng;
    QImage::Format mFormat = QImage::Format_Invalid;
    qreal mRatio = 1.0;
    int mDotsX = 0;
    int mDotsY = 0;
    QColorSpace mColorSpace;
    QMap<QString, QString> mTexts;
    qsizetype mPixelBytes = 0;
    int mImageIndex = -1;
    bool mCompact = false;
    bool mPacking = false;
};
