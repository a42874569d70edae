// The settings window on a real X server: classes and pages built from the manager, restore
// questions, closing keys, placement kept per screen, the density of the screen, and (when
// VELMO_SCREENSHOT_DIR is set) pictures of the window in light and dark mode.
#include "ConfTestSupport.h"
#include "PageLaidOut.h"

#include "configuration/ConfStorage.h"
#include "configuration/ConfigItemWidget.h"
#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"

#include "support/Readability.h"
#include "support/ScreenDpi.h"
#include "support/StoreFolder.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ZuvConf;
using conftest::lasting;
using conftest::ScriptedDialogs;

namespace {

// Generous: on a loaded machine the X server may take a while; every wait ends as soon as the
// awaited state is there.
constexpr int kWindowDeadlineMs = 30000;

class SettingsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStorage.init(dir.path() + QStringLiteral("/LocalStorage.data"));
        store->setLocalSaveFile(dir.path() + QStringLiteral("/VelmoConfig.json"));
        // Class names are key prefixes of the process-wide store, so each test has its own, short
        // ones: a long name widens the class list, and a page too wide for what is left widens the
        // window. The pictures show plain names.
        static int tests = 0;
        const QString name =
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        prefix = name == QLatin1String("ScreenshotsInLightAndDark") ? QString()
                                                                    : QStringLiteral("T%1 ").arg(++tests);
        general = prefix + QStringLiteral("General");
        shapes = prefix + QStringLiteral("Shapes");
        flat = prefix + QStringLiteral("Flat");
        manage.addConfBool("Start with the system", &lasting(false), general, "autostart");
        manage.addConfInt32("Delay", &lasting(3), general, "delay");
        manage.addConfInt32WithCombobox("Theme", {"Light", "Dark"}, &lasting(0), general, "theme");
        manage.addConfInt32("Width", &lasting(4), general, "Shape", "a");
        manage.addConfQColor("Colour", &lasting(QColor(Qt::red)), general, "Shape", "b");
        manage.addConfMouseAction("Pin under the cursor", &lasting(0x4000001), 1, general, "mouse");
        manage.addConfQKeySequence("Screenshot", &lasting(QKeySequence(QStringLiteral("Ctrl+1"))), general,
                                   "shot");
        manage.addConfBool("Snap", &lasting(true), shapes, "snap");
        manage.addConfBool("Plain", &lasting(true), flat, "plain");
        manage.setConfigClassFlag(flat, 1 | 4);
        manage.setIconMap({{general, QChar(0xE616)}, {shapes, QChar(0xE637)}});
    }
    void TearDown() override
    {
        if (ConfigurationWindow::instance()) {
            delete ConfigurationWindow::instance();
        }
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Dark);
        LocalStorage.save();
    }

    ConfigurationWindow* open()
    {
        ConfigurationWindow* window = ConfigurationWindow::showWindow(&manage);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    static QStringList pageTexts(ConfigurationWindow* window)
    {
        QStringList texts;
        for (QLabel* label : window->classLabels()) {
            texts << label->text();
        }
        return texts;
    }
    // Logical sizes at the density of the X server's screen (Xvfb reports 100 dpi, not 96).
    static double ratio() { return qMax(1.0, getPixelRatio(QGuiApplication::primaryScreen())); }
    static QSize scaled(QSize s) { return QSize(qRound(s.width() * ratio()), qRound(s.height() * ratio())); }
    static QPoint scaled(QPoint p) { return QPoint(qRound(p.x() * ratio()), qRound(p.y() * ratio())); }
    static int boxCount(ConfigurationWindow* window)
    {
        return window->findChildren<QGroupBox*>(QStringLiteral("ConfigGroupBox")).size();
    }

    velmo::test::StoreFolder dir;
    ConfStorage* store = ConfStorage::instance();
    ZuvConfManage manage;
    QString prefix;
    QString general;
    QString shapes;
    QString flat;
    ScriptedDialogs dialogs;
};

