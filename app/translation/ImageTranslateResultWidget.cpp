#include "translation/ImageTranslateResultWidget.h"

#include "translation/TranslateTextLayout.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ImageTranslateResultImpl {

double areaOf(const QRect& rect)
{
    return rect.isEmpty() ? 0.0 : double(rect.width()) * double(rect.height());
}

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace ImageTranslateResultImpl

ImageTranslateResultWidget::ImageTranslateResultWidget(QWidget* parent) : JuxImageView(parent)
{
    setTextSelectable(true);
    setMinimumSize(0, 0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setScaleRange(0.01, 16);
    setDotBackgroundEnabled(true);
    setAutoFitOnFirstShow(false);
    mDetailTimer = new QTimer(this);
    mDetailTimer->setSingleShot(true);
    mDetailTimer->setInterval(kDetailDelayMs);
    connect(mDetailTimer, &QTimer::timeout, this, &ImageTranslateResultWidget::renderDetailTiles);
}

QSize ImageTranslateResultWidget::sizeHint() const
{
    return QSize(qRound(320 * pixelRatio()), qRound(240 * pixelRatio()));
}

QSize ImageTranslateResultWidget::minimumSizeHint() const
{
    return QSize(0, 0);
}

void ImageTranslateResultWidget::setSourceImage(const QImage& image)
{
    if (!mSourceImage.isNull() && !image.isNull() && mSourceImage.cacheKey() == image.cacheKey() &&
        std::abs(mSourceImage.devicePixelRatio() - image.devicePixelRatio()) < 0.001) {
        mSourceImage = image;
        return;
    }
    mSourceImage = image;
    mDetailTimer->stop();
    mVectorPainting = true;
    mFitPending = !image.isNull();
    setImage(image);
    clearTextSelectionData();
    mBlocks.clear();
    mBaseTiles.clear();
    mDetailTiles.clear();
    mDetailBlockIndexes.clear();
    mTranslatedSelection = TextSelectionData();
    mUntranslatedSelection = TextSelectionData();
}

void ImageTranslateResultWidget::setTranslationResult(const QJsonObject& result)
{
    mBlocks = ImageTranslateBlocks::readBlocks(result);
    if (!mSourceImage.isNull()) {
        // Geometry kept with a pin may be anything: frames stay within the image, so that no
        // font is sized for a block larger than the picture.
        const double r = std::max(mSourceImage.devicePixelRatio(), 1.0);
        const double width = mSourceImage.width() / r;
        const double height = mSourceImage.height() / r;
        for (ImageTranslateBlock& block : mBlocks) {
            for (QPointF& p : block.polygon) {
                p.setX(std::clamp(ImageTranslateResultImpl::finiteOr(p.x(), 0.0), 0.0, width));
                p.setY(std::clamp(ImageTranslateResultImpl::finiteOr(p.y(), 0.0), 0.0, height));
            }
            block.averageLineThickness =
                std::clamp(ImageTranslateResultImpl::finiteOr(block.averageLineThickness, 0.0), 0.0, std::max(width, height));
        }
    }
    rebuildAll();
    viewport()->update();
}

bool ImageTranslateResultWidget::isBlockPainted(const ImageTranslateBlock& block) const
{
    return !mSourceImage.isNull() && !block.polygon.isEmpty() && !ImageTranslateBlocks::isUnchanged(block) &&
           !ImageTranslateBlocks::displayText(block).isEmpty();
}

void ImageTranslateResultWidget::rebuildAll()
{
    mDetailTimer->stop();
    mVectorPainting = true;
    mDetailTiles.clear();
    mDetailBlockIndexes.clear();
    mTranslatedSelection = TextSelectionData();
    mUntranslatedSelection = TextSelectionData();
    if (mSourceImage.isNull() || mBlocks.isEmpty()) {
        mBaseTiles.clear();
    } else {
        computeBlockFontSizes();
        rebuildTranslatedSelection(1.0);
        for (int i = 0; i < mBlocks.size(); ++i) {
            const ImageTranslateBlock& block = mBlocks[i];
            if (block.sourceText.isEmpty() ||
                ImageTranslateBlocks::addOcrLineCharacterBoxes(mUntranslatedSelection, block, i)) {
                continue;
            }
            ImageTranslateBlocks::addLayoutCharacterBoxes(mUntranslatedSelection, block, i, block.sourceText,
                                                          fontSizeForText(block, block.sourceText), 1.0, font());
        }
        rebuildBaseTiles();
    }
    handSelectionToView();
    viewport()->update();
}

void ImageTranslateResultWidget::computeBlockFontSizes()
{
    for (ImageTranslateBlock& block : mBlocks) {
        const QString text = ImageTranslateBlocks::displayText(block);
        QTransform transform;
        bool mapped = false;
        const QRectF frame = ImageTranslateBlocks::textFrame(block, &transform, &mapped);
        const bool vertical = block.textDirection == 1;
        if (ImageTranslateBlocks::isUnchanged(block) || text.isEmpty() || frame.isEmpty()) {
            block.fitSize = 0;
        } else {
            block.fitSize = vertical ? TranslateTextLayout::fitVerticalFontSize(text, frame, font())
                                     : TranslateTextLayout::fitHorizontalFontSize(
                                           text, frame, font(),
                                           TranslateTextLayout::horizontalAlignmentFlag(block.textAlignment));
        }
        block.fontSize = block.fitSize;
        const int thickness =
            vertical ? TranslateTextLayout::columnThicknessFontSize(text, block.averageLineThickness, font())
                     : TranslateTextLayout::lineThicknessFontSize(text, block.averageLineThickness, font());
        if (thickness > 0) {
            block.fontSize = std::min(block.fontSize, thickness);
        }
    }
}

int ImageTranslateResultWidget::fontSizeForText(const ImageTranslateBlock& block, const QString& text) const
{
    QTransform transform;
    bool mapped = false;
    const QRectF frame = ImageTranslateBlocks::textFrame(block, &transform, &mapped);
    if (text.isEmpty() || frame.isEmpty()) {
        return 0;
    }
    const bool vertical = block.textDirection == 1;
    int size = vertical ? TranslateTextLayout::fitVerticalFontSize(text, frame, font())
                        : TranslateTextLayout::fitHorizontalFontSize(
                              text, frame, font(), TranslateTextLayout::horizontalAlignmentFlag(block.textAlignment));
    const int thickness = vertical
                              ? TranslateTextLayout::columnThicknessFontSize(text, block.averageLineThickness, font())
                              : TranslateTextLayout::lineThicknessFontSize(text, block.averageLineThickness, font());
    if (thickness > 0) {
        size = std::min(size, thickness);
    }
    return std::max(size, 1);
}

void ImageTranslateResultWidget::rebuildTranslatedSelection(double scale)
{
    mTranslatedSelection = TextSelectionData();
    mSelectionScale = std::max(scale, 0.01);
    for (int i = 0; i < mBlocks.size(); ++i) {
        const ImageTranslateBlock& block = mBlocks[i];
        if (!block.statusOk || block.translatedText.isEmpty()) {
            continue;
        }
        const int size = block.fontSize > 0 ? block.fontSize : fontSizeForText(block, block.translatedText);
        ImageTranslateBlocks::addLayoutCharacterBoxes(mTranslatedSelection, block, i, block.translatedText, size,
                                                      mSelectionScale, font());
    }
}

bool ImageTranslateResultWidget::updateSelectionScale(double scale)
{
    const double s = std::max(scale, 0.01);
    if (std::abs(s - mSelectionScale) <= 0.001) {
        return false;
    }
    rebuildTranslatedSelection(s);
    return true;
}

void ImageTranslateResultWidget::handSelectionToView()
{
    setTextSelectionData(mDisplayMode == 0 ? mTranslatedSelection : mUntranslatedSelection);
}

double ImageTranslateResultWidget::effectiveTileRatio() const
{
    const double image = std::max(mSourceImage.devicePixelRatio(), 1.0);
    const double screen = viewport() ? viewport()->devicePixelRatioF() : 1.0;
    return std::max({image, pixelRatio(), screen});
}

QRect ImageTranslateResultWidget::grownBounds(const ImageTranslateBlock& block) const
{
    return block.polygon.boundingRect().adjusted(-2, -2, 2, 2).toAlignedRect();
}

bool ImageTranslateResultWidget::renderBlockTile(int index, double ratio, const QRect& limit,
                                                 BlockRenderTile* tile) const
{
    const ImageTranslateBlock& block = mBlocks[index];
    if (!isBlockPainted(block)) {
        return false;
    }
    const double r = std::max(mSourceImage.devicePixelRatio(), 1.0);
    const QRect imageRect(0, 0, int(std::ceil(mSourceImage.width() / r)), int(std::ceil(mSourceImage.height() / r)));
    QRect region = grownBounds(block).intersected(imageRect);
    if (limit.isValid()) {
        region = region.intersected(limit);
    }
    if (region.isEmpty()) {
        return false;
    }
    const double s = std::max(ratio, 0.01);
    QImage text(std::max(1, int(std::ceil(region.width() * s))), std::max(1, int(std::ceil(region.height() * s))),
                QImage::Format_RGB32);
    if (text.isNull()) {
        return false;
    }
    QColor background = block.background;
    background.setAlpha(255);
    text.fill(background);
    {
        QPainter painter(&text);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(s, s);
        painter.translate(-QPointF(region.topLeft()));
        ImageTranslateBlocks::paintBlockText(&painter, block, s, font());
    }
    QImage mask(text.size(), QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) {
        return false;
    }
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(s, s);
        painter.translate(-QPointF(region.topLeft()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(block.polygon, Qt::OddEvenFill);
    }
    QImage masked = text.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&masked);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    masked.setDevicePixelRatio(s);
    tile->blockIndex = index;
    tile->rect = region;
    tile->image = masked;
    return true;
}

void ImageTranslateResultWidget::rebuildBaseTiles()
{
    mBaseTiles.clear();
    mTileRatio = effectiveTileRatio();
    if (mSourceImage.isNull() || mBlocks.isEmpty()) {
        return;
    }
    for (int i = 0; i < mBlocks.size(); ++i) {
        if (!isBlockPainted(mBlocks[i])) {
            continue;
        }
        BlockRenderTile tile;
        if (!renderBlockTile(i, mTileRatio, QRect(), &tile)) {
            // One failure and the blocks are painted directly at every scale.
            mBaseTiles.clear();
            return;
        }
        tile.blockIndex = -1;
        mBaseTiles << tile;
    }
}

QRect ImageTranslateResultWidget::visibleSceneRect() const
{
    if (!viewport()) {
        return QRect();
    }
    return mapToScene(viewport()->rect()).boundingRect().adjusted(-2, -2, 2, 2).toAlignedRect();
}

QList<int> ImageTranslateResultWidget::visibleBlockIndexes(const QRect& visible) const
{
    QList<int> indexes;
    for (int i = 0; i < mBlocks.size(); ++i) {
        if (isBlockPainted(mBlocks[i]) && mBlocks[i].polygon.boundingRect().intersects(visible)) {
            indexes << i;
        }
    }
    return indexes;
}

void ImageTranslateResultWidget::renderDetailTiles()
{
    mDetailTiles.clear();
    mDetailBlockIndexes.clear();
    if (mDisplayMode != 0 || !viewport() || viewport()->rect().isEmpty() || mBlocks.isEmpty()) {
        return;
    }
    const double scale = currentScale();
    if (scale <= 1.0) {
        mVectorPainting = scale >= 1.0;
        const double s = (scale >= 1.0 || mBaseTiles.isEmpty()) ? 1.0 : mTileRatio;
        if (updateSelectionScale(s)) {
            handSelectionToView();
        }
        viewport()->update();
        return;
    }
    const QRect visible = visibleSceneRect();
    const QList<int> listed = visibleBlockIndexes(visible);
    if (listed.isEmpty()) {
        mVectorPainting = true;
        viewport()->update();
        return;
    }
    const double f = std::max(viewport()->devicePixelRatioF(), std::max(pixelRatio(), 1.0));
    const qint64 budget = std::clamp<qint64>(
        qint64(std::ceil(double(viewport()->width()) * viewport()->height() * f * f * 1.25)), kMinDetailBudget,
        kMaxDetailBudget);
    const double renderRatio = f * scale;
    double visibleArea = 0;
    for (int index : listed) {
        visibleArea += ImageTranslateResultImpl::areaOf(grownBounds(mBlocks[index]).intersected(visible));
    }
    double remaining = std::max(double(budget) - visibleArea * renderRatio * renderRatio, 0.0);
    for (int index : listed) {
        const QRect whole = grownBounds(mBlocks[index]);
        const QRect shown = whole.intersected(visible);
        const double extra = std::max(ImageTranslateResultImpl::areaOf(whole) - ImageTranslateResultImpl::areaOf(shown), 0.0) * renderRatio * renderRatio;
        QRect limit = shown;
        if (remaining >= extra) {
            limit = whole;
            remaining -= extra;
        }
        BlockRenderTile tile;
        if (renderBlockTile(index, renderRatio, limit, &tile)) {
            mDetailTiles << tile;
        }
    }
    mDetailBlockIndexes = listed;
    mVectorPainting = mDetailTiles.isEmpty();
    if (updateSelectionScale(mDetailTiles.isEmpty() ? 1.0 : renderRatio)) {
        handSelectionToView();
    }
    viewport()->update();
}

void ImageTranslateResultWidget::scheduleDetailTiles(ChangeKind kind)
{
    if (!mDetailTimer || mDisplayMode == 1 || mBlocks.isEmpty()) {
        return;
    }
    if (kind == TransformChanged) {
        mDetailTiles.clear();
        mDetailBlockIndexes.clear();
        mVectorPainting = false;
        if (updateSelectionScale(mBaseTiles.isEmpty() ? 1.0 : mTileRatio)) {
            handSelectionToView();
        }
    } else {
        if (currentScale() > 1.0) {
            const QRect visible = visibleSceneRect();
            const QList<int> listed = visibleBlockIndexes(visible);
            bool covered = !listed.isEmpty() && listed == mDetailBlockIndexes;
            for (int i = 0; covered && i < listed.size(); ++i) {
                const QRect needed = grownBounds(mBlocks[listed[i]]).intersected(visible);
                const auto tile = std::find_if(mDetailTiles.begin(), mDetailTiles.end(),
                                               [&](const BlockRenderTile& t) { return t.blockIndex == listed[i]; });
                covered = tile != mDetailTiles.end() && tile->rect.contains(needed);
            }
            if (covered) {
                mDetailTimer->stop();
                return;
            }
        }
        mVectorPainting = false;
    }
    if (currentScale() < 1.0) {
        mDetailTimer->stop();
    } else {
        mDetailTimer->start();
    }
}

void ImageTranslateResultWidget::onViewTransformChanged()
{
    JuxImageView::onViewTransformChanged();
    scheduleDetailTiles(TransformChanged);
}

void ImageTranslateResultWidget::onViewportGeometryChanged()
{
    JuxImageView::onViewportGeometryChanged();
    scheduleDetailTiles(GeometryChanged);
}

void ImageTranslateResultWidget::paintBlocksDirectly(QPainter* painter, const QRectF& exposed, double scale) const
{
    QList<int> shown;
    for (int i = 0; i < mBlocks.size(); ++i) {
        if (isBlockPainted(mBlocks[i]) && (exposed.isNull() || mBlocks[i].polygon.boundingRect().intersects(exposed))) {
            shown << i;
        }
    }
    painter->save();
    painter->setPen(Qt::NoPen);
    for (int i : shown) {
        painter->setBrush(mBlocks[i].background);
        painter->drawPolygon(mBlocks[i].polygon, Qt::OddEvenFill);
    }
    painter->restore();
    for (int i : shown) {
        ImageTranslateBlocks::paintBlockText(painter, mBlocks[i], scale, font());
    }
}

void ImageTranslateResultWidget::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (!mSourceImage.isNull() && mDisplayMode == 0) {
        painter->save();
        painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                QPainter::SmoothPixmapTransform);
        if ((currentScale() >= 1.0 && mVectorPainting && mDetailTiles.isEmpty()) || mBaseTiles.isEmpty()) {
            paintBlocksDirectly(painter, rect, 1.0);
        } else {
            for (const QList<BlockRenderTile>* tiles : {&mBaseTiles, &mDetailTiles}) {
                for (const BlockRenderTile& tile : *tiles) {
                    if (QRectF(tile.rect).intersects(rect)) {
                        painter->drawImage(QRectF(tile.rect), tile.image);
                    }
                }
            }
        }
        painter->restore();
    }
    JuxImageView::drawForeground(painter, rect);
}

