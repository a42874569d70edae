// Marks on pins: the mark bar, drawing through the pin's view, the ".mark" file across restarts,
// hiding, clearing, a damaged file and an interrupted write.
#include "PinTestSupport.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "editor/EditItem.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/magnifier/EditItemMagnifier.h"
#include "editor/items/magnifier/MarkMagnifierConfig.h"
#include "pins/MouseThroughCtrl.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowRoute.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/LogCapture.h"
#include "support/ScreenDpi.h"
#include "support/ShownPlaces.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

class PinMarkEdit : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        initMarkEdit();
        mSavedPin = GlobalSettings::instance().pin;
        mSavedMouse = GlobalSettings::instance().pinMouse;
    }
    void TearDown() override
    {
        GlobalSettings::instance().pin = mSavedPin;
        GlobalSettings::instance().pinMouse = mSavedMouse;
        PinFixture::TearDown();
    }
    PinWindowPixmap* pin()
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(200, 150, qRgb(30, 60, mSeed++)));
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        EXPECT_NE(made, nullptr);
        if (made) {
            made->show();
        }
        return made;
    }
    PinWindowPixmap* onlyPin()
    {
        const QList<PinWindow*> pins = route()->pins();
        return pins.size() == 1 ? qobject_cast<PinWindowPixmap*>(pins.first()) : nullptr;
    }
    // A rectangle added as the editor's reader would bring it back.
    static EditItem* addRect(PinWindowPixmap* p, const QString& id)
    {
        return p->getEditManage()->addItemByData({{"EditTypeName", QStringLiteral("Geometry")},
                                                  {"ItemID", id},
                                                  {"SelectionRect", QRectF(20, 20, 60, 40)}});
    }
    static void sendMouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, local, target->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    GlobalSettings::Pin mSavedPin;
    GlobalSettings::PinMouse mSavedMouse;
    int mSeed = 1;
};

TEST_F(PinMarkEdit, DrawingOnThePinKeepsTheMarkAcrossARestart)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->setMarkEnable(true);
    ASSERT_TRUE(p->isMarkEnable());
    ASSERT_NE(p->markBar(), nullptr);
    EXPECT_TRUE(p->actionShowMarkBar()->isChecked());
    EXPECT_FALSE(p->canTransform()) << "the pin stays put while marking";
    p->switchMarkEditTypeTo(QStringLiteral("Geometry"));
    ASSERT_TRUE(p->getEditManage()->isEditMode());

    QWidget* viewport = p->view()->viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton);
    for (int step = 1; step <= 4; ++step) {
        sendMouse(viewport, QEvent::MouseMove, QPoint(30 + step * 20, 30 + step * 15), Qt::LeftButton);
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(110, 90), Qt::NoButton);
    ASSERT_EQ(p->getEditManage()->editItems().size(), 1) << "the pin's view hands the drag to the editor";

    p->actionShowMarkBar()->trigger();
    EXPECT_FALSE(p->isMarkEnable());
    EXPECT_TRUE(p->canTransform());
    const QString file = p->marksFilePath();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(p->relatedFiles().contains(file)) << "the marks go with the pin";

    restart();
    PinWindowPixmap* back = onlyPin();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->existingEditManage(), nullptr);
    EXPECT_EQ(back->existingEditManage()->editItems().size(), 1);
}

// The tool keys are Shift and a digit; the window system hands them over as the symbol the
// chord types ("!" for Shift+1), as it does on the overlay.
TEST_F(PinMarkEdit, ShiftDigitKeysPickTheToolsOnThePin)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->setMarkEnable(true);
    ASSERT_NE(p->markBar(), nullptr);
    struct Case
    {
        Qt::Key key;
        const char* text;
        const char* tool;
    };
    const Case cases[] = {
        {Qt::Key_Exclam, "!", "Geometry"},
        {Qt::Key_NumberSign, "#", "Arrow"},
        {Qt::Key_ParenLeft, "(", "Eraser"},
        {Qt::Key_Percent, "%", "Pencil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ShiftModifier, QLatin1String(c.text));
        QCoreApplication::sendEvent(p->view(), &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::ShiftModifier, QLatin1String(c.text));
        QCoreApplication::sendEvent(p->view(), &release);
        ASSERT_NE(p->getEditManage(), nullptr);
        EXPECT_EQ(p->getEditManage()->currentEditTypeName(), QLatin1String(c.tool));
    }
}

