#include "platform/kits/JuxIconButton.h"
#include "widget/JuxFlatButton.h"
#include "widget/JuxPopupButton.h"
#include "widget/JuxPopupDropdownButton.h"
#include "widget/JuxPopupMenu.h"
#include "widget/JuxPopupMenuItem.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

JuxPopupButton::Params toolParams(QString value = QStringLiteral("Rect"))
{
    JuxPopupButton::Params params;
    params.items = {
        {QChar(0xE613), "Rectangle", QStringLiteral("R"), QStringLiteral("Rect"), QKeySequence(Qt::Key_R)},
        {QChar(0xE602), "Ellipse", QStringLiteral("E"), QStringLiteral("Ellipse"), QKeySequence(Qt::Key_E)},
        {QChar(0xE62A), "Arrow", QStringLiteral("A"), QStringLiteral("Arrow"), QKeySequence(Qt::Key_A)}};
    params.value = value;
    return params;
}

void popupWheel(QWidget* target, int dy)
{
    QWheelEvent event(QPointF(2, 2), target->mapToGlobal(QPoint(2, 2)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

struct Spies
{
    explicit Spies(JuxPopupButton* b)
        : selected(b, &JuxPopupButton::sigSelected), unselected(b, &JuxPopupButton::sigUnSelected),
          changed(b, &JuxPopupButton::sigValueChanged), blocked(b, &JuxPopupButton::sigBlockedClicked)
    {
    }
    QSignalSpy selected;
    QSignalSpy unselected;
    QSignalSpy changed;
    QSignalSpy blocked;
};

} // namespace

TEST(JuxPopupButton, MainButtonShowsTheCurrentItem)
{
    JuxPopupButton button(toolParams());
    EXPECT_EQ(button.objectName(), QStringLiteral("JuxPopupButton"));
    EXPECT_EQ(button.mainButton()->iconChar(), QChar(0xE613));
    EXPECT_EQ(button.mainButton()->toolTip(), QStringLiteral("Rectangle"));
    EXPECT_EQ(button.mainButton()->property("JuxTooltipKeySequence").value<QKeySequence>(),
              QKeySequence(Qt::Key_R));
    ASSERT_NE(button.dropdownButton(), nullptr);
    EXPECT_EQ(button.dropdownButton()->objectName(), QStringLiteral("JuxPopupButton_DropdownButton"));

    JuxPopupButton::Params noShortcut = toolParams();
    noShortcut.showShortcutInTooltip = false;
    JuxPopupButton quiet(noShortcut);
    EXPECT_TRUE(quiet.mainButton()->property("JuxTooltipKeySequence").value<QKeySequence>().isEmpty());
}

TEST(JuxPopupButton, OneItemHasNoArrowAndPassesTheWheelOn)
{
    JuxPopupButton::Params params = toolParams();
    params.items = params.items.mid(0, 1);
    QWidget parent;
    auto* button = new JuxPopupButton(params, &parent);
    EXPECT_EQ(button->dropdownButton(), nullptr);
    button->expandMenu();
    button->setPreferredPopupDirection(JuxPopupButton::PopupUp);
    QWheelEvent event(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(button, &event);
    EXPECT_FALSE(event.isAccepted());
}

TEST(JuxPopupButton, WheelWrapsAndDoesNotSelect)
{
    const struct
    {
        const char* start;
        int dy;
        const char* expected;
    } rows[] = {
        {"Arrow", -120, "Rect"}, {"Rect", 120, "Arrow"}, {"Rect", -120, "Ellipse"}, {"Ellipse", 0, "Arrow"}};
    for (const auto& row : rows) {
        JuxPopupButton button(toolParams(QString::fromLatin1(row.start)));
        Spies spies(&button);
        popupWheel(&button, row.dy);
        EXPECT_EQ(button.getCurrentValue(), QString::fromLatin1(row.expected)) << row.start << row.dy;
        EXPECT_FALSE(button.isSelected());
        EXPECT_EQ(spies.changed.count(), 1);
        EXPECT_EQ(spies.selected.count(), 0);
    }
}

TEST(JuxPopupButton, WheelWhileSelectedSelectsAndBlockedValuesStopIt)
{
    JuxPopupButton button(toolParams());
    ASSERT_TRUE(button.setSelected(QStringLiteral("Rect")));
    Spies spies(&button);
    popupWheel(&button, -120);
    EXPECT_EQ(button.getCurrentValue(), QStringLiteral("Ellipse"));
    EXPECT_EQ(spies.selected.count(), 1);
    EXPECT_EQ(spies.changed.count(), 1);

    button.setBlockedValues({QStringLiteral("Arrow")});
    QWheelEvent event(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&button, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(button.getCurrentValue(), QStringLiteral("Ellipse"));
    EXPECT_EQ(spies.blocked.count(), 0);
}

TEST(JuxPopupButton, MainButtonClicksAndBlockedValues)
{
    JuxPopupButton button(toolParams());
    Spies spies(&button);
    button.mainButton()->click();
    EXPECT_TRUE(button.isSelected());
    EXPECT_EQ(spies.selected.count(), 1);
    button.mainButton()->click();
    EXPECT_EQ(spies.unselected.count(), 1);

    button.setBlockedValues({QStringLiteral("Rect")});
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.45);
    button.mainButton()->click();
    EXPECT_FALSE(button.isSelected());
    EXPECT_EQ(spies.blocked.count(), 1);
    EXPECT_EQ(spies.selected.count(), 1);

    // Selecting a blocked value from code is allowed, and dimmed.
    EXPECT_TRUE(button.setSelected(QStringLiteral("Rect")));
    EXPECT_TRUE(button.isSelected());
    EXPECT_FALSE(button.setSelected(QStringLiteral("Nothing")));
    EXPECT_EQ(button.getCurrentValue(), QStringLiteral("Rect"));
    button.setBlockedValues({});
    EXPECT_EQ(button.graphicsEffect(), nullptr);
}

TEST(JuxPopupButton, ChoosingFromThePopup)
{
    QWidget window;
    auto* button = new JuxPopupButton(toolParams(), &window);
    window.show();
    Spies spies(button);
    button->setSelected(QStringLiteral("Rect"));
    button->expandMenu();
    auto* arrow = qobject_cast<JuxPopupDropdownButton*>(button->dropdownButton());
    ASSERT_NE(arrow->popupMenu(), nullptr);
    JuxPopupMenu* menu = arrow->popupMenu();
    ASSERT_EQ(menu->entries().size(), 3);
    EXPECT_TRUE(menu->entries().at(0)->isSelected());
    EXPECT_EQ(menu->adjustButton()->objectName(), QStringLiteral("btnAdjust"));
    // The same value again: selected, but no change.
    emit arrow->sigMenuItemClicked(QStringLiteral("Rect"));
    EXPECT_EQ(spies.selected.count(), 1);
    EXPECT_EQ(spies.changed.count(), 0);
    emit arrow->sigMenuItemClicked(QStringLiteral("Arrow"));
    EXPECT_EQ(spies.changed.count(), 1);
    EXPECT_EQ(button->mainButton()->iconChar(), QChar(0xE62A));

    button->setBlockedValues({QStringLiteral("Ellipse")});
    EXPECT_EQ(arrow->popupMenu(), nullptr);
    emit arrow->sigMenuItemClicked(QStringLiteral("Ellipse"));
    EXPECT_EQ(spies.blocked.count(), 1);
    EXPECT_EQ(button->getCurrentValue(), QStringLiteral("Arrow"));
}

TEST(JuxPopupButton, ArrowRefusesToReopenWithin200Ms)
{
    QWidget window;
    auto* button = new JuxPopupButton(toolParams(), &window);
    window.show();
    auto* arrow = qobject_cast<JuxPopupDropdownButton*>(button->dropdownButton());
    button->expandMenu();
    ASSERT_NE(arrow->popupMenu(), nullptr);
    arrow->popupMenu()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrow->popupMenu() == nullptr && !arrow->isChecked(); }, 1000));
    button->expandMenu();
    EXPECT_EQ(arrow->popupMenu(), nullptr);
    EXPECT_FALSE(arrow->isChecked());
}

