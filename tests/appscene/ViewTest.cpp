#include "SceneTestItems.h"

#include "editor/PointInfoLoupe.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "saving/PixmapUtils.h"
#include "support/LogCapture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

using velmo::test::activateScene;
using velmo::test::FakeAnnotation;
using velmo::test::FakeLoupe;
using velmo::test::LogCapture;

namespace {

// The owner window: records what the view lets through.
class OwnerWindow : public QWidget
{
public:
    QStringList seen;

protected:
    void keyPressEvent(QKeyEvent* e) override { seen << QStringLiteral("press ") + keyName(e); }
    void keyReleaseEvent(QKeyEvent* e) override { seen << QStringLiteral("release ") + keyName(e); }
    void wheelEvent(QWheelEvent*) override { seen << QStringLiteral("wheel"); }
    void mouseReleaseEvent(QMouseEvent*) override { seen << QStringLiteral("mouse release"); }
    void contextMenuEvent(QContextMenuEvent*) override { seen << QStringLiteral("menu"); }

private:
    static QString keyName(QKeyEvent* e)
    {
        switch (e->key()) {
        case Qt::Key_Alt:
            return QStringLiteral("Alt");
        case Qt::Key_Shift:
            return QStringLiteral("Shift");
        default:
            return QKeySequence(e->key()).toString();
        }
    }
};

// Records the scene events the view produces.
class SceneEventLog : public QObject
{
public:
    explicit SceneEventLog(QObject* scene) { scene->installEventFilter(this); }
    QList<QEvent::Type> types;
    int wheelDelta = 0;
    Qt::Orientation wheelOrientation = Qt::Vertical;
    QPointF releaseDownPos;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        types << e->type();
        if (e->type() == QEvent::GraphicsSceneWheel) {
            auto* w = static_cast<QGraphicsSceneWheelEvent*>(e);
            wheelDelta = w->delta();
            wheelOrientation = w->orientation();
        } else if (e->type() == QEvent::GraphicsSceneMouseRelease) {
            releaseDownPos = static_cast<QGraphicsSceneMouseEvent*>(e)->buttonDownScenePos(Qt::LeftButton);
        }
        return false;
    }
};

struct Call
{
    QKeySequence sequence;
    bool press;
    bool operator==(const Call& o) const { return sequence == o.sequence && press == o.press; }
};

class ViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner = new OwnerWindow;
        owner->resize(40, 30);
        view = new TrigerGraphicView(owner);
        view->setFrameShape(QFrame::NoFrame);
        view->resize(40, 30);
        scene = view->graphicScene();
        scene->setProperty("SceneRect", QRectF(0, 0, 40, 30));
        activateScene(scene);
    }
    void TearDown() override { delete owner; }

    void installCallback(std::function<bool(const QKeySequence&, bool)> answer)
    {
        view->mKeyCallback = [this, answer](QKeySequence sequence, bool press) {
            calls.append({sequence, press});
            return answer(sequence, press);
        };
    }
    void pressAndRelease(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(view, &press);
        if (!view) {
            return;
        }
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(view, &release);
    }

    QPointer<OwnerWindow> owner;
    QPointer<TrigerGraphicView> view;
    TrigerGraphicScene* scene = nullptr;
    QList<Call> calls;
};

struct KeyCase
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool takeOnPress;
    bool takeOnRelease;
    QList<Call> calls;
    QStringList ownerSees;
};

class KeyRoutingTest : public ViewTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyRoutingTest, PressAndReleaseActOnce)
{
    const KeyCase& c = GetParam();
    installCallback(
        [&c](const QKeySequence&, bool press) { return press ? c.takeOnPress : c.takeOnRelease; });
    pressAndRelease(c.key, c.modifiers);
    EXPECT_EQ(calls.size(), c.calls.size());
    for (int i = 0; i < qMin(calls.size(), c.calls.size()); ++i) {
        EXPECT_EQ(calls[i].sequence, c.calls[i].sequence) << i;
        EXPECT_EQ(calls[i].press, c.calls[i].press) << i;
    }
    EXPECT_EQ(owner->seen, c.ownerSees);
}

