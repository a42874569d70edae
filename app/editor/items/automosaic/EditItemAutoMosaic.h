#pragma once

#include "editor/EditItem.h"
#include "editor/items/automosaic/AutoMosaicState.h"
#include "platform/kits/JuxOcrObject.h"
#include "smarttools/objdet/JuxMosaicObjDetGraphicItem.h"

#include <QGraphicsItem>
#include <QImage>
#include <QJsonDocument>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QTimer;
class ScanAnimationItem;
struct MosaicSource;

// The canvas's one auto mosaic: the objects detected in an area (texts, numbers, addresses,
// codes...), one region per object that the user masks or unmasks through the object selector,
// and one region item per masked region that paints the mosaic. Never drawn or moved itself.
class EditItemAutoMosaic : public EditItem, public QGraphicsItem
{
public:
    using CachedObject = JuxMosaicObjDetGraphicItem::CachedObject;
    // Starts a recognition of the image; null when none can start. Replaceable for tests.
    using RecognitionStarter = std::function<JuxOcr::JuxOcrObject*(const QImage& image, QObject* parent)>;
    // Shows a notice to the user (a toast over the canvas). Replaceable for tests.
    using NoticeShower = std::function<void(const QString& text)>;

    static const QString kKindName;
    static constexpr double kSelectorZ = 262143;
    static constexpr double kAnimationZ = 262145;

    EditItemAutoMosaic(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage);
    explicit EditItemAutoMosaic(TrigerGraphicEditManage* manage);
    ~EditItemAutoMosaic() override;

    // EditItem
    QMap<QString, QVariant> takeChanges() override;
    void applyParams(bool, const QMap<QString, QVariant>&) override {}
    const QMap<QString, QVariant>& dumpSaveParams() override;
    void loadSaveParams(const QMap<QString, QVariant>& params) override;
    QMap<QString, QVariant> restoreParams(const QMap<QString, QVariant>& params) override;
    void onSelected() override;
    void refreshSource() override;
    void onBackgroundChanged() override;
    void initParams() override;
    void saveParamsToConfig() override;
    bool offsetBy(QPoint, bool) override { return false; }
    void hideObjectSelector() override;

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override { return QPainterPath(); }
    // Only an export while region items are still to come: it paints their mosaics itself.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void showOrDetect();
    void armFirstResultUndo();
    bool isObjectSelectorVisible() const;
    void setSyncEnabled(bool on);
    bool isMaskCurrent() const;

    // Detection.
    QRectF detectionArea() const;
    void startDetection();
    void applyDetectedObjects(const QVector<CachedObject>& objects, const QRectF& maskGeometry,
                              QPointF maskPos);
    // Searches the run's capture with the results on the pool and applies what it finds; the
    // run goes on (isDetecting) until then.
    void applyRecognitionResult(const QJsonDocument& recognition, const QJsonDocument& codes);
    // What a run without its text tells the user: the kinds it did not look for, and what it hid.
    static QString textUnreadNotice(const QVector<CachedObject>& objects, const QVector<AutoMosaicRegion>& regions);

    // The object selector's callbacks (rectangles in mask coordinates).
    bool isRectMasked(const QVector<QRectF>& rects) const;
    void setRectsMasked(const QVector<QRectF>& rects, bool masked);
    void onObjectsChanging(const QVector<CachedObject>& objects);
    void onObjectEditFinished();
    void onObjectEditStarted(int index);
    void confirmCopyAndCloseOnBlankDoubleClick();

    void normalizeRegions();
    // Gives each masked region its item and every item its brush, all cut from one rendering of
    // the canvas below: at once when they are no more than kRegionsPerTurn, else the rendering in
    // a turn of the loop of its own and the regions in slices of kRegionsPerTurn a turn after it
    // (TurnQueue). Meanwhile an export paints the regions still to come itself.
    void syncRegionItems(bool keepSelector);
    // Masked regions whose item or brush is still to come.
    int pendingRegions() const { return int(mPendingRegions.size()) - mPendingHead; }
    // A region item's canvas below changed: one refresh of them all follows in a later turn.
    void regionSourceChanged();
    static constexpr int kRegionsPerTurn = 128;

