#pragma once

#include "base/RectSelection.h"
#include "screenshot/FreeSelectPath.h"
#include "screenshot/PolygonSelectPath.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <optional>

// Selection records keep the outline of path selections in a QVariantMap.
Q_DECLARE_METATYPE(QPainterPath)

class JuxPathPainter;

class QIODevice;
class RectAnimationTimer;
class ScreenShotView;
class ZoneProbeThreadWarp;

// What the user chooses in the overlay: the window or UI element under the cursor while nothing
// is chosen yet (preset status), or the rectangle drawn, moved and resized with the mouse
// (custom status). It covers the whole desktop and paints the dimming mask, the frame, the
// anchors and the auxiliary lines. Multi-step operations count a serial and stop when a nested
// call started a newer one.
class TrigerGraphicRectSelectItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum Status
    {
        StatusNone = 0,
        StatusPreset = 1,
        StatusCustom = 2,
    };
    enum SelectMode
    {
        ModeRect = 0,
        ModeFree = 1,
        ModePolygon = 2,
        ModeWindow = 3,
    };
    // Results of the multi-step operations.
    enum Result
    {
        Done = 0,
        Refused = 1,
        Superseded = 2,
        Destroyed = 3,
    };
    enum RegionEditMode
    {
        RegionEditNone = 0,
        RegionEditAdd = 1,
        RegionEditRemove = 2,
    };
    static constexpr double kZValue = 196608.0;

    explicit TrigerGraphicRectSelectItem(ScreenShotView* view);
    ~TrigerGraphicRectSelectItem() override;

    static QString selectModeToString(int mode);
    static int selectModeFromString(const QString& text);
    // Whether a detector answer for `point` still describes what is under the cursor.
    static bool isDetectionCurrent(const QRect& rect, const QPoint& point, const QPoint& cursor);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int reset(QPoint origin);
    void setStatus(int status);
    int status() const { return mStatus; }
    int setSelectMode(int mode);
    int selectMode() const { return mSelectMode; }
    void setRect(const QRectF& rect);
    QRectF rect() const { return mCurRect; }
    void updateShape();
    QPainterPath selectionShape() const;
    double roundRadius() const { return mRoundRadius; }
    // The aspect ratio that resizing keeps; 0 or less for none.
    double keptRatio() const { return mRectSelection.keptRatio; }
    void setKeptRatio(double ratio) { mRectSelection.keptRatio = ratio; }
    void setRoundRadius(double radius);
    void selectScreenOrAll(QPoint origin);
    void setEditMode(bool on);
    bool isEditMode() const { return mEditMode; }
    void setShowAuxiliary(bool show);
    bool hasCommittedSelection() const;
    bool canSwitchSelectMode() const;
    bool isShapeSelection() const;
    double borderWidth() const { return mBorderWidth; }
    double handleMargin() const { return mHandleMargin; }
    void clearPresetSelection();
    void resumeDetection();
    bool isMoving() const { return mMoving; }
    bool isLeftPressed() const { return mLeftPressed; }
    QPoint origin() const { return mOrigin; }
    bool isDetectionActive() const { return mDetectionActive; }
    ZoneProbeThreadWarp* detector() const { return mDetector; }
    int detectorType() const { return mDetectorType; }

    static void saveSelectMode(int mode);
    bool saveSelection(QIODevice* device) const;
    bool loadSelection(const QByteArray& bytes);
    bool loadSelection(QIODevice* device);
    static QRect readSelectionRect(const QByteArray& bytes, double* radius);

    // Detection (item coordinates: global minus origin).
    int initZoneProbe(QRect* firstRect, qint64 serial);
    void applyDetectedRect(QRect rect);
    // A detected rectangle as the preset status offers it: grown by the padding, within the bounds.
    QRect offeredRect(QRect rect) const;
    void requestDetectionAt(QPoint itemPoint);
    void switchDetectWindowOrElement();
    QRect getZoneProbeRect(QPoint itemPoint);
    // Where the window or element the selection was picked as shows (item coordinates): under the
    // pointer while preset, where it was clicked once chosen; none for a drawn selection or one
    // no longer around that point.
    std::optional<QPoint> pickedPoint() const;
    QString getRectWinTitle();
    QString getRectWinProcessName();

    // Entry points of the mouse handlers, also used by tests with item coordinates.
    bool leftMousePressEvent(QPointF pos);
    void leftMouseMoveEvent(QPointF pos);
    void leftMouseReleaseEvent(QPointF pos);
    void rightMouseReleaseEvent(QPointF pos);
    bool leftMouseDoubleClickEvent(QPointF pos);
    void hoverShapeAt(QPointF pos);

    // Free, polygon and region-edited selections (item coordinates).
    int beginRegionEdit(int mode);
    bool completeRegionEdit(const QPainterPath& path);
    void cancelRegionEdit();
    int regionEditMode() const { return mRegionEditMode; }
    bool finishPolygonSelection();
    void setSelectionPath(const QPainterPath& path);
    QPainterPath selectPath() const { return mSelectPath; }
    QPainterPath previewShape() const;
    const FreeSelectPath& freePath() const { return mFreePath; }
    const PolygonSelectPath& polygon() const { return mPolygon; }
    const QImage& previewMask() const { return mPreviewMask; }

