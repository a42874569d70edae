// Annotating a shot in the real program: a rectangle drawn with the geometry tool (Shift+1) is
// in the copied picture in the common colour, Ctrl+Z takes it out and Ctrl+Y brings it back.
#include "VelmoX11Session.h"

#include <QColor>
#include <QTest>

namespace {

using namespace shotx11;

using keysym::kControlL;
using keysym::kShiftL;
constexpr quint32 kKey1 = keysym::digit(1);
constexpr quint32 kKeyY = keysym::letter('y');
constexpr quint32 kKeyZ = keysym::letter('z');

class Annotate : public ProgramOnOwnServer
{
protected:
    // Selects (300, 300)-(700, 700), picks the geometry tool and draws (400, 420)-(650, 600).
    void drawRectangle()
    {
        openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
        drag(QPoint(300, 300), QPoint(700, 700));
        settle();
        chord(kShiftL, kKey1);
        drag(QPoint(400, 420), QPoint(650, 600));
        settle();
    }
};

TEST_F(Annotate, TheRectangleIsCopiedAndUndoneAndRedone)
{
    struct Case
    {
        const char* name;
        std::vector<quint32> keysWithCtrl;
        bool rectangle;
    };
    const Case cases[] = {
        {"drawn", {}, true},
        {"undone", {kKeyZ}, false},
        {"undone and redone", {kKeyZ, kKeyY}, true},
    };
    setRootPicture(input.conn(), input.root(), QImage());
    for (const Case& c : cases) {
        drawRectangle();
        for (quint32 key : c.keysWithCtrl) {
            chord(kControlL, key);
        }
        const QImage image = copyWithCtrlC();
        ASSERT_FALSE(image.isNull()) << c.name;
        // The left and top edges, 100 and 120 pixels into the selection, and the inside.
        const QColor expected = c.rectangle ? QColor(216, 74, 47) : QColor(Qt::black);
        EXPECT_EQ(image.pixelColor(100, 200), expected) << c.name;
        EXPECT_EQ(image.pixelColor(200, 120), expected) << c.name;
        EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::black)) << c.name;
        EXPECT_TRUE(overlayGone()) << c.name;
    }
}

} // namespace
