#pragma once

#include "widget/JuxDialog.h"

#include <QList>
#include <QPixmap>
#include <QPointer>

class ActionsBar;
class BtnActionGroup;
class ImageEditGraphicsView;
class ImageEditStatusBar;
class ImageEditStripMode;
class QAbstractButton;
class QGraphicsItem;
class QLabel;
class TrigerGraphicEditManage;
class TrigerGraphicImageItem;
struct BtnActionInfo;

// A stand-alone window that edits one image: zoom and pan, the full annotation tool set, cutting
// rows or columns out, and handing the result on (save, quick save, copy, recognition,
// translation). It has no parent, shows itself from the constructor and deletes itself on close.
// Space switches between the last tool and dragging the image. GUI thread only.
// The image is handled in ImageEditWindowImage.cpp, the view in ImageEditWindowView.cpp, the
// input in ImageEditWindowInput.cpp.
class ImageEditWindow : public JuxDialog
{
    Q_OBJECT
public:
    explicit ImageEditWindow(const QImage& image);
    // Builds the window without a picture and without showing it, so that a picture still being
    // read can follow through showImage().
    ImageEditWindow();
    ~ImageEditWindow() override;

    // Sets the picture and shows the window; false, with the window left hidden, when the
    // picture is refused.
    bool showImage(const QImage& image);

    bool setImage(const QImage& image);
    // After a strip deletion or its undo: the same zoom, the same spot at the centre if possible.
    bool setImageKeepView(const QImage& image);
    // The image with every annotation flattened in; null when there is nothing to render.
    QImage renderCurrentImage();
    // The image without annotations, at its device pixel ratio.
    QImage baseImage() const;

    void translateCurrentImage();
    void recognizeCurrentImageTable();
    // Text recognition with the result dialog; `deferred` opens it from the event loop.
    static bool copyImageOcrText(const QImage& image, QObject* parent, bool deferred);

    void restoreImageFromHistory(const QImage& image);
    // True when nothing but the image would show in a rendering of the scene.
    bool onlyImagePaints() const;
    bool applyStripDelete(const QRectF& strip);
    // Undo shows `before` again; redo cuts `strip` (in `mode`) out of it again.
    void commitStripDeleteHistory(const QImage& before, const QRectF& strip, int mode);
    // Undo shows `plain` (the picture under the annotations a cut flattened), redo `flattened`.
    void commitFlattenHistory(const QImage& plain, const QImage& flattened);

    ImageEditGraphicsView* view() const { return mView; }
    TrigerGraphicEditManage* editManage() const { return mEditManage; }
    ActionsBar* actionsBar() const;
    BtnActionGroup* buttonGroup() const;
    ImageEditStatusBar* statusBar() const { return mStatusBar; }
    ImageEditStripMode* stripMode() const { return mStrip; }
    QWidget* previewBlock() const { return mPreviewBlock; }
    QAbstractButton* deleteRowsButton() const { return mDeleteRowsButton; }
    QAbstractButton* deleteColumnsButton() const { return mDeleteColumnsButton; }
    const QPixmap& pixmap() const { return mPixmap; }
    // The image's logical rectangle in scene units.
    QRectF imageRect() const;
    double currentScale() const { return mScale; }
    double windowPixelRatio() const { return mPixelRatio; }
    bool isPanning() const { return mPanning; }
    void stopPanning() { mPanning = false; }
    QString lastToolName() const { return mLastToolName; }

    void fitImageInView();
    void zoomAtPoint(const QPointF& scenePoint, double scale);
    void centerOnScenePoint(const QPointF& scenePoint);
    void updateViewDragMode();
    void updateActionsBarPosition();
    // Runs one feature button's action (the ids of the window's bar).
    void runAction(int id);

public slots:
    void onParentWindowTempHideForSaveDialog();
    void onParentWindowRestoreFromSaveDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupWindow();
    void initView();
    void initEditManage();
    void initActionsBar();
    void showInitially();
    QRect defaultGeometry() const;
    // The part of the work area the window may take, the tool bar's height left free below its
    // body.
    QSize roomAbove(const QRect& available) const;
    // The window's visible part (inside its shadow), in global coordinates.
    QRect bodyRectGlobal() const;
    bool actionsBarFitsBeside(const QRect& body, const QRect& available) const;
    void onActionsBarResized();
    // Moves the window up, and lowers it if that is not enough, to leave the bar its room below.
    void makeRoomForActionsBar();
    void syncSceneRect();
    void fitWithScale(double scale);
    void onToggleView(const QPointF& scenePoint);
    bool acceptsToggleView(Qt::MouseButton button, const QPointF& viewportPos) const;
    void onZoomLevelChanged(int level);
    void updateZoomStatus();
    void refreshViewDecorations();
    void setInactiveSnapshotVisible(bool on);
    bool handleUndoRedoKey(QKeyEvent* event);
    bool handleViewportEvent(QEvent* event);
    bool handleWheel(QWheelEvent* event);
    void updateHoverCursor(QObject* watched);
    void keepActionsBarAbove();
    bool isInsideWindow(QObject* watched) const;
    void onTextFocus(QGraphicsItem* item);

    ImageEditGraphicsView* mView = nullptr;
    TrigerGraphicEditManage* mEditManage = nullptr;
    TrigerGraphicImageItem* mImageItem = nullptr;
    QPointer<ActionsBar> mActionsBar;
    // These live on the bar, which goes at the first close.
    QPointer<BtnActionGroup> mButtonGroup;
    QList<BtnActionInfo*> mButtonInfos;
    QWidget* mBodyWidget = nullptr;
    QWidget* mPreviewBlock = nullptr;
    ImageEditStatusBar* mStatusBar = nullptr;
    QLabel* mSnapshotLabel = nullptr;
    QPointer<QAbstractButton> mDeleteRowsButton;
    QPointer<QAbstractButton> mDeleteColumnsButton;
    QPixmap mPixmap;
    double mScale = 1.0;
    double mPixelRatio = 1.0;
    bool mAppFilterInstalled = false;
    bool mNeedsFit = true;
    bool mShownInitially = false;
    bool mSnapshotShown = false;
    int mSavedViewportUpdateMode = 0;
    bool mPanning = false;
    bool mBarRaiseQueued = false;
    int mActionsBarHeight = 0;
    QPoint mLastPanPos;
    ImageEditStripMode* mStrip = nullptr;
    QString mLastToolName = QStringLiteral("Pencil");
};
