#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/AttachScrollWhenHover.h"
#include "widget/BubbleFrame.h"
#include "widget/JuxSliderSwitch.h"
#include "widget/JuxSplitLine.h"
#include "widget/JuxToggleButton.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(JuxToggleButton, OneOptionIsAlwaysChecked)
{
    JuxToggleButton toggle;
    QSignalSpy index(&toggle, &JuxToggleButton::sigCurrentIndexChanged);
    QSignalSpy text(&toggle, &JuxToggleButton::sigCurrentTextChanged);
    toggle.setOptions({});
    EXPECT_EQ(toggle.count(), 0);
    EXPECT_EQ(toggle.currentIndex(), -1);
    EXPECT_EQ(index.count(), 0);

    toggle.setOptions({QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("WEBP")});
    ASSERT_EQ(index.count(), 1);
    EXPECT_EQ(text.last().at(0).toString(), QStringLiteral("PNG"));
    EXPECT_TRUE(toggle.buttonAt(0)->isChecked());

    for (int ignored : {0, -1, 3}) {
        toggle.setCurrentIndex(ignored);
    }
    EXPECT_EQ(index.count(), 1);

    toggle.buttonAt(0)->click();
    EXPECT_TRUE(toggle.buttonAt(0)->isChecked()) << "clicking the checked option keeps it";
    EXPECT_EQ(index.count(), 1);

    toggle.buttonAt(2)->click();
    EXPECT_EQ(toggle.currentIndex(), 2);
    EXPECT_EQ(toggle.currentText(), QStringLiteral("WEBP"));
    EXPECT_FALSE(toggle.buttonAt(0)->isChecked());
    EXPECT_TRUE(toggle.buttonAt(2)->isChecked());
    EXPECT_EQ(index.count(), 2);
    EXPECT_EQ(text.last().at(0).toString(), QStringLiteral("WEBP"));
    EXPECT_EQ(toggle.buttonAt(3), nullptr);
}

TEST(JuxToggleButton, EqualWidthTakesTheWidestPlusExtra)
{
    JuxToggleButton toggle({QStringLiteral("A"), QStringLiteral("A much longer option")});
    toggle.buttonAt(0)->setProperty("extraWidth", 20);
    const int widest =
        qMax(toggle.buttonAt(0)->sizeHint().width() + 20, toggle.buttonAt(1)->sizeHint().width());
    toggle.setEqualWidth(true);
    EXPECT_EQ(toggle.buttonAt(0)->minimumWidth(), widest);
    EXPECT_EQ(toggle.buttonAt(1)->maximumWidth(), widest);
    toggle.buttonAt(1)->setProperty("extraWidth", 20);
    toggle.setEqualWidth(false);
    toggle.setEqualWidth(true);
    EXPECT_EQ(toggle.buttonAt(0)->minimumWidth(), toggle.buttonAt(1)->sizeHint().width() + 20);
    toggle.setEqualWidth(false);
    EXPECT_EQ(toggle.buttonAt(0)->minimumWidth(), 0);
    EXPECT_EQ(toggle.buttonAt(0)->maximumWidth(), QWIDGETSIZE_MAX);
}

TEST(JuxToggleButton, MarginsFollowThePixelRatio)
{
    JuxToggleButton toggle({QStringLiteral("On"), QStringLiteral("Off")});
    const double screen = getPixelRatio(static_cast<const QWidget*>(&toggle));
    EXPECT_DOUBLE_EQ(toggle.pixelRatio(), screen);
    toggle.setPixelRatio(1.5);
    EXPECT_EQ(toggle.layout()->spacing(), 3);
    EXPECT_EQ(toggle.layout()->contentsMargins(), QMargins(3, 3, 3, 3));
    toggle.setPixelRatio(1.0);
    EXPECT_EQ(toggle.layout()->spacing(), 2);
    toggle.setPixelRatio(-4);
    EXPECT_DOUBLE_EQ(toggle.pixelRatio(), screen) << "a ratio of 0 or less means the window's";
    EXPECT_EQ(toggle.layout()->spacing(), qRound(2 * screen));
}