TEST_F(PinMarkEdit, MarkBarSitsBesideThePinWithSaveAndDone)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->setMarkEnable(true);
    ActionsBar* bar = p->markBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    const QRect content = p->contentRect().toRect();
    const QRect placed = bar->geometryGlobal();
    EXPECT_TRUE(placed.top() >= content.bottom() || placed.bottom() <= content.top())
        << "below or above the content, never over it";

    // "Done" ends editing through the Mark action, which writes the marks.
    emit p->sigDoneBtnClicked();
    EXPECT_FALSE(p->isMarkEnable());
    EXPECT_FALSE(p->actionShowMarkBar()->isChecked());
    EXPECT_TRUE(QFileInfo::exists(p->marksFilePath())) << "an empty canvas is written too";
    EXPECT_TRUE(waitFor([bar = QPointer<ActionsBar>(bar)]() { return bar.isNull(); }));
}

// Every bar a pin opens is shown where it stays: its window is mapped at its place beside the
// pin, not at a first place and moved right after, which a window manager may not follow (the
// mark bar stayed at the screen's corner, its buttons out of the user's reach).
TEST_F(PinMarkEdit, EveryBarOfAPinIsShownWhereItStays)
{
    GlobalSettings::instance().pin.showMouseThroughToolBar = true;
    LocalStorage.set(QStringLiteral("MouseThroughCtrl.NoShowGuide"), true);
    const struct
    {
        const char* name;
        std::function<void(PinWindowPixmap*)> open;
        std::function<QWidget*(PinWindowPixmap*)> bar;
    } bars[] = {
        {"the mark bar", [](PinWindowPixmap* p) { p->setMarkEnable(true); },
         [](PinWindowPixmap* p) -> QWidget* { return p->markBar(); }},
        {"the mouse-through bar", [](PinWindowPixmap* p) { p->setMousePenetration(true); },
         [](PinWindowPixmap* p) -> QWidget* {
             return p->mouseThroughCtrl() ? p->mouseThroughCtrl()->bar() : nullptr;
         }},
    };
    for (const auto& c : bars) {
        SCOPED_TRACE(c.name);
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        settle();
        const velmo::test::ShownPlaces places;
        c.open(p);
        QWidget* bar = c.bar(p);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(waitFor([bar] { return bar->isVisible(); }));
        settle();
        const QRect shown = places.firstShownAt(bar);
        ASSERT_FALSE(shown.isNull()) << "the bar's window was not shown";
        EXPECT_EQ(shown.topLeft(), bar->geometry().topLeft()) << "moved after it was shown";
        EXPECT_GT(
            QRect(shown.topLeft(), bar->size()).intersected(p->geometry().adjusted(-80, -80, 80, 80)).width(),
            0)
            << "not beside the pin";
        p->destoryPinNoConfirm();
        settle();
    }
    LocalStorage.remove(QStringLiteral("MouseThroughCtrl.NoShowGuide"));
}

// At 144 and 192 dpi the mark bar kept its buttons at their size at 96 while the rest of the
// program grew: it took the window system's device ratio, 1 on X11, for the screen's.
TEST_F(PinMarkEdit, TheMarkBarsButtonsFollowTheScreensRatio)
{
    QMap<double, int> doneHeight;
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const velmo::test::ScopedScreenDpi dpi(96 * ratio);
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        p->setMarkEnable(true);
        ActionsBar* bar = p->markBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->pixelRatio(), ratio);
        QAbstractButton* done = nullptr;
        for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
            if (button->toolTip() == QLatin1String("Done")) {
                done = button;
            }
        }
        ASSERT_NE(done, nullptr);
        doneHeight[ratio] = done->height();
        p->setMarkEnable(false);
        p->close();
    }
    EXPECT_NEAR(doneHeight[1.5], 1.5 * doneHeight[1.0], 1.0);
    EXPECT_NEAR(doneHeight[2.0], 2 * doneHeight[1.0], 1.0);
}

TEST_F(PinMarkEdit, EditingEndsWhenThePinHidesButNotForTheSaveDialog)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->actionShowMarkBar()->trigger();
    ASSERT_TRUE(p->isMarkEnable());

    p->onParentWindowTempHideForSaveDialog();
    p->hide();
    EXPECT_TRUE(p->isMarkEnable()) << "the save dialog only hides the pin for a moment";
    EXPECT_FALSE(p->markBar()->isVisible());
    p->show();
    p->onParentWindowRestoreFromSaveDialog();
    ASSERT_TRUE(p->isMarkEnable());
    EXPECT_TRUE(p->markBar()->isVisible());

    addRect(p, QStringLiteral("Geometry.hide"));
    p->hide();
    EXPECT_FALSE(p->isMarkEnable());
    EXPECT_FALSE(p->actionShowMarkBar()->isChecked());
    EXPECT_GT(QFileInfo(p->marksFilePath()).size(), 0);
}

