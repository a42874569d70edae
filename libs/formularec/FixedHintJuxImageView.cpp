#include "formularec/FixedHintJuxImageView.h"

FixedHintJuxImageView::FixedHintJuxImageView(double pixelRatio, QWidget* parent)
    : JuxImageView(parent), mPixelRatio(qMax(pixelRatio, 0.01))
{
}

QSize FixedHintJuxImageView::sizeHint() const
{
    return QSize(qRound(256 * mPixelRatio), qRound(192 * mPixelRatio));
}
