#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QColorSpace>
#include <QImage>
#include <QMap>
#include <QMimeData>

#include <functional>
#include <memory>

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

    // Packs the picture away from the GUI thread; `packed` runs on this object's thread once the
    // pixels are gone. Nothing happens to a picture that a PNG would not keep exactly (more than
    // 8 bits a channel), whose PNG would hold more than half its pixels' bytes, or when packing
    // fails.
    void compact(std::function<void()> packed = {});
    bool isCompact() const;

    // Packs the clipboard's content when it is such mime data; false when there is none.
    static bool compactClipboard(std::function<void()> packed = {});

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;

private:
    struct Handoff;
    void takePng(const QByteArray& png, const std::function<void()>& packed);
    QImage unpacked() const;

    std::shared_ptr<Handoff> mHandoff;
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
