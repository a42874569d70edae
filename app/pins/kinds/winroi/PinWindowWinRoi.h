#pragma once

#include "pins/PinWindow.h"
#include "pins/PinWindowKind.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <memory>

#include <optional>

class JuxWinCapture;
class PinWindowRoiMap;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsTextItem;
class QTimer;

// The pin of a live region of another program's window ("WinRoi"). Upright and unflipped it
// shows the mirror's live picture; turned or flipped it captures the window every 16 ms and
// draws the frames transformed. Nothing of it is stored: no record, no data file.
class PinWindowWinRoi : public PinWindow
{
    Q_OBJECT
public:
    ~PinWindowWinRoi() override;

    static PinWindowKind makeKind();
    static PinWindow* fromQMimeData(const QMimeData* mime);
    // Null when no window lies under the rectangle or the rectangle misses it.
    // `picked`: where the window the user chose shows; else the one over the rectangle's centre.
    static PinWindowWinRoi* create(const QRect& rect, const std::optional<QPoint>& picked = std::nullopt);

    QString kindName() const override { return QStringLiteral("WinRoi"); }
    QMimeData* getSpecificMimeData(const QPixmap* exported) override;
    // While turned or flipped the scene as shown, else the region as the source draws it.
    QPixmap grabPixmap(bool rawSize);

    PinWindowRoiMap* roiMap() const { return mRoiMap.get(); }
    int rotation() const { return mRotation; }
    bool isHorizontalFlipped() const { return mHFlip; }
    bool isVerticalFlipped() const { return mVFlip; }
    bool isSourceClosed() const { return mSourceClosed; }
    bool isRotatedCaptureRunning() const { return mCapture != nullptr; }
    QGraphicsTextItem* messageItem() const { return mMessageItem; }
    QGraphicsPixmapItem* frameItem() const { return mFrameItem; }
    QGraphicsPixmapItem* mirrorItem() const { return mMirrorItem; }
    // "Reset All Processing" has something to reset.
    bool canResetProcessing() const;

    // Where a toast of the given size goes: centred under the pin, kept on the screen.
    static QPoint toastPosition(const QRect& pinGeometry, const QSize& toastSize, const QRect& screenArea,
                                double pixelRatio);
    // The largest font pixel size from 28 x dpr down to 2 x dpr at which the text, wrapped to
    // the width, is at most the height; the smallest when none fits.
    static int fitMessageFontSize(const QString& text, double textWidth, double maxHeight, double dpr);

public slots:
    void convertToImagePin();
    void rotateToRight();
    void rotateToLeft();
    void horizontalFlip();
    void verticalFlip();
    void resetRotation();
    void showUnsupportedMagnifierToast();
    // No annotations and no groups for a live region.
    void setMarkEnable(bool enb) override;
    void moveToNewGroup();

protected:
    void addKindMenuItems(QMenu* menu) override;
    void addMoveToGroupMenu(QMenu* menu) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PinWindowWinRoi(PinWindowRoiMap* map, const QRect& adjusted);

    void setRotation(int angle);
    void setFlip(bool horizontal, bool vertical);
    void afterTransformCommand();
    bool isProcessed() const { return mRotation != 0 || mHFlip || mVFlip; }
    void startRotatedCapture();
    void updateRotatedCaptureFrame();
    void applyRotatedLayout();
    void stopRotatedCapture();
    void startMirror();
    void onMirrorFrame();
    void onSourceWindowClosed();
    void layoutMessage();
    void setSrcSize(const QSize& size);
    void showToast(int kind, const QString& text, int displayMs);

    std::unique_ptr<PinWindowRoiMap> mRoiMap;
    QGraphicsTextItem* mMessageItem = nullptr;
    QGraphicsPixmapItem* mFrameItem = nullptr;
    QGraphicsPixmapItem* mMirrorItem = nullptr;
    QGraphicsRectItem* mBackground = nullptr;
    QTimer* mCaptureTimer = nullptr;
    std::unique_ptr<JuxWinCapture> mCapture;
    QImage mLastFrame;
    QSize mUnrotatedSize;
    QSize mLastRotatedSize;
    int mRotation = 0;
    bool mHFlip = false;
    bool mVFlip = false;
    bool mCaptureErrorShown = false;
    bool mFramePending = false;
    bool mSourceClosed = false;
    QString mMessageText;
};
