#include "editor/imageedit/ImageEditGraphicsView.h"

#include "editor/TrigerGraphicScene.h"

#include <QScrollBar>

ImageEditGraphicsView::ImageEditGraphicsView(bool sceneFlag, QWidget* parent, QGraphicsScene* scene)
    : JuxImageView(parent)
{
    Q_UNUSED(sceneFlag);
    if (!scene) {
        scene = new TrigerGraphicScene(this);
        scene->setParent(this);
    }
    setScene(scene);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::SmoothPixmapTransform, false);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing, true);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->blockSignals(true);
    verticalScrollBar()->blockSignals(true);
    viewport()->setCursor(Qt::ArrowCursor);
    setDoubleClickZoomToggleEnabled(true);
    setMiddleButtonZoomToggleEnabled(true);
}

TrigerGraphicScene* ImageEditGraphicsView::annotationScene() const
{
    return qobject_cast<TrigerGraphicScene*>(scene());
}

bool ImageEditGraphicsView::shouldHandleToggleViewAction(Qt::MouseButton button, const QPointF& pos) const
{
    if (toggleViewFilter) {
        return toggleViewFilter(button, pos);
    }
    return JuxImageView::shouldHandleToggleViewAction(button, pos);
}

void ImageEditGraphicsView::handleToggleViewAction(const QPointF& pos)
{
    if (toggleViewHandler) {
        toggleViewHandler(mapToScene(pos.toPoint()));
        return;
    }
    JuxImageView::handleToggleViewAction(pos);
}
