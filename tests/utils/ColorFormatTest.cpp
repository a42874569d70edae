#include "utils/JuxColorFormatManager.h"
#include "utils/JuxColorFormatString.h"

#include <QDataStream>
#include <gtest/gtest.h>

namespace {

using Items = QList<ColorFormatItem>;

QString expandColor(const QString& format, const QColor& color = QColor(255, 128, 64, 255))
{
    return JuxColorFormatString(color, format, QPoint(100, 200), QRect(50, 75, 300, 200));
}

} // namespace

TEST(ColorFormatList, DefaultListAndItsStoredForm)
{
    const Items defaults = JuxColorFormatManager::getDefaultFormats();
    ASSERT_EQ(defaults.size(), 6);
    EXPECT_EQ(JuxColorFormatManager::serializeToString(defaults),
              QStringLiteral("1:RGB:rgb(%Re, %Gr, %Bl);0:BGR:bgr(%Bl, %Gr, %Re);0:HEX:%Rex%Grx%Blx;"
                             "1:#HEX:#%Rex%Grx%Blx;0:HSV:hsv(%Hu, %Sb%, %Va%);0:HSL:hsl(%Hu, %Sl%, %Ll%)"));
    EXPECT_EQ(JuxColorFormatManager::getEnabledFormats(defaults).size(), 2);
    EXPECT_TRUE(JuxColorFormatManager::serializeToString({}).isEmpty());
}

TEST(ColorFormatList, RoundTripWithSeparatorsInside)
{
    const Items items = {
        {true, QStringLiteral("CSS"), QStringLiteral("color: #%Rex%Grx%Blx;")},
        {false, QStringLiteral("a:b;c\\d"), QStringLiteral("100% \\; \\: \\\\")},
        {true, QStringLiteral("trailing\\"), QStringLiteral("x\\")},
    };
    EXPECT_EQ(JuxColorFormatManager::parseFromString(JuxColorFormatManager::serializeToString(items)), items);
}

