#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/JuxBrokenLineConfigWidget.h"
#include "widget/JuxBubbleMenu.h"
#include "widget/JuxBubbleSubMenuColorPalette.h"
#include "widget/JuxPopupMenuButton.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWidgetAction>
#include <gtest/gtest.h>

namespace {

void click(QWidget* target, QPoint pos, QEvent::Type type)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

int expectedSide(int count, double r)
{
    const int d = static_cast<int>(22 * r);
    const int s = static_cast<int>(12 * r);
    const int m = static_cast<int>(12 * r);
    return 2 * m + s * (count - 1) + d * count;
}

} // namespace

TEST(JuxBubbleSubMenuColorPalette, ParsesColoursAndSizesItsGrid)
{
    JuxBubbleSubMenuColorPalette palette;
    const double r = getPixelRatio(static_cast<const QWidget*>(&palette));
    palette.setColorList(QStringLiteral(" #ff0000 ;;nonsense; #00ff00 "));
    ASSERT_EQ(palette.colors().size(), 2);
    EXPECT_EQ(palette.colors().at(1), QColor(0, 255, 0));
    // One row holds both dots and the clear dot; a full row's width always.
    EXPECT_EQ(palette.size(), QSize(expectedSide(6, r), expectedSide(1, r)));
    palette.setColorList(QStringLiteral("red;green;blue;yellow;black;white"));
    EXPECT_EQ(palette.size(), QSize(expectedSide(6, r), expectedSide(2, r))) << "the clear dot wraps";
    const QSize before = palette.size();
    palette.setColorList(QStringLiteral("nothing;valid"));
    EXPECT_TRUE(palette.colors().isEmpty());
    EXPECT_EQ(palette.size(), before);
    EXPECT_TRUE(palette.getColorRect(0).isNull());
    EXPECT_EQ(palette.getClearButtonRect().topLeft(),
              QPoint(static_cast<int>(12 * r), static_cast<int>(12 * r)));
}

