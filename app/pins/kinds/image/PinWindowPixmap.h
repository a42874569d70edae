#pragma once

#include "pins/PinWindow.h"
#include "core/StreamTypes.h"
#include "pins/PinWindowKind.h"

#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTransform>

#include <atomic>
#include <functional>
#include <memory>

class PinGraphicsPixmapItem;
class PinWindowPixmapOcrTable;
class PinImageRecord;
class QAction;
class QMenu;

// The pin of one raster image ("Image"): the displayed pixmap, its graphics item, the row in
// PinImageItem and the source image file "<base>.png", written off the GUI thread.
class PinWindowPixmap : public PinWindow
{
    Q_OBJECT
public:
    PinWindowPixmap(const QPixmap& pixmap, const QPoint* pastePos);
    // `prepared`: the stored source picture, read ahead by readStoredSource(); null when the
    // pin is to read it itself.
    explicit PinWindowPixmap(PinDataItem& item, const QImage& prepared = QImage());
    ~PinWindowPixmap() override;

    static PinWindowKind makeKind();
    static PinWindowPixmap* fromQMimeData(const QMimeData* mime);
    static PinWindow* fromDataItem(PinDataItem& item);
    // The stored source picture of a pin's record as the pin loads it; null when it is missing,
    // above the pixel cap or does not load. Safe on any thread.
    static QImage readStoredSource(const PinDataItem& item);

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
    // Copies the image as shown ("Copy Image").
    bool copyToClipboard() override;
    // "title", "process", "width" and "height" of the pinned image.
    QString fileNameVariable(const QString& name, bool* found) override;

    QPixmap pixmap() const { return mPixmap; }
    QPixmap loadSourcePixmap();
    // The stored source image for recognitions, untouched by turns and colour processing; the
    // displayed picture when the source cannot be loaded.
    QPixmap sourcePixmapForRecognition();
    QImage sourceImageForRecognition();
    // The "Recognition" submenu, inserted before `before`.
    void addRecognitionMenu(QAction* before, QMenu* menu);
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

    ColorMatrix colorMatrix() const;
    bool hasColorMatrix() const { return data.contains(QStringLiteral("ColorMatrix")); }
    int transparentLayer(int fallback) const;
    void updateTransparentBackground() override;
    QBrush transparentBackgroundBrush() const;
    QMenu* imageProcessingMenu() const { return mImageProcessingMenu; }
    QMenu* transparentLayerMenu() const { return mTransparentLayerMenu; }
    // The pin's own entries (tests read them).
    void fillMenu(QMenu* menu);

public slots:
    // Only 0 (the source image) and 1 (the translated image) are modes.
    void setImageDisplayMode(int mode);
    // Turns, flips and opacity back to the start, and no colour processing.
    void resetAllProcessing();
    void rotateToRight();
    void rotateToLeft();
    void horizontalFlip();
    void verticalFlip();
    void imgProcessGrayscale();
    void imgProcessReverseColor();
    void imgProcessAddBrightness(double value);
    void combineColorMatrix(const ColorMatrix& matrix);
    void resetColorMatrix();
    // A new image pin of the region shown in thumbnail mode, in place of this one.
    void cutOut();
    // Recognition of the source image: tables, formulas and codes.
    void ocrTable();
    void latexRecongnition();
    void qrcodeRecognition();

protected:
    void aboutToDeleteFiles() override;
    void registerOwnFiles() override;
    void addKindMenuItems(QMenu* menu) override;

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
    // The pinned pixels while their file is being written or waits for a retry.
    QPixmap mUnwrittenSource;
    // The source read ahead by a restore, until the first load takes it.
    QImage mPreparedSource;
    bool mGrayscaleApplied = false;
    QPointer<QMenu> mImageProcessingMenu;
    QPointer<QMenu> mTransparentLayerMenu;
    PinWindowPixmapOcrTable* mOcrTable = nullptr;

    PinWindowPixmapOcrTable* ocrTableCompanion();

    QMenu* secondaryMenu(const QString& title, QWidget* parent);
    void addImageProcessingMenu(QAction* before, QMenu* menu);
    void addTransparentLayerMenu(QAction* before, QMenu* menu);
    void addStepMenu(QMenu* parent, const QString& title, int upId, int downId, std::function<void(double)> run);
    void onTransparentLayerTriggered(QAction* action);
};
