#pragma once

// The recording frame in the real program: the fixture that starts it with a private pulseaudio,
// reads the frame's band and finds its record button on the screen.
#include "VelmoX11Session.h"

#include "support/ChildProcess.h"
#include "support/PatternWindow.h"
#include "support/PrivateSoundServer.h"
#include "support/SoundServerEnvironment.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace recprogram {

using namespace shotx11;

// The area asked for: its odd width is made even by the frame.
inline const QRect kAsked(101, 100, 639, 480);
inline const QRect kArea(101, 100, 640, 480);
inline const QColor kRecordingBand(229, 62, 49);
inline const QColor kPausedBand(251, 195, 31);
inline const QColor kRecordGlyph(225, 61, 48);
inline const QList<QColor> kColours = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
// How long a click rests on its button before pressing.
constexpr int kPressMs = 80;

inline bool near(QRgb pixel, const QColor& colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <
           tolerance;
}

inline QString probe(const QString& file, const QString& stream, const QString& entries)
{
    const velmo::test::ChildResult r =
        velmo::test::runChild(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", stream,
                                                          "-show_entries", entries, "-of", "csv=p=0", file});
    return r.out.trimmed();
}

// The clipboard's list of files once a Copy has put one there; empty when none came in time.
inline QString copiedUris()
{
    QString uris;
    const bool came = QTest::qWaitFor(
        [&] {
            uris = run(QStringLiteral("xclip"),
                       {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                        QStringLiteral("text/uri-list"), QStringLiteral("-o")})
                       .trimmed();
            return !uris.isEmpty();
        },
        60000);
    return came ? uris : QString();
}

