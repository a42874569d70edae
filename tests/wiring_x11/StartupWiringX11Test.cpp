// The program as its start-up wires it, under an X server: each entry point a user can reach is
// used once (the tray menu's entries, the command API, the global mouse gestures, the overlay's,
// the long shot's, the pins' and the image edit window's buttons and built-in shortcuts), and the
// log may say "not available" only for a subsystem that is not built yet. Those are listed in
// kNotBuiltYet, the one place to change when a subsystem is built.
#include "actions/BuiltInShortcutItem.h"
#include "actions/BuiltInShortcutManage.h"
#include "actionsbar/ActionsBar.h"
#include "base/QuitWatchdog.h"
#include "base/ScriptEnums.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "configuration/ConfStorage.h"
#include "core/AppStartup.h"
#include "core/GlobalMouseCommands.h"
#include "core/MainApplication.h"
#include "core/SubsystemSeams.h"
#include "core/Velmo.h"
#include "core/VelmoScript.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "longshot/LongShotLauncher.h"
#include "longshot/LongShotWidget.h"
#include "notification/JuxMsgBox.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowRoute.h"
#include "screenshot/ScreenShotEdit.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ScreenShotWindow.h"
#include "support/LogCapture.h"
#include "upgrade/JuxUpgrade.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

namespace StartupWiringX11Test {

// The subsystems not built yet and the marks of their stand-ins' log lines. The work that builds
// a subsystem deletes its line here.
struct NotBuiltYet
{
    const char* subsystem;
    QStringList marks;
};
// None at the moment.
const std::vector<NotBuiltYet> kNotBuiltYet = {};

// What X11 itself does not offer (no subsystem of ours will change it).
const QStringList kPlatformLimits = {
    "[X11WindowStateBackend::setDarkTitleBar]",
};

QStringList unexpectedNotAvailable(const QStringList& lines)
{
    QStringList found;
    for (const QString& line : lines) {
        if (!line.contains(QLatin1String("not available"), Qt::CaseInsensitive)) {
            continue;
        }
        bool known = false;
        for (const NotBuiltYet& standIn : kNotBuiltYet) {
            for (const QString& mark : standIn.marks) {
                known = known || line.contains(mark);
            }
        }
        for (const QString& mark : kPlatformLimits) {
            known = known || line.contains(mark);
        }
        if (!known) {
            found << line;
        }
    }
    found.removeDuplicates();
    return found;
}

// The program started as its start-up does, with every question, file dialog and menu that opens
// answered "no" at once, so that each entry point runs to its end.
class Wiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Nothing may reach a real upgrade service, nor start a browser.
        JuxUpgrade::setServiceRoot(QStringLiteral("http://127.0.0.1:9"));
        qputenv("BROWSER", "true");
        initAppStartup();
        mLog = std::make_unique<velmo::test::LogCapture>();
        mApp = new MainApplication;
        ScreenShotLauncher::instance()->prepareWindowsAhead();
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(QTest::qWaitFor([this] { return mApp->isDelayInitDone(); }, 10000));
        QObject::connect(&mAnswerer, &QTimer::timeout, [this] { answerOpenQuestions(); });
        mAnswerer.start(30);
    }
    void TearDown() override
    {
        closeNewWindows({});
        mAnswerer.stop();
        const QStringList unexpected = unexpectedNotAvailable(mLog->lines());
        EXPECT_TRUE(unexpected.isEmpty()) << "built subsystems said \"not available\":\n"
                                          << qPrintable(unexpected.join(QLatin1Char('\n')));
        std::cout << mUsed << " entry points used; stand-ins that answered: "
                  << mLog->lines().filter(QStringLiteral("not available")).size() << std::endl;
        delete mApp;
        if (Velmo::exists()) {
            delete Velmo::instance();
        }
        // The program's teardown ends here, as the program's main ends it after a quit.
        QuitWatchdog::disarm();
        mLog.reset();
    }

    void answerOpenQuestions()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        if (auto* box = qobject_cast<JuxMsgBox*>(QApplication::activeModalWidget())) {
            box->done(0);
        } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    }

    QSet<QWidget*> visibleWindows() const
    {
        QSet<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                shown.insert(w);
            }
        }
        return shown;
    }

    bool onlyWindowsOf(const QSet<QWidget*>& before) const
    {
        return (visibleWindows() - before).isEmpty() && !LongShotLauncher::current();
    }

    // Ends what an entry point opened: the overlay, the long shot, pins, dialogs and notices.
    void closeNewWindows(const QSet<QWidget*>& before)
    {
        for (int round = 0; round < 4; ++round) {
            if (ScreenShotWindow* overlay = ScreenShotLauncher::instance()->window();
                overlay && overlay->isVisible()) {
                overlay->closeAndRestoreActiveWindow();
            }
            if (LongShotWidget* longShot = LongShotLauncher::current()) {
                longShot->closeLongShot();
            }
            for (QWidget* w : visibleWindows()) {
                if (before.contains(w)) {
                    continue;
                }
                if (auto* pin = qobject_cast<PinWindow*>(w)) {
                    pin->destoryPinNoConfirm();
                } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
                    dialog->reject();
                    dialog->close();
                } else {
                    w->close();
                }
            }
            // What the closes set off (queued calls, deferred deletes, a window opened in answer)
            // runs before the windows are counted again.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (QTest::qWaitFor([&] { return onlyWindowsOf(before); }, 1000)) {
                return;
            }
        }
    }

    // Runs one entry point, waits for what it started and clears up after it.
    void use(const QString& what, const std::function<void()>& entry, int settleMs = 400)
    {
        SCOPED_TRACE(what.toStdString());
        ++mUsed;
        const QSet<QWidget*> before = visibleWindows();
        const int linesBefore = mLog->lines().size();
        entry();
        QTest::qWait(settleMs);
        closeNewWindows(before);
        const QStringList unexpected = unexpectedNotAvailable(mLog->lines().mid(linesBefore));
        EXPECT_TRUE(unexpected.isEmpty()) << qPrintable(what) << ":\n" << qPrintable(unexpected.join('\n'));
    }

    QJSValue script(const QString& text) { return runScript(VelmoScript::instance(), text); }

    // Clicks each button of a bar once, on a window opened anew for every click (a button may end
    // it); `open` opens one and returns its bar.
    void useEachButton(const QString& what, const std::function<QWidget*()>& open, int settleMs)
    {
        QWidget* first = open();
        ASSERT_NE(first, nullptr) << qPrintable(what);
        const int buttons = first->findChildren<QAbstractButton*>().size();
        ASSERT_GT(buttons, 0) << qPrintable(what);
        closeNewWindows({});
        for (int i = 0; i < buttons; ++i) {
            use(
                QStringLiteral("%1 button %2").arg(what).arg(i),
                [&open, i] {
                    QWidget* bar = open();
                    const QList<QAbstractButton*> all =
                        bar ? bar->findChildren<QAbstractButton*>() : QList<QAbstractButton*>();
                    if (i < all.size() && all[i]->isEnabled()) {
                        all[i]->click();
                    }
                },
                settleMs);
        }
    }

    // The overlay open on a selection, its annotation editor with its bar bound.
    ScreenShotView* overlayWithSelection()
    {
        ScreenShotLauncher::instance()->screenShot(ShotAction::Edit);
        ScreenShotWindow* window = ScreenShotLauncher::instance()->window();
        if (!window || !window->view()) {
            return nullptr;
        }
        ScreenShotView* view = window->view();
        view->setShotScreenRect(QRect(300, 250, 500, 360));
        view->onSectionChangeEnd();
        if (!view->shotEdit()) {
            view->runAction(ShotAction::Edit);
        }
        // The editor's bar is up: its buttons and shortcuts act on the selection.
        EXPECT_TRUE(QTest::qWaitFor(
            [view] {
                auto* edit = dynamic_cast<ScreenShotEdit*>(view->shotEdit());
                return edit && edit->actionBar() && edit->actionBar()->isVisible();
            },
            5000))
            << "the overlay's editor shows no bar";
        return view;
    }

    LongShotWidget* longShotCapturing()
    {
        ConfStorage::instance()->set(QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction"), 1);
        LongShotLauncher::open(QRect(400, 300, 400, 300), {});
        // A first grab is stitched: the buttons that act on the result are enabled.
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                LongShotWidget* window = LongShotLauncher::current();
                return window && window->stitchedLength() > 0;
            },
            5000))
            << "the long shot stitched no grab";
        return LongShotLauncher::current();
    }

    PinWindow* imagePin(int seed)
    {
        QImage image(240, 160, QImage::Format_RGB32);
        image.fill(QColor(seed % 256, 90, 160));
        QMimeData mime;
        mime.setImageData(image);
        bool handled = false;
        PinWindow* pin = PinWindowRoute::instance()->LoadPinWindowFromMimeData(&mime, &handled);
        if (pin) {
            EXPECT_TRUE(QTest::qWaitFor([pin] { return pin->isVisible(); }, 5000)) << "the pin does not show";
        }
        return pin;
    }

    std::unique_ptr<velmo::test::LogCapture> mLog;
    MainApplication* mApp = nullptr;
    QTimer mAnswerer;
    QTemporaryDir mDir;
    int mUsed = 0;
};

