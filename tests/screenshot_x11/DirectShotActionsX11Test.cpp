// Every finish action a direct shot of an area can be asked for, in the real program: each does
// what it does for the overlay's selection (the window or the copy it makes shows the area), and
// one that has nothing to do for a shot without an overlay says so in the log.
#include "VelmoX11Session.h"
#include "support/OcrTextImage.h"
#include "support/QrCodeImage.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace shotx11;

const QRect kArea(100, 100, 400, 300);

class DirectShotAction;

struct ActionCase
{
    const char* name; // the ShotAction enumerator, or a number outside the enumeration
    std::function<void(DirectShotAction&)> check;
    bool recognition = false; // the text recognition models are installed
    bool windowUnder = false; // a window lies under the area
};

void PrintTo(const ActionCase& c, std::ostream* os)
{
    *os << c.name;
}

class DirectShotAction : public ProgramOnOwnServer, public ::testing::WithParamInterface<ActionCase>
{
public:
    void SetUp() override
    {
        if (GetParam().recognition) {
            velmo.installRecognitionModels();
        }
        // The account's service, which the recognitions and the translation would ask first, is
        // nowhere: nobody is signed in, so they offer the sign-in before sending anything.
        velmo.setEnv(QStringLiteral("VELMO_API_ROOT"), QStringLiteral("http://127.0.0.1:9"));
        ProgramOnOwnServer::SetUp();
        picture = desktopPicture(rootSize(input.conn(), input.root()));
        QPainter painter(&picture);
        painter.drawImage(kArea.topLeft() + QPoint(20, 20),
                          velmo::test::renderTextImage({QStringLiteral("Velmo reads this")}));
        painter.end();
        velmo::test::paintQrCode(picture, QStringLiteral("velmo direct code"),
                                 kArea.topLeft() + QPoint(220, 120), 4);
        setRootPicture(input.conn(), input.root(), picture);
        clearClipboard();
        input.moveTo(QPoint(960, 1000));
        input.sync();
    }
    void TearDown() override
    {
        if (xmessage.state() != QProcess::NotRunning) {
            xmessage.kill();
            xmessage.waitForFinished(3000);
        }
        if (input.isOpen()) {
            setRootPicture(input.conn(), input.root(), QImage());
        }
    }

    void shoot()
    {
        const QString action = QString::fromLatin1(GetParam().name);
        const bool number = action.front().isDigit();
        velmo.script(QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, %2, %3, %4), %5)")
                         .arg(kArea.x())
                         .arg(kArea.y())
                         .arg(kArea.width())
                         .arg(kArea.height())
                         .arg(number ? action : QStringLiteral("ShotAction.") + action));
    }
    // A window under the area, whose region a window-region pin can mirror.
    void showWindowUnderTheArea()
    {
        xmessage.start(QStringLiteral("xmessage"),
                       {QStringLiteral("-geometry"), QStringLiteral("400x300+100+100"),
                        QStringLiteral("under the area")});
        ASSERT_TRUE(xmessage.waitForStarted(5000));
        const QString shown =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--class"), QStringLiteral("Xmessage")});
        ASSERT_FALSE(shown.trimmed().isEmpty());
    }
    QImage area() const { return picture.copy(kArea).convertToFormat(QImage::Format_RGB32); }

    // The program's windows, for failure messages.
    QString windowsShown()
    {
        QString text;
        (void)velmo.shown().read();
        for (const velmo::test::ShownWindow& w : velmo.shown().windows()) {
            text += QStringLiteral("\n  %1 '%2'%3")
                        .arg(w.className, w.title, w.exposed ? QStringLiteral(" shown") : QString());
        }
        return text;
    }
    // A window of the class shows.
    void expectWindow(const char* className)
    {
        EXPECT_TRUE(velmo.shown().waitWindow([&](const velmo::test::ShownWindow& w) {
            return w.className == QLatin1String(className) && w.exposed;
        })) << className
            << " never showed; windows:" << qPrintable(windowsShown()) << "\n"
            << qPrintable(velmo.log().right(3000));
    }
    void expectWindowNamed(const QString& title)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !visibleWindows({QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)})
                            .isEmpty();
            },
            30000))
            << qPrintable(title) << " never showed; windows:" << qPrintable(windowsShown()) << "\n"
            << qPrintable(velmo.log().right(3000));
    }
    // Nothing shows, and the log says why.
    void expectOnlyTheLine(const QString& line)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return velmo.log().contains(line); }, 10000))
            << qPrintable(velmo.log().right(3000));
        ASSERT_TRUE(velmo.shown().read().has_value());
        for (const char* className :
             {"ScreenShotWindow", "ImageEditWindow", "PinWindowPixmap", "PinWindowWinRoi", "LongShotWidget",
              "ScreenRecordWindow", "JuxSaveDialogWindow"}) {
            for (const velmo::test::ShownWindow& w : velmo.shown().windows()) {
                EXPECT_FALSE(w.className == QLatin1String(className) && w.exposed) << className;
            }
        }
    }
    void expectCopiedArea()
    {
        const QImage copied = waitForClipboardPng(30000).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(copied, area()) << qPrintable(velmo.log().right(3000));
    }
    void expectCopiedText(const QString& text)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return clipboardText().contains(text); }, 30000))
            << "copied: " << qPrintable(clipboardText()) << "\n"
            << qPrintable(velmo.log().right(3000));
    }

    void expectQuickSavedArea()
    {
        QStringList files;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                files = QDir(velmo.desktop()).entryList({QStringLiteral("*.png")}, QDir::Files);
                return !files.isEmpty();
            },
            30000))
            << qPrintable(velmo.log().right(3000));
        EXPECT_EQ(
            QImage(velmo.desktop() + QLatin1Char('/') + files.first()).convertToFormat(QImage::Format_RGB32),
            area());
    }
    // The image edit window opens on the area: "Copy and close" copies the area's picture.
    void expectImageEditOfArea()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !visibleWindows({QStringLiteral("--name"), QStringLiteral("^Image Edit")}).isEmpty();
            },
            30000))
            << qPrintable(velmo.log().right(3000));
        EXPECT_EQ(copyAndCloseImageEdit().convertToFormat(QImage::Format_RGB32), area());
    }

    QImage picture;
    QProcess xmessage;
};