TEST_F(SettingsWindow, ListsTheClassesAndBuildsTheirPages)
{
    ConfigurationWindow* window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmo Configuration"));
    QStandardItemModel* model = window->classModel();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->item(0)->text(), general);
    EXPECT_FALSE(model->item(0)->icon().isNull()); // room for the class glyph
    EXPECT_TRUE(model->item(2)->icon().isNull());

    // Own items first under the class name, then the group "Shape"; a separator between rows.
    EXPECT_EQ(pageTexts(window), (QStringList{general, QStringLiteral("Shape")}));
    EXPECT_EQ(boxCount(window), 2);
    EXPECT_EQ(window->pageRows().size(), 7);
    auto* firstBox = window->findChildren<QGroupBox*>(QStringLiteral("ConfigGroupBox")).first();
    int lines = 0;
    for (QFrame* frame : firstBox->findChildren<QFrame*>()) {
        lines += frame->property("class").toString() == QLatin1String("SplitLine");
    }
    EXPECT_EQ(lines, 4); // five rows, four lines
    EXPECT_FALSE(window->restorePageButton()->isHidden());

    window->switchToView(flat);
    EXPECT_TRUE(pageTexts(window).isEmpty());
    EXPECT_TRUE(window->restorePageButton()->isHidden());
    auto* flatBox = window->findChild<QGroupBox*>(QStringLiteral("ConfigGroupBox"));
    ASSERT_NE(flatBox, nullptr);
    EXPECT_EQ(flatBox->property("NoGroupBox").toString(), QStringLiteral("1"));

    window->switchToView(QStringLiteral("no such class"));
    EXPECT_EQ(window->classList()->currentIndex().row(), 0);
}

TEST_F(SettingsWindow, RestoreAsksAndOnlyYesRestores)
{
    ConfigurationWindow* window = open();
    const QString delay = general + QStringLiteral(".delay");
    store->set(delay, 9);
    dialogs.answers = {0};
    window->restorePageButton()->click();
    EXPECT_EQ(store->get<int>(delay), 9);
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Restore the defaults of this page?"));

    dialogs.answers = {1};
    window->restorePageButton()->click();
    EXPECT_EQ(store->get<int>(delay), 3);
    EXPECT_EQ(window->pageRows().size(), 7); // the page was built again

    store->set(delay, 11);
    dialogs.answers = {1};
    window->restoreAllButton()->click();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Restore all defaults?"));
    EXPECT_EQ(store->get<int>(delay), 3);
}

TEST_F(SettingsWindow, EscapeAndCtrlWCloseAndSave)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
        ConfigurationWindow* window = open();
        store->set(general + QStringLiteral(".delay"), 5);
        QTest::keySequence(window, keys);
        ASSERT_TRUE(QTest::qWaitFor([] { return ConfigurationWindow::instance() == nullptr; }, 2000));
        EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/VelmoConfig.json")));
        EXPECT_TRUE(LocalStorage.contains(QStringLiteral("ConfigurationWindowNormalSize")));
        QFile::remove(dir.path() + QStringLiteral("/VelmoConfig.json"));
    }
}

TEST_F(SettingsWindow, FirstOpeningIsCentredAtTheDefaultSize)
{
    ConfigurationWindow* window = open();
    const QRect available = window->screen()->availableGeometry();
    EXPECT_EQ(window->size(), scaled(QSize(768, 600)).boundedTo(available.size()));
    EXPECT_LE(std::abs(window->geometry().center().x() - available.center().x()), 1);
}

TEST_F(SettingsWindow, PlacementIsKeptRelativeToTheScreen)
{
    ConfigurationWindow* window = open();
    const QRect available = window->screen()->availableGeometry();
    const QRect placed(available.topLeft() + scaled(QPoint(100, 50)), scaled(QSize(700, 500)));
    window->setGeometry(placed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == placed; }, kWindowDeadlineMs));
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return ConfigurationWindow::instance() == nullptr; }, 2000));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("ConfigurationWindowNormalPosition"), QPoint()).toPoint(),
              QPoint(100, 50));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("ConfigurationWindowNormalSize"), QSize()).toSize(),
              QSize(700, 500));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("ConfigurationWindowScreen"), QString()).toString(),
              window ? QGuiApplication::primaryScreen()->name() : QString());

    window = open();
    EXPECT_EQ(window->geometry(), placed);
}