    const QVector<AutoMosaicRegion>& regions() const { return mRegions; }
    const QVector<CachedObject>& objects() const { return mObjects; }
    QRectF maskGeometry() const { return mMaskGeometry; }
    QPointF maskPos() const { return mMaskPos; }
    bool isDetectionCompleted() const { return mDetectionCompleted; }
    bool isDetecting() const { return mDetecting; }
    JuxMosaicObjDetGraphicItem* objectSelector() const { return mSelector.get(); }
    ScanAnimationItem* scanAnimation() const { return mScanAnimation.get(); }
    JuxOcr::JuxOcrObject* recognitionJob() const { return mJob.data(); }

    static void setRecognitionStarter(RecognitionStarter starter);
    static void setNoticeShower(NoticeShower shower);
    // The object whose rectangle matches (AutoMosaicState::rectsMatch), `likely` tried first; -1.
    static int objectMatching(const QVector<CachedObject>& objects, const QRectF& rect, int likely);
    // How long a recognition may take before its run goes on with the QR codes alone.
    static void setRecognitionTimeoutMs(int ms);
    static int recognitionTimeoutMs();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void setUpGraphics();
    void deleteRegionItem(AutoMosaicRegion& region);
    void deleteRegionItems();
    void removeObjectSelector();
    void removeScanAnimation();
    void createObjectSelector(bool show, bool animate);
    void showObjectSelector(bool animate);
    void showFinishedSelector();
    void markStateChanged();
    bool commitFirstResult(const QVector<AutoMosaicRegion>& before);
    bool undoKnowsItem() const;
    void commitOneChange();
    int objectForRect(const QRectF& rect, int likely = -1) const;
    void syncPendingRegions();
    void syncRegion(int index);
    const MosaicSource& regionSource();
    void paintPendingRegions(QPainter* painter);
    QRectF clippedToMask(const QRectF& rect) const;
    EditItem* createRegionItem(const AutoMosaicRegion& region, int object);

    // Detection run.
    void startRecognition(const QPixmap& capture, const QJsonDocument& codes, const QRectF& area);
    void finishRecognition(JuxOcr::JuxOcrObject* job, const QJsonDocument& recognition);
    // Reads the capture's codes on the pool; the run's result waits for them.
    void decodeCodes(const QPixmap& capture, const QRectF& area);
    void recognitionDone(const QJsonDocument& recognition);
    void dropJob(JuxOcr::JuxOcrObject* job);
    // Tells the user over the canvas which kinds a run without its text could not look for, and
    // what it hid.
    void tellTextUnread();

    QVector<AutoMosaicRegion> mRegions;
    QVector<CachedObject> mObjects;
    QRectF mMaskGeometry;
    QPointF mMaskPos;
    std::unique_ptr<JuxMosaicObjDetGraphicItem> mSelector;
    std::unique_ptr<ScanAnimationItem> mScanAnimation;
    QPointer<JuxOcr::JuxOcrObject> mJob;
    bool mDetectionCompleted = false;
    bool mDetecting = false;
    bool mFirstResultArmed = false;
    int mEditingIndex = -1;
    QVector<CachedObject> mObjectsBeforeEdit;
    bool mObjectsChanged = false;
    QVector<AutoMosaicRegion> mCommittedRegions;

    // The running job's inputs, kept for its result or its time-out.
    QPixmap mJobCapture;
    QJsonDocument mJobCodes;
    QRectF mJobArea;
    QTimer* mJobTimer = nullptr;
    // The codes read for the running job: the recognition's result waits while they are pending.
    std::unique_ptr<QObject> mCodesReceiver;
    bool mCodesPending = false;
    std::optional<QJsonDocument> mWaitingRecognition;
    // Receives the search of the run's capture; gone with a new run or the item.
    std::unique_ptr<QObject> mSearchReceiver;
    // The running job's text was not read (no model, a failure, the time-out): its result is the
    // codes alone.
    bool mTextUnread = false;
    // An empty pixmap the selector points at; it must outlive the selector.
    QPixmap mSelectorSource;

    // The masked regions still to sync (indices into mRegions, from mPendingHead on), the one
    // rendering their brushes are cut from, and the owners of the queued slices.
    QVector<int> mPendingRegions;
    int mPendingHead = 0;
    std::unique_ptr<MosaicSource> mRegionSource;
    std::unique_ptr<QObject> mRegionTurns;
    std::unique_ptr<QObject> mRefreshTurn;
};