const QString kNoOverlay = QStringLiteral("[ScreenShotDirect::runAction] A direct shot has no overlay");
const QString kUnknown = QStringLiteral("[JuxAbstractShot::runAction] unknown action");

const ActionCase kCases[] = {
    {"Edit", [](DirectShotAction& t) { t.expectOnlyTheLine(kNoOverlay); }},
    {"Copy", [](DirectShotAction& t) { t.expectCopiedArea(); }},
    {"Pin", [](DirectShotAction& t) { t.expectWindow("PinWindowPixmap"); }},
    {"LongShot", [](DirectShotAction& t) { t.expectWindow("LongShotWidget"); }},
    {"GifShot", [](DirectShotAction& t) { t.expectWindow("ScreenRecordWindow"); }},
    {"CopyOcrText", [](DirectShotAction& t) { t.expectCopiedText(QStringLiteral("Velmo reads this")); },
     true},
    {"Save", [](DirectShotAction& t) { t.expectWindowNamed(QStringLiteral("Save Image")); }},
    {"QuickSave", [](DirectShotAction& t) { t.expectQuickSavedArea(); }},
    {"Translate", [](DirectShotAction& t) { t.expectWindow("JuxTranslateDialog"); }},
    {"Close",
     [](DirectShotAction& t) {
         t.expectOnlyTheLine(
             QStringLiteral("[ScreenShotDirect::runAction] Close: a direct shot shows nothing"));
     }},
    {"OcrTable", [](DirectShotAction& t) { t.expectWindowNamed(QStringLiteral("Sign in to continue")); }},
    {"LatexRecognition",
     [](DirectShotAction& t) { t.expectWindowNamed(QStringLiteral("Sign in to continue")); }},
    {"WinRoi", [](DirectShotAction& t) { t.expectWindow("PinWindowWinRoi"); }, false, true},
    {"Print", [](DirectShotAction& t) { t.expectWindow("QPrintDialog"); }},
    {"CopyQRCodeText", [](DirectShotAction& t) { t.expectCopiedText(QStringLiteral("velmo direct code")); }},
    {"AirDrop", [](DirectShotAction& t) { t.expectOnlyTheLine(kUnknown + QStringLiteral(" 15")); }},
    {"NoAction", [](DirectShotAction& t) { t.expectOnlyTheLine(kUnknown + QStringLiteral(" 16")); }},
    {"ImageEdit", [](DirectShotAction& t) { t.expectImageEditOfArea(); }},
    {"18", [](DirectShotAction& t) { t.expectOnlyTheLine(kUnknown + QStringLiteral(" 18")); }},
};

TEST_P(DirectShotAction, DoesWhatTheOverlaysSelectionWouldOrSaysWhyNot)
{
    if (GetParam().windowUnder) {
        showWindowUnderTheArea();
    }
    shoot();
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryAction, DirectShotAction, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ActionCase>& info) {
                             const std::string name = info.param.name;
                             return name.front() >= '0' && name.front() <= '9' ? "Value" + name : name;
                         });

} // namespace
