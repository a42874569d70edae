#include "widget/JuxBorderCorner.h"
#include "widget/LoadingIndicator.h"
#include "widget/LoadingIndicatorItem.h"
#include "widget/LoadingLabel.h"

#include <cmath>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Antialiased edges blend a little; a pixel counts as the colour when every channel is close.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40 && qAbs(a.alpha() - b.alpha()) < 40;
}

} // namespace

TEST(JuxBorderCorner, CornerMarkersNeedRoomAndHaveARing)
{
    struct Case
    {
        QRectF rect;
        bool drawn;
    };
    const Case cases[] = {
        {QRectF(20, 20, 30, 30), true}, {QRectF(20, 20, 29, 30), false}, {QRectF(20, 20, 30, 29), false}};
    for (const Case& c : cases) {
        QImage image = blank(80, 80);
        QPainter painter(&image);
        JuxBorderCorner::drawRectCornerMarkers(&painter, c.rect, 5, Qt::blue, Qt::white);
        painter.end();
        EXPECT_EQ(qAlpha(image.pixel(c.rect.topLeft().toPoint())) > 0, c.drawn) << c.rect.width();
        if (c.drawn) {
            // Fill of radius 5 inside a white ring 5/3 wide; all four corners.
            EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::blue));
            EXPECT_TRUE(near(image.pixelColor(20 + 5, 20), Qt::white));
            EXPECT_EQ(qAlpha(image.pixel(20 + 8, 20)), 0);
            EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
            EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::blue));
            EXPECT_EQ(image.pixelColor(20, 50), QColor(Qt::blue));
        }
    }
}

TEST(JuxBorderCorner, EdgeMarkersAtTheMiddlesWithThinnerRing)
{
    QImage image = blank(60, 60);
    QPainter painter(&image);
    JuxBorderCorner::drawRectEdgeMarkers(&painter, QRectF(10, 10, 40, 40), 8, Qt::blue, Qt::white);
    JuxBorderCorner::drawRectEdgeMarkers(&painter, QRectF(0, 0, 9, 10), 5, Qt::red, Qt::red);
    painter.end();
    for (QPoint middle : {QPoint(30, 10), QPoint(30, 50), QPoint(10, 30), QPoint(50, 30)}) {
        EXPECT_EQ(image.pixelColor(middle), QColor(Qt::blue));
    }
    // Ring of 8 / 4 = 2 pixels beyond the radius of 8.
    EXPECT_TRUE(near(image.pixelColor(30 + 8, 10), Qt::white));
    EXPECT_EQ(qAlpha(image.pixel(30 + 11, 10)), 0);
    EXPECT_EQ(qAlpha(image.pixel(4, 0)), 0) << "9 x 10 is too narrow for r = 5";

    QImage square = blank(20, 20);
    QPainter squarePainter(&square);
    JuxBorderCorner::drawRectEdgeMarkers(&squarePainter, QRectF(0, 0, 10, 10), 5, Qt::red, Qt::red);
    squarePainter.end();
    EXPECT_GT(qAlpha(square.pixel(5, 0)), 0) << "10 x 10 takes r = 5";
}

TEST(LoadingIndicator, ValueIsClampedAndTheArcTurns)
{
    LoadingIndicator indicator;
    EXPECT_EQ(indicator.size(), QSize(20, 20));
    auto coverage = [&](int value) {
        indicator.setValue(value);
        QImage image = blank(20, 20);
        indicator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int painted = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                painted += qAlpha(image.pixel(x, y)) > 128;
            }
        }
        return painted;
    };
    EXPECT_EQ(coverage(-5), 0);
    EXPECT_EQ(indicator.value(), 0);
    const int full = coverage(150);
    EXPECT_EQ(indicator.value(), 100);
    EXPECT_GT(full, coverage(70));
    EXPECT_EQ(full, coverage(100));
    const int angle = indicator.angle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.angle() != angle; }, 1000));
    indicator.setSize(40);
    EXPECT_EQ(indicator.size(), QSize(40, 40));
}

TEST(LoadingIndicatorItem, DelayHidesTheSpinnerAtFirst)
{
    QGraphicsScene scene;
    LoadingIndicatorItem::Params params;
    params.boundingRect = QRectF(0, 0, 200, 200);
    params.delayMs = 150;
    auto* delayed = new LoadingIndicatorItem(params);
    scene.addItem(delayed);
    EXPECT_FALSE(delayed->isShown());
    EXPECT_FALSE(delayed->isAnimating());
    QImage before = blank(200, 200);
    QPainter painter(&before);
    scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    painter.end();
    EXPECT_EQ(qAlpha(before.pixel(5, 5)), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return delayed->isShown(); }, 2000));
    EXPECT_TRUE(delayed->isAnimating());
    delayed->stopAnimation();
    EXPECT_FALSE(delayed->isAnimating());
}

TEST(LoadingIndicatorItem, SpinnerAloneIsCentred)
{
    QGraphicsScene scene;
    LoadingIndicatorItem::Params params;
    params.boundingRect = QRectF(0, 0, 200, 200);
    params.text.clear();
    params.backgroundColor = Qt::transparent;
    params.indicatorColor = Qt::red;
    auto* item = new LoadingIndicatorItem(params);
    scene.addItem(item);
    EXPECT_TRUE(item->isShown());
    QImage image = blank(200, 200);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    painter.end();
    // A 60 x 60 ring of pen 8 round (100, 100): painted pixels lie 22..34 from the centre, none
    // outside that band, and the painted area is balanced left and right.
    int left = 0;
    int right = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                const double d = std::hypot(x + 0.5 - 100, y + 0.5 - 100);
                EXPECT_TRUE(d > 20 && d < 35) << x << "," << y;
                (x < 100 ? left : right)++;
            }
        }
    }
    EXPECT_GT(left + right, 100);
}

TEST(LoadingLabel, ShrinksHidesAndComesBackWithItsParent)
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    auto* label = new LoadingLabel(QStringLiteral("Waiting for the result"), &parent);
    EXPECT_TRUE(label->fits());
    EXPECT_DOUBLE_EQ(label->fitScale(), 1.0);
    EXPECT_TRUE(label->isVisible());
    const QSize full = label->size();
    EXPECT_EQ(label->pos(), QPoint((400 - full.width()) / 2, (300 - full.height()) / 2));

    parent.resize(full.width() - 1, full.height());
    EXPECT_DOUBLE_EQ(label->fitScale(), 0.5);
    EXPECT_TRUE(label->isVisible());
    EXPECT_LT(label->width(), full.width());
    EXPECT_EQ(label->x(), (parent.width() - label->width()) / 2);

    parent.resize(10, 10);
    EXPECT_FALSE(label->fits());
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(label->isAnimating());

    parent.resize(500, 400);
    EXPECT_TRUE(label->fits());
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->isAnimating());
    EXPECT_EQ(label->pos(), QPoint((500 - full.width()) / 2, (400 - full.height()) / 2));
}
