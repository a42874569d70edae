#include "utils/BoundedVariantReader.h"
#include "utils/VariantBytes.h"

#include <QDataStream>
#include <QDateTime>
#include <QTimeZone>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QtEndian>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// Painter paths are no built-in variant type; stored pin data registers them by this name.
class BoundedVariantReaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qRegisterMetaType<QPainterPath>("QPainterPath");
        qRegisterMetaTypeStreamOperators<QPainterPath>("QPainterPath");
    }

    // A list holding one painter path, written element by element as Qt does.
    struct Element
    {
        qint32 type;
        double x, y;
    };
    static QByteArray pathList(const QVector<Element>& elements, qint32 figureStart = 0, qint32 fillRule = 0,
                               std::optional<qint32> count = std::nullopt)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(1) << quint32(QMetaType::User) << qint8(0) << QByteArray("QPainterPath");
        out << count.value_or(qint32(elements.size()));
        for (const Element& e : elements) {
            out << e.type << e.x << e.y;
        }
        if (!elements.isEmpty()) {
            out << figureStart << fillRule;
        }
        return bytes;
    }

    static QVariant pathVariant(const QPainterPath& path) { return QVariant(QMetaType::type("QPainterPath"), &path); }

    static QByteArray listOf(const QVariant& value) { return toQByteArray(QVariantList{value}); }
};