// Every action of a menu and its submenus, filled as they are when they open.
QList<QAction*> menuActions(QMenu* menu)
{
    QList<QAction*> actions;
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        if (QMenu* sub = action->menu()) {
            actions << menuActions(sub);
        } else {
            actions << action;
        }
    }
    return actions;
}

QString pathOf(QAction* action)
{
    QStringList parts{action->text()};
    for (QObject* p = action->parent(); p; p = p->parent()) {
        if (auto* menu = qobject_cast<QMenu*>(p)) {
            if (!menu->title().isEmpty()) {
                parts.prepend(menu->title());
            }
        }
    }
    return parts.join(QStringLiteral(" > "));
}

// The seams without a default are the program's own once it has started (a missing one would
// have ended the start).
TEST_F(Wiring, StartUpInstallsEverySeamWithoutADefault)
{
    EXPECT_EQ(MissingSubsystemSeams(), QStringList());
    EXPECT_EQ(PinSeam::installed(), PinWindowRoute::instance());
    EXPECT_EQ(ScreenshotSeam::installed(), ScreenShotLauncher::instance());
}

TEST_F(Wiring, TrayMenuEntries)
{
    ASSERT_NE(mApp->trayMenu(), nullptr);
    const QList<QAction*> actions = menuActions(mApp->trayMenu());
    ASSERT_FALSE(actions.isEmpty());
    QStringList paths;
    for (QAction* action : actions) {
        paths << pathOf(action);
    }
    for (int i = 0; i < paths.size(); ++i) {
        if (paths[i] == QLatin1String("Exit")) {
            continue; // the command API's quit ends that test
        }
        // The menus are filled again when they open: find the entry anew.
        QAction* action = nullptr;
        for (QAction* candidate : menuActions(mApp->trayMenu())) {
            if (pathOf(candidate) == paths[i]) {
                action = candidate;
            }
        }
        if (!action || !action->isEnabled()) {
            continue;
        }
        use(QStringLiteral("tray: ") + paths[i], [action] { action->trigger(); });
    }
}

