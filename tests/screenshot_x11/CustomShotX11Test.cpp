// The custom screenshot window in the real program: opened by velmo.openCustomScreenShot(),
// Start begins a screenshot with exactly the described selection and keeps the parameters;
// Escape closes it and keeps nothing.
#include "VelmoX11Session.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace {

using namespace shotx11;

constexpr quint32 kCustomShotEscape = 0xff1b;

class CustomShotProgram : public ProgramOnOwnServer
{
protected:
    void TearDown() override
    {
        if (input.isOpen()) {
            setRootPicture(input.conn(), input.root(), QImage());
        }
    }
    QString iniPath() const { return velmo.configDir() + QStringLiteral("/CustomScreenshot.int"); }

    // The window's geometry once it is mapped; null when it never is.
    QRect waitForWindow()
    {
        QRect geometry;
        (void)QTest::qWaitFor(
            [&] {
                const QString id = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                    QStringLiteral("--name"),
                                                                    QStringLiteral("^Custom Screenshot$")})
                                       .trimmed()
                                       .section(QLatin1Char('\n'), 0, 0);
                if (id.isEmpty()) {
                    return false;
                }
                const QString shell = run(QStringLiteral("xdotool"),
                                          {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
                auto field = [&shell](const char* name) {
                    return QRegularExpression(QLatin1String(name) + QStringLiteral("=(-?\\d+)"))
                        .match(shell)
                        .captured(1)
                        .toInt();
                };
                geometry = QRect(field("X"), field("Y"), field("WIDTH"), field("HEIGHT"));
                return geometry.width() > 0;
            },
            15000);
        return geometry;
    }
    bool windowGone(int timeoutMs = 10000)
    {
        return QTest::qWaitFor(
            [] {
                return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                       QStringLiteral("--name"), QStringLiteral("^Custom Screenshot$")})
                    .trimmed()
                    .isEmpty();
            },
            timeoutMs);
    }
    void click(QPoint at)
    {
        input.moveTo(at);
        input.sync();
        settle();
        input.button(1, true);
        input.button(1, false);
        input.sync();
    }
};

TEST_F(CustomShotProgram, StartSelectsExactlyTheTypedAreaAndKeepsIt)
{
    const QImage desktop = desktopPicture(QSize(1920, 1080));
    setRootPicture(input.conn(), input.root(), desktop);
    QDir().mkpath(velmo.configDir());
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue("cboxPos", true);
        ini.setValue("sboxPosX", 100);
        ini.setValue("sboxPoxY", 100);
        ini.setValue("sboxSizeW", 800);
        ini.setValue("sboxSizeH", 600);
        ini.setValue("PresetAreaMigrationVersion", 1);
    }
    input.moveTo(QPoint(1500, 900));
    input.sync();
    velmo.script(QStringLiteral("velmo.openCustomScreenShot()"));
    const QRect window = waitForWindow();
    ASSERT_TRUE(window.isValid()) << qPrintable(velmo.log().right(3000));

    // Start is the footer's last button: 16 px from the right edge, in the 56 px footer.
    click(QPoint(window.right() - 16 - 30, window.bottom() - 28));
    ASSERT_TRUE(windowGone());
    ASSERT_TRUE(QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, 15000))
        << qPrintable(velmo.log().right(3000));
    ASSERT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("ScreenShotWindow"))) << qPrintable(velmo.shown().lastTree());
    // Typed at a person's pace after the click on Start, as the program's copy macro rule needs.
    const QImage copied = copyWithCtrlC();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QSize(800, 600));
    EXPECT_EQ(copied, desktop.copy(QRect(100, 100, 800, 600)));

    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("cboxPos").toString(), QStringLiteral("true"));
    EXPECT_EQ(ini.value("sboxPosX").toInt(), 100);
    EXPECT_EQ(ini.value("sboxPoxY").toInt(), 100);
    EXPECT_EQ(ini.value("sboxSizeW").toInt(), 800);
    EXPECT_EQ(ini.value("sboxSizeH").toInt(), 600);
    EXPECT_EQ(ini.value("PresetAreaMigrationVersion").toInt(), 1);
}

TEST_F(CustomShotProgram, EscapeClosesWithoutKeepingAnything)
{
    velmo.script(QStringLiteral("velmo.openCustomScreenShot()"));
    const QRect window = waitForWindow();
    ASSERT_TRUE(window.isValid()) << qPrintable(velmo.log().right(3000));
    // Focus by the title, where no control would take the key. On a loaded machine the focus can
    // arrive after the key, so the key is pressed again until the window goes.
    click(window.topLeft() + QPoint(40, 12));
    bool gone = false;
    for (int attempt = 0; attempt < 3 && !gone; ++attempt) {
        input.key(kCustomShotEscape, true);
        input.key(kCustomShotEscape, false);
        input.sync();
        gone = windowGone(4000);
    }
    EXPECT_TRUE(gone);
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_FALSE(fullScreenWindowMapped(input.conn(), input.root()));
}

} // namespace
