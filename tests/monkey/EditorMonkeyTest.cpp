// The screenshot overlay's editor under random input: tool keys and bar buttons, drags, clicks,
// double clicks, wheels, keys, undo, redo, copy and steps through earlier screenshots, on the real
// overlay view with its scene, edit manager and bars (only the screens are fakes).
#include "MonkeyCanvas.h"
#include "MonkeyInput.h"
#include "MonkeyRun.h"
#include "EditorTestKinds.h"
#include "OverlayMonkeyFixture.h"

#include "actionsbar/ActionsBar.h"
#include "actions/ScreenShotActBarConf.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/EditItem.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "screenshot/ScreenShotEdit.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace editormonkey {

using namespace velmo::monkey;

// The overlay's tool keys (with Shift) and the kinds the bar offers.
const int kToolKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6,      Qt::Key_7,
                         Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_Minus, Qt::Key_Equal, Qt::Key_BracketLeft};
const char* const kKinds[] = {"Geometry", "BrokenLine", "Arrow",     "Serial",    "Pencil",    "Marker",    "Mosaic",
                              "Text",     "Eraser",     "HighLight", "Watermark", "Magnifier", "AutoMosaic"};
// Keys a user presses while annotating: editing keys, arrows, and letters and digits that type into
// a text or pick an overlay command. Keys that hand the shot to another subsystem (long shot,
// recording, saving, printing, recognition) are left out.
const int kPlainKeys[] = {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                          Qt::Key_Down,   Qt::Key_Tab,       Qt::Key_Space, Qt::Key_Escape, Qt::Key_Return,
                          Qt::Key_Home,   Qt::Key_End,       Qt::Key_A,     Qt::Key_B,      Qt::Key_X,
                          Qt::Key_Z,      Qt::Key_E,         Qt::Key_1,     Qt::Key_5,      Qt::Key_Period,
                          Qt::Key_Comma,  Qt::Key_Equal,     Qt::Key_Minus, Qt::Key_R,      Qt::Key_C};

class EditorMonkey : public OverlayMonkeyFixture
{
protected:
    void SetUp() override
    {
        ScreenShotView::setClockForTest([] { return clock(); });
        OverlayMonkeyFixture::SetUp();
    }
    void TearDown() override
    {
        OverlayMonkeyFixture::TearDown();
        ScreenShotView::setClockForTest(nullptr);
    }

    // The undo stack merges changes by time: a clock of the run's own keeps replays alike.
    static qint64& clock()
    {
        static qint64 ms = 1700000000000;
        return ms;
    }
    void takeClock(Rng& rng)
    {
        clock() += rng.between(20, 1500);
        TrigerGraphicEditManage* m = manage();
        if (m && m != mClockedManage) {
            m->unredo()->setClock([] { return clock(); });
            mClockedManage = m;
        }
    }

    QWidget* viewport() const { return view->viewport(); }
    QRect viewRect() const { return viewport()->rect(); }