TEST(JuxSliderSwitch, KnobJumpsToTheCheckedSide)
{
    JuxSliderSwitch toggle;
    EXPECT_EQ(toggle.size(), QSize(40, 20));
    EXPECT_TRUE(toggle.isCheckable());
    auto knobIsWhiteAt = [&](int x) {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        toggle.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(x, 10) == QColor(Qt::white);
    };
    EXPECT_TRUE(knobIsWhiteAt(13));
    EXPECT_FALSE(knobIsWhiteAt(39 - 13));
    toggle.click();
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_TRUE(knobIsWhiteAt(39 - 13));
    EXPECT_FALSE(knobIsWhiteAt(13));
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    toggle.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QColor accent = JuxStyleTheme::instance()->getColor(QStringLiteral("ColorMainHover"));
    EXPECT_EQ(image.pixelColor(4, 10).rgb(), accent.rgb()) << "the checked track takes the accent";
}

TEST(JuxSplitLine, VerticalMarginSetsTheMinimumHeight)
{
    JuxSplitLine line;
    line.setWidth(2);
    line.setVerticalMargin(4);
    EXPECT_EQ(line.minimumHeight(), 10);
    line.setProperty("lineWidth", 3);
    EXPECT_EQ(line.getLineWidth(), 3);
    EXPECT_EQ(line.minimumHeight(), 10) << "the width alone does not resize";
    line.setProperty("verticalMargin", 1);
    EXPECT_EQ(line.minimumHeight(), 5);

    line.setLineColor(Qt::blue);
    line.setHorizontalMargin(10);
    line.setWidth(1);
    line.resize(100, 11);
    QImage image(100, 11, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    line.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(50, 5), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(image.pixel(50, 2)), 0);
}

TEST(AttachScrollWhenHover, HandleShowsOnlyWhileHovered)
{
    QScrollArea area;
    AttachScrollWhenHover::attach(&area);
    const QString hidden = QStringLiteral("QScrollBar::handle:vertical{background:transparent;}");
    EXPECT_EQ(area.verticalScrollBar()->styleSheet(), hidden);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&area, &enter);
    EXPECT_TRUE(area.verticalScrollBar()->styleSheet().isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&area, &leave);
    EXPECT_EQ(area.verticalScrollBar()->styleSheet(), hidden);

    QWidget plain;
    plain.setStyleSheet(QStringLiteral("background: red;"));
    AttachScrollWhenHover::attach(&plain);
    QApplication::sendEvent(&plain, &enter);
    EXPECT_EQ(plain.styleSheet(), QStringLiteral("background: red;"));
}

TEST(BubbleFrame, SitsAboveItsTargetWithTheTailOnIt)
{
    const QRect target(300, 5, 100, 40); // near the top: no flip
    const double r = getPixelRatio(target.center());
    const int tail = static_cast<int>(10 * r);
    BubbleFrame bubble(target);
    const QRect geometry = bubble.geometry();
    EXPECT_NEAR(geometry.bottom(), target.center().y() - 6 * r, 1);
    EXPECT_NEAR(geometry.center().x(), target.center().x(), 1);
    const QRectF path = bubble.bubblePath().boundingRect();
    // The body keeps the tail room free on every side; its own tail of 6 r hangs below it.
    EXPECT_NEAR(path.bottom(), geometry.height() - tail + 6 * r, 0.5);
    EXPECT_NEAR(path.top(), tail, 0.5);
    EXPECT_TRUE(
        bubble.bubblePath().contains(QPointF(geometry.width() / 2.0, geometry.height() - tail + 3 * r)));
    EXPECT_FALSE(bubble.bubblePath().contains(QPointF(tail + 4, geometry.height() - tail + 3 * r)));
}