TEST_F(PinMarkEdit, PenetrationAndThumbnailModeEndOrRefuseEditing)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    LocalStorage.set(QStringLiteral("MouseThroughCtrl.NoShowGuide"), true);
    p->setMarkEnable(true);
    p->setMousePenetration(true);
    EXPECT_FALSE(p->isMarkEnable());
    p->setMarkEnable(true);
    EXPECT_FALSE(p->isMarkEnable()) << "a pin that lets the mouse through takes no marks";
    p->setMousePenetration(false);

    p->setMarkEnable(true);
    p->setDisplayMode(1, p->geometry().center());
    EXPECT_FALSE(p->isMarkEnable());
}

TEST_F(PinMarkEdit, ClearMarkEmptiesTheCanvasAndTheFile)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    addRect(p, QStringLiteral("Geometry.a"));
    addRect(p, QStringLiteral("Geometry.b"));
    ASSERT_TRUE(p->saveMarks());
    const qint64 withMarks = QFileInfo(p->marksFilePath()).size();

    p->clearAllMark();
    EXPECT_TRUE(waitFor([p]() { return p->getEditManage()->editItems().isEmpty(); }));
    EXPECT_LT(QFileInfo(p->marksFilePath()).size(), withMarks) << "rewritten at once, editing off";

    restart();
    PinWindowPixmap* back = onlyPin();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getEditManage()->editItems().isEmpty());
}

TEST_F(PinMarkEdit, HiddenMarksStayHiddenAfterARestart)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    addRect(p, QStringLiteral("Geometry.h"));
    p->saveMarks();
    p->actionHideMark()->trigger();
    EXPECT_TRUE(p->isHideMark());
    EXPECT_FALSE(p->getEditManage()->isVisible());

    // Starting to mark shows the marks again and leaves "Hide Mark" disabled meanwhile.
    p->actionShowMarkBar()->trigger();
    EXPECT_FALSE(p->isHideMark());
    EXPECT_FALSE(p->actionHideMark()->isEnabled());
    p->actionShowMarkBar()->trigger();
    EXPECT_TRUE(p->actionHideMark()->isEnabled());
    p->hideMark();
    ASSERT_TRUE(p->isHideMark());

    restart();
    PinWindowPixmap* back = onlyPin();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isHideMark());
    ASSERT_NE(back->existingEditManage(), nullptr);
    EXPECT_FALSE(back->existingEditManage()->isVisible());
    EXPECT_EQ(back->existingEditManage()->editItems().size(), 1);
}

TEST_F(PinMarkEdit, DamagedMarksFileOpensThePinWithoutMarksAndKeepsTheFile)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    addRect(p, QStringLiteral("Geometry.d"));
    ASSERT_TRUE(p->saveMarks());
    const QString file = p->marksFilePath();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 16);
    bytes.truncate(bytes.size() / 2);
    bytes.append(QByteArray(8, char(0xff)));
    f.resize(0);
    f.write(bytes);
    f.close();

    velmo::test::LogCapture log;
    restart();
    PinWindowPixmap* back = onlyPin();
    ASSERT_NE(back, nullptr) << "a damaged marks file never fails the pin";
    EXPECT_TRUE(back->getEditManage()->editItems().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[PinWindowMarkEdit::restoreMarks]")));
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes) << "kept until the user changes the marks";
}

TEST_F(PinMarkEdit, InterruptedWriteLeavesThePreviousMarksReadable)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    addRect(p, QStringLiteral("Geometry.kept"));
    ASSERT_TRUE(p->saveMarks());
    const QString file = p->marksFilePath();
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray previous = before.readAll();
    before.close();
    for (int i = 0; i < 200; ++i) {
        addRect(p, QStringLiteral("Geometry.n%1").arg(i));
    }

    // The disk gives out part way: no write may grow a file past a few bytes.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = p->saveMarks();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), previous);
    after.close();
    p->destoryPinNoConfirm();
    settle();

    PinWindowPixmap* other = pin();
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->getEditManage()->loadFromBytes(previous));
    EXPECT_EQ(other->getEditManage()->editItems().size(), 1);
}

