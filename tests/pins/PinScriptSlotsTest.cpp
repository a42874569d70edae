// The geometry commands that the script object "pinwindow" and the pin's built-in keys call.
#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "core/VelmoScript.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"

#include <QMimeData>
#include <QTest>

#include <functional>

namespace {

class PinScriptSlots : public PinFixture
{
protected:
    PinWindowPixmap* pin()
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(100, 80, qRgb(10, 20, 30)));
        bool handled = false;
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, &handled));
        if (made) {
            made->show();
        }
        return made;
    }
    static QJSValue run(PinWindowPixmap* p, const char* script)
    {
        return runScriptWithPinWindow(VelmoScript::instance(), p, QString::fromLatin1(script));
    }
};

TEST_F(PinScriptSlots, BuiltInGeometryScriptsRunAndChangeThePin)
{
    struct Case
    {
        const char* script;
        std::function<void(PinWindowPixmap*, QPointF centreBefore)> check;
    };
    const Case cases[] = {
        {"pinwindow.moveWindowCenterBy(500, 300)",
         [](PinWindowPixmap* p, QPointF) { EXPECT_EQ(p->centerPos(), QPointF(500, 300)); }},
        {"pinwindow.moveWindowBy(0, 1)",
         [](PinWindowPixmap* p, QPointF before) { EXPECT_EQ(p->centerPos(), before + QPointF(0, 1)); }},
        {"pinwindow.setRotateAngle(90)",
         [](PinWindowPixmap* p, QPointF before) {
             EXPECT_EQ(p->centerPos(), before);
             EXPECT_EQ(p->contentRect().size(), QSizeF(80, 100));
             EXPECT_EQ(p->view()->size(), QSize(80, 100));
         }},
        {"pinwindow.setFlip(-1, 1); pinwindow.setFlip(-1, 1)",
         [](PinWindowPixmap* p, QPointF before) {
             EXPECT_TRUE(p->viewTransform().isIdentity());
             EXPECT_EQ(p->centerPos(), before);
         }},
        {"pinwindow.setRotateAngle(45); pinwindow.resetTransform()",
         [](PinWindowPixmap* p, QPointF) { EXPECT_TRUE(p->viewTransform().isIdentity()); }},
        {"pinwindow.addOpacity(-0.1)",
         [](PinWindowPixmap* p, QPointF) { EXPECT_NEAR(p->windowOpacityValue(), 0.9, 1e-9); }},
        {"pinwindow.setWindowOpacity(1.7)",
         [](PinWindowPixmap* p, QPointF) { EXPECT_DOUBLE_EQ(p->windowOpacityValue(), 1.7); }},
        {"pinwindow.simulateWheel(1)", [](PinWindowPixmap* p, QPointF) { EXPECT_GT(p->scale(), 1.0); }},
        {"pinwindow.simulateWheel(-1)", [](PinWindowPixmap* p, QPointF) { EXPECT_LT(p->scale(), 1.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        QCursor::setPos(p->geometry().center());
        const QPointF before = p->centerPos();
        const QJSValue result = run(p, c.script);
        EXPECT_FALSE(result.isError()) << result.toString().toStdString();
        c.check(p, before);
        route()->closeAllPin();
    }
}

TEST_F(PinScriptSlots, OpacityStepsStayOnTheGridAndWithinTheLimits)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    const struct
    {
        double from;
        double step;
        double expected;
    } cases[] = {{1.0, 0.1, 1.0}, {0.1, -0.1, 0.1}, {0.55, -0.1, 0.4}, {0.33, 0.1, 0.4}};
    for (const auto& c : cases) {
        p->setWindowOpacity(c.from, false);
        p->addOpacity(c.step);
        EXPECT_NEAR(p->windowOpacityValue(), c.expected, 1e-9) << c.from << " " << c.step;
        EXPECT_NEAR(p->windowOpacity(), c.expected, 0.01);
    }
}

TEST_F(PinScriptSlots, WheelStepsSnapToTheGrid)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    QCursor::setPos(p->geometry().center());
    const struct
    {
        double from;
        int delta;
        double expected;
    } cases[] = {// a 100 x 80 pin zooms down to a content side of 32 pixels, scale 0.4
                 {1.0, 1, 1.1},
                 {1.0, -1, 0.9},
                 {1.05, 1, 1.2},
                 {0.5, -1, 0.4},
                 {0.4, -1, 0.4}};
    for (const auto& c : cases) {
        p->zoomAt(p->contentRect().center(), c.from);
        p->simulateWheel(c.delta);
        EXPECT_NEAR(p->scale(), c.expected, 1e-9) << c.from << " " << c.delta;
    }
}

TEST_F(PinScriptSlots, HeldArrowKeyMovesFasterUpToThirtyPixels)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    QTest::qWait(120); // no earlier move counts as a repeat
    const double startY = p->centerPos().y();
    for (int i = 0; i < 8; ++i) {
        p->moveWindowBy(0, 1);
    }
    EXPECT_EQ(p->centerPos().y(), startY + 8);
    p->moveWindowBy(0, 1);
    EXPECT_EQ(p->centerPos().y(), startY + 10);
    for (int i = 0; i < 60; ++i) {
        const double y = p->centerPos().y();
        p->moveWindowBy(0, 1);
        EXPECT_LE(p->centerPos().y() - y, 30);
    }
}

TEST_F(PinScriptSlots, LockedPinIgnoresKeyboardMoves)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    const int savedLockType = GlobalSettings::instance().pin.lockType;
    GlobalSettings::instance().pin.lockType = 1; // locked against moves
    const QPointF before = p->centerPos();
    p->setLockedDirect(true);
    p->moveWindowBy(5, 5);
    p->moveWindowCenterBy(10, 10);
    EXPECT_EQ(p->centerPos(), before);
    GlobalSettings::instance().pin.lockType = savedLockType;
}

} // namespace
