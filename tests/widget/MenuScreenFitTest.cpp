// A menu of the tray's shape on a low screen: one column inside the work area, its rows set closer
// where that makes it fit, scrolling where even that does not.
#include "style/JuxStyleTheme.h"
#include "widget/MenuScreenFit.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

void setDpi(qreal value)
{
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(QGuiApplication::primaryScreen(), value, value);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The tray's entries: actions with their keys, two switches, two submenus, four more entries.
std::unique_ptr<QMenu> trayShapedMenu(int keyedActions)
{
    auto menu = std::make_unique<QMenu>();
    // Frameless, as the tray's menus are.
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    const struct
    {
        const char* text;
        const char* key;
    } keyed[] = {{"Screenshot", "Ctrl+1"},          {"Custom screenshot", "Alt+1"},
                 {"Screenshot and copy", "Ctrl+Alt+1"}, {"Pin", "Ctrl+2"},
                 {"Restore last closed", "Ctrl+3"},     {"Close all pin window", "Alt+2"},
                 {"Hide/Show all pin window", "Ctrl+Shift+2"}};
    for (int i = 0; i < keyedActions; ++i) {
        const auto& entry = keyed[i % 7];
        menu->addAction(QLatin1String(entry.text))->setShortcut(QKeySequence(QLatin1String(entry.key)));
    }
    menu->addSeparator();
    menu->addAction(QStringLiteral("Disable shortcut"))->setCheckable(true);
    menu->addAction(QStringLiteral("Disable shortcut in fullscreen game"))->setCheckable(true);
    menu->addSeparator();
    for (const char* title : {"Pins (0)", "Pin Groups"}) {
        auto* sub = new QMenu(QLatin1String(title), menu.get());
        sub->addAction(QStringLiteral("Close all"));
        menu->addMenu(sub);
    }
    menu->addAction(QStringLiteral("Clear record"));
    menu->addAction(QStringLiteral("Configuration"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("User Guide"));
    menu->addAction(QStringLiteral("Exit"));
    return menu;
}

struct FitCase
{
    const char* name;
    qreal dpi;
    int keyedActions;
    bool compact;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

// A case's screen dots per inch under the program's own sheet, whose paddings make a menu's rows.
template <class Case>
class MenuUnderTheSheet : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        m_dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setDpi(this->GetParam().dpi);
        JuxStyleTheme::instance()->loadMainQss();
        ASSERT_TRUE(QTest::qWaitFor([] { return !qApp->styleSheet().isEmpty(); }, 5000));
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        setDpi(m_dpi);
    }
    qreal m_dpi = 96;
};

using MenuOnALowScreen = MenuUnderTheSheet<FitCase>;

class MenuOnALowScreenAtRatio2 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setDpi(192);
        JuxStyleTheme::instance()->loadMainQss();
        ASSERT_TRUE(QTest::qWaitFor([] { return !qApp->styleSheet().isEmpty(); }, 5000));
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        setDpi(m_dpi);
    }
    qreal m_dpi = 96;
};

} // namespace