    // A new overlay, as the next screenshot command opens it, with an area chosen by a drag.
    void newShot(Rng& rng)
    {
        delete view;
        view = newView();
        item = view->selectItem();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(view->scene(), &activate);
        if (mCopied && rng.chance(50)) {
            // The last copy is the newest screenshot of the history, annotations and all.
            journal::step(QStringLiteral("new overlay, previous screenshot ,"));
            keyClick(view, Qt::Key_Comma, Qt::NoModifier);
            QCoreApplication::processEvents();
            TrigerGraphicEditManage* m = manage();
            EXPECT_EQ(m ? shownAnnotations(m) : QStringList(), *mCopied) << "the copied shot from the history";
            mCopied.reset();
            return;
        }
        mCopied.reset();
        const QRect area = viewRect().adjusted(10, 10, -10, -10);
        const QPoint from(rng.between(area.left(), area.center().x() - 40),
                          rng.between(area.top(), area.center().y() - 40));
        const QPoint to(rng.between(area.center().x() + 40, area.right()),
                        rng.between(area.center().y() + 40, area.bottom()));
        journal::step(QStringLiteral("new overlay, select (%1,%2)-(%3,%4)")
                          .arg(from.x())
                          .arg(from.y())
                          .arg(to.x())
                          .arg(to.y()));
        mouseDrag(viewport(), from, to, 4, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::processEvents();
    }

    // Saved and read into a canvas of its own, the annotations and their undo steps are the same.
    void roundTrip()
    {
        TrigerGraphicEditManage* m = manage();
        if (!m || view->getScreenshotStatus() == ScreenShotView::StatusEnded) {
            return;
        }
        m->exitEditMode();
        const QByteArray bytes = m->saveToBytes();
        velmo::test::TestCanvas copy(view->scene()->sceneRect(), TrigerGraphicEditManage::ScreenShot);
        EXPECT_TRUE(copy.manage->loadFromBytes(bytes)) << "the saved canvas does not read";
        EXPECT_EQ(shownAnnotations(copy.manage), shownAnnotations(m)) << "the annotations read back";
        // The steps of the marks; those of the area (custom ones) belong to the overlay, not to the canvas.
        const auto markSteps = [](const TrigerEditItemUnredo* unredo) {
            int count = 0;
            int index = -1;
            for (int i = 0; i < unredo->records().size(); ++i) {
                if (unredo->records().at(i).type != TrigerEditItemUnredo::Custom) {
                    ++count;
                    index = i <= unredo->index() ? count - 1 : index;
                }
            }
            return std::make_pair(count, index);
        };
        EXPECT_EQ(markSteps(copy.manage->unredo()).first, markSteps(m->unredo()).first) << "the undo steps read back";
        EXPECT_EQ(copy.manage->unredo()->index(), markSteps(m->unredo()).second);
    }

    TrigerGraphicEditManage* manage() const
    {
        auto* edit = view ? dynamic_cast<ScreenShotEdit*>(view->shotEdit()) : nullptr;
        return edit ? edit->editManager() : nullptr;
    }

    // Mostly inside the selection, where annotations are drawn; now and then anywhere.
    QPoint somewhere(Rng& rng) const
    {
        const QRect shot = view->getShotRect();
        if (!shot.isEmpty() && rng.chance(85)) {
            const QPoint p = view->mapFromScene(rng.pointIn(QRectF(shot).adjusted(-8, -8, 8, 8)));
            return p;
        }
        return rng.pointIn(viewRect()).toPoint();
    }

    static Qt::KeyboardModifiers someModifiers(Rng& rng, int percent)
    {
        Qt::KeyboardModifiers modifiers;
        if (rng.chance(percent)) {
            modifiers |= Qt::ShiftModifier;
        }
        if (rng.chance(percent / 2)) {
            modifiers |= Qt::ControlModifier;
        }
        if (rng.chance(percent / 2)) {
            modifiers |= Qt::AltModifier;
        }
        return modifiers;
    }

    // Where keys go: the scene's focus item (a proxy names its widget).
    void noteFocus() const
    {
        QGraphicsItem* focus = view->scene()->focusItem();
        QString what = QStringLiteral("none");
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(focus)) {
            QWidget* inner = proxy->widget() ? proxy->widget()->focusWidget() : nullptr;
            what = QStringLiteral("proxy of %1, focus widget %2")
                       .arg(QLatin1String(proxy->widget() ? proxy->widget()->metaObject()->className() : "nothing"),
                            QLatin1String(inner ? inner->metaObject()->className() : "none"));
        } else if (focus) {
            auto* annotation = dynamic_cast<EditItem*>(focus);
            what = annotation ? annotation->editTypeName() : QStringLiteral("item of type %1").arg(focus->type());
        }
        journal::note(QStringLiteral("(keys go to %1)").arg(what));
    }
    void step(Rng& rng);
    bool checkInvariants(const char* after);
    bool undoAllRedoAll();