// The tray's pins entry says how many pins there are, and opens only when there is one.
TEST_F(Wiring, TrayPinsEntryCountsThePins)
{
    QMenu* tray = mApp->trayMenu();
    ASSERT_NE(tray, nullptr);
    const auto pinsEntry = [tray]() -> QAction* {
        emit tray->aboutToShow();
        for (QAction* action : tray->actions()) {
            if (action->menu() && action->menu()->actions().size() == 2 &&
                action->menu()->actions().first()->text() == QLatin1String("Close all")) {
                return action;
            }
        }
        return nullptr;
    };
    struct Case
    {
        int pins;
        const char* title;
    };
    int seed = 0;
    for (const Case& c : {Case{0, "Pins (0)"}, Case{1, "Pins (1)"}, Case{2, "Pins (2)"}}) {
        while (seed < c.pins) {
            ASSERT_NE(imagePin(40 * ++seed), nullptr);
        }
        QAction* entry = pinsEntry();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), QLatin1String(c.title));
        EXPECT_EQ(entry->isEnabled(), c.pins > 0) << c.title;
    }
}

// The call each command gets; a command added later without a line here fails the test.
QMap<QString, QString> commandCalls(const QString& dir, const QString& image)
{
    const QString rect = QStringLiteral("velmo.genRect(300, 250, 400, 300)");
    return {
        {"openDoc()", "velmo.openDoc()"},
        {"onUrlHandler(QString)", "velmo.onUrlHandler('velmo://open')"},
        {"openConfigurationWindow()", "velmo.openConfigurationWindow()"},
        {"translateClipboard()", "velmo.translateClipboard()"},
        {"moveCursorBy(int,int)", "velmo.moveCursorBy(0, 0)"},
        {"disableShortcuts(bool)", "velmo.disableShortcuts(false)"},
        {"isDisableShortcuts()", "velmo.isDisableShortcuts()"},
        {"runSystem(QString)", "velmo.runSystem('true')"},
        {"runSystemSync(QString)", "velmo.runSystemSync('true')"},
        {"toggleWindowTopmostUnderMouse()", "velmo.toggleWindowTopmostUnderMouse()"},
        {"screenShot(int)", "velmo.screenShot(ShotAction.Copy)"},
        {"screenShotAndEdit()", "velmo.screenShotAndEdit()"},
        {"screenShotAndCopy()", "velmo.screenShotAndCopy()"},
        {"screenShotAndPin()", "velmo.screenShotAndPin()"},
        {"screenShotAndCopyOcr()", "velmo.screenShotAndCopyOcr()"},
        {"openCustomScreenShot()", "velmo.openCustomScreenShot()"},
        {"setScreenShotRect(int,int,int,int)",
         "velmo.screenShotAndEdit(); velmo.setScreenShotRect(300, 250, 400, 300)"},
        {"setScreenShotRectRadius(double)", "velmo.screenShotAndEdit(); velmo.setScreenShotRectRadius(1.5)"},
        {"switchScreenshotMode()", "velmo.screenShotAndEdit(); velmo.switchScreenshotMode()"},
        {"delayScreenShot(double,bool,int,int,int,int,int,double,double)",
         "velmo.delayScreenShot(0.2, false, 0, 0, 0, 0, 0, 0, 0)"},
        {"delayScreenShotWithTips(double,QRect,QSize,double,QRect)",
         "velmo.delayScreenShotWithTips(0.3, " + rect + ", velmo.genRect(0, 0, 400, 300).size, 0, " + rect +
             ")"},
        {"delayScreenShotWithTips(double,QRect,QSize,double)",
         "velmo.delayScreenShotWithTips(0.3, " + rect + ", velmo.genRect(0, 0, 400, 300).size, 0)"},
        {"delayScreenShotWithTips(double,QRect,QSize)",
         "velmo.delayScreenShotWithTips(0.3, " + rect + ", velmo.genRect(0, 0, 400, 300).size)"},
        {"delayScreenShotWithTips(double,QRect)", "velmo.delayScreenShotWithTips(0.3, " + rect + ")"},
        {"delayScreenShotWithTips(double)", "velmo.delayScreenShotWithTips(0.3)"},
        {"getSpRect(int)", "velmo.getSpRect(JuxConst.SpRectAllScreen)"},
        {"genRect(int,int,int,int)", rect},
        {"genRectUnderCursor(int,int)", "velmo.genRectUnderCursor(200, 100)"},
        {"directScreenShot(QRect,int)", "velmo.directScreenShot(" + rect + ", ShotAction.Copy)"},
        {"directScreenShotAndSaveTo(QRect,QString)",
         "velmo.directScreenShotAndSaveTo(" + rect + ", '" + dir + "/direct.png')"},
        {"directScreenShotSpRect(int,int)",
         "velmo.directScreenShotSpRect(JuxConst.SpRectScreenUnderMouse, ShotAction.Copy)"},
        {"longScreenShot(QRect,QMap<QString,QString>)", "velmo.longScreenShot(" + rect + ", {})"},
        {"longScreenShot(QRect)", "velmo.longScreenShot(" + rect + ")"},
        {"gifScreenShot(QRect,QMap<QString,QString>)", "velmo.gifScreenShot(" + rect + ", {})"},
        {"gifScreenShot(QRect)", "velmo.gifScreenShot(" + rect + ")"},
        {"openLongScreenShot(int,int,int,int)", "velmo.openLongScreenShot(300, 250, 400, 300)"},
        {"openGifScreenShot(int,int,int,int)", "velmo.openGifScreenShot(300, 250, 400, 300)"},
        {"gifShotPause()", "velmo.gifShotPause()"},
        {"hasLongShotWidget()", "velmo.hasLongShotWidget()"},
        {"pinFromClipBoard()", "velmo.pinFromClipBoard()"},
        {"pinFromCilpBoard()", "velmo.pinFromCilpBoard()"},
        {"restoreLastClosedPin()", "velmo.restoreLastClosedPin()"},
        {"switchPinGroup()", "velmo.switchPinGroup()"},
        {"closeAllPin()", "velmo.pinFromFiles(['" + image + "']); velmo.closeAllPin()"},
        {"destoryAllPin()", "velmo.pinFromFiles(['" + image + "']); velmo.destoryAllPin()"},
        {"hideOrShowAllPin()", "velmo.pinFromFiles(['" + image + "']); velmo.hideOrShowAllPin()"},
        {"hideOrShowPinsExceptSelected()",
         "velmo.pinFromFiles(['" + image + "']); velmo.hideOrShowPinsExceptSelected()"},
        {"isAllPinHide()", "velmo.isAllPinHide()"},
        {"pinSelectedFile()", "velmo.pinSelectedFile()"},
        {"pinFromFiles(QStringList,QString)", "velmo.pinFromFiles(['" + image + "'], 'test')"},
        {"pinFromFiles(QStringList)", "velmo.pinFromFiles(['" + image + "'])"},
        {"trigMousePenetration()", "velmo.pinFromFiles(['" + image + "']); velmo.trigMousePenetration()"},
        {"setAllPinToRoiMode()", "velmo.pinFromFiles(['" + image + "']); velmo.setAllPinToRoiMode()"},
        {"unsetAllPinToRoiMode()", "velmo.pinFromFiles(['" + image + "']); velmo.unsetAllPinToRoiMode()"},
        {"saveAllPinImageTo(QString)",
         "velmo.pinFromFiles(['" + image + "']); velmo.saveAllPinImageTo('" + dir + "')"},
        {"saveAllPinImageWithDialog()",
         "velmo.pinFromFiles(['" + image + "']); velmo.saveAllPinImageWithDialog()"},
        {"canGloablMouseUse()", "velmo.canGloablMouseUse()"},
        {"quit()", QString()},
    };
}