TEST_F(BoundedVariantReaderTest, ReadsWhatQtWrites)
{
    QPainterPath path;
    path.moveTo(1, 2);
    path.lineTo(3, 4);
    path.cubicTo(5, 6, 7, 8, 9, 10);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    const QVariantMap map{
        {QStringLiteral("rect"), QRect(1, 2, 3, 4)},
        {QStringLiteral("list"), QVariantList{1, QStringLiteral("two"), QVariantMap{{QStringLiteral("x"), 3}}}},
        {QStringLiteral("strings"), QStringList{QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("polygon"), QPolygon(QVector<QPoint>{QPoint(1, 2), QPoint(3, 4)})},
        {QStringLiteral("path"), pathVariant(path)},
        {QStringLiteral("empty path"), pathVariant(QPainterPath())},
        {QStringLiteral("font"), QFont(QStringLiteral("Sans"), 13)},
        {QStringLiteral("time"), QDateTime(QDate(2026, 12, 14), QTime(8, 13), Qt::UTC)},
        {QStringLiteral("null"), QVariant()},
    };
    QVariantMap read;
    ASSERT_TRUE(BoundedVariantReader::readVariantMap(toQByteArray(map), &read));
    // QVariant cannot compare painter paths; their bytes and the path itself can be.
    EXPECT_EQ(toQByteArray(read), toQByteArray(map));
    EXPECT_EQ(read.value(QStringLiteral("polygon")), map.value(QStringLiteral("polygon")));
    EXPECT_EQ(read.value(QStringLiteral("font")), map.value(QStringLiteral("font")));
    const QVariant readPath = read.value(QStringLiteral("path"));
    ASSERT_EQ(readPath.userType(), QMetaType::type("QPainterPath"));
    EXPECT_EQ(*static_cast<const QPainterPath*>(readPath.constData()), path);
    EXPECT_EQ(static_cast<const QPainterPath*>(readPath.constData())->fillRule(), Qt::WindingFill);
}

TEST_F(BoundedVariantReaderTest, DamagedInputIsUnreadable)
{
    QByteArray hugeList;
    {
        QDataStream out(&hugeList, QIODevice::WriteOnly);
        out << quint32(0x7fffffff) << quint32(QMetaType::Int) << qint8(0) << qint32(1);
    }
    // The count of a string list, a polygon or a byte array inside the value: the 4 bytes after
    // the list count, the value's type and null flag.
    const auto innerCount = [](QByteArray bytes) {
        qToBigEndian(quint32(0x7ffffff0), bytes.data() + 9);
        return bytes;
    };
    QVariant nested = 1;
    for (int i = 0; i < 40; ++i) {
        nested = QVariantList{nested};
    }
    const QByteArray deep = listOf(nested);
    const QByteArray whole = listOf(QStringLiteral("text"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated", whole.left(whole.size() - 1)},
        {"huge list count", hugeList},
        {"huge string list count", innerCount(listOf(QStringList{QStringLiteral("a")}))},
        {"huge polygon count", innerCount(listOf(QPolygon(QVector<QPoint>{QPoint(1, 1)})))},
        // The font's family list comes last.
        {"huge font family count", [] {
             QFont font(QStringLiteral("Sans"), 13);
             font.setFamilies({QStringLiteral("Sans")});
             // The list's count, then its one string (a length and four UTF-16 units).
             QByteArray bytes = listOf(font);
             qToBigEndian(quint32(0x7ffffff0), bytes.data() + bytes.size() - 4 - 4 - 2 * 4);
             return bytes;
         }()},
        // The time spec after the date (8 bytes) and time (4).
        {"date-time spec", [] {
             QByteArray bytes = listOf(QDateTime(QDate(2026, 12, 14), QTime(8, 13), Qt::UTC));
             bytes[4 + 4 + 1 + 8 + 4] = 10;
             return bytes;
         }()},
        // Qt reads a zone id it does not know as an invalid zone and crashes writing it back.
        {"date-time in an unknown zone", [] {
             QByteArray bytes = listOf(QDateTime(QDate(2026, 12, 14), QTime(8, 13), QTimeZone("Europe/Berlin")));
             const auto utf16 = [](const char* id) {
                 const QString text = QString::fromLatin1(id);
                 QByteArray units;
                 for (const QChar c : text) {
                     units.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
                 }
                 return units;
             };
             return bytes.replace(utf16("Europe/Berlin"), utf16("Europe/Nowhere").left(26));
         }()},
        {"image", listOf(QImage(2, 2, QImage::Format_ARGB32))},
        {"nested too deep", deep},
        {"unknown user type", [] {
             QByteArray bytes;
             QDataStream out(&bytes, QIODevice::WriteOnly);
             out << quint32(1) << quint32(QMetaType::User) << qint8(0) << QByteArray("NoSuchType");
             return bytes;
         }()},
        // Qt's own reader loops this many times whatever the stream holds.
        {"path count past the end", pathList({{0, 1, 1}}, 0, 0, 0x7fffffff)},
        {"path negative count", pathList({{0, 1, 1}}, 0, 0, -5)},
        {"path element type", pathList({{0, 1, 1}, {7, 2, 2}})},
        {"path curve without its data", pathList({{0, 1, 1}, {2, 2, 2}, {3, 3, 3}})},
        {"path data without a curve", pathList({{0, 1, 1}, {3, 2, 2}})},
        {"path NaN coordinate", pathList({{0, 1, 1}, {1, nan, 2}})},
        {"path fill rule", pathList({{0, 1, 1}, {1, 2, 2}}, 0, 5)},
        {"path figure start", pathList({{0, 1, 1}, {1, 2, 2}}, 9, 0)},
        // Qt always starts a path with a move: rebuilt, it would gain a point at the origin.
        {"path without a move first", pathList({{1, 6, 6}, {1, 7, 7}})},
    };
    for (const auto& c : cases) {
        QVariantList list;
        EXPECT_FALSE(BoundedVariantReader::readVariantList(c.bytes, &list)) << c.name;
        EXPECT_TRUE(toQVariantList(c.bytes).isEmpty()) << c.name;
    }
}

// A path is rebuilt from its elements, so what was read, written again, reads back the same.
TEST_F(BoundedVariantReaderTest, OddPathsSettleAfterOneRead)
{
    const QByteArray cases[] = {
        pathList({{0, 1, 1}, {0, 5, 5}, {1, 6, 6}}), // two moves in a row
        pathList({{0, 1, 1}, {1, 1, 1}}),            // a line to where it stands
        pathList({{0, 1, 1}}, 0, 1),                 // a lone move
    };
    for (const QByteArray& bytes : cases) {
        QVariantList read;
        ASSERT_TRUE(BoundedVariantReader::readVariantList(bytes, &read)) << bytes.toHex().constData();
        const QByteArray written = toQByteArray(read);
        EXPECT_EQ(toQByteArray(toQVariantList(written)), written) << bytes.toHex().constData();
    }
}

} // namespace
