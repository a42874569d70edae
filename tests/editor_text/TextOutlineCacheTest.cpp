#include "editor/items/text/TextOutlineCache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A focused text item in a scene, its cache fed as the text box feeds it.
class TextOutlineCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
        item = new QGraphicsTextItem;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        item->setFont(font);
        item->setTextInteractionFlags(Qt::TextEditorInteraction);
        scene.addItem(item);
        cache = std::make_unique<TextOutlineCache>(item);
        cache->setOutlineWidth(3);
        cache->setEnabled(true);
    }

    void type(const QString& text)
    {
        item->setPlainText(text);
        cache->setText(text);
        cache->setSize(item->boundingRect().size());
    }

    void paint(QColor color = Qt::white)
    {
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        cache->paint(&painter, color);
    }

    void settle()
    {
        ASSERT_TRUE(QTest::qWaitFor([this]() { return !cache->isSettling(); }, 2000));
    }

    QGraphicsScene scene;
    QGraphicsTextItem* item = nullptr;
    std::unique_ptr<TextOutlineCache> cache;
};

TEST_F(TextOutlineCacheTest, TypingKeepsTheOldOutlineUntilTheEditsPause)
{
    item->setFocus();
    ASSERT_TRUE(item->hasFocus());
    type(QStringLiteral("A"));
    settle();
    paint();
    const qint64 before = cache->pixmap().cacheKey();
    const int rebuilds = cache->rebuildCount();

    // Three keys 10 ms apart: the timer starts again at every key, so when the event loop runs
    // right after the third key nothing is due yet.
    for (const char* text : {"AB", "ABC", "ABCD"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        type(QString::fromLatin1(text));
        EXPECT_TRUE(cache->isSettling());
    }
    QCoreApplication::processEvents();
    paint();
    EXPECT_EQ(cache->pixmap().cacheKey(), before);
    EXPECT_EQ(cache->rebuildCount(), rebuilds);

    settle();
    EXPECT_EQ(cache->rebuildCount(), rebuilds + 1);
    EXPECT_NE(cache->pixmap().cacheKey(), before);
    EXPECT_GT(cache->pixmap().width(), 40); // four letters now
}

TEST_F(TextOutlineCacheTest, AColourChangeWhileFocusedRendersAtTheNextPaint)
{
    item->setFocus();
    type(QStringLiteral("Hi"));
    settle();
    paint(Qt::white);
    const qint64 white = cache->pixmap().cacheKey();
    const int rebuilds = cache->rebuildCount();
    paint(Qt::white);
    EXPECT_EQ(cache->pixmap().cacheKey(), white);
    paint(Qt::black);
    EXPECT_NE(cache->pixmap().cacheKey(), white);
    EXPECT_EQ(cache->rebuildCount(), rebuilds); // the paths stay
}

TEST_F(TextOutlineCacheTest, EmptyTextDrawsNothingAndWidthZeroIsTheGlyphFill)
{
    item->setFocus();
    type(QString());
    settle();
    paint();
    EXPECT_TRUE(cache->outlinePath().isEmpty());
    EXPECT_TRUE(cache->pixmap().isNull());

    type(QStringLiteral("I"));
    cache->setOutlineWidth(0);
    settle();
    const QRectF glyph = cache->outlinePath().boundingRect();
    cache->setOutlineWidth(4);
    settle();
    const QRectF band = cache->outlinePath().boundingRect();
    EXPECT_NEAR(band.width() - glyph.width(), 8, 0.5);
}

TEST_F(TextOutlineCacheTest, AWideWidthChangeDropsTheOldPixmapAtOnce)
{
    item->setFocus();
    type(QStringLiteral("W"));
    settle();
    ASSERT_FALSE(cache->pixmap().isNull());
    cache->setOutlineWidth(4); // a small step keeps showing the old band
    EXPECT_FALSE(cache->pixmap().isNull());
    cache->setOutlineWidth(20);
    EXPECT_TRUE(cache->pixmap().isNull());
}

TEST_F(TextOutlineCacheTest, UnfocusedPaintsTheVectorBandWithoutThePixmap)
{
    type(QStringLiteral("Q"));
    ASSERT_FALSE(item->hasFocus());
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cache->paint(&painter, Qt::red);
    painter.end();
    EXPECT_FALSE(cache->outlinePath().isEmpty());
    const QRect band = cache->outlinePath().boundingRect().toAlignedRect();
    int red = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            red += image.rect().contains(x, y) && image.pixelColor(x, y).red() > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20);
}

TEST_F(TextOutlineCacheTest, ALongTextTypedFastIsRebuiltOnceAfterSettling)
{
    item->setFocus();
    // Many lines, but few enough glyphs that stroking them once stays cheap: what counts is how
    // often they are rebuilt, not how long one rebuild takes.
    const QString line(40, QLatin1Char('x'));
    QString text;
    for (int i = 0; i < 20; ++i) {
        text += line + QLatin1Char('\n');
    }
    const int rebuilds = cache->rebuildCount();
    for (int i = 0; i < 5; ++i) {
        type(text + QString::number(i));
        paint();
    }
    EXPECT_EQ(cache->rebuildCount(), rebuilds); // only the old pixmap while typing
    settle();
    EXPECT_EQ(cache->rebuildCount(), rebuilds + 1);
}

} // namespace