// The screen is 600 pixels high: at twice the density the tray's fifteen entries broke into two
// columns, the second ending at the screen's side with its submenu arrow cut.
TEST_P(MenuOnALowScreen, KeepsOneColumnInsideTheWorkArea)
{
    const FitCase& c = GetParam();
    std::unique_ptr<QMenu> menu = trayShapedMenu(c.keyedActions);
    // A menu's own sheet (the desktop ball's menus have one) stays.
    const QString own = QStringLiteral("QMenu#trayShaped { color: #123456; }");
    menu->setObjectName(QStringLiteral("trayShaped"));
    menu->setStyleSheet(own);
    MenuScreenFit::attach(menu.get());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Where a tray icon at the top right opens it.
    QCursor::setPos(area.right() - 5, area.top() + 5);
    menu->popup(QCursor::pos());

    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    // Its width is its longest entry's (this screen is narrower than the one of the report).
    EXPECT_GE(menu->geometry().top(), area.top());
    EXPECT_LE(menu->geometry().bottom(), area.bottom()) << menu->geometry().y() << " + " << menu->height();
    QSet<int> columns;
    const int text = menu->fontMetrics().height();
    for (QAction* action : menu->actions()) {
        const QRect row = menu->actionGeometry(action);
        columns.insert(row.x());
        if (!action->isSeparator()) {
            EXPECT_GE(row.height(), text) << qPrintable(action->text());
        }
    }
    EXPECT_EQ(columns.size(), 1);
    const MenuScreenFit* fit = menu->findChild<MenuScreenFit*>();
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->isCompact(), c.compact);
    EXPECT_TRUE(menu->styleSheet().startsWith(own)) << qPrintable(menu->styleSheet());
    menu->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Tray, MenuOnALowScreen,
    ::testing::Values(FitCase{"Ratio1", 96, 7, false}, FitCase{"Ratio15", 144, 7, true},
                      FitCase{"Ratio2", 192, 7, true},
                      // More entries than even closer rows hold: it scrolls.
                      FitCase{"Ratio2ManyEntries", 192, 20, true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// The desktop ball's menu sets its rows' padding by its name, which outweighed the closer rows: in
// Chinese at twice the density its Close entry stood below the screen, to be scrolled to.
TEST_F(MenuOnALowScreenAtRatio2, RowsAMenuSetsByItsNameAreSetCloserToo)
{
    auto menu = std::make_unique<QMenu>();
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setObjectName(QStringLiteral("ballShaped"));
    constexpr int ownPadding = 20;
    menu->setStyleSheet(QStringLiteral("QMenu#ballShaped::item { padding: %1px 28px %1px 12px; }").arg(ownPadding));
    for (int i = 0; i < 10; ++i) {
        menu->addAction(QStringLiteral("Entry %1").arg(i));
    }
    MenuScreenFit::attach(menu.get());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    menu->popup(area.topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    const int text = menu->fontMetrics().height();
    EXPECT_LT(menu->actionGeometry(menu->actions().first()).height(), text + 2 * ownPadding);
    EXPECT_LE(menu->geometry().bottom(), area.bottom());
    // Every entry in view, none scrolled away.
    EXPECT_LE(menu->actionGeometry(menu->actions().last()).bottom(), menu->height());
    menu->hide();
}

// Where the submenu goes beside its parent: Qt puts it over the parent's entries when the two are
// wider than the screen from the parent's side, though the other side has room.
TEST(SubmenuBesideItsParent, TakesTheSideWithRoom)
{
    const QRect area(0, 0, 1024, 600);
    const struct
    {
        const char* name;
        QRect parent;
        QRect placed; // where Qt put it
        QPoint expected;
    } cases[] = {
        {"clear of the parent: as Qt placed it", QRect(100, 50, 300, 400), QRect(400, 80, 200, 100), QPoint(400, 80)},
        {"over a parent at the right side: left of it", QRect(600, 0, 424, 560), QRect(824, 30, 200, 150),
         QPoint(400, 30)},
        {"too wide for the left: from the area's left", QRect(403, 0, 621, 560), QRect(537, 30, 487, 150),
         QPoint(0, 30)},
        {"over a parent at the left side: right of it", QRect(0, 0, 500, 560), QRect(300, 30, 400, 150),
         QPoint(500, 30)},
        {"too wide for either side, more room right", QRect(100, 0, 600, 560), QRect(574, 30, 450, 150),
         QPoint(574, 30)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuScreenFit::besideParent(c.parent, c.placed, area), c.expected) << c.name;
    }
}

struct SubmenuCase
{
    const char* name;
    qreal dpi;
    bool wideParent; // the menu and its submenu side by side are wider than the screen
};

void PrintTo(const SubmenuCase& c, std::ostream* out)
{
    *out << c.name;
}

using SubmenuAtTheScreensSide = MenuUnderTheSheet<SubmenuCase>;

// A pin's menu at the screen's right side: its submenu opened over the menu's own entries. Where
// the two are wider than the screen, Qt put it at the screen's right side, over most of the menu;
// it now starts at the left side, over the menu only by what the screen lacks.
TEST_P(SubmenuAtTheScreensSide, OpensLeftOfItsParent)
{
    const SubmenuCase& c = GetParam();
    auto menu = std::make_unique<QMenu>();
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    QAction* first = menu->addAction(QStringLiteral("Copy image"));
    auto* sub = new QMenu(QStringLiteral("Recognition"), menu.get());
    sub->addAction(QStringLiteral("Copy all text"))->setShortcut(QKeySequence(QStringLiteral("Shift+C")));
    sub->addAction(QStringLiteral("Table recognition"))->setShortcut(QKeySequence(QStringLiteral("Shift+Q")));
    QAction* opener = menu->addMenu(sub);
    menu->addAction(QStringLiteral("Close"));
    MenuScreenFit::attach(menu.get());
    MenuScreenFit::attach(sub);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    menu->ensurePolished();
    sub->ensurePolished();
    const int subWidth = sub->sizeHint().width();
    if (c.wideParent) {
        QString text = first->text();
        while (menu->sizeHint().width() + subWidth <= area.width() + 40) {
            text += QStringLiteral(" and more");
            first->setText(text);
        }
    }
    const QSize size = menu->sizeHint();
    ASSERT_LT(size.width(), area.width());
    menu->popup(QPoint(area.right() + 1 - size.width(), area.top() + 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    ASSERT_EQ(menu->geometry().right(), area.right());
    menu->setActiveAction(opener);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sub->isVisible(); }, 5000));
    const QRect covered = sub->geometry().intersected(menu->geometry());
    const QString where = QStringLiteral("submenu %1 to %2, menu %3 to %4")
                              .arg(sub->x())
                              .arg(sub->geometry().right())
                              .arg(menu->x())
                              .arg(menu->geometry().right());
    EXPECT_TRUE(area.contains(sub->geometry())) << where.toStdString();
    if (c.wideParent) {
        EXPECT_EQ(sub->x(), area.left()) << where.toStdString();
        EXPECT_EQ(covered.width(), sub->width() - (menu->x() - area.left())) << where.toStdString();
    } else {
        EXPECT_TRUE(covered.isEmpty()) << where.toStdString();
        EXPECT_EQ(sub->geometry().right() + 1, menu->x()) << where.toStdString();
    }
    sub->hide();
    menu->hide();
}

INSTANTIATE_TEST_SUITE_P(RatiosAndWidths, SubmenuAtTheScreensSide,
                         ::testing::Values(SubmenuCase{"Dpi96", 96.0, false}, SubmenuCase{"Dpi192", 192.0, false},
                                           SubmenuCase{"Dpi96WideMenu", 96.0, true},
                                           SubmenuCase{"Dpi192WideMenu", 192.0, true}),
                         [](const ::testing::TestParamInfo<SubmenuCase>& info) {
                             return std::string(info.param.name);
                         });