// A window under the area that changes colour five times a second, so that the recorder has new
// pictures to encode; or one that stays as it is.
class ChangingWindow
{
public:
    explicit ChangingWindow(bool changing = true) : mWindow(kArea, QImage())
    {
        QObject::connect(&mRepaint, &QTimer::timeout, [this] {
            QImage picture(kArea.size(), QImage::Format_RGB32);
            picture.fill(kColours[mNext++ % kColours.size()]);
            mWindow.setPicture(picture);
        });
        if (changing) {
            mRepaint.start(200);
        } else {
            QImage picture(kArea.size(), QImage::Format_RGB32);
            picture.fill(kColours.first());
            mWindow.setPicture(picture);
        }
        mWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void stop()
    {
        mRepaint.stop();
        mWindow.hide();
    }

private:
    velmo::test::PatternWindow mWindow;
    QTimer mRepaint;
    int mNext = 0;
};

// The command that opens the recording frame around `area`.
inline QString openFrameCommand(const QRect& area)
{
    return QStringLiteral("velmo.openGifScreenShot(%1, %2, %3, %4)")
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

class RecordWindowProgram : public ProgramOnOwnServer
{
protected:
    static void SetUpTestSuite() { useOwnXServer(); }

    void SetUp() override
    {
        ASSERT_TRUE(server && server->isRunning()) << (server ? qPrintable(server->error()) : "no server");
        writeSettings(velmo.configDir(),
                      QJsonObject{{"JuxMovie.record.delay", 0},
                                  {"JuxMovie.encode.exitRecordAfterEncode", exitAfterExport},
                                  {"Save.QuickSave", QString(velmo.desktop() + "/recording_$HHmmss$.png")}});
        ProgramOnOwnServer::SetUp();
    }

    QImage screen() { return rootImage(input.conn(), input.root()); }
    // The colour of the frame's band above the area.
    QRgb band() { return screen().pixel(kArea.center().x(), kArea.top() - 2); }
    bool bandIs(const QColor& colour, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return near(band(), colour); }, timeoutMs);
    }
    // Idle, the band has the theme colour, a blue.
    static bool themeBand(QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 100; }
    bool bandIsTheme(int timeoutMs)
    {
        return QTest::qWaitFor([&] { return themeBand(band()); }, timeoutMs);
    }
    // The record (then stop) button: the leftmost red glyph on the bar below the frame.
    QPoint recordButton()
    {
        const QImage image = screen();
        QList<QPoint> red;
        int left = INT_MAX;
        for (int y = kArea.bottom() + 8; y < kArea.bottom() + 90; ++y) {
            for (int x = 0; x < 1200; ++x) {
                if (near(image.pixel(x, y), kRecordGlyph, 60)) {
                    red << QPoint(x, y);
                    left = std::min(left, x);
                }
            }
        }
        QRect glyph;
        for (const QPoint& p : red) {
            if (p.x() < left + 24) {
                glyph = glyph.united(QRect(p, QSize(1, 1)));
            }
        }
        return glyph.isNull() ? QPoint() : glyph.center();
    }
    // The same once the bar has stopped moving.
    QPoint settledRecordButton()
    {
        QPoint before = recordButton();
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(150);
            const QPoint now = recordButton();
            if (!now.isNull() && now == before) {
                return now;
            }
            before = now;
        }
        return QPoint();
    }
    void clickAt(QPoint at)
    {
        input.moveTo(at);
        input.sync();
        // Hovered before the button goes down, and held as long as a hand holds it.
        settle();
        input.button(1, true);
        sincePress.start();
        QTest::qWait(kPressMs);
        input.button(1, false);
        input.sync();
        // Released where it was pressed, before the pointer leaves.
        EXPECT_TRUE(input.waitButtonUp(1)) << "the release was never handed out";
        settle();
        // Off the bar again, so that no panel opens on hover.
        input.moveTo(QPoint(1500, 900));
        input.sync();
    }

    // Opens the frame around the area and waits for it to be idle.
    void openFrame()
    {
        velmo.script(openFrameCommand(kAsked));
        ASSERT_TRUE(bandIsTheme(15000)) << qPrintable(velmo.log().right(3000));
    }
    // Clicks the record button of the open frame; the band turns to the recording colour.
    void clickRecord()
    {
        const QPoint record = settledRecordButton();
        ASSERT_FALSE(record.isNull()) << "no record button below the frame";
        clickAt(record);
        ASSERT_TRUE(bandIs(kRecordingBand, 5000)) << qPrintable(velmo.log().right(3000));
    }
    // Records the changing (or still) window for about `ms`, stops and waits for the playback in
    // place.
    void recordAndPlayBack(int ms, bool changing = true)
    {
        ChangingWindow window(changing);
        openFrame();
        clickRecord();
        const QPoint stop = settledRecordButton();
        ASSERT_FALSE(stop.isNull()) << "no stop button below the frame";
        QTest::qWait(ms);
        clickAt(stop);
        ASSERT_TRUE(bandIsTheme(10000)) << qPrintable(velmo.log().right(3000));
        window.stop();
        // The playback window takes the keys.
        clickAt(kArea.center());
    }
    // Waits for a visible window with exactly this title and gives it the keyboard; false when
    // none came.
    bool activateWindowNamed(const QString& title, int timeoutMs)
    {
        QStringList found;
        const bool came = QTest::qWaitFor(
            [&] {
                found = visibleWindows({QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)});
                return !found.isEmpty();
            },
            timeoutMs);
        if (came) {
            run(QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), found.first()});
            settle();
        }
        return came;
    }
    // Ctrl+S in the playback window and `target` typed as the file's name in the save dialog.
    void saveThroughDialog(const QString& target)
    {
        chord(keysym::kControlL, keysym::letter('s'));
        ASSERT_TRUE(activateWindowNamed(QStringLiteral("Save Recording"), 10000))
            << qPrintable(velmo.log().right(3000));
        // The file name field has the focus: its proposal is replaced by the whole path.
        chord(keysym::kControlL, keysym::letter('a'));
        run(QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), target});
        press(keysym::kReturn);
    }
    // The Temp folder of the program's data.
    QString tempDir() const { return velmo.programDir() + QStringLiteral("/Temp"); }

    velmo::test::PrivateSoundServer* const server = velmo::test::SoundServerEnvironment::server();
    // Since the button of the last click went down.
    QElapsedTimer sincePress;
    // Whether the playback window ends once its export is written; set before SetUp.
    bool exitAfterExport = true;
};

} // namespace recprogram
