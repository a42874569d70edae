#pragma once

#include <QImageIOHandler>

// Reads AVIF files through libavif's decoder (the first frame of a sequence) and writes them
// through EncodeAvifImage with the writer's quality and the EXIF block handed over in the
// image text key "Velmo.OutputExif" (Base64).
class AvifImageHandler : public QImageIOHandler
{
public:
    bool canRead() const override;
    bool read(QImage* image) override;
    bool write(const QImage& image) override;
    bool supportsOption(ImageOption option) const override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;

    // Whether the device starts with an ISO media "ftyp" box naming the brand "avif" or
    // "avis"; peeks at most 4096 bytes and consumes nothing.
    static bool CanRead(QIODevice* device);
    // The same test on bytes already read.
    static bool IsAvifFileType(const QByteArray& bytes);

    static constexpr int kMaxPeekBytes = 4096;

private:
    int m_quality = 100;
};