TEST(JuxBubbleSubMenuColorPalette, RoundHitAreasAndSignals)
{
    JuxBubbleSubMenuColorPalette palette;
    palette.setColorList(QStringLiteral("#ff0000;#00ff00"));
    QSignalSpy colour(&palette, &JuxBubbleSubMenuColorPalette::sigColorChanged);
    QSignalSpy cleared(&palette, &JuxBubbleSubMenuColorPalette::sigClearHighlight);
    const QRect first = palette.getColorRect(0);
    click(&palette, first.topLeft(), QEvent::MouseButtonPress);
    EXPECT_EQ(colour.count(), 0) << "a cell's corner lies outside its circle";
    click(&palette, first.center(), QEvent::MouseButtonPress);
    ASSERT_EQ(colour.count(), 1);
    EXPECT_EQ(colour.first().at(0).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(palette.currentColor(), QColor(255, 0, 0));
    click(&palette, palette.getClearButtonRect().center(), QEvent::MouseButtonPress);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(palette.currentColor(), QColor(255, 0, 0)) << "the clear dot keeps the colour";
    EXPECT_EQ(palette.getColorIndexAt(palette.getClearButtonRect().center()), 2);
}

TEST(JuxBubbleSubMenuColorPalette, EqualColoursBothGetTheRing)
{
    JuxBubbleSubMenuColorPalette palette;
    palette.setColorList(QStringLiteral("#0000ff;#ff0000;#0000ff"));
    palette.setCurrentColor(QColor(0, 0, 255));
    QImage image(palette.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    palette.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const double r = getPixelRatio(static_cast<const QWidget*>(&palette));
    const int offset = static_cast<int>(3 * r);
    auto ringAt = [&](int index) {
        const QRect cell = palette.getColorRect(index);
        return qGray(image.pixel(cell.center().x(), cell.top() - offset)) > 200;
    };
    EXPECT_TRUE(ringAt(0));
    EXPECT_FALSE(ringAt(1));
    EXPECT_TRUE(ringAt(2));
}

struct BubbleMenuFixture : ::testing::Test
{
    void SetUp() override
    {
        menu = new JuxBubbleMenu;
        mark = new QAction(QStringLiteral("Strike"), menu);
        colour = new QAction(QStringLiteral("Colour"), menu);
        menu->addAction(mark);
        menu->addAction(colour);
    }
    void TearDown() override { delete menu.data(); }

    QPointer<JuxBubbleMenu> menu;
    QAction* mark = nullptr;
    QAction* colour = nullptr;
};

TEST_F(BubbleMenuFixture, OpensAboveWithTheArrowOnTheAnchor)
{
    const QRect bounds = screenArea();
    const QRect anchor(bounds.center().x() - 20, bounds.center().y(), 40, 20);
    menu->popup(anchor, bounds);
    const double r = menu->pixelRatio();
    EXPECT_DOUBLE_EQ(r, getPixelRatio(anchor.center()));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->isArrowDown());
    const int a = static_cast<int>(9 * r);
    EXPECT_EQ(menu->geometry().bottom() + 1, anchor.top());
    EXPECT_EQ(menu->height(), menu->bubbleRect().height() + a);
    EXPECT_NEAR(menu->geometry().left() + menu->arrowX(), anchor.center().x(), 1);
    const int width = qRound(62 * r);
    EXPECT_EQ(menu->itemRect(0).width(), width) << "short texts keep the minimum width";
    EXPECT_EQ(menu->itemRect(1).left(), menu->itemRect(0).right() + 1);
    EXPECT_EQ(menu->closeButton()->objectName(), QStringLiteral("bubbleMenuCloseButton"));
}

TEST_F(BubbleMenuFixture, EdgesOfTheBounds)
{
    const QRect bounds = screenArea();
    menu->popup(QRect(bounds.left() + 2, bounds.center().y(), 4, 4), bounds);
    const double r = menu->pixelRatio();
    EXPECT_EQ(menu->geometry().left(), bounds.left());
    EXPECT_DOUBLE_EQ(menu->arrowX(), static_cast<int>((9 + 16) * r)) << "the arrow keeps clear of the corner";

    menu->popup(QRect(bounds.center().x(), bounds.top() + 2, 10, 10), bounds);
    EXPECT_FALSE(menu->isArrowDown()) << "no room above: below the anchor, arrow up";
    EXPECT_EQ(menu->geometry().top(), bounds.top() + 11) << "the arrow tip on the anchor's bottom";

    const QRect tall(bounds.center().x(), bounds.top() + 10, 10, bounds.height() - 20);
    menu->popup(tall, bounds);
    EXPECT_TRUE(menu->isArrowDown());
    EXPECT_EQ(menu->bubbleRect().bottom() + 1 + static_cast<int>(9 * r), tall.center().y());
}

TEST_F(BubbleMenuFixture, TriggersOnReleaseOverThePressedItem)
{
    QSignalSpy triggered(mark, &QAction::triggered);
    menu->popup(QRect(screenArea().center(), QSize(20, 20)), screenArea());
    const QPoint first = menu->itemRect(0).center();
    const QPoint second = menu->itemRect(1).center();
    click(menu, first, QEvent::MouseButtonPress);
    click(menu, second, QEvent::MouseButtonRelease);
    EXPECT_EQ(triggered.count(), 0);
    click(menu, first, QEvent::MouseButtonPress);
    click(menu, first, QEvent::MouseButtonRelease);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_TRUE(menu->isVisible()) << "a trigger leaves the menu open";
}

TEST_F(BubbleMenuFixture, CloseButtonSignalsBeforeClosing)
{
    QSignalSpy closing(menu.data(), &JuxBubbleMenu::closeButtonClicked);
    menu->popup(QRect(screenArea().center(), QSize(20, 20)), screenArea());
    menu->closeButton()->click();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }, 2000)) << "deleted on close";
}

TEST_F(BubbleMenuFixture, PressElsewhereClosesWithoutTheSignal)
{
    QSignalSpy closing(menu.data(), &JuxBubbleMenu::closeButtonClicked);
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    other.show();
    menu->popup(QRect(screenArea().center(), QSize(20, 20)), screenArea());
    click(&other, QPoint(5, 5), QEvent::MouseButtonPress);
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }, 2000));
}

