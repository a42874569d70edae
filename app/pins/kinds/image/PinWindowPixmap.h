#pragma once

#include "base/OcrDialogParams.h"
#include "base/OcrLanguageInfo.h"
#include "base/StreamTypes.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowKind.h"
#include "pins/kinds/image/PinPicture.h"
#include "platform/kits/JuxOcrError.h"
#include "platform/kits/JuxOcrObject.h"
#include "platform/kits/JuxOcrTextBlockList.h"
#include "translation/TranslateBlockList.h"
#include "translation/TranslateDialogParams.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTransform>

#include <atomic>
#include <functional>
#include <memory>

class JuxFloatTextLayerItem;
class JuxTranslate;
class JuxTranslateDialog;
class PinGraphicsPixmapItem;
class PinWindowPixmapOcrTable;
class PinImageRecord;
class QAction;
class QMenu;
namespace JuxOcr {
class JuxOcrObject;
}

// The pin of one raster image ("Image"): the displayed pixmap, its graphics item, the row in
// PinImageItem and the source image file "<base>.png", written off the GUI thread.
class PinWindowPixmap : public PinWindow
{
    Q_OBJECT
public:
    using PinWindowTransfer::setDisplayMode;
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
    // Writes the source image into its file; tests replace it to fail or to hold a write back.
    using SourceWriter = std::function<bool(const QImage& image, QIODevice* file)>;
    static void setSourceWriter(SourceWriter writer);
    static int liveImagePins() { return sLiveImagePins.load(); }

    QString kindName() const override { return QStringLiteral("Image"); }
    void saveData() override;
    void setWinBorderRadius(double radius) override;
    QMimeData* getSpecificMimeData(const QPixmap* exported) override;
    using PinWindow::grabPixmap;
    // Renderings for copy, save, print and drag never show the text selection.
    QPixmap grabPixmap(bool rawSize, double opacity) override;
    // Copies the image as shown ("Copy Image").
    bool copyToClipboard() override;
    // "title", "process", "width" and "height" of the pinned image.
    QString fileNameVariable(const QString& name, bool* found) override;

    // The picture shown, unpacked where it waited packed.
    QPixmap pixmap() { return mPicture->pixmap(); }
    PinPicture& picture() { return *mPicture; }
    QPixmap loadSourcePixmap();
    // The stored source image for recognitions, untouched by turns and colour processing; the
    // displayed picture when the source cannot be loaded.
    QPixmap sourcePixmapForRecognition();
    QImage sourceImageForRecognition();
    // Reads the stored source file on any thread; empty while the source is not written yet.
    JuxOcr::JuxOcrObject::PictureReader storedSourceReader();
    // The stored source's file ("<name>.png", else "<name>.webp"); empty when neither is there.
    static QString storedSourcePath(const QString& basename);
    // The same for this pin, kept among its files.
    QString storedSourceFile();
    // A stored source file, null above the pixel cap (`aboveCap`) or when it does not read. Any thread.
    static QImage readSourceFile(const QString& path, bool* aboveCap);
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
    // Text recognition and the text layer over the picture.
    bool isTextSelectable();
    void setTextSelectable(bool enable);
    // False while there is no layer or it is hidden.
    bool selectAllText();
    void copyOcrText() override;
    void copyFloatSelectedText();
    void copyFloatAllText();
    // The selected (else all) recognised text as plain text, never through the result dialog.
    void copyText();
    void setMarkEnable(bool enable) override;
    void setDisplayMode(int mode, QPoint globalPos) override;
    // Translation of the picture: in the pin (image to image) or in the translation window.
    bool isTranslateState() const override;
    void translate(bool checked) override;
    void translateTo(const QString& languageCode);
    void translateImageToText();
    void translateImageToTextLanguage(const QString& languageCode, const QString& fallbackLang);
    void translateImageToTextLanguage(const QString& languageCode);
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

public:
    // 1 recognising; 2 a result with text; 3 a result without text; 0 never recognised.
    int ocrState() const;
    void detectText(const JuxOcr::OcrLanguageInfo& language);
    void cancelOcr();
    void onOcrResult(const JuxOcr::TextBlockList& list);
    const JuxOcr::TextBlockList& ocrResult() const { return mOcrResult; }
    JuxFloatTextLayerItem* textLayer() const { return mTextLayer; }
    bool isTextLayerVisible() const;
    void refreshTextLayer();
    void setLayerHidden(const QString& reason, bool hidden);
    QSet<QString> layerHideReasons() const { return mLayerHideReasons; }
    bool hasOcrTextJson() const { return data.contains(QStringLiteral("OcrTextJson")); }
    QJsonObject getOcrTextHighlightData() const;
    void setOcrTextHighlightData(const QJsonObject& marks);
    QRectF textRectAt(QPointF point) override;
    // The result dialog opened from the pin; its copy-directly box clears `settingBit` of
    // "Show dialog when". With `takeResult` a recognition run in it becomes the pin's.
    void showOcrConfirmedDialog(const OcrDialogParams& params, int settingBit, bool takeResult);
    QAction* actionDetectText();
    // Recognises the pin's image in the result dialog; with `copy` the text is copied as well.
    void detectText(bool copy);
    QAction* actionCopyAllText();
    QAction* actionTextSelectable();
    QAction* actionCopySelectedText();
    QAction* actionTranslate();
    // 1 a translation runs; 3 it found nothing; 2 the translated picture is on disk; else 0.
    int translateState() const;
    const TranslateBlockList& translateBlocks() const { return mTranslateBlocks; }
    JuxTranslate* translateRequest() const { return mTranslateRequest; }
    // The translation windows opened from this pin and still open.
    QList<JuxTranslateDialog*> translateDialogs() const;
    // The question after the bubble menu was closed by hand; tests answer it. Returns the
    // button (1 stops the menus) and sets *dontAsk when "Don't ask again" was ticked.
    using TextMenuQuestion = std::function<int(bool* dontAsk)>;
    static void setTextMenuQuestion(TextMenuQuestion question);

protected:
    // A pin hovered or activated is the one looked at: its recognition, if waiting, goes next.
    void enterEvent(QEvent* event) override;
    void onActivationChanged() override;
    void aboutToDeleteFiles() override;
    void registerOwnFiles() override;
    void addKindMenuItems(QMenu* menu) override;

private:
    struct SourceWriteState;
    void writeSourceImage();
    void onSourceWritten(bool ok, const QString& failure);
    void initImageRecord();
    void showImage();

