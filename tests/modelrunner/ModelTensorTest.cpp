// Tensor groups: what addData accepts, the int64 append, byte counts and the meta types.
#include "modelrunner/JuxModelRunner.h"

#include "support/LogCapture.h"

#include <QAssociativeIterable>
#include <QSequentialIterable>
#include <QVariant>

#include <gtest/gtest.h>

#include <limits>

namespace modelrunner_tensor_test {

struct AddCase
{
    const char* name;
    QVector<qint64> shape;
    int values;
    bool added;
    const char* warning; // fragment of the warning when refused
};

class AddData : public ::testing::TestWithParam<AddCase>
{
};

TEST_P(AddData, AddsOnlyWhatFillsItsShape)
{
    const AddCase& c = GetParam();
    velmo::test::LogCapture log;
    JuxModelTensor group;
    group.addData({1}, {0.5f});
    const QVector<float> values(c.values, 1.25f);

    EXPECT_EQ(group.addData(c.shape, values), c.added);

    const int expected = c.added ? 2 : 1;
    EXPECT_EQ(group.count, expected);
    EXPECT_EQ(group.shapes.size(), expected);
    EXPECT_EQ(group.floatData.size(), expected);
    EXPECT_EQ(group.int64Data.size(), expected);
    EXPECT_EQ(group.elementTypes.size(), expected);
    if (c.added) {
        EXPECT_EQ(group.shapes.last(), c.shape);
        EXPECT_EQ(group.floatData.last(), values);
        EXPECT_TRUE(group.int64Data.last().isEmpty());
        EXPECT_EQ(group.elementTypes.last(), 1);
        EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty());
    } else {
        EXPECT_EQ(log.count(QString::fromUtf8(c.warning)), 1) << log.lines().join(QLatin1Char(10)).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, AddData,
    ::testing::Values(AddCase{"matrix", {2, 3}, 6, true, ""}, AddCase{"scalar", {}, 1, true, ""},
                      AddCase{"zero_dimension", {2, 0}, 0, false, "[JuxModelTensor::addData] Invalid shape dimension: 0"},
                      AddCase{"negative_dimension", {2, -1}, 2, false,
                              "[JuxModelTensor::addData] Invalid shape dimension: -1"},
                      AddCase{"too_few_values", {2, 3}, 5, false,
                              "[JuxModelTensor::addData] Data size does not match shape. Expected element count: 6 "
                              "but got: 5"},
                      AddCase{"scalar_without_value", {}, 0, false, "Expected element count: 1 but got: 0"},
                      // A product beyond 64 bits must not wrap around to the value count.
                      AddCase{"overflowing_product",
                              {std::numeric_limits<qint64>::max() / 2 + 1, 4, 2},
                              0,
                              false,
                              "Data size does not match shape"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelTensor, Int64AppendKeepsTheFourVectorsAtCount)
{
    JuxModelTensor group;
    group.addData({2}, {1.f, 2.f});
    EXPECT_TRUE(group.addInt64Data({3}, {7, 8, 9}));
    EXPECT_FALSE(group.addInt64Data({2}, {7, 8, 9}));

    EXPECT_EQ(group.count, 2);
    EXPECT_EQ(group.elementTypes, (QVector<qint32>{1, 7}));
    EXPECT_EQ(group.shapes.size(), 2);
    EXPECT_EQ(group.floatData.size(), 2);
    EXPECT_TRUE(group.floatData[1].isEmpty());
    EXPECT_EQ(group.int64Data[1], (QVector<qint64>{7, 8, 9}));
}

TEST(ModelTensor, TensorBytesCountValuesOnly)
{
    JuxModelTensor first;
    first.addData({2, 3}, QVector<float>(6, 0.f));
    first.addInt64Data({3}, {1, 2, 3});
    JuxModelTensor second;
    second.addData({}, {4.f});
    // 6 floats and 1 float at 4 bytes, 3 int64 at 8 bytes; the shapes add nothing.
    EXPECT_EQ(JuxModelTensor::tensorBytes({first, second}), 6 * 4 + 3 * 8 + 4);
    EXPECT_EQ(JuxModelTensor::tensorBytes({}), 0);
}

TEST(ModelTensor, RunnerRegistersTheMetaTypesWithTheirIterables)
{
    JuxModelRunner::getInstance();
    EXPECT_NE(QMetaType::type("JuxModelTensor"), int(QMetaType::UnknownType));
    EXPECT_NE(QMetaType::type("QVector<JuxModelTensor>"), int(QMetaType::UnknownType));
    EXPECT_NE(QMetaType::type("QMap<QString, QString>"), int(QMetaType::UnknownType));

    JuxModelTensor group;
    group.addData({1}, {3.f});
    const QVariant groups = QVariant::fromValue(QVector<JuxModelTensor>{group, group});
    ASSERT_TRUE(groups.canConvert<QVariantList>());
    const QSequentialIterable sequence = groups.value<QSequentialIterable>();
    EXPECT_EQ(sequence.size(), 2);
    EXPECT_EQ(sequence.at(1).value<JuxModelTensor>().floatData, group.floatData);

    const QVariant metadata = QVariant::fromValue(QMap<QString, QString>{{QStringLiteral("a"), QStringLiteral("1")}});
    ASSERT_TRUE(metadata.canConvert<QVariantHash>());
    const QAssociativeIterable map = metadata.value<QAssociativeIterable>();
    EXPECT_EQ(map.value(QStringLiteral("a")).toString(), QStringLiteral("1"));
}

} // namespace modelrunner_tensor_test