TEST_F(Wiring, CommandApi)
{
    const QString image = mDir.filePath(QStringLiteral("pin.png"));
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 200));
    ASSERT_TRUE(picture.save(image));
    const QMap<QString, QString> calls = commandCalls(mDir.path(), image);
    const QMetaObject* meta = Velmo::instance()->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Public) {
            continue;
        }
        const QString signature = QString::fromLatin1(method.methodSignature());
        ASSERT_TRUE(calls.contains(signature))
            << "no call written for the command " << signature.toStdString();
        if (signature == QLatin1String("quit()")) {
            continue;
        }
        use(
            QStringLiteral("velmo.") + signature,
            [this, &calls, signature] { script(calls.value(signature)); }, 500);
    }
    // The quit shuts text recognition down on its way.
    Velmo::instance()->quit();
    EXPECT_TRUE(mLog->contains(QStringLiteral("[OcrStartup::shutdown] Text recognition shut down")));
    // What follows in this process is the fixture's clean-up, not the program's quit: on a slow
    // machine it may take longer than the quit's bound, which would end the process mid-test.
    QuitWatchdog::disarm();
}

TEST_F(Wiring, GlobalMouseGestures)
{
    GlobalMouseCommands* gestures = Velmo::instance()->globalMouse();
    ASSERT_NE(gestures, nullptr);
    const char* settings[] = {"shotAndPin",       "shotAndCopy",     "shotAndCopyOcr",
                              "shotAndEdit",      "shotAndSave",     "shotAndQuickSave",
                              "shotAndTranslate", "shotAndLongShot", "shotAndGifShot"};
    constexpr int kCtrlRightDrag = 0x04000000 | 0x100;
    for (const char* name : settings) {
        for (const char* other : settings) {
            ConfStorage::instance()->set(QStringLiteral("Global Mouse.") + QLatin1String(other),
                                         other == name ? kCtrlRightDrag : 0);
        }
        use(
            QStringLiteral("gesture ") + QLatin1String(name),
            [gestures] {
                gestures->onGlobalMouseDragStart(kCtrlRightDrag, QPoint(300, 250));
                gestures->onGlobalMouseDragMove(kCtrlRightDrag, QPoint(500, 400));
                gestures->onGlobalMouseDragRelease(kCtrlRightDrag, QPoint(700, 550));
            },
            1500);
    }
}

