// The recording example's render mode on a folder it recorded itself: the rendered frames show
// the recorded picture, the recorded cursor image with its hotspot on the recorded position, the
// click effect on the click's frame and the progress box as tesseract reads it.
#include "support/ChildProcess.h"
#include "support/PatternWindow.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"

#include "RecordingX11Support.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmo::test::runChild;

const QRgb kBackground = qRgb(0x33, 0x66, 0x99);

QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(file.readAll());
}

// Whether the mouse track's file, as the recorder last saved it, holds the entry (the recorder
// saves its tracks about once a second while it records).
bool recorded(const QString& path, const QString& action, const QPoint& at)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array()) {
        if (v["action"].toString() == action && QPoint(v["x"].toInt(), v["y"].toInt()) == at) {
            return true;
        }
    }
    return false;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <=
           tolerance;
}

// Pixels of `rect` that are not the recorded background (the video's compression aside).
int foreignPixels(const QImage& image, const QRect& rect, const QRect& skip = {})
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.rect().contains(x, y) && !skip.contains(x, y) &&
                !near(image.pixel(x, y), kBackground, 24)) {
                ++n;
            }
        }
    }
    return n;
}

class RecordAreaRender : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        ASSERT_TRUE(s_dir->isValid());
        s_folder = s_dir->filePath("recording");
        velmo::test::WindowManagerSession& openbox = velmo::test::WindowManagerSession::shared();
        ASSERT_TRUE(openbox.isRunning() || velmo::test::WindowManagerSession::windowManagerRuns())
            << openbox.error().toStdString();
        // A plain colour under the area, so the picture and what lies over it can be told apart.
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(kBackground);
        s_window = new velmo::test::PatternWindow(QRect(100, 100, 640, 480), picture);
        s_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s_window));
        xdotool({"mousemove", "20", "20"});
        QProcess recorder;
        ASSERT_NO_FATAL_FAILURE(startRecordArea(recorder, "100,100,640,480", 4, s_folder));
        for (const char* x : {"200", "300", "400"}) {
            xdotool({"mousemove", x, "250"});
        }
        // The press comes once the recording has the pointer at its last place, and the release
        // once it has the press.
        const QPoint inArea(400 - 100, 250 - 100);
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorded(s_folder + "/Mouse/mousemoves-0.json", "move", inArea); },
                                    30000))
            << "no move to the click's place recorded";
        xdotool({"mousedown", "1"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorded(s_folder + "/Mouse/mouseclicks-0.json", "click", inArea); },
                                    30000))
            << "no click recorded";
        xdotool({"mouseup", "1"});
        ASSERT_NO_FATAL_FAILURE(finishRecordArea(recorder));
    }

    static void TearDownTestSuite()
    {
        delete s_window;
        s_window = nullptr;
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(s_folder + "/Screen/screen_record.mp4")) << "the recording failed";
    }

    static QImage render(int frame, bool progress = true)
    {
        const QString png = s_dir->filePath(QStringLiteral("frame-%1-%2.png").arg(frame).arg(progress));
        QStringList args{"render", "--folder", s_folder, "--frame", QString::number(frame), "--out", png};
        if (!progress) {
            args << "--no-progress";
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        const velmo::test::ChildResult r =
            runChild(velmo::test::TestEnvironment::binDir() + "/recordarea", args, env, 60000);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }

    // The first click of the recording and the last move before it.
    static QJsonObject firstClick()
    {
        return readJson(s_folder + "/Mouse/mouseclicks-0.json").array().first().toObject();
    }
    static QJsonObject lastMoveBefore(int frame)
    {
        QJsonObject last;
        for (const QJsonValue& v : readJson(s_folder + "/Mouse/mousemoves-0.json").array()) {
            if (v["action"].toString() == "move" && v["frame"].toInt() < frame) {
                last = v.toObject();
            }
        }
        return last;
    }

    static QTemporaryDir* s_dir;
    static QString s_folder;
    static velmo::test::PatternWindow* s_window;
};

QTemporaryDir* RecordAreaRender::s_dir = nullptr;
QString RecordAreaRender::s_folder;
velmo::test::PatternWindow* RecordAreaRender::s_window = nullptr;

