#pragma once

#include "platform/kits/PixelPack.h"

#include <QPixmap>
#include <QTimer>

#include <memory>

// The picture an image pin shows. A pin mostly stands still: once its window is painted, the
// window system shows it from the window's own buffer, and the pixels are wanted again only for
// the next paint, a copy or a save. So a while after their last use they are packed (PixelPack,
// on a worker thread) and leave memory; the next use unpacks them, and the pack, still valid,
// lets them go again at once when that use is over. Shared by the pin and its scene item.
class PinPicture : public std::enable_shared_from_this<PinPicture>
{
public:
    static constexpr int kIdleMs = 2000;

    static std::shared_ptr<PinPicture> create(const QPixmap& pixmap = QPixmap());
    ~PinPicture();
    PinPicture(const PinPicture&) = delete;
    PinPicture& operator=(const PinPicture&) = delete;

    void set(const QPixmap& pixmap);
    // The pixels, unpacked first where they were packed; the idle wait starts again.
    QPixmap pixmap();

    bool isNull() const { return mSize.isEmpty(); }
    // In device pixels.
    QSize size() const { return mSize; }
    qreal devicePixelRatio() const { return mRatio; }
    bool hasAlphaChannel() const { return mAlpha; }
    // The pixels are out of memory, only the pack holds them.
    bool isPacked() const { return mPixmap.isNull() && !mPack.isNull(); }
    // A pack is being made on its thread.
    bool isPacking() const { return mPacking; }
    // The wait after the last use still runs.
    bool isWaitingIdle() const { return mIdle.isActive(); }
    // How long the pixels wait unused before they are packed (tests shorten it).
    void setIdleMs(int ms) { mIdle.setInterval(ms); }

private:
    PinPicture();
    void onIdle();
    void takePack(quint64 generation, const velmo::kits::PixelPack& pack);
    void dropPixels();

    QPixmap mPixmap;
    velmo::kits::PixelPack mPack;
    QSize mSize;
    qreal mRatio = 1.0;
    bool mAlpha = false;
    // Counts set(): a pack made from an earlier picture is thrown away.
    quint64 mGeneration = 0;
    bool mPacking = false;
    // This picture does not pack (its format, or a pack no smaller than half its pixels).
    bool mKeepPixels = false;
    QTimer mIdle;
};
