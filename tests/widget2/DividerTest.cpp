#include "widget2/CommonItem.h"
#include "widget2/Divider.h"
#include "widget2/Menu.h"
#include "widget2/ThemeControl.h"

#include "ScreenRatio.h"
#include "TestAnimations.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

using namespace JuxWidget2;

namespace DividerTestHelpers {

// The columns of the middle row that carry ink.
std::pair<int, int> inkedSpan(Divider& divider)
{
    const QImage image = paintedOnly(divider);
    int first = -1;
    int last = -1;
    const int y = divider.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y).alpha() > 0) {
            if (first < 0) {
                first = x;
            }
            last = x;
        }
    }
    return {first, last};
}

} // namespace DividerTestHelpers

TEST(Divider, SizeHintsByOrientationAndRatio)
{
    const struct
    {
        Qt::Orientation orientation;
        double ratio;
        QSize hint;
        QSize minimum;
    } rows[] = {{Qt::Horizontal, 1.0, QSize(120, 1), QSize(25, 1)},
                {Qt::Vertical, 1.0, QSize(1, 120), QSize(1, 25)},
                {Qt::Horizontal, 1.5, QSize(180, 2), QSize(38, 2)}};
    for (const auto& row : rows) {
        ScreenRatio ratio(row.ratio);
        Divider divider(row.orientation);
        EXPECT_EQ(divider.sizeHint(), row.hint) << row.ratio;
        EXPECT_EQ(divider.minimumSizeHint(), row.minimum) << row.ratio;
    }
    Divider divider;
    EXPECT_EQ(divider.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QSignalSpy changed(&divider, &Divider::sigOrientationChanged);
    divider.setOrientation(Qt::Vertical);
    divider.setOrientation(Qt::Vertical);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(divider.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(divider.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

TEST(Divider, DashedLineKeepsItsInset)
{
    ScreenRatio ratio;
    Divider divider;
    divider.resize(100, 1);
    const auto span = DividerTestHelpers::inkedSpan(divider);
    EXPECT_EQ(span.first, 12);
    EXPECT_LT(span.second, 88); // the last dash ends at or before x 88
    EXPECT_GT(span.second, 80);
    // Dashed: some pixels between the ends stay empty.
    const QImage image = paintedOnly(divider);
    int gaps = 0;
    for (int x = 12; x < 88; ++x) {
        gaps += image.pixelColor(x, 0).alpha() == 0;
    }
    EXPECT_GT(gaps, 20);
    divider.resize(24, 1);
    EXPECT_EQ(DividerTestHelpers::inkedSpan(divider).first, -1);
}

TEST(Divider, OpacityIsClampedAndSignalledOnChange)
{
    Divider divider;
    QSignalSpy changed(&divider, &Divider::sigLineOpacityChanged);
    const struct
    {
        double input;
        double stored;
        int emitted;
    } rows[] = {{2.0, 1.0, 0},
                {0.5, 0.5, 1},
                {std::numeric_limits<double>::quiet_NaN(), 1.0, 2},
                {-3.0, 0.0, 3},
                {std::numeric_limits<double>::infinity(), 1.0, 4}};
    for (const auto& row : rows) {
        divider.setLineOpacity(row.input);
        EXPECT_DOUBLE_EQ(divider.lineOpacity(), row.stored) << row.input;
        EXPECT_EQ(changed.count(), row.emitted) << row.input;
    }
}

TEST(Divider, NeverTakesFocusOrMouse)
{
    Divider divider;
    EXPECT_EQ(divider.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(divider.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(divider.objectName(), QStringLiteral("divider"));
}

TEST(CommonItem, BelongsToItsMenu)
{
    Menu menu;
    auto* item = new CommonItem(CommonItem::Params{}, &menu);
    EXPECT_EQ(item->parent(), &menu);
    EXPECT_GE(CommonItem::staticMetaObject.indexOfSignal("sigCheckedChanged(bool,QVariant)"), 0);
    EXPECT_EQ(Menu::staticMetaObject.methodCount(), BaseWidget::staticMetaObject.methodCount());
}
