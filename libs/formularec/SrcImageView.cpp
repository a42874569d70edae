#include "SrcImageView.h"

SrcImageView::SrcImageView(QWidget* parent) : JuxImageView(parent)
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorUnderMouse);
}

SrcImageView::~SrcImageView() = default;