TEST_F(BubbleMenuFixture, ColourSubMenuGrowsTheBubbleAwayFromTheAnchor)
{
    auto* palette = new JuxBubbleSubMenuColorPalette;
    palette->setColorList(QStringLiteral("#ff0000;#00ff00;#0000ff"));
    menu->setSubMenu(palette);
    const QRect bounds = screenArea();
    const QRect anchor(bounds.center().x(), bounds.center().y(), 20, 20);
    menu->popup(anchor, bounds);
    const int plain = menu->height();
    palette->show();
    const double r = menu->pixelRatio();
    EXPECT_DOUBLE_EQ(palette->pixelRatio(), r);
    EXPECT_EQ(menu->height(), plain + palette->height() + static_cast<int>(8 * r));
    EXPECT_EQ(palette->y(), 0) << "above the items when the arrow points down";
    EXPECT_EQ(menu->geometry().bottom() + 1, anchor.top());

    // Near the top the taller bubble opens below, its sub-menu under the items.
    menu->popup(QRect(bounds.center().x(), bounds.top() + menu->bubbleRect().height() + 12, 20, 20), bounds);
    palette->hide();
    palette->show();
    EXPECT_FALSE(menu->isArrowDown());
    EXPECT_GT(palette->y(), menu->itemRect(0).bottom());
}

TEST_F(BubbleMenuFixture, LongTextWidensItsItem)
{
    QAction* wide = new QAction(QStringLiteral("A rather long caption"), menu);
    menu->addAction(wide);
    menu->popup(QRect(screenArea().center(), QSize(20, 20)), screenArea());
    EXPECT_GT(menu->itemRect(2).width(), qRound(62 * menu->pixelRatio()));
    EXPECT_EQ(menu->itemRect(0).width(), qRound(62 * menu->pixelRatio()));
}

TEST(JuxBubbleMenu, WithoutItemsShowsNothing)
{
    JuxBubbleMenu menu;
    menu.popup(QRect(100, 100, 10, 10), screenArea());
    EXPECT_FALSE(menu.isVisible());
}

// ---- broken-line form ----

TEST(JuxBrokenLineConfigWidget, ChangesEmitTheirSignalThenConfigChanged)
{
    JuxBrokenLineConfigWidget form;
    QStringList order;
    QObject::connect(&form, &JuxBrokenLineConfigWidget::lineStyleChanged, [&] { order << "style"; });
    QObject::connect(&form, &JuxBrokenLineConfigWidget::configChanged, [&] { order << "config"; });
    QSignalSpy width(&form, &JuxBrokenLineConfigWidget::lineWidthChanged);
    form.setLineWidth(0);
    form.setLineWidth(21);
    form.setLineWidth(2);
    EXPECT_EQ(width.count(), 0);
    form.setLineWidth(5);
    EXPECT_EQ(form.widthSpinBox()->value(), 5);
    EXPECT_EQ(width.count(), 1);

    order.clear();
    form.styleComboBox()->setCurrentIndex(1); // "Dash Line"
    EXPECT_EQ(order, (QStringList{"style", "config"}));
    EXPECT_EQ(form.lineStyle(), Qt::DashLine);
    form.setLineStyle(Qt::DashLine);
    EXPECT_EQ(order.size(), 2);

    order.clear();
    form.setLineStyle(Qt::NoPen);
    EXPECT_EQ(order, (QStringList{"style", "config"}));
    EXPECT_EQ(form.lineStyle(), Qt::NoPen);
    EXPECT_EQ(form.styleComboBox()->currentIndex(), 1) << "no item holds NoPen";

    QSignalSpy start(&form, &JuxBrokenLineConfigWidget::startArrowTypeChanged);
    form.startArrowComboBox()->setCurrentIndex(11);
    ASSERT_EQ(start.count(), 1);
    EXPECT_EQ(form.startArrowType(), ArrowHeadClosedFilled);
    form.setEndArrowType(ArrowHeadCross);
    EXPECT_EQ(form.endArrowComboBox()->currentText(), QStringLiteral("Cross"));
    form.setCurveMode(StraightCurveCurve);
    EXPECT_EQ(form.curveModeComboBox()->currentIndex(), 1);
}