signals:
    void sigSectionChangeBegin();
    void sigSectionChange();
    void sigSectionChangeEnd();
    void sigSectionPresetChange();
    void sigSectionReset();
    void sigRoundRadiusChange(double radius);
    void sigSelectModeChanged();

public slots:
    void onZoneProbeRect(QRect rect, QPoint point, qulonglong sequence, qlonglong queueWaitMs,
                         qlonglong detectionMs, qlonglong totalMs);
    void onSceneMouseUpdate(QPointF newPt, QPointF oldPt);
    // The shadow or border that the finished image will get, previewed around the selection.
    void onPreviewShadowBoard(bool enable);
    void refreshPreviewPainter();

    // The dimming over the unselected area, as the settings have it.
    static QColor unselectedAreaColor();

protected:
    // The view offers keys to the selection before the scene's focus handling sees them.
    friend class ScreenShotView;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    bool guardOk(const QPointer<TrigerGraphicRectSelectItem>& self, qint64 serial, const char* op,
                 const char* step) const;
    // A mouse event that comes after the item lost its scene or view is ignored and noted.
    bool dropsDetachedMouseEvent(QGraphicsSceneMouseEvent* event, const char* method, const char* what) const;
    void stopDetector();
    void clearShapeState();
    void clearRadiusHandleHover();
    bool showRadiusHandles() const;
    QPointF radiusHandlePos(int corner, const QRectF& rect, double radius) const;
    QPoint edgePoint(QPoint p) const;
    Qt::MouseButton selectingButton() const;
    void updateCursorForPart(int part);
    QCursor screenshotCursor() const;
    void repaintAround(const QRectF& oldRect, const QRectF& newRect);

    QColor maskColor() const;
    QColor borderColor() const;
    void paintMask(QPainter* painter, const QRectF& exposed);
    void paintFrame(QPainter* painter, bool showAnchors);
    void paintAuxiliaryLines(QPainter* painter);
    void paintMoveGuides(QPainter* painter);
    void paintRadiusHandle(QPainter* painter, const QRectF& rect);

    bool isShapeMode() const;
    // Drops a drawn shape or path selection after a right click; false when superseded.
    bool clearShapeSelection(qint64 serial, const char* clearStep, const char* resetStep);
    bool shapeMousePress(QPointF pos);
    void shapeMouseMove(QPointF pos);
    void shapeMouseRelease(QPointF pos);
    void freeSelectRelease(QPointF pos);
    int applyModeStart(qint64 serial, const char* op);
    void clearRegionEditState();
    void clearPreviewMask();
    QRectF refreshFreeSelectPreviewMaskImage(QRectF* dirtyOut, const QPainterPath& dirtyPath);
    void paintShapeMask(QPainter* painter, const QRectF& target);
    void paintShapeOutline(QPainter* painter);
    QPen shapeOutlinePen() const;
    // Every change of the committed path goes through here, so its cached outline goes with it.
    void setSelectPathValue(const QPainterPath& path);
    void renderPathPixmap(qreal ratio);

    int mDetectorType = 2;
    int mStatus = StatusNone;
    QRectF mCurRect;
    double mRoundRadius = 0;
    QPixmap mRadiusIcon; // the radius label's glyph, drawn once
    QPoint mOrigin;
    QPoint mPressPos;
    QPoint mLastMovePos;
    RectSelection mRectSelection;
    int mSelectMode = ModeRect;
    QPainterPath mSelectPath;
    // The committed path's outline, stroked at the painter's pixel ratio with this pen.
    QPixmap mPathPixmap;
    QPointF mPathPixmapOffset;
    QPen mPathPixmapPen;
    QRect mLastWindowRect;
    // Where the click that took a detected window or element went (item coordinates).
    std::optional<QPoint> mPickedAt;
    int mWindowInflate = 0;
    bool mLeftPressed = false;
    bool mEditMode = false;
    bool mMoving = false;
    qint64 mSerial = 0;
    QRectF mBounds;
    QFont mLabelFont;
    QPainterPath mHitShape;
    bool mDetectionActive = true;
    ZoneProbeThreadWarp* mDetector = nullptr;
    bool mRectApplied = false;
    bool mShowAuxiliary = false;
    int mHoverCorner = -1;
    int mDragCorner = -1;
    bool mOverRadiusHandle = false;
    double mScale = 1.0;
    double mBorderWidth = 4;
    double mMinGuideWidth = 3.0;
    double mAnchorMinSize = 100.0;
    double mHandleMargin = 8;
    ScreenShotView* mView = nullptr;
    RectAnimationTimer* mAnimation = nullptr;

    FreeSelectPath mFreePath;
    PolygonSelectPath mPolygon;
    int mRegionEditMode = RegionEditNone;
    QPainterPath mBaseSelectionPath;
    QRectF mBaseSelectionRect;
    QImage mPreviewMask;
    QPointF mPreviewMaskOrigin;
    QPointF mCloseAnchor;
    QPointF mClosePrev;
    QElapsedTimer mFreeTimer;
    bool mFreeClosed = false;
    bool mFreeDrawing = false;
    bool mMovingShape = false;
    bool mPolygonActive = false;
    std::unique_ptr<JuxPathPainter> mPreviewPainter;
    bool mPreviewShadowShown = false;

public:
    const JuxPathPainter* previewPainter() const { return mPreviewPainter.get(); }
};