TEST(ColorFormatList, ParseTable)
{
    const Items defaults = JuxColorFormatManager::getDefaultFormats();
    const struct
    {
        const char* text;
        Items expected;
    } cases[] = {
        {"", defaults},
        {"1:A:x;;0:B:y", {{true, "A", "x"}, {false, "B", "y"}}},
        {"2:A:x", {{false, "A", "x"}}},
        {"A:x", defaults},
        {"A:x;;junk", defaults},
        {"1::x;1:A:", defaults}, // empty name or format
        {" 1:A:x:y ; 0:B:z ", {{true, "A", "x:y"}, {false, "B", "z"}}},
        {"1:A\\:B:x\\;y", {{true, "A:B", "x;y"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JuxColorFormatManager::parseFromString(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST(ColorFormatList, FirstAndNextEnabled)
{
    const Items items = {{false, "A", "a"}, {true, "B", "b"}, {false, "C", "c"}, {true, "D", "d"}};
    EXPECT_EQ(JuxColorFormatManager::getFirstEnabledFormat(items).name, QStringLiteral("B"));
    EXPECT_EQ(JuxColorFormatManager::getNextEnabledFormat(items, items[1]).name, QStringLiteral("D"));
    EXPECT_EQ(JuxColorFormatManager::getNextEnabledFormat(items, items[3]).name, QStringLiteral("B"));
    EXPECT_EQ(JuxColorFormatManager::getNextEnabledFormat(items, items[0]).name, QStringLiteral("B"));
    EXPECT_EQ(JuxColorFormatManager::getNextEnabledFormat(items, {true, "Z", "z"}).name, QStringLiteral("B"));

    const Items none = {{false, "A", "a"}, {false, "B", "b"}};
    EXPECT_EQ(JuxColorFormatManager::getFirstEnabledFormat(none), none[0]);
    EXPECT_EQ(JuxColorFormatManager::getNextEnabledFormat(none, none[0]), none[0]);
    const ColorFormatItem mine{true, "B", "other"};
    EXPECT_EQ(JuxColorFormatManager::getNextEnabledFormat(none, mine), mine); // the caller's copy

    const ColorFormatItem fallback = JuxColorFormatManager::getFirstEnabledFormat({});
    EXPECT_EQ(fallback, ColorFormatItem(true, "RGB", "rgb(%Re, %Gr, %Bl)"));
    EXPECT_EQ(JuxColorFormatManager::getNextEnabledFormat({}, mine), mine);
}

TEST(ColorFormatList, MetaTypeAndStream)
{
    const ColorFormatItem item{false, QStringLiteral("N"), QStringLiteral("%Re")};
    EXPECT_NE(QMetaType::type("ColorFormatItem"), int(QMetaType::UnknownType));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(item);
    }
    QDataStream in(bytes);
    QVariant back;
    in >> back;
    EXPECT_EQ(back.value<ColorFormatItem>(), item);
    EXPECT_TRUE(ColorFormatItem().enabled);
}

TEST(ColorFormatString, TemplateTable)
{
    const struct
    {
        const char* format;
        const char* expected;
    } cases[] = {
        {"rgb(%Re, %Gr, %Bl)", "rgb(255, 128, 64)"},
        {"#%Rex%Grx%Blx", "#ff8040"},
        {"%ReX%GrX%BlX", "FF8040"},
        {"%Reh%Grh%Blh", "f84"},
        {"%ReH%Al", "F255"},
        {"%Grf %GrF %ReF %Blb %Alp %Gri %Grs", "0.50 .50 1.00 64 255 128 128"},
        {"hsv(%Hu, %Sb%, %Va%)", "hsv(20, 75%, 100%)"},
        {"hsl(%Hu, %Sl%, %Ll%)", "hsl(20, 100%, 63%)"},
        {"%Br %Li", "100 63"},
        {"%Cy %Ma %Ye %Bk", "0 50 75 0"},
        {"%Dr %Dv", "16744512 4227327"},
        {"%Na", "#FF8040"},
        {"%Wh %Bn %In %Si", "25 0 58 57"},
        {"%Mx,%My %Rx %Ry %Rw %Rh", "100,200 50 75 300 200"},
        {"%Zz", "%Zz"},
        {"ab%R", "ab%R"},
        {"%Re%", "255%"},
        {"%%Re", "%255"},
        {"%Hux", "20"},
        {"100%", "100%"},
        {"%Xv %Yv %Zv", "49.89 37.07 9.38"},
        {"%Lc %Ca %Cb", "67.33 44.14 55.35"},
        {"%Lo %Oa %Ob %Oc %Oh", "73.49 0.12 0.12 0.17 45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expandColor(QString::fromUtf8(c.format)), QString::fromUtf8(c.expected)) << c.format;
    }
}

TEST(ColorFormatString, BlackAndNamedColours)
{
    const QColor black(0, 0, 0);
    EXPECT_EQ(expandColor(QStringLiteral("%Bk %Sb %Si %In %Hn %Na"), black), QStringLiteral("100 0 0 0 R0 black"));
    EXPECT_EQ(expandColor(QStringLiteral("%Cy %Ma %Ye"), black), QStringLiteral("0 0 0"));
    // Alpha is ignored by the name lookup.
    EXPECT_EQ(expandColor(QStringLiteral("%Na"), QColor(255, 0, 0, 10)), QStringLiteral("red"));
    const struct
    {
        QColor color;
        const char* name;
    } hues[] = {{QColor(255, 0, 0), "R0"},
                {QColor(255, 255, 0), "Y0"},
                {QColor(0, 255, 0), "G0"},
                {QColor(0, 255, 255), "C0"},
                {QColor(0, 0, 255), "B0"},
                {QColor(255, 0, 255), "M0"},
                {QColor::fromHsv(30, 255, 255), "R50"}};
    for (const auto& h : hues) {
        EXPECT_EQ(expandColor(QStringLiteral("%Hn"), h.color), QString::fromUtf8(h.name)) << h.name;
    }
    EXPECT_EQ(expandColor(QStringLiteral("%Hn"), QColor::fromHsv(330, 255, 255)), QStringLiteral("M50"));
    // Negative coordinates of a desktop left of the primary screen.
    EXPECT_EQ(JuxColorFormatString(black, QStringLiteral("%Mx %Ry"), QPoint(-5, 0), QRect(0, -40, 1, 1)),
              QStringLiteral("-5 -40"));
}
