#pragma once

#include <QImage>
#include <QMimeData>

// Clipboard content with an image, offered as PNG and as a BMP in the 32-bit DIB-with-alpha
// layout; both are rendered only when another program asks for them.
class ClipboardImageMime : public QMimeData
{
    Q_OBJECT
public:
    explicit ClipboardImageMime(const QImage& image);

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;

private:
    bool offersPng() const;

    QImage mImage;
};
