#include "widget/ButtonWithFloatPanel.h"
#include "widget/DotLabelWidthFloatPanel.h"
#include "widget/FloatPanel.h"
#include "widget/FloatPanelDividerLine.h"
#include "widget/LabelWidthFloatPanel.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {
bool arrowPixelIsWhite(ButtonWithFloatPanel& button)
{
    const QImage image = button.grab().toImage();
    // The arrow's square is 20 x 20 in a 100 x 100 button, 5 px in from the bottom-right corner.
    const QColor c = image.pixelColor(79, 77);
    return c.red() > 240 && c.green() > 240 && c.blue() > 240;
}
} // namespace

TEST(FloatPanelHosts, DropArrowOnlyWhileCheckedOrNotCheckable)
{
    ButtonWithFloatPanel button;
    button.setStyleSheet(QStringLiteral("background: black; border: none;"));
    button.resize(100, 100);
    EXPECT_FALSE(arrowPixelIsWhite(button));
    button.setChecked(true);
    EXPECT_TRUE(arrowPixelIsWhite(button));
    button.setChecked(false);
    button.setCheckable(false);
    EXPECT_TRUE(arrowPixelIsWhite(button));
    button.setDispalyArrow(false);
    EXPECT_FALSE(arrowPixelIsWhite(button));
}

TEST(FloatPanelHosts, PanelDeletedOutsideLeavesTheHostWithNull)
{
    QWidget window;
    auto* button = new ButtonWithFloatPanel(&window);
    auto* panel = new FloatPanel;
    button->setPanel(panel);
    EXPECT_EQ(panel->attachedWidget(), button);
    delete panel;
    EXPECT_EQ(button->panel(), nullptr);
    button->setPanel(nullptr);

    auto* label = new LabelWidthFloatPanel(&window);
    auto* other = new FloatPanel;
    label->setPanel(other);
    EXPECT_EQ(label->getPanel(), other);
    delete other;
    EXPECT_EQ(label->getPanel(), nullptr);
}

TEST(FloatPanelHosts, DestroyingTheButtonRemovesItsPanelAtOnce)
{
    QWidget window;
    auto* button = new ButtonWithFloatPanel(&window);
    QPointer<FloatPanel> panel = new FloatPanel;
    button->setPanel(panel);
    button->setChecked(true);
    window.show();
    panel->setPreventHide(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));
    delete button;
    ASSERT_FALSE(panel.isNull());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->parent(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, 1000));
}

TEST(FloatPanelHosts, ReplacingTheButtonPanelDetachesTheOldOne)
{
    QWidget window;
    auto* button = new ButtonWithFloatPanel(&window);
    auto* first = new FloatPanel;
    auto* second = new FloatPanel;
    button->setPanel(first);
    button->setPanel(second);
    EXPECT_EQ(first->attachedWidget(), nullptr);
    EXPECT_EQ(second->attachedWidget(), button);
    delete first;
}

TEST(FloatPanelHosts, DotLabelShowsMoreAndSwallowsPresses)
{
    QWidget parent;
    struct PressCounter : QObject
    {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            presses += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    } counter;
    auto* dot = new DotLabelWidthFloatPanel(&parent);
    parent.installEventFilter(&counter);
    EXPECT_EQ(dot->iconChar(), QChar(0xE65C));
    EXPECT_EQ(dot->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QTest::mouseClick(dot, Qt::LeftButton);
    EXPECT_EQ(counter.presses, 0);
}

TEST(FloatPanelDivider, PreferredSizeAndDashesInPixels)
{
    FloatPanelDividerLine line;
    EXPECT_EQ(line.sizeHint(), QSize(32, 1));
    line.setHorizontalPadding(8);
    line.setVerticalPadding(8);
    line.setLineWidth(2);
    EXPECT_EQ(line.sizeHint(), QSize(48, 18));

    const struct
    {
        double width;
        QVector<qreal> pattern;
    } rows[] = {{0.5, {4.0, 3.0}}, {1.0, {4.0, 3.0}}, {2.0, {2.0, 1.5}}};
    for (const auto& row : rows) {
        line.setLineWidth(row.width);
        EXPECT_EQ(line.linePen().dashPattern(), row.pattern) << row.width;
        EXPECT_EQ(line.linePen().capStyle(), Qt::FlatCap);
    }
}