TEST_F(PinMarkEdit, MarkEntriesOfTheMenu)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    std::unique_ptr<QMenu> menu(p->buildMenu());
    const QStringList entries = pinMenuEntries(menu.get());
    EXPECT_TRUE(entries.contains(QStringLiteral("Mark")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Hide Mark")));

    p->actionShowMarkBar()->trigger();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), p->mapToGlobal(QPoint(5, 5)));
    request.setAccepted(true);
    p->popupMenu(&request);
    EXPECT_FALSE(request.isAccepted()) << "no menu while marking";
    p->actionShowMarkBar()->trigger();
}

TEST_F(PinMarkEdit, MarkupToolbarMouseActionTogglesEditing)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    GlobalSettings::instance().pinMouse.markBar = 0x02000001; // Shift + left click
    const QPoint at = p->geometry().center();
    QTest::mouseClick(p, Qt::LeftButton, Qt::ShiftModifier, p->mapFromGlobal(at));
    EXPECT_TRUE(p->isMarkEnable());
    p->setMarkEnable(false);
}

} // namespace

// Outside editing the pin's undo keys still step through the marks: the next start shows what
// the pin showed.
TEST_F(PinMarkEdit, AnUndoOrRedoAfterEditingIsKeptAcrossARestart)
{
    struct Case
    {
        const char* steps;
        int shown;
    };
    const Case cases[] = {{"u", 1}, {"uu", 0}, {"uur", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        route()->clearPinsOnScreen();
        settle();
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        // Two rectangles apart, each in an editing session of its own.
        for (int left : {10, 120}) {
            p->setMarkEnable(true);
            p->switchMarkEditTypeTo(QStringLiteral("Geometry"));
            QWidget* viewport = p->view()->viewport();
            sendMouse(viewport, QEvent::MouseButtonPress, QPoint(left, 20), Qt::LeftButton);
            sendMouse(viewport, QEvent::MouseMove, QPoint(left + 20, 40), Qt::LeftButton);
            sendMouse(viewport, QEvent::MouseMove, QPoint(left + 50, 60), Qt::LeftButton);
            sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(left + 50, 60), Qt::NoButton);
            p->setMarkEnable(false);
        }
        ASSERT_EQ(p->getEditManage()->editItems().size(), 2);
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'u') {
                p->undoMark();
            } else {
                p->redoMark();
            }
        }
        restart();
        PinWindowPixmap* back = onlyPin();
        ASSERT_NE(back, nullptr);
        int shown = 0;
        if (TrigerGraphicEditManage* manage = back->existingEditManage()) {
            for (EditItem* item : manage->editItems()) {
                shown += item->asGraphicsItem()->isVisible() ? 1 : 0;
            }
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// A magnifier whose outline gets thinner (a tool setting applied to it) and is then taken away by
// an undo: the pin's next paint must not meet it. Each case shrinks it once more by a step the
// scene's index notices.
TEST_F(PinMarkEdit, AMagnifierShrunkByItsSettingsLeavesNothingBehindWhenUndone)
{
    MarkMagnifierConfig& config = MarkMagnifierConfig::instance();
    const double savedWidth = config.penWidth;
    const double savedMagnification = config.magnification;
    const struct
    {
        double drawnWidth;
        double laterWidth;
    } cases[] = {{12, 1}, {8, 2}, {20, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawnWidth);
        route()->clearPinsOnScreen();
        settle();
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        config.penWidth = c.drawnWidth;
        config.magnification = 2;
        p->setMarkEnable(true);
        p->switchMarkEditTypeTo(QStringLiteral("Magnifier"));
        QWidget* viewport = p->view()->viewport();
        sendMouse(viewport, QEvent::MouseButtonPress, QPoint(40, 40), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, QPoint(60, 70), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, QPoint(80, 100), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(80, 100), Qt::NoButton);
        const QList<EditItem*> items = p->getEditManage()->editItems();
        ASSERT_EQ(items.size(), 1);
        auto* magnifier = dynamic_cast<EditItemMagnifier*>(items.first());
        ASSERT_NE(magnifier, nullptr);
        ASSERT_TRUE(magnifier->isCreated());
        // Filed by the scene at its drawn size.
        p->grab();

        config.penWidth = c.laterWidth;
        magnifier->initParams();
        p->grab();
        const QRectF after = magnifier->sceneBoundingRect();

        p->undoMark();
        EXPECT_TRUE(p->getEditManage()->editItems().isEmpty());
        // The whole canvas is painted and searched: an index entry left at the old size would
        // be followed to the deleted magnifier.
        p->grab();
        p->scene()->items(p->scene()->sceneRect().adjusted(-50, -50, 50, 50));
        EXPECT_FALSE(after.isEmpty());
        p->setMarkEnable(false);
    }
    config.penWidth = savedWidth;
    config.magnification = savedMagnification;
}
