#pragma once

#include "translation/ImageTranslateBlock.h"
#include "widget/JuxImageView.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QRect>

class QTimer;

// A block painted once into an image: base tiles at the screen's ratio for the whole block,
// detail tiles at the zoomed ratio for blocks in view.
struct BlockRenderTile
{
    int blockIndex = -1;
    QRect rect; // scene coordinates
    QImage image; // ARGB32 premultiplied, its device pixel ratio the ratio it was rendered at
};

// The translated image in the translation window: the source image with every block painted
// over by its translation (or the untouched source), zoomable, with the text of the version on
// screen selectable. Painted blocks are cached as tiles; zoomed-in views get sharp detail tiles
// 500 ms after the last change, within a pixel budget.
class ImageTranslateResultWidget : public JuxImageView
{
    Q_OBJECT
public:
    static constexpr int kDetailDelayMs = 500;
    static constexpr qint64 kMinDetailBudget = 8388608;
    static constexpr qint64 kMaxDetailBudget = 33554432;

    explicit ImageTranslateResultWidget(QWidget* parent = nullptr);

    void setSourceImage(const QImage& image);
    const QImage& sourceImage() const { return mSourceImage; }
    void setTranslationResult(const QJsonObject& result);
    void setShowOriginal(bool original);
    QImage renderTranslatedImage() const;
    void fitToViewIfPending();
    void showActualSize();
    QPointF visualCenter() const;
    void setViewPixelRatio(double ratio);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    const QList<ImageTranslateBlock>& blocks() const { return mBlocks; }
    const QList<BlockRenderTile>& baseTiles() const { return mBaseTiles; }
    const QList<BlockRenderTile>& detailTiles() const { return mDetailTiles; }
    const QList<int>& detailBlockIndexes() const { return mDetailBlockIndexes; }
    const TextSelectionData& translatedSelection() const { return mTranslatedSelection; }
    const TextSelectionData& untranslatedSelection() const { return mUntranslatedSelection; }
    int displayMode() const { return mDisplayMode; }
    bool isFitPending() const { return mFitPending; }
    bool isVectorPaintingAllowed() const { return mVectorPainting; }
    double tileRatio() const { return mTileRatio; }
    double selectionScale() const { return mSelectionScale; }
    QTimer* detailTimer() const { return mDetailTimer; }
    // The detail render the timer runs.
    void renderDetailTiles();
    // Whether a block is painted over the image.
    bool isBlockPainted(const ImageTranslateBlock& block) const;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void handleToggleViewAction(const QPointF& pos) override;
    void onViewTransformChanged() override;
    void onViewportGeometryChanged() override;

private:
    enum ChangeKind
    {
        TransformChanged,
        GeometryChanged
    };

    void rebuildAll();
    void computeBlockFontSizes();
    int fontSizeForText(const ImageTranslateBlock& block, const QString& text) const;
    void rebuildTranslatedSelection(double scale);
    bool updateSelectionScale(double scale);
    void rebuildBaseTiles();
    double effectiveTileRatio() const;
    bool renderBlockTile(int index, double ratio, const QRect& limit, BlockRenderTile* tile) const;
    QRect visibleSceneRect() const;
    QList<int> visibleBlockIndexes(const QRect& visible) const;
    QRect grownBounds(const ImageTranslateBlock& block) const;
    void scheduleDetailTiles(ChangeKind kind);
    void handSelectionToView();
    void paintBlocksDirectly(QPainter* painter, const QRectF& exposed, double scale) const;

    QImage mSourceImage;
    QList<ImageTranslateBlock> mBlocks;
    QList<BlockRenderTile> mBaseTiles;
    QList<BlockRenderTile> mDetailTiles;
    QList<int> mDetailBlockIndexes;
    TextSelectionData mTranslatedSelection;
    TextSelectionData mUntranslatedSelection;
    int mDisplayMode = 0;
    bool mFitPending = false;
    QTimer* mDetailTimer = nullptr;
    double mTileRatio = 1.0;
    double mSelectionScale = 1.0;
    bool mVectorPainting = true;
};
