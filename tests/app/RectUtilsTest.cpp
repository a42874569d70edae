// Rectangle and transform helpers.
#include "core/RectUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(RectUtils, RectangleArithmetic)
{
    EXPECT_EQ(RectUtils::NormalizeRect(QRectF(10, 10, -4, -6)), QRectF(6, 4, 4, 6));
    EXPECT_EQ(RectUtils::NormalizeRect(QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    EXPECT_EQ(RectUtils::RectFromCenterSize(QPoint(5, 5), QSize(3, 3)), QRect(4, 4, 3, 3));
    EXPECT_EQ(RectUtils::RectFromCenterSize(QPoint(-5, -5), QSize(3, 3)), QRect(-6, -6, 3, 3));
    EXPECT_EQ(RectUtils::RectFromCenter(QPointF(5, 5), 3, 2), QRectF(3.5, 4, 3, 2));
    EXPECT_EQ(RectUtils::SquareFromCenter(QPointF(0, 0), 2), QRectF(-1, -1, 2, 2));
    EXPECT_EQ(RectUtils::RectFromCorners(5, 5, 1, 2), QRectF(5, 5, -4, -3));
}

TEST(RectUtils, TransformBounds)
{
    QTransform rotate;
    rotate.rotate(90);
    const QRectF bounds = TransformRectBounds(rotate, QRectF(0, 0, 40, 10));
    EXPECT_NEAR(bounds.width(), 10, 1e-9);
    EXPECT_NEAR(bounds.height(), 40, 1e-9);
    QTransform scaleRotate;
    scaleRotate.rotate(30);
    scaleRotate.scale(2, 2);
    EXPECT_NEAR(TransformScale(scaleRotate), 2.0, 1e-9);
    EXPECT_EQ(TransformRectBoundsInt(QTransform::fromTranslate(3, 4), QRect(0, 0, 10, 10)),
              QRect(3, 4, 10, 10));
}

} // namespace