TEST(JuxPopupButton, PopupGoesBelowOrAboveByRoom)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    QWidget window;
    window.setGeometry(area);
    auto* button = new JuxPopupButton(toolParams(), &window);
    auto* arrow = qobject_cast<JuxPopupDropdownButton*>(button->dropdownButton());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(area.center());
    const struct
    {
        int y;
        int direction;
        bool below;
    } rows[] = {{10, JuxPopupButton::PopupDown, true},
                {area.height() - 60, JuxPopupButton::PopupDown, false},
                {area.height() - 300, JuxPopupButton::PopupUp, false},
                {10, JuxPopupButton::PopupUp, true}};
    for (const auto& row : rows) {
        button->move(40, row.y);
        arrow->setPreferredDirection(row.direction);
        const QPoint origin = arrow->mapToGlobal(QPoint(0, 0));
        const QPoint at = arrow->popupPosition(200);
        EXPECT_EQ(at.x(), origin.x());
        EXPECT_EQ(at.y(), row.below ? origin.y() + arrow->height() : origin.y() - 200) << row.y;
    }
}

TEST(JuxPopupMenuItem, BlockedLooksWinOverSelected)
{
    JuxPopupMenuItem item(
        {QChar(0xE613), "Rectangle", QStringLiteral("R"), QStringLiteral("Rect"), QKeySequence()});
    EXPECT_EQ(item.iconLabel()->text(), QString(QChar(0xE613)));
    EXPECT_EQ(item.titleLabel()->objectName(), QStringLiteral("JuxPopupMenuItemTitleLabel"));
    item.setSelected(true);
    EXPECT_EQ(item.titleLabel()->styleSheet(), QStringLiteral("color: white;"));
    EXPECT_TRUE(item.property("selected").toBool());
    item.setBlocked(true);
    EXPECT_EQ(item.shortcutLabel()->styleSheet(), QStringLiteral("color: rgba(90, 90, 90, 230);"));
    item.setBlocked(false);
    item.setSelected(false);
    EXPECT_TRUE(item.iconLabel()->styleSheet().isEmpty());
}