TEST_F(Wiring, OverlayButtons)
{
    useEachButton(
        QStringLiteral("overlay"),
        [this]() -> QWidget* {
            ScreenShotView* view = overlayWithSelection();
            auto* edit = view ? dynamic_cast<ScreenShotEdit*>(view->shotEdit()) : nullptr;
            return edit ? edit->actionBar() : nullptr;
        },
        600);
}

TEST_F(Wiring, OverlayShortcuts)
{
    BuiltInShortcutManage* shortcuts = BuiltInShortcutManage::instance();
    for (BuiltInShortcutItem* item : shortcuts->getShotItems() + shortcuts->getShotAndPinItems()) {
        if (item->shortcut.isEmpty()) {
            continue;
        }
        use(
            QStringLiteral("overlay shortcut ") + item->name,
            [this, shortcuts, item] {
                if (ScreenShotView* view = overlayWithSelection()) {
                    shortcuts->onScreenShotShortCut(item->shortcut, view, true);
                    shortcuts->onScreenShotShortCut(item->shortcut, view, false);
                }
            },
            400);
    }
}

TEST_F(Wiring, LongShotButtonsAndShortcuts)
{
    useEachButton(
        QStringLiteral("long-shot"),
        [this]() -> QWidget* {
            LongShotWidget* window = longShotCapturing();
            return window ? window->actionBar() : nullptr;
        },
        800);
    BuiltInShortcutManage* shortcuts = BuiltInShortcutManage::instance();
    for (BuiltInShortcutItem* item : shortcuts->getLongShotItems()) {
        if (item->shortcut.isEmpty()) {
            continue;
        }
        use(
            QStringLiteral("long-shot shortcut ") + item->name,
            [this, shortcuts, item] {
                if (LongShotWidget* window = longShotCapturing()) {
                    shortcuts->onLongShotShortCut(item->shortcut, window, true);
                    shortcuts->onLongShotShortCut(item->shortcut, window, false);
                }
            },
            800);
    }
}

