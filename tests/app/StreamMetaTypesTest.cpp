// The stored forms of the value types in pin data: names carried by QVariant and byte layouts.
#include "base/StreamMetaTypes.h"
#include "base/StreamTypes.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QDataStream>
#include <QPointF>
#include <QRect>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

class StreamMetaTypes : public ::testing::Test
{
protected:
    void SetUp() override { RegisterStreamMetaTypes(); }

    static QByteArray write(const QVariant& value,
                            QDataStream::FloatingPointPrecision precision = QDataStream::DoublePrecision)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setFloatingPointPrecision(precision);
        out << value;
        return bytes;
    }

    static QVariant read(const QByteArray& bytes)
    {
        QDataStream in(bytes);
        QVariant value;
        in >> value;
        return value;
    }

    // The type name a stored QVariant carries (after the type id 127 for user types).
    static QByteArray carriedName(const QByteArray& bytes)
    {
        QDataStream in(bytes);
        quint32 type = 0;
        qint8 isNull = 0;
        QByteArray name;
        in >> type >> isNull >> name;
        if (name.endsWith('\0')) {
            name.chop(1);
        }
        return name;
    }
};

TEST_F(StreamMetaTypes, ContainersCarryTheirTemplateNameAndReadUnderTheAlias)
{
    const QVector<QPointF> points{{1.5, 2}, {3, 4}};
    const QByteArray bytes = write(QVariant::fromValue(points));
    EXPECT_EQ(carriedName(bytes), QByteArray("QVector<QPointF>"));
    EXPECT_EQ(read(bytes).value<QVector<QPointF>>(), points);
    EXPECT_EQ(QMetaType::type("QPointFVec"), qMetaTypeId<QVector<QPointF>>());
    EXPECT_EQ(QMetaType::type("floatVec"), qMetaTypeId<QVector<float>>());
    EXPECT_EQ(QMetaType::type("QUrlList"), qMetaTypeId<QList<QUrl>>());
}

TEST_F(StreamMetaTypes, AnEmptyRectVectorIsOnlyItsCount)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QVector<QRect>();
    EXPECT_EQ(bytes, QByteArray(4, '\0'));
}

TEST_F(StreamMetaTypes, OcrResultsWriteAVersionBeforeEachElement)
{
    OcrTextResult a;
    a.points = {QPoint(1, 2), QPoint(3, 4), QPoint(5, 6), QPoint(7, 8)};
    a.text = QStringLiteral("hi");
    a.value = 0.5f;
    const OcrTextResults results{a, a};
    const QByteArray bytes = write(QVariant::fromValue(results));
    EXPECT_EQ(carriedName(bytes), QByteArray("OcrTextResults"));
    EXPECT_EQ(read(bytes).value<OcrTextResults>(), results);

    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    out << a;
    // version, eight coordinates, the text (length + UTF-16), the float as a double
    EXPECT_EQ(raw.size(), 4 + 8 * 4 + 4 + 4 + 8);
    EXPECT_EQ(raw.left(4), QByteArray(4, '\0'));
}

TEST_F(StreamMetaTypes, AColorMatrixWithAnotherCountIsLeftAlone)
{
    ColorMatrix matrix;
    matrix.values[0] = 7.f;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(9) << 1.0 << 2.0;
    QDataStream in(bytes);
    velmo::test::LogCapture log;
    in >> matrix;
    EXPECT_TRUE(log.contains(QStringLiteral("ColorMatrix version error")));
    EXPECT_EQ(matrix.values[0], 7.f);
    EXPECT_EQ(in.device()->pos(), 4);

    ColorMatrix full;
    for (int i = 0; i < 16; ++i) {
        full.values[i] = float(i);
    }
    EXPECT_EQ(read(write(QVariant::fromValue(full))).value<ColorMatrix>(), full);
}

TEST_F(StreamMetaTypes, FloatVectorsFollowTheStreamPrecision)
{
    const QVector<float> values{1.f, 2.f, 3.f};
    QByteArray single;
    QDataStream a(&single, QIODevice::WriteOnly);
    a.setFloatingPointPrecision(QDataStream::SinglePrecision);
    a << values;
    QByteArray dbl;
    QDataStream b(&dbl, QIODevice::WriteOnly);
    b << values;
    EXPECT_EQ(single.size(), 4 + 3 * 4);
    EXPECT_EQ(dbl.size(), 4 + 3 * 8);
}

TEST_F(StreamMetaTypes, BorderParamsTravelAsTheirJsonObject)
{
    ImageBorderParams params;
    params.setModule(PostImageProcessBorder);
    params.setStrength(3);
    const QByteArray bytes = write(QVariant::fromValue(params));
    EXPECT_EQ(carriedName(bytes), QByteArray("ImageBorderParams"));
    EXPECT_EQ(read(bytes).value<ImageBorderParams>(), params);
}

TEST_F(StreamMetaTypes, ATruncatedContainerReadsEmptyWithAnError)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QVector<QRect>{QRect(1, 2, 3, 4), QRect(5, 6, 7, 8)};
    bytes.chop(6);
    QDataStream in(bytes);
    QVector<QRect> rects{QRect(0, 0, 1, 1)};
    in >> rects;
    EXPECT_TRUE(rects.isEmpty());
    EXPECT_NE(in.status(), QDataStream::Ok);
}

} // namespace
