#include "support/fakes/FakeCursorSystem.h"
#include "support/fakes/FakeWindowStateService.h"
#include "widget2/JuxTooltip.h"
#include "widget2/JuxTooltipManager.h"
#include "widget2/KeySequenceText.h"
#include "widget2/ThemeControl.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace JuxWidget2;

namespace {

struct AnimationsOff
{
    AnimationsOff() { ThemeControl::instance()->setAnimationEnable(false); }
    ~AnimationsOff()
    {
        JuxTooltip::hideText();
        ThemeControl::instance()->setAnimationEnable(true);
    }
};

QStringList tokenTexts(const QVector<JuxTooltip::KeyChip>& chips)
{
    QStringList out;
    for (const auto& chip : chips) {
        out << (chip.separator ? QStringLiteral("[%1]").arg(chip.text) : chip.text);
    }
    return out;
}

} // namespace

TEST(KeySequenceText, DisplayTexts)
{
    const struct
    {
        QKeySequence sequence;
        const char* text;
    } rows[] = {{QKeySequence(), ""},
                {QKeySequence(Qt::Key_Control), "Ctrl"},
                {QKeySequence(Qt::Key_Meta), "Win"},
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), "Ctrl + Shift + A"},
                {QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_5), "Ctrl + Num + 5"},
                {QKeySequence(Qt::ALT | Qt::Key_F4), "Alt + F4"}};
    for (const auto& row : rows) {
        EXPECT_EQ(keySequenceDisplayText(row.sequence), QString::fromLatin1(row.text)) << row.text;
    }
}

TEST(JuxTooltip, KeyTokens)
{
    EXPECT_EQ(tokenTexts(JuxTooltip::keyTokens(
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K, Qt::CTRL | Qt::Key_K))),
              QStringList({"Ctrl", "Shift", "K", "[,]", "Ctrl", "K"}));
    EXPECT_EQ(tokenTexts(JuxTooltip::keyTokens(QKeySequence(Qt::KeypadModifier | Qt::Key_7))),
              QStringList({"Num", "7"}));
    EXPECT_EQ(tokenTexts(JuxTooltip::keyTokens(QKeySequence(Qt::META | Qt::ALT | Qt::Key_Space))),
              QStringList({"Alt", "Win", "Space"}));
}

// Above the anchor, else below, clear of the cursor's image and, where some place is, of a
// rectangle to keep clear (a panel the widget opened above it, its label among it).
TEST(JuxTooltip, PlacementAboveBelowAndClearOfTheCursor)
{
    const QRect area(0, 0, 800, 600);
    const QSize size(100, 30);
    const QRect farCursor(700, 500, 32, 32);
    const struct
    {
        const char* name;
        QRect anchor;
        QRect cursor;
        QPoint expected;
        QRect keep;
    } rows[] = {
        {"above", QRect(300, 300, 60, 20), farCursor, QPoint(279, 266), QRect()},
        {"near the top goes below", QRect(300, 10, 60, 20), farCursor, QPoint(279, 34), QRect()},
        {"above the cursor image", QRect(300, 300, 60, 20), QRect(320, 280, 16, 16), QPoint(279, 246),
         QRect()},
        {"kept inside on the left", QRect(0, 300, 20, 20), farCursor, QPoint(0, 266), QRect()},
        {"kept inside on the right", QRect(790, 300, 10, 20), farCursor, QPoint(700, 266), QRect()},
        {"above clear of the panel", QRect(300, 300, 60, 20), farCursor, QPoint(279, 266),
         QRect(0, 0, 50, 50)},
        {"a panel above: below", QRect(300, 300, 60, 20), farCursor, QPoint(279, 324),
         QRect(250, 150, 200, 140)},
        {"a panel above: below the cursor image", QRect(300, 300, 60, 20), QRect(320, 310, 32, 32),
         QPoint(279, 346), QRect(250, 150, 200, 140)},
        {"a panel above, no room below: beside", QRect(300, 560, 60, 20), farCursor, QPoint(196, 554),
         QRect(250, 400, 140, 150)},
        {"nowhere clear of the panel: as without it", QRect(300, 300, 60, 20), farCursor, QPoint(279, 266),
         area},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(JuxTooltip::placement(row.anchor, size, area, row.cursor, 4, row.keep), row.expected)
            << row.name;
    }
}

TEST(JuxTooltip, ShowsForAWidgetWithItsDurationAndHides)
{
    AnimationsOff off;
    velmo::test::FakeCursorSystem cursor;
    QPushButton button(QStringLiteral("b"));
    button.show();
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("Hello"), &button);
    ASSERT_TRUE(JuxTooltip::isVisible());
    EXPECT_EQ(JuxTooltip::text(), QStringLiteral("Hello"));
    JuxTooltipManager* manager = JuxTooltipManager::instance(false);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->hideTimerInterval(), 10000);
    // Without a cursor image the tooltip keeps clear of a 32 x 32 square at the cursor.
    EXPECT_EQ(JuxTooltip::currentWindow()->cursorRect().size(), QSize(32, 32));

    JuxTooltip::showText(QPoint(10, 10), QString(150, QLatin1Char('x')), &button);
    EXPECT_EQ(manager->hideTimerInterval(), 12000);
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("Short"), &button, QRect(), 1500);
    EXPECT_EQ(manager->hideTimerInterval(), 1500);

    JuxTooltip::hideText();
    EXPECT_FALSE(JuxTooltip::isVisible());
    EXPECT_TRUE(JuxTooltip::text().isEmpty());
}