TEST_F(SettingsWindow, AStoredPlacementOutsideTheScreenIsPulledIn)
{
    LocalStorage.set(QStringLiteral("ConfigurationWindowNormalPosition"), QPoint(5000, 5000));
    LocalStorage.set(QStringLiteral("ConfigurationWindowNormalSize"), QSize(9000, 400));
    LocalStorage.set(QStringLiteral("ConfigurationWindowScreen"), QStringLiteral("no such screen"));
    ConfigurationWindow* window = open();
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window->geometry()))
        << window->geometry().x() << "," << window->geometry().y();
    EXPECT_EQ(window->width(), available.width());
}

TEST_F(SettingsWindow, OlderGeometryIsUsedUnlessItCoversTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    LocalStorage.set(QStringLiteral("ConfigurationWindowGeometry"), available.adjusted(3, 3, -3, -3));
    ConfigurationWindow* window = open();
    EXPECT_EQ(window->size(), scaled(QSize(768, 600)).boundedTo(available.size()));
    delete window;

    const QRect older(available.topLeft() + QPoint(40, 30), QSize(640, 480));
    LocalStorage.set(QStringLiteral("ConfigurationWindowGeometry"), older);
    window = open();
    EXPECT_EQ(window->geometry(), older);
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return ConfigurationWindow::instance() == nullptr; }, 2000));
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("ConfigurationWindowGeometry")));
}

TEST_F(SettingsWindow, MaximisedWindowReopensMaximised)
{
    ConfigurationWindow* window = open();
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, kWindowDeadlineMs));
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return ConfigurationWindow::instance() == nullptr; }, 2000));
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("ConfigurationWindowMaximized"), false).toBool());
    window = open();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

// A new density comes from the screen: the window reads its screen's again whenever it is framed
// (by a window manager another test may start on the shared display), so one set on the window
// alone would not stay.
TEST_F(SettingsWindow, ANewDensityRebuildsRowsAtTheNewScale)
{
    ConfigurationWindow* window = open();
    const ConfigItemWidget* before = window->pageRows().first();
    window->applyPixelRatio(window->pixelRatio()); // the same ratio: nothing rebuilt
    EXPECT_EQ(window->pageRows().first(), before);
    const velmo::test::ScopedScreenDpi denser(144);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(window->pixelRatio(), 1.5); }, kWindowDeadlineMs))
        << window->pixelRatio();
    ASSERT_FALSE(window->pageRows().isEmpty());
    EXPECT_DOUBLE_EQ(window->pageRows().first()->rowPixelRatio(), 1.5);
    auto* combo = window->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->minimumWidth(), 300); // 200 logical pixels at 1.5
}

// A dialog a page opened stays while the window takes a new density: the page is made anew
// once the dialog has closed, and the window says so to whoever holds the page.
TEST_F(SettingsWindow, ANewDensityWaitsForTheDialogOverThePageThenRebuildsIt)
{
    ConfigurationWindow* window = open();
    ASSERT_FALSE(window->pageRows().isEmpty());
    ConfigItemWidget* row = window->pageRows().first();
    QPointer<QDialog> dialog = new QDialog(row);
    dialog->setModal(true);
    dialog->show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeModalWidget() == dialog; }, kWindowDeadlineMs));
    QSignalSpy made(window, &ConfigurationWindow::sigPageShown);
    const velmo::test::ScopedScreenDpi denser(144);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(window->pixelRatio(), 1.5); }, kWindowDeadlineMs))
        << window->pixelRatio();
    ASSERT_FALSE(dialog.isNull()) << "the dialog went with its page";
    EXPECT_EQ(window->pageRows().first(), row);
    EXPECT_EQ(made.count(), 0);
    dialog->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return made.count() == 1; }, kWindowDeadlineMs));
    EXPECT_EQ(made.first().first().toString(), general);
    ASSERT_FALSE(window->pageRows().isEmpty());
    EXPECT_DOUBLE_EQ(window->pageRows().first()->rowPixelRatio(), 1.5);
}