TEST(JuxBrokenLineConfigWidget, PenTakesOnlyValidChangesAndEmitsOnce)
{
    JuxBrokenLineConfigWidget form;
    QSignalSpy config(&form, &JuxBrokenLineConfigWidget::configChanged);
    QSignalSpy colour(&form, &JuxBrokenLineConfigWidget::lineColorChanged);
    QSignalSpy width(&form, &JuxBrokenLineConfigWidget::lineWidthChanged);
    QPen pen(QColor(10, 20, 30));
    pen.setWidth(30);
    pen.setStyle(Qt::SolidLine);
    form.setPen(pen);
    EXPECT_EQ(config.count(), 1);
    EXPECT_EQ(colour.count(), 0);
    EXPECT_EQ(width.count(), 0);
    EXPECT_EQ(form.lineWidth(), 2);
    EXPECT_EQ(form.lineColor(), QColor(10, 20, 30));
    EXPECT_TRUE(form.colorButton()->styleSheet().contains(QStringLiteral("#0a141e")));
    EXPECT_EQ(form.pen().color(), QColor(10, 20, 30));
    EXPECT_EQ(form.pen().width(), 2);
}

TEST(JuxBrokenLineConfigWidget, ColourDialogCancelChangesNothing)
{
    JuxBrokenLineConfigWidget form;
    QSignalSpy config(&form, &JuxBrokenLineConfigWidget::configChanged);
    JuxBrokenLineConfigWidget::setColorAskerForTest(
        [](const QColor&, QWidget*, const QString&) { return QColor(); });
    form.colorButton()->click();
    EXPECT_EQ(config.count(), 0);
    JuxBrokenLineConfigWidget::setColorAskerForTest([](const QColor&, QWidget*, const QString& title) {
        return title == "Select Line Color" ? QColor(Qt::red) : QColor();
    });
    form.colorButton()->click();
    EXPECT_EQ(config.count(), 1);
    EXPECT_EQ(form.lineColor(), QColor(Qt::red));
    JuxBrokenLineConfigWidget::setColorAskerForTest(nullptr);
}

// ---- popup menu button ----