void ImageTranslateResultWidget::handleToggleViewAction(const QPointF& pos)
{
    Q_UNUSED(pos);
    if (std::abs(currentScale() - 1.0) <= 0.001) {
        fitInView(true);
    } else {
        showActualSize();
    }
}

void ImageTranslateResultWidget::setShowOriginal(bool original)
{
    const int mode = original ? 1 : 0;
    if (mode == mDisplayMode) {
        return;
    }
    mDisplayMode = mode;
    if (mode == 1) {
        mDetailTimer->stop();
        mDetailTiles.clear();
        mDetailBlockIndexes.clear();
    } else {
        mVectorPainting = true;
        if (std::abs(mSelectionScale - 1.0) > 0.001) {
            rebuildTranslatedSelection(1.0);
        }
    }
    handSelectionToView();
    viewport()->update();
}

void ImageTranslateResultWidget::fitToViewIfPending()
{
    if (!mFitPending || mSourceImage.isNull() || !isVisible() || !viewport() || viewport()->width() <= 0 ||
        viewport()->height() <= 0) {
        return;
    }
    const double maximum = maximumScale();
    // A small image is shown at its own size, a large one fitted.
    setScaleRange(minimumScale(), 1.0);
    fitInView(true);
    setScaleRange(minimumScale(), maximum);
    mFitPending = false;
}