TEST_F(SettingsWindow, EditedItemsAreReportedWhenThePageGoes)
{
    ConfItem* delay = manage.getConfItemList(general).at(1);
    QStringList reported;
    delay->editedCallback = [&](const QJsonValue&, ConfItem* item) { reported << item->getFullName(); };
    ConfigurationWindow* window = open();
    store->set(general + QStringLiteral(".delay"), 8);
    window->switchToView(shapes);
    EXPECT_EQ(reported, QStringList{general + QStringLiteral(".delay")});
}

TEST_F(SettingsWindow, ScreenshotsInLightAndDark)
{
    // Kept where VELMO_SCREENSHOT_DIR says, else in a folder of the test's own.
    QTemporaryDir scratch;
    QString target = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (target.isEmpty()) {
        ASSERT_TRUE(scratch.isValid());
        target = scratch.path();
    }
    QDir().mkpath(target);
    store->set(general + QStringLiteral(".delay"), 7); // one changed value shows its mark
    for (const auto& mode :
         {std::make_pair(JuxStyleTheme::Light, "light"), std::make_pair(JuxStyleTheme::Dark, "dark")}) {
        JuxStyleTheme::instance()->setThemeMode(mode.first);
        ConfigurationWindow* window = open();
        ASSERT_TRUE(waitPageLaidOut(window)) << mode.second;
        const QImage shot = window->grab().toImage();
        const QString path =
            target + QStringLiteral("/settings-window-%1.png").arg(QLatin1String(mode.second));
        ASSERT_TRUE(shot.save(path));
        const QImage saved(path);
        ASSERT_EQ(saved.size(), shot.size());
        // The page's class names read on their background, which follows the mode.
        ASSERT_FALSE(window->classLabels().isEmpty());
        for (QLabel* label : window->classLabels()) {
            const QRect area(label->mapTo(window, QPoint()), label->size());
            const velmo::test::AreaColours colours = velmo::test::areaColours(saved, area);
            EXPECT_GT(colours.contrasting, 15) << qPrintable(label->text()) << " in " << mode.second;
            EXPECT_EQ(velmo::test::luminance(colours.background) > 128, mode.first == JuxStyleTheme::Light)
                << qPrintable(label->text()) << " in " << mode.second << " on "
                << qPrintable(colours.background.name());
        }
        delete window;
    }
}

// A window as tall as the screen allows, framed by a window manager: the frame's title bar stays
// on the screen, the whole frame inside the work area (on a 1024x600 screen the title bar was above
// the top edge, out of reach).
TEST_F(SettingsWindow, TheFrameFitsTheWorkArea)
{
    ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
        << velmo::test::WindowManagerSession::shared().error().toStdString();
    ASSERT_TRUE(velmo::test::WindowManagerSession::takesNewWindows());
    LocalStorage.set(QStringLiteral("ConfigurationWindowNormalPosition"), QPoint(100, 0));
    LocalStorage.set(QStringLiteral("ConfigurationWindowNormalSize"), QSize(700, 9000));
    ConfigurationWindow* window = open();
    const QRect available = window->screen()->availableGeometry();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->windowHandle()->frameMargins().top() > 0; }, kWindowDeadlineMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return available.contains(window->frameGeometry()); }, kWindowDeadlineMs))
        << "frame " << window->frameGeometry().y() << "+" << window->frameGeometry().height() << " in "
        << available.y() << "+" << available.height();
    EXPECT_GT(window->height(), available.height() / 2);
}

} // namespace