TEST_F(RecordAreaRender, CursorImageHasItsHotspotOnTheRecordedPosition)
{
    const QJsonObject click = firstClick();
    ASSERT_EQ(click["action"].toString(), "click");
    const QJsonObject move = lastMoveBefore(click["frame"].toInt());
    ASSERT_FALSE(move.isEmpty());
    const QJsonObject cursor =
        readJson(s_folder + "/Mouse/cursor.json")["cursors"].toArray().first().toObject();
    ASSERT_EQ(cursor["id"].toString(), move["cursor"].toString());
    const QImage cursorImage(s_folder + "/Mouse/cursors/" + cursor["image"].toString());
    ASSERT_FALSE(cursorImage.isNull());

    const QImage frame = render(move["frame"].toInt());
    ASSERT_EQ(frame.size(), QSize(640, 480));
    EXPECT_TRUE(near(frame.pixel(20, 20), kBackground, 24)) << "the recorded picture";
    const QPoint topLeft = QPoint(move["x"].toInt(), move["y"].toInt()) -
                           QPoint(cursor["hotspot_x"].toInt(), cursor["hotspot_y"].toInt());
    int opaque = 0;
    for (int y = 0; y < cursorImage.height(); ++y) {
        for (int x = 0; x < cursorImage.width(); ++x) {
            const QRgb c = cursorImage.pixel(x, y);
            if (qAlpha(c) == 255) {
                ++opaque;
                EXPECT_TRUE(near(frame.pixel(topLeft + QPoint(x, y)), c, 6))
                    << "cursor pixel " << x << "," << y << " drawn at " << (topLeft.x() + x) << ","
                    << (topLeft.y() + y);
            }
        }
    }
    EXPECT_GT(opaque, 20);
}

TEST_F(RecordAreaRender, ClickFrameShowsTheEffectAroundTheClick)
{
    const QJsonObject click = firstClick();
    const int clickFrame = click["frame"].toInt();
    const QPoint at(click["x"].toInt(), click["y"].toInt());
    // The effect's square (64 pixels times the recording's pixel ratio) without the cursor.
    const QRect around(at - QPoint(40, 40), QSize(80, 80));
    const QJsonObject cursor =
        readJson(s_folder + "/Mouse/cursor.json")["cursors"].toArray().first().toObject();
    const QImage cursorImage(s_folder + "/Mouse/cursors/" + cursor["image"].toString());
    const QRect cursorBox(at - QPoint(cursor["hotspot_x"].toInt(), cursor["hotspot_y"].toInt()),
                          cursorImage.size());
    const int before = foreignPixels(render(clickFrame - 1), around, cursorBox);
    const int during = foreignPixels(render(clickFrame), around, cursorBox);
    EXPECT_EQ(before, 0);
    EXPECT_GT(during, 20) << "click at " << at.x() << "," << at.y() << " on frame " << clickFrame;
}

TEST_F(RecordAreaRender, ProgressBoxReadsElapsedAndTotalTime)
{
    const QJsonObject meta = readJson(s_folder + "/TrackManager.meta").object();
    const int fps = meta["fps"].toInt();
    const int frames = qMax(meta["actualRecordedFrames"].toInt(),
                            int(std::lround(fps * meta["duration"].toDouble() / 1000)));
    const int shown = qMin(60, frames - 1); // 2.4 s into the 4 s
    const QString expected = QStringLiteral("00:%1/00:%2")
                                 .arg(shown / fps, 2, 10, QLatin1Char('0'))
                                 .arg(frames / fps, 2, 10, QLatin1Char('0'));

    const QRect corner(640 - 160, 480 - 40, 160, 40);
    const QImage with = render(shown);
    const QImage without = render(shown, false);
    EXPECT_EQ(foreignPixels(without, corner), 0) << "no box when the overlay is off";
    ASSERT_GT(foreignPixels(with, corner), 200);

    // The box alone, its text black on white and enlarged, as tesseract reads best.
    QRect box;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        for (int x = corner.left(); x <= corner.right(); ++x) {
            if (near(with.pixel(x, y), qRgb(200, 200, 200), 12)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_GT(box.width(), 40);
    // Inside the rounded corners, which would read as brackets.
    QImage text = with.copy(box.adjusted(6, 3, -6, -3)).convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < text.height(); ++y) {
        uchar* line = text.scanLine(y);
        for (int x = 0; x < text.width(); ++x) {
            line[x] = line[x] < 150 ? 0 : 255;
        }
    }
    const QString crop = s_dir->filePath("box.png");
    ASSERT_TRUE(text.scaled(text.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(crop));
    const velmo::test::ChildResult ocr = runChild("tesseract", {crop, "-", "--psm", "7"});
    ASSERT_EQ(ocr.exitCode, 0) << ocr.err.toStdString();
    EXPECT_EQ(ocr.out.trimmed(), expected);
}

} // namespace