QPointF ImageTranslateResultWidget::visualCenter() const
{
    if (!viewport()) {
        return QPointF();
    }
    const QPointF centre = QRectF(viewport()->rect()).center();
    const double band = std::clamp(double(topReservedHeight()), 0.0, double(viewport()->height()));
    return QPointF(centre.x(), centre.y() + band / 2);
}

void ImageTranslateResultWidget::showActualSize()
{
    resetViewTransform(1);
    QGraphicsItem* item = currentViewItem();
    if (!item || !viewport()) {
        return;
    }
    const QPointF c = item->mapToScene(item->boundingRect()).boundingRect().center();
    const QPointF p = QRectF(viewport()->rect()).center();
    const double k = std::max(currentScale(), 0.001);
    centerOn(c - (visualCenter() - p) / k);
}

void ImageTranslateResultWidget::setViewPixelRatio(double ratio)
{
    setPixelRatio(ratio);
    setViewBorderMargin(std::max(qRound(ratio), 1));
    if (!mBlocks.isEmpty() && std::abs(effectiveTileRatio() - mTileRatio) > 0.001) {
        rebuildBaseTiles();
        scheduleDetailTiles(TransformChanged);
    }
    updateGeometry();
}

QImage ImageTranslateResultWidget::renderTranslatedImage() const
{
    if (mSourceImage.isNull()) {
        return QImage();
    }
    if (mDisplayMode == 1 || mBlocks.isEmpty()) {
        return mSourceImage.copy();
    }
    QImage out = mSourceImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintBlocksDirectly(&painter, QRectF(), 1.0);
    return out;
}
