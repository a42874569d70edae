#include "screenmanager/JuxCursorPixmap.h"

#include "support/fakes/FakeCursorSystem.h"

#include <QBuffer>
#include <QDataStream>
#include <gtest/gtest.h>

#include <limits>

using velmo::platform::CursorShape;
using velmo::test::FakeCursorSystem;

namespace {

CursorShape arrow(QPoint position, QPoint hotSpot = QPoint(2, 3))
{
    CursorShape shape;
    shape.position = position;
    shape.hotSpot = hotSpot;
    shape.image = QImage(12, 16, QImage::Format_ARGB32_Premultiplied);
    shape.image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x <= y * 12 / 16; ++x) {
            shape.image.setPixel(x, y, x == 0 || x == y * 12 / 16 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    shape.serial = 0x2f;
    return shape;
}

} // namespace

TEST(CursorPixmap, CapturedCursor)
{
    FakeCursorSystem system;
    system.setCursor(arrow(QPoint(100, 200)));
    QSharedPointer<JuxCursorPixmap> cursor = JuxCursorPixmap::GetCursor(QRect(0, 0, 10, 10));
    ASSERT_TRUE(cursor->hasCursor());
    EXPECT_EQ(cursor->pos(), QPoint(100, 200));
    EXPECT_EQ(cursor->hotSpot(), QPoint(2, 3));
    EXPECT_EQ(cursor->rect(), QRect(98, 197, 12, 16));
    EXPECT_EQ(cursor->getMousePixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              arrow(QPoint()).image);
    EXPECT_FALSE(cursor->isInvertingCursor());
    EXPECT_EQ(cursor->getCursorTypeString(), QStringLiteral("普通光标"));
}

TEST(CursorPixmap, Identifier)
{
    FakeCursorSystem system;
    system.setCursor(arrow(QPoint(1, 1)));
    const QString here = JuxCursorPixmap::GetCursor()->getCursorIdentifier();
    system.setCursor(arrow(QPoint(500, 9)));
    const QString there = JuxCursorPixmap::GetCursor()->getCursorIdentifier();
    system.setCursor(arrow(QPoint(1, 1), QPoint(0, 0)));
    const QString otherHotSpot = JuxCursorPixmap::GetCursor()->getCursorIdentifier();
    EXPECT_EQ(here.size(), 8);
    EXPECT_EQ(here, there);
    EXPECT_NE(here, otherHotSpot);

    CursorShape hidden = arrow(QPoint(1, 1));
    hidden.image = QImage();
    system.setCursor(hidden);
    EXPECT_EQ(JuxCursorPixmap::GetCursor()->getCursorIdentifier(), QStringLiteral("2f"));
}

TEST(CursorPixmap, DumpRoundTrips)
{
    FakeCursorSystem system;
    system.setCursor(arrow(QPoint(-40, 30)));
    QSharedPointer<JuxCursorPixmap> cursor = JuxCursorPixmap::GetCursor();
    cursor->getMousePixmap().setDevicePixelRatio(1.5);
    const QByteArray bytes = cursor->dump();

    const QSharedPointer<JuxCursorPixmap> loaded = JuxCursorPixmap::load(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pos(), QPoint(-40, 30));
    EXPECT_EQ(loaded->rect(), QRect(-42, 27, 12, 16));
    EXPECT_EQ(loaded->hotSpot(), QPoint(2, 3));
    EXPECT_DOUBLE_EQ(loaded->getMousePixmap().devicePixelRatio(), 1.5);
    EXPECT_EQ(loaded->getMousePixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              arrow(QPoint()).image);
    EXPECT_EQ(loaded->getCursorTypeString(), QStringLiteral("未知"));
    EXPECT_TRUE(loaded->getCursorIdentifier().isEmpty());
    EXPECT_EQ(loaded->dump(), bytes) << "a loaded snapshot dumps to the same bytes";
}

TEST(CursorPixmap, DumpLayout)
{
    FakeCursorSystem system;
    system.setCursor(arrow(QPoint(7, 8)));
    const QByteArray bytes = JuxCursorPixmap::GetCursor()->dump();
    // Qt 5.15 data stream, big-endian: entry count, then the keys in descending order, each a
    // UTF-16 string followed by a variant (type, null flag, value).
    QByteArray head = QByteArray::fromHex("00000005"
                                          "00000008"
                                          "0072006500630074"                 // "rect"
                                          "0000001300"                       // QRect, not null
                                          "00000005000000050000001000000014" // 5,5 .. 16,20
                                          "00000006"
                                          "0070006f0073" // "pos"
                                          "0000001900"   // QPoint
                                          "0000000700000008"
                                          "0000002c"); // "pixmapDevicePixelRatio" is 22 characters
    EXPECT_EQ(bytes.left(head.size()), head);

    QVariantMap map;
    QDataStream in(bytes);
    in >> map;
    EXPECT_EQ(map.keys(), QStringList({"hotSpot", "pixmap", "pixmapDevicePixelRatio", "pos", "rect"}));
    EXPECT_EQ(map.value("pixmap").type(), QVariant::ByteArray);
    EXPECT_TRUE(map.value("pixmap").toByteArray().startsWith("\x89PNG"));
    EXPECT_EQ(map.value("pixmapDevicePixelRatio").type(), QVariant::Double);
}

TEST(CursorPixmap, NoCursor)
{
    FakeCursorSystem system; // no cursor to be had
    QSharedPointer<JuxCursorPixmap> none = JuxCursorPixmap::GetCursor();
    EXPECT_FALSE(none->hasCursor());
    EXPECT_TRUE(none->getMousePixmap().isNull());
    QVariantMap map;
    QDataStream in(none->dump());
    in >> map;
    EXPECT_EQ(map.size(), 3);

    for (const QByteArray& junk : {QByteArray(), QByteArray("not a dump at all")}) {
        const QSharedPointer<JuxCursorPixmap> loaded = JuxCursorPixmap::load(junk);
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded->hasCursor());
        EXPECT_EQ(loaded->pos(), QPoint());
        EXPECT_EQ(loaded->hotSpot(), QPoint());
        EXPECT_TRUE(loaded->getMousePixmap().isNull());
    }
}

