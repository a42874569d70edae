#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

// The last exact blur a mosaic item took, by what it was made from: the pixels of the picture
// below the item and the kernel. Any new annotation refreshes every item's source; an item that
// finds the same picture below it takes the blur it has instead of making it again.
class MosaicBlurMemo
{
public:
    struct Key
    {
        // XXH3's 128-bit digest of the pixels: a blur is taken again only for the same picture.
        quint64 low = 0;
        quint64 high = 0;
        QSize size;
        int format = 0;
        int kernelSize = 0;
        bool operator==(const Key& other) const;
    };

    // A null picture gives a key no blur is kept under.
    static Key keyOf(const QImage& picture, int kernelSize);

    // The blur kept for `key`; null when there is none.
    QImage find(const Key& key) const;
    void keep(const Key& key, const QImage& blurred);

private:
    Key mKey;
    QImage mBlurred;
};