TEST(JuxTooltip, SameTextForTheSameWidgetDoesNotRestartTheTimer)
{
    AnimationsOff off;
    QPushButton button(QStringLiteral("b"));
    button.show();
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("Same"), &button, QRect(), 5000);
    JuxTooltipManager* manager = JuxTooltipManager::instance(false);
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("Same"), &button, QRect(), 9000);
    EXPECT_EQ(manager->hideTimerInterval(), 5000);
}

TEST(JuxTooltip, CursorImageFromTheSourceIsKeptClearOf)
{
    AnimationsOff off;
    velmo::test::FakeCursorSystem cursor;
    velmo::platform::CursorShape shape;
    shape.position = QPoint(200, 200);
    shape.hotSpot = QPoint(4, 2);
    shape.image = QImage(24, 36, QImage::Format_ARGB32_Premultiplied);
    shape.image.fill(Qt::black);
    cursor.setCursor(shape);
    JuxTooltip::showText(QPoint(200, 200), QStringLiteral("Tip"));
    ASSERT_TRUE(JuxTooltip::isVisible());
    EXPECT_EQ(JuxTooltip::currentWindow()->cursorRect(), QRect(196, 198, 24, 36));
    EXPECT_FALSE(JuxTooltip::currentWindow()->geometry().intersects(QRect(196, 198, 24, 36)));
}

TEST(JuxTooltip, ChipsBesideShortTextAndBelowLongText)
{
    AnimationsOff off;
    QPushButton button(QStringLiteral("b"));
    button.show();
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("Save"), &button, QRect(), -1,
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    JuxTooltip* window = JuxTooltip::currentWindow();
    ASSERT_EQ(window->keyChips().size(), 2);
    EXPECT_GT(window->keyChips().first().rect.left(), window->textRect().right());

    const int chord = Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F12;
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("A rather long explanation of what this does"),
                         &button, QRect(), -1, QKeySequence(chord, chord, chord, chord));
    window = JuxTooltip::currentWindow();
    EXPECT_GT(window->keyChips().first().rect.top(), window->textRect().bottom());
}

TEST(JuxTooltip, ApplicationTooltipsAndDisabledWidgets)
{
    AnimationsOff off;
    JuxTooltip::registerApplicationTooltip();
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("b"), &window);
    button->setToolTip(QStringLiteral("Copy"));
    JuxTooltip::setKeySequence(button, QKeySequence(Qt::CTRL | Qt::Key_C));
    window.show();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(button, &help);
    ASSERT_TRUE(JuxTooltip::isVisible());
    EXPECT_EQ(JuxTooltip::text(), QStringLiteral("Copy"));
    EXPECT_EQ(JuxTooltip::currentWindow()->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // A press anywhere hides it.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_FALSE(JuxTooltip::isVisible());

    button->setEnabled(false);
    QHelpEvent again(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(button, &again);
    EXPECT_FALSE(JuxTooltip::isVisible());
    JuxTooltipManager::instance(false)->setApplicationTooltips(false);
}

TEST(JuxTooltip, DestroyedOwnerHidesAtOnceAndRegionNeedsAWidget)
{
    AnimationsOff off;
    auto* button = new QPushButton(QStringLiteral("b"));
    button->show();
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("Bye"), button);
    ASSERT_TRUE(JuxTooltip::isVisible());
    delete button;
    EXPECT_FALSE(JuxTooltip::isVisible());
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("No"), nullptr, QRect(0, 0, 5, 5));
    EXPECT_FALSE(JuxTooltip::isVisible());
}

TEST(JuxTooltip, TurningAnimationsOffCompletesAFadeAtOnce)
{
    // It fades only where a compositing manager blends it.
    velmo::test::FakeWindowStateService windows;
    windows.setCompositorRunning(true);
    ThemeControl::instance()->setAnimationEnable(true);
    QPushButton button(QStringLiteral("b"));
    button.show();
    JuxTooltip::showText(QPoint(10, 10), QStringLiteral("Fade"), &button);
    JuxTooltip* window = JuxTooltip::currentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_LT(window->opacity(), 1.0);
    ThemeControl::instance()->setAnimationEnable(false);
    EXPECT_DOUBLE_EQ(window->opacity(), 1.0);
    ThemeControl::instance()->setAnimationEnable(true);
    JuxTooltip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 2000));
}

// Without a compositing manager the tooltip is square, opaque and shown at once: the see-through
// pixels of its rounded corners and of a fade would show black. With one it is rounded and fades.
TEST(JuxTooltip, RoundedAndFadingOnlyWithACompositor)
{
    velmo::test::FakeWindowStateService windows;
    ThemeControl::instance()->setAnimationEnable(true);
    QPushButton button(QStringLiteral("b"));
    button.show();
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "compositor" : "none");
        windows.setCompositorRunning(compositor);
        JuxTooltip::showText(QPoint(10, 10), QStringLiteral("Corner"), &button);
        JuxTooltip* window = JuxTooltip::currentWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->isOpaque(), !compositor);
        EXPECT_EQ(window->opacity() < 1.0, compositor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->opacity() == 1.0; }, 2000));
        const QImage drawn = window->grab().toImage();
        for (const QPoint corner : {QPoint(0, 0), QPoint(drawn.width() - 1, drawn.height() - 1)}) {
            EXPECT_EQ(drawn.pixelColor(corner).alpha() == 255, !compositor) << corner.x() << "," << corner.y();
        }
        JuxTooltip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 2000));
    }
}
