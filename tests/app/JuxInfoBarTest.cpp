// The bar beside a selection: its button row and the restyling on a changed pixel ratio.
#include "base/JuxInfoBar.h"

#include <QPushButton>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

TEST(JuxInfoBar, StartsHiddenWithAnEmptyRow)
{
    JuxInfoBar bar;
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(bar.objectName(), QStringLiteral("JuxInfoBar"));
    EXPECT_EQ(bar.layout()->count(), 0);
}

TEST(JuxInfoBar, IconButtonsShowTheirGlyphInTheIconFontInRowOrder)
{
    JuxInfoBar bar;
    QPushButton* text = bar.createTextButton(QStringLiteral("Size"));
    QPushButton* icon = bar.createIconButton(0xE62E, QStringLiteral("Close"));
    ASSERT_EQ(bar.layout()->count(), 2);
    EXPECT_EQ(bar.layout()->itemAt(0)->widget(), text);
    EXPECT_EQ(bar.layout()->itemAt(1)->widget(), icon);
    EXPECT_EQ(text->parent(), &bar);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(icon->text(), QString(QChar(0xE62E)));
    EXPECT_EQ(icon->property("IconFont").toString(), QStringLiteral("1"));
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Close"));
}

TEST(JuxInfoBar, AnExistingButtonIsReusedAndAppended)
{
    JuxInfoBar bar;
    QPushButton mine;
    EXPECT_EQ(bar.createIconButton(0xE600, QStringLiteral("Pin"), &mine), &mine);
    ASSERT_EQ(bar.layout()->count(), 1);
    EXPECT_EQ(bar.layout()->itemAt(0)->widget(), &mine);
    bar.layout()->removeWidget(&mine);
    mine.setParent(nullptr);
}

TEST(JuxInfoBar, TheSameScaleIsAppliedOnce)
{
    JuxInfoBar bar;
    EXPECT_EQ(bar.setScale(1.25), 0.0);
    EXPECT_FALSE(bar.styleSheet().isEmpty());
    bar.setStyleSheet(QString());
    EXPECT_EQ(bar.setScale(1.25), 1.25);
    EXPECT_TRUE(bar.styleSheet().isEmpty()); // not restyled for an unchanged ratio
    EXPECT_EQ(bar.setScale(2.0), 1.25);
    EXPECT_FALSE(bar.styleSheet().isEmpty());
}

} // namespace