    static std::atomic<int> sLiveImagePins;

    std::shared_ptr<PinPicture> mPicture = PinPicture::create();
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

    JuxOcr::JuxOcrObject* mOcrObject = nullptr;
    JuxOcr::TextBlockList mOcrResult;
    TranslateBlockList mTranslateBlocks;
    JuxFloatTextLayerItem* mTextLayer = nullptr;
    QSet<QString> mLayerHideReasons;
    QPointer<QAction> mActionDetectText;
    QPointer<QAction> mActionCopyAllText;
    QPointer<QAction> mActionTextSelectable;
    QPointer<QAction> mActionCopySelectedText;

    JuxTranslate* mTranslateRequest = nullptr;
    QList<QPointer<JuxTranslateDialog>> mTranslateDialogs;
    QJsonObject mTranslateResult;
    SpeechAudioCache mSourceSpeechCache;
    SpeechAudioCache mTranslationSpeechCache;
    QPointer<QAction> mActionTranslate;

    void onTranslateFinished();
    void releaseTranslateRequest();
    void detachTranslateDialogs();
    void addTranslateMenuItems(QAction* before, QMenu* menu);
    // The recognition that sent a report when it is the current one, else null.
    JuxOcr::JuxOcrObject* currentOcrSender();
    void onOcrFinished();
    void onOcrError(const JuxOcr::JuxOcrError& error);
    void onOcrLanguageChosen(const JuxOcr::OcrLanguageInfo& language);
    void releaseOcrObject(JuxOcr::JuxOcrObject* object, const char* reason);
    bool ocrTextSelectable(bool fallback) const;
    void setOcrTextSelectable(bool enable);
    void setOcrTextJson(const QJsonDocument& document);
    QJsonDocument ocrTextDocument() const;
    // The stored result, when "OcrTextJson" holds one in the shape the pin writes.
    bool restoreOcrResult();
    void restoreTranslateBlocks();
    void initTextLayer(bool restored);
    void askStopTextMenus();
    void addTextMenuItems(QAction* before, QMenu* menu);
    void destroyTextLayer();

    PinWindowPixmapOcrTable* ocrTableCompanion();

    QMenu* secondaryMenu(const QString& title, QWidget* parent);
    void addImageProcessingMenu(QAction* before, QMenu* menu);
    void addTransparentLayerMenu(QAction* before, QMenu* menu);
    void addStepMenu(QMenu* parent, const QString& title, int upId, int downId,
                     std::function<void(double)> run);
    void onTransparentLayerTriggered(QAction* action);
};
