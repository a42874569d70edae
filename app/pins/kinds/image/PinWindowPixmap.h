#pragma once

#include "pins/PinWindow.h"
#include "pins/PinWindowKind.h"

#include <QImage>
#include <QPixmap>

#include <atomic>
#include <functional>
#include <memory>

class PinGraphicsPixmapItem;
class PinImageRecord;

// The pin of one raster image ("Image"): the displayed pixmap, its graphics item, the row in
// PinImageItem and the source image file "<base>.png", written off the GUI thread.
class PinWindowPixmap : public PinWindow
{
    Q_OBJECT
public:
    PinWindowPixmap(const QPixmap& pixmap, const QPoint* pastePos);
    explicit PinWindowPixmap(PinDataItem& item);
    ~PinWindowPixmap() override;

    static PinWindowKind makeKind();
    static PinWindowPixmap* fromQMimeData(const QMimeData* mime);
    static PinWindow* fromDataItem(PinDataItem& item);

    // Asks a question with a "Remember my choice" box; true to go on. *remember is set when
    // the box was ticked. Tests replace it.
    using QuestionFunction = std::function<bool(const QString& title, const QString& text, bool* remember)>;
    static void setQuestionFunction(QuestionFunction function);
    // Writes the source image file; tests replace it to fail or to hold a write back.
    using SourceWriter = std::function<bool(const QImage& image, const QString& path)>;
    static void setSourceWriter(SourceWriter writer);
    static int liveImagePins() { return sLiveImagePins.load(); }

    QString kindName() const override { return QStringLiteral("Image"); }
    void saveData() override;
    void setWinBorderRadius(double radius) override;
    QMimeData* getSpecificMimeData(const QPixmap* exported) override;

    QPixmap pixmap() const { return mPixmap; }
    QPixmap loadSourcePixmap();
    void refreshPixmap();
    double imageDevicePixelRatio(double fallback = 1.0) const;
    int imageDisplayMode() const { return data.getInt(QStringLiteral("ImageDisplayMode")); }
    QString winTitle() const;
    QString processName() const;
    PinImageRecord* imageRecord() const { return mImageRecord.get(); }
    // The source file write is queued or running.
    bool isSourceWriting() const { return mSourceWriting; }
    bool isSourcePending() const { return mSourcePending; }

    // Where the export file of getSpecificMimeData goes (tests move it).
    static void setExportFolder(const QString& folder);

public slots:
    // Only 0 (the source image) and 1 (the translated image) are modes.
    void setImageDisplayMode(int mode);
    // Moves the stored processing back to none.
    void resetAllProcessing();

protected:
    void aboutToDeleteFiles() override;

private:
    struct SourceWriteState;
    void writeSourceImage();
    void onSourceWritten(bool ok);
    void initImageRecord();
    void showImage();

    static std::atomic<int> sLiveImagePins;

    QPixmap mPixmap;
    PinGraphicsPixmapItem* mImageItem = nullptr;
    std::unique_ptr<PinImageRecord> mImageRecord;
    std::shared_ptr<SourceWriteState> mWriteState;
    bool mSourceWriting = false;
    bool mSourcePending = false;
};