namespace {

QList<JuxMenuItem> entries()
{
    return {JuxMenuItem(1, QChar(), QStringLiteral("Rectangle"), QStringLiteral("R")),
            JuxMenuItem(2, QChar(0xE602), QStringLiteral("Ellipse"), QString()),
            JuxMenuItem(3, QChar(0xE62A), QStringLiteral("Arrow"), QStringLiteral("A"))};
}

QAction* actionFor(JuxPopupMenuButton& button, int value)
{
    for (QAction* action : button.menu()->actions()) {
        if (action->data().toInt() == value) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

TEST(JuxPopupMenuButton, SizesFollowTheButtonSize)
{
    JuxPopupMenuButton button;
    EXPECT_EQ(button.size(), QSize(44, 28));
    struct Case
    {
        int size;
        QSize main, arrow, whole;
    };
    const Case cases[] = {{20, {20, 20}, {16, 20}, {36, 20}}, {40, {40, 40}, {20, 40}, {60, 40}}};
    for (const Case& c : cases) {
        button.setButtonSize(c.size);
        EXPECT_EQ(button.mainButton()->size(), c.main);
        EXPECT_EQ(button.dropdownButton()->size(), c.arrow);
        EXPECT_EQ(button.size(), c.whole);
    }
}

TEST(JuxPopupMenuButton, MenuAndMainButtonFollowTheEntries)
{
    JuxPopupMenuButton button;
    button.setMenuItems({});
    EXPECT_EQ(button.menu(), nullptr);
    button.setMenuItems(entries());
    ASSERT_NE(button.menu(), nullptr);
    EXPECT_EQ(button.getCurrentValue().toInt(), 1);
    EXPECT_EQ(button.mainButton()->text(), QStringLiteral("Rectangle")) << "no glyph: the title";
    EXPECT_EQ(button.mainButton()->toolTip(), QStringLiteral("Rectangle"));
    EXPECT_FALSE(actionFor(button, 1)->isChecked()) << "the menu was built before a value was current";
    button.setMenuItems(entries());
    EXPECT_TRUE(actionFor(button, 1)->isChecked());
    auto* row = dynamic_cast<JuxPopupMenuButton::MenuItemWidget*>(
        qobject_cast<QWidgetAction*>(actionFor(button, 1))->defaultWidget());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isSelected());
    EXPECT_NE(row->glyphLabel(), nullptr) << "a null glyph still takes its place";

    button.setCurrentId(2);
    EXPECT_TRUE(button.mainButton()->text().isEmpty());
    EXPECT_FALSE(button.mainButton()->icon().isNull());
    EXPECT_EQ(button.mainButton()->toolTip(), QStringLiteral("Ellipse"));

    button.setCurrentId(99);
    EXPECT_EQ(button.mainButton()->toolTip(), QStringLiteral("Ellipse")) << "unknown value keeps the look";
    button.setMenuItems(entries());
    EXPECT_EQ(button.getCurrentValue().toInt(), 99) << "a valid current value stays";
}

TEST(JuxPopupMenuButton, EntriesReplacedFromTheMenusOwnSignalKeepThatMenuUntilItReturns)
{
    JuxPopupMenuButton button;
    button.setMenuItems(entries());
    QPointer<QMenu> old = button.menu();
    bool oldAliveInSignal = false;
    QObject::connect(&button, &JuxPopupMenuButton::sigItemSelected, &button, [&]() {
        button.setMenuItems(entries());
        oldAliveInSignal = !old.isNull();
    });
    actionFor(button, 2)->trigger();
    EXPECT_TRUE(oldAliveInSignal);
    EXPECT_NE(button.menu(), old.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

TEST(JuxPopupMenuButton, SelectionSignals)
{
    JuxPopupMenuButton button;
    button.setMenuItems(entries());
    QSignalSpy selected(&button, &JuxPopupMenuButton::sigItemSelected);
    QSignalSpy unselected(&button, &JuxPopupMenuButton::sigItemUnselected);
    actionFor(button, 2)->trigger();
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(unselected.count(), 0);
    EXPECT_TRUE(actionFor(button, 2)->isChecked());
    EXPECT_FALSE(actionFor(button, 1)->isChecked());
    actionFor(button, 2)->trigger();
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(unselected.count(), 0) << "the same entry again: no unselect";
    actionFor(button, 3)->trigger();
    ASSERT_EQ(unselected.count(), 1);
    EXPECT_EQ(unselected.first().at(0).toInt(), 2);

    button.setSelected(QVariant());
    EXPECT_EQ(unselected.count(), 2);
    EXPECT_EQ(selected.count(), 3);
    EXPECT_FALSE(button.getCurrentValue().isValid());
    button.clearSelected();
    EXPECT_EQ(unselected.count(), 2) << "nothing selected: nothing to report";

    QSignalSpy main(&button, &JuxPopupMenuButton::sigMainButtonClicked);
    button.setCurrentId(3);
    button.mainButton()->click();
    EXPECT_FALSE(button.isMainButtonChecked());
    ASSERT_EQ(main.count(), 1);
    EXPECT_EQ(main.first().at(0).toInt(), 3);
}

TEST(JuxPopupMenuButton, MenuOpensBelowOrAboveInsideTheScreen)
{
    QWidget window;
    auto* button = new JuxPopupMenuButton(&window);
    window.resize(200, 100);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(area.left(), area.top());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    button->setMenuSpacing(4);
    button->move(0, 0);
    const QSize menuSize(200, 150);
    EXPECT_EQ(button->menuPosition(menuSize), button->mapToGlobal(QPoint(0, button->height() + 4)));
    window.move(area.right() - 100, area.bottom() - 60);
    QTest::qWait(10);
    const QPoint above = button->menuPosition(menuSize);
    EXPECT_EQ(above.y(), button->mapToGlobal(QPoint(0, -4 - menuSize.height())).y());
    // Its right edge on the area's (the area's right() is its last column).
    EXPECT_EQ(above.x(), area.right() + 1 - menuSize.width());
}

TEST(JuxPopupMenuButton, InvalidMenuColoursFallBackToTheTheme)
{
    JuxPopupMenuButton button;
    button.setMenuBackgroundColor(QColor());
    button.setMenuItems(entries());
    const QString bg = JuxStyleTheme::instance()->getColor(QStringLiteral("ColorBg0")).name();
    EXPECT_TRUE(button.menu()->styleSheet().contains(bg));
    button.setMenuBorderRadius(9);
    EXPECT_TRUE(button.menu()->styleSheet().contains(QStringLiteral("border-radius: 9px")));
}
