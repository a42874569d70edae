// The close question of a pin in the real program stands above the pins kept on top, also above
// another pin lying over the same spot: the program raises its pins again whenever the active
// window changes, and the question taking the focus is such a change.
#include "VelmoX11Session.h"

#include "support/X11Stacking.h"

#include <QDir>
#include <QTest>

namespace {

using namespace shotx11;
using velmo::test::ManagedWindow;

class QuestionOverPins : public ProgramOnOwnServer
{
protected:
    // A picture file as large as most of the screen, so that the pins cover the question's place.
    QString bigPicture(const QString& name, QSize size, const QColor& colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QDir(velmo.programDir()).filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    static QList<ManagedWindow> pins()
    {
        QList<ManagedWindow> found;
        for (const ManagedWindow& w : velmo::test::managedWindowsBottomToTop()) {
            if (w.viewable && w.above && w.geometry.width() > 800) {
                found << w;
            }
        }
        return found;
    }
};

TEST_F(QuestionOverPins, TheCloseQuestionStaysAboveEveryPin)
{
    // Two pins, the second smaller and over the first, so each has a spot of its own.
    const QString first = bigPicture(QStringLiteral("first.png"), QSize(1500, 850), QColor(220, 80, 40));
    const QString second = bigPicture(QStringLiteral("second.png"), QSize(1000, 560), QColor(40, 120, 220));
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(first));
    ASSERT_TRUE(QTest::qWaitFor([] { return pins().size() == 1; }, 15000)) << qPrintable(velmo.log().right(3000));
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(second));
    ASSERT_TRUE(QTest::qWaitFor([] { return pins().size() == 2; }, 15000)) << qPrintable(velmo.log().right(3000));
    settle();
    const QList<ManagedWindow> shown = pins();
    const QRect small = shown.first().geometry.width() < shown.last().geometry.width() ? shown.first().geometry
                                                                                        : shown.last().geometry;
    const QRect large = shown.first().geometry.width() < shown.last().geometry.width() ? shown.last().geometry
                                                                                        : shown.first().geometry;
    // The pins are raised again in an order of the program's own: asking on each pin in turn
    // meets a raise of the other pin after the question's.
    const struct
    {
        const char* name;
        QPoint at;
    } spots[] = {{"the large pin", large.topLeft() + QPoint(30, 30)}, {"the small pin", small.center()}};
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.name);
        // Ctrl+D on the pin under the pointer asks whether to destroy it.
        input.moveTo(spot.at);
        input.button(1, true);
        input.button(1, false);
        input.sync();
        // The click gives the pin the keyboard (through the window manager).
        ASSERT_TRUE(velmo.shown()
                        .waitWindow([&](const velmo::test::ShownWindow& w) {
                            return w.active && w.exposed && w.rect.contains(spot.at);
                        })
                        .has_value())
            << qPrintable(velmo.shown().lastTree());
        // The keys come at a hand's pace after the click (as the test always typed them): right
        // after it the pin left Ctrl+D unanswered under load.
        QTest::qWait(500);
        chord(keysym::kControlL, keysym::letter('d'));
        const ManagedWindow question = velmo::test::waitForModalWindow(15000);
        ASSERT_NE(question.id, 0u) << qPrintable(velmo.log().right(3000));
        // The pins are raised again a moment after the question takes the focus; nothing tells
        // when, so the test looks once that moment is well past.
        QTest::qWait(1500);
        const QList<ManagedWindow> stacking = velmo::test::managedWindowsBottomToTop();
        const int questionAt = velmo::test::stackingIndex(stacking, question.id);
        for (const ManagedWindow& pin : pins()) {
            EXPECT_LT(velmo::test::stackingIndex(stacking, pin.id), questionAt) << "a pin lies over the question";
        }
        // Escape answers no: the pin stays.
        press(keysym::kEscape);
        ASSERT_TRUE(QTest::qWaitFor([] { return pins().size() == 2; }, 5000));
    }
}

} // namespace
