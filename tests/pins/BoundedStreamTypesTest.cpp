#include "pins/BoundedStreamReader.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

#include <functional>
#include <limits>

namespace {

QByteArray streamOf(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

QPainterPath samplePath()
{
    QPainterPath path;
    path.moveTo(1, 2);
    path.lineTo(10, 2);
    path.cubicTo(12, 4, 14, 8, 10, 12);
    path.moveTo(20, 20);
    path.lineTo(30, 25);
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

TEST(BoundedStreamTypesTest, ReadsWhatQtWrites)
{
    const QPainterPath path = samplePath();
    const QPolygon polygon(QVector<QPoint>{QPoint(1, 2), QPoint(-3, 4)});
    const QPolygonF polygonF(QVector<QPointF>{QPointF(0.5, 1.5), QPointF(2, 3)});
    const QList<QPolygonF> list{polygonF, QPolygonF()};
    const QByteArray bytes = streamOf([&](QDataStream& out) { out << path << polygon << polygonF << list; });

    QDataStream in(bytes);
    QPainterPath readPath;
    QPolygon readPolygon;
    QPolygonF readPolygonF;
    QList<QPolygonF> readList;
    ASSERT_TRUE(BoundedStreamReader::readPainterPath(in, &readPath));
    ASSERT_TRUE(BoundedStreamReader::readPolygon(in, &readPolygon));
    ASSERT_TRUE(BoundedStreamReader::readPolygonF(in, &readPolygonF));
    ASSERT_TRUE(BoundedStreamReader::readList(in, &readList, 4, &BoundedStreamReader::readPolygonF));
    EXPECT_EQ(readPath, path);
    EXPECT_EQ(readPath.fillRule(), Qt::WindingFill);
    EXPECT_EQ(readPolygon, polygon);
    EXPECT_EQ(readPolygonF, polygonF);
    EXPECT_EQ(readList, list);
    EXPECT_TRUE(in.atEnd());
}

// Qt reads these as they come: a huge count grows the path or reserves the vector until memory
// runs out, a wrong element type or a curve without its control points gives a path that
// crashes when drawn.
TEST(BoundedStreamTypesTest, DamagedValuesAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case paths[] = {
        {"huge count", streamOf([](QDataStream& out) { out << qint32(0x7fffffff) << qint32(0) << 1.0 << 2.0; })},
        {"negative count", streamOf([](QDataStream& out) { out << qint32(-5); })},
        {"unknown element", streamOf([](QDataStream& out) {
             out << qint32(2) << qint32(0) << 1.0 << 1.0 << qint32(7) << 2.0 << 2.0 << qint32(0) << qint32(0);
         })},
        {"curve without control points", streamOf([](QDataStream& out) {
             out << qint32(2) << qint32(0) << 1.0 << 1.0 << qint32(2) << 2.0 << 2.0 << qint32(0) << qint32(0);
         })},
        {"line first", streamOf([](QDataStream& out) {
             out << qint32(1) << qint32(1) << 1.0 << 1.0 << qint32(0) << qint32(0);
         })},
        {"not finite", streamOf([nan](QDataStream& out) {
             out << qint32(1) << qint32(0) << nan << 1.0 << qint32(0) << qint32(0);
         })},
        {"fill rule", streamOf([](QDataStream& out) {
             out << qint32(1) << qint32(0) << 1.0 << 1.0 << qint32(0) << qint32(9);
         })},
        {"truncated", streamOf([](QDataStream& out) { out << qint32(1) << qint32(0) << 1.0; })},
    };
    for (const Case& c : paths) {
        SCOPED_TRACE(c.name);
        QDataStream in(c.bytes);
        QPainterPath path = samplePath();
        EXPECT_FALSE(BoundedStreamReader::readPainterPath(in, &path));
        EXPECT_NE(in.status(), QDataStream::Ok);
        EXPECT_EQ(path, samplePath()) << "left untouched";
    }

    const QByteArray hugeCount = streamOf([](QDataStream& out) { out << quint32(0x40000000) << qint32(1); });
    QDataStream polygonIn(hugeCount);
    QPolygon polygon;
    EXPECT_FALSE(BoundedStreamReader::readPolygon(polygonIn, &polygon));
    QDataStream polygonFIn(hugeCount);
    QPolygonF polygonF;
    EXPECT_FALSE(BoundedStreamReader::readPolygonF(polygonFIn, &polygonF));
    QDataStream listIn(hugeCount);
    QList<QPolygonF> list;
    EXPECT_FALSE(BoundedStreamReader::readList(listIn, &list, 4, &BoundedStreamReader::readPolygonF));
    EXPECT_NE(listIn.status(), QDataStream::Ok);
}

TEST(BoundedStreamTypesTest, PathInsideAStoredMapIsCheckedToo)
{
    // As the screenshot selection records register it.
    qRegisterMetaTypeStreamOperators<QPainterPath>("QPainterPath");
    const auto mapWithPath = [](const std::function<void(QDataStream&)>& path) {
        return streamOf([&path](QDataStream& out) {
            out << quint32(1) << QStringLiteral("outline") << quint32(QMetaType::User) << qint8(0) << "QPainterPath";
            path(out);
        });
    };
    QVariantMap map;
    // A control point without its curve.
    EXPECT_FALSE(BoundedStreamReader::readVariantMap(mapWithPath([](QDataStream& out) {
        out << qint32(2) << qint32(0) << 1.0 << 1.0 << qint32(3) << 2.0 << 2.0 << qint32(0) << qint32(0);
    }),
                                                     &map));
    ASSERT_TRUE(BoundedStreamReader::readVariantMap(mapWithPath([](QDataStream& out) { out << samplePath(); }), &map));
    EXPECT_EQ(map.value(QStringLiteral("outline")).value<QPainterPath>(), samplePath());
}