const QKeySequence kCtrlS(Qt::CTRL | Qt::Key_S);

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRoutingTest,
    ::testing::Values(
        KeyCase{"TakenOnPress", Qt::Key_S, Qt::ControlModifier, true, true, {{kCtrlS, true}}, {}},
        KeyCase{"TakenOnRelease",
                Qt::Key_S,
                Qt::ControlModifier,
                false,
                true,
                {{kCtrlS, true}, {kCtrlS, false}},
                {QStringLiteral("press S")}},
        KeyCase{"NeverTaken",
                Qt::Key_S,
                Qt::ControlModifier,
                false,
                false,
                {{kCtrlS, true}, {kCtrlS, false}},
                {QStringLiteral("press S"), QStringLiteral("release S")}},
        KeyCase{"LoneAltOfferedOnPressAndRelease",
                Qt::Key_Alt,
                Qt::AltModifier,
                false,
                true,
                {{QKeySequence(Qt::Key_Alt), true}, {QKeySequence(Qt::Key_Alt), false}},
                {QStringLiteral("press Alt")}},
        // A lone modifier is offered on its press too, which arms a shortcut acting on its release.
        KeyCase{"LoneShiftOfferedOnPressAndRelease",
                Qt::Key_Shift,
                Qt::ShiftModifier,
                false,
                true,
                {{QKeySequence(Qt::Key_Shift), true}, {QKeySequence(Qt::Key_Shift), false}},
                {QStringLiteral("press Shift")}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTest, WithoutCallbackKeysGoToTheOwner)
{
    pressAndRelease(Qt::Key_A);
    EXPECT_EQ(owner->seen, QStringList({QStringLiteral("press A"), QStringLiteral("release A")}));
}

TEST_F(ViewTest, KeyTakenByTheFocusedAnnotationNeverReachesTheCallback)
{
    struct Taking : FakeAnnotation
    {
        using FakeAnnotation::FakeAnnotation;
        void keyPressEvent(QKeyEvent* e) override { e->accept(); }
        void keyReleaseEvent(QKeyEvent* e) override { e->ignore(); }
    };
    auto* item = new Taking(QRectF(0, 0, 10, 10), Qt::magenta, true);
    scene->addItem(item);
    item->setFocus();
    installCallback([](const QKeySequence&, bool) { return true; });
    pressAndRelease(Qt::Key_Delete);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(owner->seen.isEmpty());
}

TEST_F(ViewTest, EscapeOnAFocusedAnnotationIsSwallowed)
{
    auto* item = new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true);
    scene->addItem(item);
    item->setFocus();
    installCallback([](const QKeySequence&, bool) { return true; });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(owner->seen.isEmpty());
}

TEST_F(ViewTest, IgnoredEscapeReleaseClearsTheFocus)
{
    auto* item = new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true);
    scene->addItem(item);
    item->setFocus();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    release.ignore();
    QCoreApplication::sendEvent(view, &release);
    EXPECT_EQ(scene->focusItem(), nullptr);
    EXPECT_TRUE(owner->seen.isEmpty());
}

TEST_F(ViewTest, TextEditingKeysStayWithAFocusedTextItem)
{
    auto* text = new QGraphicsTextItem(QStringLiteral("note"));
    text->setFlag(QGraphicsItem::ItemIsFocusable);
    scene->addItem(text);
    text->setFocus();
    ASSERT_EQ(scene->focusItem(), text);
    installCallback([](const QKeySequence&, bool) { return true; });
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(view, &copy);
    EXPECT_TRUE(copy.isAccepted());
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(owner->seen.isEmpty());
}

TEST_F(ViewTest, RepeatedSpaceReachesTheSceneButNotTheCallbackOrOwner)
{
    installCallback([](const QKeySequence&, bool) { return false; });
    SceneEventLog log(scene);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(view, &press);
    EXPECT_TRUE(log.types.contains(QEvent::KeyPress));
    log.types.clear();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(view, &release);
    EXPECT_FALSE(log.types.contains(QEvent::KeyRelease));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(owner->seen.isEmpty());
}