// A damaged snapshot's rectangle must not make an image of its size: it is dropped beyond any
// cursor's size, kept up to it.
TEST(CursorPixmap, DamagedRectangleIsDropped)
{
    const struct
    {
        QRect rect;
        bool kept;
    } cases[] = {{QRect(0, 0, 64, 64), true}, {QRect(-5, 7, 1024, 300), true},
                 {QRect(0, 0, 40000, 30000), false}, {QRect(10, 10, 2, 100000), false},
                 // Corners so far apart that QRect's own width overflows.
                 {QRect(QPoint(std::numeric_limits<int>::min(), 0), QPoint(std::numeric_limits<int>::max(), 0)), false}};
    for (const auto& c : cases) {
        QVariantMap map;
        map.insert(QStringLiteral("pos"), QPoint(1, 2));
        map.insert(QStringLiteral("rect"), c.rect);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << map;
        const QSharedPointer<JuxCursorPixmap> loaded = JuxCursorPixmap::load(bytes);
        EXPECT_EQ(loaded->rect(), c.kept ? c.rect : QRect())
            << c.rect.left() << "," << c.rect.top() << " .. " << c.rect.right() << "," << c.rect.bottom();
        EXPECT_EQ(loaded->pos(), QPoint(1, 2));
        if (c.kept) {
            EXPECT_EQ(loaded->getMousePixmap().size(), c.rect.size());
        } else {
            EXPECT_TRUE(loaded->getMousePixmap().isNull());
        }
    }
}

TEST(CursorPixmap, DrawTo)
{
    FakeCursorSystem system;
    system.setCursor(arrow(QPoint(5, 5)));
    QSharedPointer<JuxCursorPixmap> cursor = JuxCursorPixmap::GetCursor();
    QPixmap target(20, 20);
    target.fill(Qt::red);
    cursor->drawTo(target, QPoint(3, 4)); // nothing yet: the image is made on request
    EXPECT_EQ(target.toImage().pixel(3, 4), QColor(Qt::red).rgb());
    cursor->getMousePixmap();
    cursor->drawTo(target, QPoint(3, 4));
    EXPECT_EQ(target.toImage().pixel(3, 4), qRgb(0, 0, 0));
    EXPECT_EQ(target.toImage().pixel(3, 19), qRgb(0, 0, 0));
    EXPECT_EQ(target.toImage().pixel(5, 19), qRgb(255, 255, 255));
}
