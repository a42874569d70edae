#include "style/FontUtils.h"
#include "style/PixelRatio.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(DefaultFontFamily, FirstInstalledCandidateElseFirstAvailable)
{
    const QString yahei = QString::fromUtf8("\xe5\xbe\xae\xe8\xbd\xaf\xe9\x9b\x85\xe9\xbb\x91");
    struct Case
    {
        QStringList available;
        QString expected;
    } cases[] = {
        {{QStringLiteral("Noto Sans"), QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Arial")},
         QStringLiteral("Microsoft YaHei UI")},
        {{QStringLiteral("Arial"), yahei}, yahei},
        {{QStringLiteral("sans-serif"), QStringLiteral("Arial")}, QStringLiteral("Arial")},
        {{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")}, QStringLiteral("DejaVu Sans")},
        {{QStringLiteral("arial"), QStringLiteral("Zed")}, QStringLiteral("arial")},
        {{}, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pickDefaultFontFamily(c.available), c.expected) << c.available.join(',').toStdString();
    }
    // Without a family named "sans-serif", the family the alias resolves to stands in for it.
    const QStringList linux{QStringLiteral("C059"), QStringLiteral("DejaVu Sans")};
    EXPECT_EQ(pickDefaultFontFamily(linux, QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(pickDefaultFontFamily(linux, QStringLiteral("Missing")), QStringLiteral("C059"));
    EXPECT_EQ(pickDefaultFontFamily({QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
                                    QStringLiteral("DejaVu Sans")),
              QStringLiteral("Arial"));
}

TEST(AvailableFontFamilies, OwnFontsLeftOutOthersKeptInOrder)
{
    const QStringList in{QStringLiteral("VelmoIconfont"), QStringLiteral("B Velmo"),
                         QStringLiteral("velmo sans"), QStringLiteral("Velmo"), QStringLiteral("A")};
    EXPECT_EQ(filterAvailableFontFamilies(in),
              (QStringList{QStringLiteral("B Velmo"), QStringLiteral("velmo sans"), QStringLiteral("A")}));

    const QStringList installed = GetAvailableFontFamilies();
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_TRUE(installed.contains(GetDefaultFontFamily()));
}

TEST(AvailableFontFamilies, ChineseTextHasAFont)
{
    // fonts-noto-cjk: Chinese interface texts must not fall back to empty boxes.
    EXPECT_FALSE(QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty());
    const QFont font(GetDefaultFontFamily());
    QFontDatabase db;
    bool covered = false;
    for (const QString& family : db.families(QFontDatabase::SimplifiedChinese)) {
        covered = covered || QFontMetrics(QFont(family)).inFont(QChar(0x622a)); // 截
    }
    EXPECT_TRUE(covered);
}

TEST(PixelRatio, ScreensAndFallbacks)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const double expected = primary->logicalDotsPerInch() / 96.0;
    EXPECT_DOUBLE_EQ(getPixelRatio(static_cast<const QScreen*>(nullptr)), 1.0);
    EXPECT_DOUBLE_EQ(getPixelRatio(), expected);
    EXPECT_DOUBLE_EQ(getPixelRatio(QPoint(-100000, -100000)), expected);
    EXPECT_DOUBLE_EQ(getPixelRatio(primary->geometry()), expected);
    QWidget w;
    EXPECT_DOUBLE_EQ(getPixelRatio(&w), expected);
    EXPECT_DOUBLE_EQ(getDevicePixelRatio(), primary->devicePixelRatio());
    EXPECT_DOUBLE_EQ(getDevicePixelRatio(QPoint(-100000, 0)), primary->devicePixelRatio());
    EXPECT_DOUBLE_EQ(getDevicePixelRatio(&w), primary->devicePixelRatio());
}
