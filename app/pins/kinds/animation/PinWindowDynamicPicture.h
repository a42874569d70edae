#pragma once

#include "pins/PinWindow.h"
#include "pins/PinWindowKind.h"

class PinGraphicsDynamicItem;

// The pin of an animated GIF, APNG or WebP file ("DynamicImage"): its own copy of the file,
// played with steps and a speed.
class PinWindowDynamicPicture : public PinWindow
{
    Q_OBJECT
public:
    PinWindowDynamicPicture(const QString& path, const QPoint* pos);
    explicit PinWindowDynamicPicture(PinDataItem& item);
    ~PinWindowDynamicPicture() override;

    static PinWindowKind makeKind();
    static PinWindowDynamicPicture* fromQMimeData(const QMimeData* mime);
    static PinWindow* fromDataItem(PinDataItem& item);
    // "gif", "apng" and "webp": recognised by name and looked for at restore, in this order.
    static QStringList animatedSuffixes();

    QString kindName() const override { return QStringLiteral("DynamicImage"); }
    QMimeData* getSpecificMimeData(const QPixmap* exported) override;
    // Copies the frame as shown ("Copy Image").
    bool copyToClipboard() override { return onActionCopyImage(false); }
    PinGraphicsDynamicItem* frameItem() const { return mItem; }
    QString mediaPath() const { return mMediaPath; }
    void fillMenu(QMenu* menu);

public slots:
    void togglePlayPause();
    void nextFrame();
    void prevFrame();
    void speedUp();
    void speedDown();
    void resetSpeed();

protected:
    void addKindMenuItems(QMenu* menu) override;

private:
    bool loadMedia(const QString& path);

    QString mMediaPath;
    PinGraphicsDynamicItem* mItem = nullptr;
};