TEST_F(Wiring, PinMenus)
{
    int seed = 1;
    PinWindow* first = imagePin(seed++);
    ASSERT_NE(first, nullptr);
    std::unique_ptr<QMenu> menu(first->buildMenu());
    QStringList paths;
    for (QAction* action : menuActions(menu.get())) {
        paths << pathOf(action);
    }
    menu.reset();
    closeNewWindows({});
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        use(
            QStringLiteral("pin menu: ") + path,
            [this, path, &seed] {
                PinWindow* pin = imagePin(seed++);
                if (!pin) {
                    return;
                }
                QMenu* built = pin->buildMenu();
                for (QAction* action : menuActions(built)) {
                    if (pathOf(action) == path && action->isEnabled()) {
                        action->trigger();
                        break;
                    }
                }
                built->deleteLater();
            },
            400);
    }
}

TEST_F(Wiring, PinShortcuts)
{
    int seed = 1;
    BuiltInShortcutManage* shortcuts = BuiltInShortcutManage::instance();
    QList<BuiltInShortcutItem*> items = shortcuts->getPinItems() + shortcuts->getShotAndPinItems();
    items += shortcuts->getClassItems(QStringLiteral("Image"));
    for (BuiltInShortcutItem* item : items) {
        if (item->shortcut.isEmpty()) {
            continue;
        }
        use(
            QStringLiteral("pin shortcut ") + item->name,
            [this, shortcuts, item, &seed] {
                if (PinWindow* pin = imagePin(seed++)) {
                    shortcuts->onPinWindowShortCut(item->shortcut, pin, true);
                    shortcuts->onPinWindowShortCut(item->shortcut, pin, false);
                }
            },
            400);
    }
}

TEST_F(Wiring, ImageEditWindowButtons)
{
    QImage picture(480, 320, QImage::Format_RGB32);
    picture.fill(QColor(200, 180, 90));
    useEachButton(
        QStringLiteral("image edit window"),
        [picture]() -> QWidget* {
            auto* window = new ImageEditWindow(picture);
            EXPECT_TRUE(QTest::qWaitFor(
                [window] { return window->actionsBar() && window->actionsBar()->isVisible(); }, 5000))
                << "the image edit window shows no bar";
            return window->actionsBar();
        },
        600);
}

} // namespace StartupWiringX11Test