    ModalCloser closer;
    QPointer<TrigerGraphicEditManage> mClockedManage;
    // What the last copy that ended a shot showed.
    std::optional<QStringList> mCopied;
};

void EditorMonkey::step(Rng& rng)
{
    takeClock(rng);
    const int kind = rng.weighted({12, 4, 25, 8, 3, 3, 5, 12, 8, 5, 1, 3, 3, 3, 1, 1, 1});
    if (kind == 0 || kind == 7 || kind == 8 || kind == 9 || kind == 10 || kind == 11 || kind == 14) {
        noteFocus();
    }
    switch (kind) {
    case 0: {
        const int key = kToolKeys[rng.below(int(std::size(kToolKeys)))];
        journal::step(QStringLiteral("tool key Shift+%1").arg(QKeySequence(key).toString()));
        keyClick(view, key, Qt::ShiftModifier);
        break;
    }
    case 1: {
        const char* kind = kKinds[rng.below(int(std::size(kKinds)))];
        journal::step(QStringLiteral("tool button %1").arg(QLatin1String(kind)));
        if (TrigerGraphicEditManage* m = manage(); m && m->toolGroup()) {
            m->toolGroup()->selectValue(QString::fromLatin1(kind));
        }
        break;
    }
    case 2: {
        const QPoint from = somewhere(rng);
        const QPoint to = rng.chance(80) ? from + QPoint(rng.between(-200, 200), rng.between(-150, 150))
                                         : somewhere(rng);
        const Qt::KeyboardModifiers modifiers = someModifiers(rng, 15);
        stepDrag(viewport(), from, to, rng.between(1, 12), modifiers);
        break;
    }
    case 3: {
        const QPoint at = somewhere(rng);
        const Qt::KeyboardModifiers modifiers = someModifiers(rng, 10);
        stepClick(viewport(), at, modifiers);
        break;
    }
    case 4: {
        const QPoint at = somewhere(rng);
        journal::step(QStringLiteral("double click (%1,%2)").arg(at.x()).arg(at.y()));
        mouseDoubleClick(viewport(), at, Qt::LeftButton, Qt::NoModifier);
        break;
    }
    case 5: {
        const QPoint from = somewhere(rng);
        const QPoint to = rng.chance(50) ? from : somewhere(rng);
        journal::step(QStringLiteral("right drag (%1,%2)-(%3,%4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        mouseDrag(viewport(), from, to, 3, Qt::RightButton, Qt::NoModifier);
        break;
    }
    case 6: {
        const QPoint at = somewhere(rng);
        const int delta = rng.chance(50) ? 120 : -120;
        const Qt::KeyboardModifiers modifiers = someModifiers(rng, 50);
        journal::step(QStringLiteral("wheel %1%2 at (%3,%4)").arg(describeModifiers(modifiers)).arg(delta).arg(at.x()).arg(at.y()));
        wheel(viewport(), at, delta, modifiers);
        break;
    }
    case 7: {
        const int key = kPlainKeys[rng.below(int(std::size(kPlainKeys)))];
        const Qt::KeyboardModifiers modifiers = someModifiers(rng, 12) & ~Qt::AltModifier;
        journal::step(QStringLiteral("key %1%2").arg(describeModifiers(modifiers), QKeySequence(key).toString()));
        keyClick(view, key, modifiers);
        break;
    }
    case 8:
        journal::step(QStringLiteral("undo Ctrl+Z"));
        keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        break;
    case 9:
        journal::step(QStringLiteral("redo Ctrl+Y"));
        keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        break;
    case 10: {
        journal::step(QStringLiteral("copy Ctrl+C"));
        const QRect shot = view->getShotRect();
        journal::note(QStringLiteral("(selection %1x%2 at %3,%4, status %5)")
                          .arg(shot.width())
                          .arg(shot.height())
                          .arg(shot.x())
                          .arg(shot.y())
                          .arg(view->getScreenshotStatus()));
        const QStringList shown = manage() ? shownAnnotations(manage()) : QStringList();
        // A history entry copied unchanged writes no entry of its own, so the newest one stays
        // whatever came before; whether a step changed it is not seen from here.
        const bool fromHistory = view->historyIndex() != 0;
        keyClick(view, Qt::Key_C, Qt::ControlModifier);
        if (view->getScreenshotStatus() == ScreenShotView::StatusEnded) {
            mCopied = fromHistory ? std::nullopt : std::optional<QStringList>(shown);
        }
        break;
    }
    case 11: {
        const int which = rng.below(4);
        const int keys[] = {Qt::Key_Comma, Qt::Key_Period, Qt::Key_R, Qt::Key_R};
        const Qt::KeyboardModifiers modifiers = which == 3 ? Qt::ShiftModifier : Qt::NoModifier;
        journal::step(QStringLiteral("history %1%2").arg(describeModifiers(modifiers), QKeySequence(keys[which]).toString()));
        keyClick(view, keys[which], modifiers);
        break;
    }
    case 12: {
        journal::step(QStringLiteral("export"));
        const QRect shot = view->getShotRect();
        const QPixmap pixmap = view->getRawPixmap(rng.chance(30));
        if (!shot.isEmpty() && view->getScreenshotStatus() != ScreenShotView::StatusEnded) {
            EXPECT_FALSE(pixmap.isNull()) << "nothing exported for a selection";
        }
        break;
    }
    case 13:
        journal::step(QStringLiteral("wait 30 ms"));
        QTest::qWait(30);
        break;
    case 14:
        journal::step(QStringLiteral("clear all Ctrl+Shift+Z"));
        keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case 15:
        if (rng.chance(50)) {
            journal::step(QStringLiteral("undo all, redo all"));
            undoAllRedoAll();
        } else {
            journal::step(QStringLiteral("save and read the canvas"));
            roundTrip();
        }
        break;
    default:
        journal::step(QStringLiteral("close the overlay"));
        view->exitShot();
        break;
    }
    QCoreApplication::processEvents();
}

bool EditorMonkey::checkInvariants(const char* after)
{
    TrigerGraphicEditManage* m = manage();
    if (!m) {
        return true;
    }
    const TrigerEditItemUnredo* unredo = m->unredo();
    EXPECT_GE(unredo->index(), -1) << after;
    EXPECT_LT(unredo->index(), unredo->records().size()) << after;
    for (EditItem* annotation : m->editItems()) {
        const QGraphicsItem* graphics = annotation->asGraphicsItem();
        EXPECT_EQ(graphics ? graphics->scene() : nullptr, view->scene()) << after << ": an annotation off the scene";
    }
    return !::testing::Test::HasFailure();
}

// Undoing everything and redoing up to where the canvas stood brings back the same annotations.
bool EditorMonkey::undoAllRedoAll()
{
    TrigerGraphicEditManage* m = manage();
    if (!m || view->getScreenshotStatus() == ScreenShotView::StatusEnded) {
        return true;
    }
    // A text still being typed or a line still being drawn ends first, as a tool change ends it.
    m->exitEditMode();
    QCoreApplication::processEvents();
    return undoAllAndRedoBack(m->unredo(), [m] { return shownAnnotations(m).join(QLatin1Char(' ')); });
}

TEST_F(EditorMonkey, RandomAnnotatingKeepsTheOverlayWhole)
{
    const Plan plan = planFromEnvironment(2, 300);
    const Totals totals = run("editor", plan, [this](quint32, Rng& rng, int steps) {
        newShot(rng);
        while (journal::stepCount() < steps) {
            if (view->getScreenshotStatus() == ScreenShotView::StatusEnded) {
                newShot(rng);
            }
            step(rng);
            if (!checkInvariants("step")) {
                return false;
            }
        }
        return undoAllRedoAll();
    });
    EXPECT_GT(totals.steps, 0);
}

} // namespace editormonkey
