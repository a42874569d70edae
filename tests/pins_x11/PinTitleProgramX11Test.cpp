// A pin's title in the real program under openbox, as a user sets it: "Set title" from the pin's
// menu, typed and committed with Enter. The title then looks committed (dark, not the white of
// editing) and the pin has the keyboard again: its key 1 turns it.
#include "PinTestSupport.h"
#include "VelmoX11Session.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace pin_title_program_x11_test {

using namespace shotx11;

bool isPin(const velmo::test::ShownWindow& w)
{
    return w.className.startsWith(QLatin1String("PinWindow")) && w.exposed;
}

class PinTitleProgram : public ProgramOnOwnServer
{
protected:
    QString pictureFile()
    {
        QImage image(240, 160, QImage::Format_RGB32);
        image.fill(qRgb(60, 110, 170));
        const QString path = mDir.filePath(QStringLiteral("pin.png"));
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QTemporaryDir mDir;
};

TEST_F(PinTitleProgram, EnterCommitsTheTitleAndGivesThePinTheKeyboardBack)
{
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(pictureFile()));
    const auto pin = velmo.shown().waitWindow(isPin);
    ASSERT_TRUE(pin.has_value()) << qPrintable(velmo.log().right(3000));

    click(pin->rect.center());
    ASSERT_TRUE(velmo.shown().waitActiveWindow(pin->className)) << qPrintable(velmo.shown().lastTree());
    input.moveTo(pin->rect.center());
    input.button(3, true);
    input.button(3, false);
    input.sync();
    ASSERT_TRUE(velmo.shown().waitActiveMenu()) << qPrintable(velmo.shown().lastTree());
    ASSERT_TRUE(velmo.shown().clickNamed(QStringLiteral("Set title"), QStringLiteral("MenuItem")))
        << qPrintable(velmo.shown().lastTree());
    ASSERT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("PinTitle"))) << qPrintable(velmo.shown().lastTree());

    for (const char c : {'n', 'o', 't', 'e', 's'}) {
        sendKey(keysym::letter(c));
    }
    ASSERT_TRUE(velmo.shown().waitText(QStringLiteral("notes"))) << qPrintable(velmo.shown().lastTree());
    press(keysym::kReturn);

    EXPECT_TRUE(velmo.shown().waitActiveWindow(pin->className)) << qPrintable(velmo.shown().lastTree());
    const auto title = velmo.shown().waitWindow(
        [](const velmo::test::ShownWindow& w) { return w.className == QLatin1String("PinTitle") && w.exposed; });
    ASSERT_TRUE(title.has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lightShare(rootImage(input.conn(), input.root(), title->rect), 160) < 0.5; },
                                10000))
        << "light share " << lightShare(rootImage(input.conn(), input.root(), title->rect), 160);

    // The pin's own key reaches it: 1 turns it a quarter.
    sendKey(keysym::digit(1));
    EXPECT_TRUE(velmo.shown()
                    .waitWindow([&](const velmo::test::ShownWindow& w) {
                        return isPin(w) && w.rect.size() == pin->rect.size().transposed();
                    })
                    .has_value())
        << qPrintable(velmo.shown().lastTree());
}

} // namespace pin_title_program_x11_test