TEST_F(ViewTest, ShortcutTakenOnPressResetsTheSceneKeyStates)
{
    // Shift alone is no shortcut here; Shift+S is.
    installCallback([](const QKeySequence& key, bool) { return key != QKeySequence(Qt::Key_Shift); });
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(view, &shift);
    ASSERT_TRUE(scene->isShiftPressed());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ShiftModifier);
    QCoreApplication::sendEvent(view, &press);
    EXPECT_FALSE(scene->isShiftPressed());
}

TEST_F(ViewTest, CallbackMayDestroyTheOwnerWindow)
{
    installCallback([this](const QKeySequence&, bool) {
        delete owner.data();
        return true;
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendEvent(view, &press);
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(owner.isNull());
}

// A wheel turn that nothing takes stays unaccepted, so that Qt hands it to the owner window
// (for real input; a sent event is not propagated).
TEST_F(ViewTest, UnusedWheelStaysUnacceptedAndNeverScrolls)
{
    auto* image = scene->addRect(0, 0, 400, 300, Qt::NoPen, QBrush(Qt::gray));
    Q_UNUSED(image);
    const QPointF origin = view->mapToScene(0, 0);
    QWheelEvent wheel(QPointF(5, 5), view->viewport()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(view->mapToScene(0, 0), origin);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

TEST_F(ViewTest, WheelTakenByAnAnnotationStaysInTheScene)
{
    struct Wheeling : FakeAnnotation
    {
        using FakeAnnotation::FakeAnnotation;
        void wheelEvent(QGraphicsSceneWheelEvent* e) override { e->accept(); }
    };
    scene->addItem(new Wheeling(QRectF(0, 0, 40, 30), Qt::magenta, true));
    QWheelEvent wheel(QPointF(5, 5), view->viewport()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(-120, 30),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    SceneEventLog log(scene);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    EXPECT_EQ(log.wheelOrientation, Qt::Horizontal);
    EXPECT_EQ(log.wheelDelta, -120);
}

TEST_F(ViewTest, SimulatedWheelIsVerticalWithTheGivenDelta)
{
    SceneEventLog log(scene);
    view->simulateWheel(1);
    ASSERT_TRUE(log.types.contains(QEvent::GraphicsSceneWheel));
    EXPECT_EQ(log.wheelDelta, 1);
    EXPECT_EQ(log.wheelOrientation, Qt::Vertical);
}

TEST_F(ViewTest, ReleaseGoesToTheSceneWithThePressPositionAndOnToTheOwner)
{
    auto* item = new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true);
    scene->addItem(item);
    item->setFocus();
    SceneEventLog log(scene);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 15),
                      view->viewport()->mapToGlobal(QPoint(20, 15)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &press);
    EXPECT_TRUE(view->pressHadFocusItem());
    EXPECT_TRUE(view->pressHadEditItemFocus());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30, 25),
                        view->viewport()->mapToGlobal(QPoint(30, 25)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QCoreApplication::sendEvent(view->viewport(), &release);
    EXPECT_EQ(log.types.count(QEvent::GraphicsSceneMouseRelease), 1);
    EXPECT_EQ(log.releaseDownPos, view->mapToScene(QPoint(20, 15)));
    EXPECT_TRUE(owner->seen.contains(QStringLiteral("mouse release")));
    EXPECT_GE(view->lastReleaseTime(), before);
}

TEST_F(ViewTest, MouseContextMenuCanBePassedToTheOwner)
{
    view->setPassContextMenuToParent(true);
    SceneEventLog log(scene);
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(5, 5),
                            view->viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(view->viewport(), &mouse);
    EXPECT_EQ(owner->seen, QStringList({QStringLiteral("menu")}));
    EXPECT_FALSE(log.types.contains(QEvent::GraphicsSceneContextMenu));

    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               view->viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(view->viewport(), &keyboard);
    EXPECT_TRUE(log.types.contains(QEvent::GraphicsSceneContextMenu));
}

TEST_F(ViewTest, FocusOutKeepsTheSceneFocusItem)
{
    auto* item = new FakeAnnotation(QRectF(0, 0, 10, 10), Qt::magenta, true);
    scene->addItem(item);
    item->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(view, &out);
    EXPECT_EQ(scene->focusItem(), item);
}

TEST_F(ViewTest, ShowsTheCanvasOneToOneFromTheTopLeft)
{
    QImage canvas(80, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            canvas.setPixelColor(x, y, QColor(x * 3, y * 4, 50));
        }
    }
    scene->addPixmap(QPixmap::fromImage(canvas));
    scene->setSceneRect(0, 0, 80, 60);
    owner->show();
    QCoreApplication::processEvents();
    // A wheel turn over the canvas changes nothing of the mapping.
    view->simulateWheel(-120);
    const QImage shown = view->viewport()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(40, 30));
    for (QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(17, 3)}) {
        EXPECT_EQ(shown.pixelColor(p), canvas.pixelColor(p)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(view->mapToScene(QPoint(0, 0)), QPointF(0, 0));
    EXPECT_EQ(scene->itemIndexMethod(), QGraphicsScene::NoIndex);
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ViewTest, ForeignSceneIsReplacedByAnAnnotationScene)
{
    LogCapture log;
    QGraphicsScene plain;
    TrigerGraphicView other(nullptr, &plain);
    EXPECT_NE(other.graphicScene(), nullptr);
    EXPECT_EQ(other.scene(), other.graphicScene());
    EXPECT_TRUE(log.contains(QStringLiteral("Expected TrigerGraphicScene")));
}

TEST_F(ViewTest, TransparentCanvasKeepsEveryPixelHitTestable)
{
    struct Exposed : TrigerGraphicView
    {
        using TrigerGraphicView::drawForeground;
        using TrigerGraphicView::TrigerGraphicView;
    };
    Exposed exposed(nullptr);
    auto paintedAlpha = [&]() {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        exposed.drawForeground(&painter, QRectF(0, 0, 4, 4));
        painter.end();
        return image.pixelColor(1, 1).alpha();
    };
    EXPECT_EQ(paintedAlpha(), 0);
    exposed.graphicScene()->setTransparentBackground(true);
    EXPECT_EQ(paintedAlpha(), 0);
    exposed.graphicScene()->setTransparentAreaHitTest(true);
    EXPECT_EQ(paintedAlpha(), 1);
}

TEST_F(ViewTest, TheBuiltInLoupeAnswersTheLoupeCommands)
{
    view->setPointInfoVisible(true);
    EXPECT_TRUE(view->isPointInfoVisible());
    EXPECT_TRUE(view->copyPointInfoColor());
    EXPECT_TRUE(view->copyPointInfoCoordinate());
    EXPECT_TRUE(view->switchPointInfoColorFormat());
    view->setPointInfoVisible(false);
    EXPECT_FALSE(view->isPointInfoVisible());
}

TEST_F(ViewTest, LoupeCommandsUseTheLoupe)
{
    QPointer<FakeLoupe> loupe;
    PointInfoLoupe::setMaker([&](QWidget* parent, TrigerGraphicScene* s) {
        EXPECT_EQ(s, scene);
        loupe = new FakeLoupe(parent);
        return loupe.data();
    });
    view->setPointInfoOrigin(QPoint(100, 200), true);
    view->setPointInfoVisible(true);
    PointInfoLoupe::setMaker(nullptr);
    ASSERT_TRUE(view->isPointInfoVisible());
    EXPECT_EQ(loupe->parentWidget(), owner.data());
    EXPECT_EQ(loupe->origin(), QPoint(100, 200));
    EXPECT_TRUE(loupe->isGlobalCoordinates());

    EXPECT_TRUE(view->copyPointInfoColor());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("rgb(1, 2, 3)"));
    EXPECT_TRUE(view->copyPointInfoCoordinate());
    // Global coordinates: the cursor's place on the desktop.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), FormatPointText(QCursor::pos()));
    EXPECT_TRUE(view->switchPointInfoColorFormat());
    EXPECT_EQ(loupe->switches, 1);

    view->setPointInfoPos(QPoint(7, 8));
    EXPECT_EQ(loupe->currentPos(), QPoint(7, 8));
    QMouseEvent move(QEvent::MouseMove, QPointF(9, 10), view->viewport()->mapToGlobal(QPoint(9, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    EXPECT_EQ(loupe->currentPos(), QPoint(9, 10));

    view->setPointInfoVisible(false);
    EXPECT_FALSE(view->isPointInfoVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loupe.isNull());
}

} // namespace
