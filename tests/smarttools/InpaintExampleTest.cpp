// The smarttools example on files, its results read with ImageMagick: text erased from white and
// striped backgrounds, and the network path on a runtime without our API table.
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using velmo::test::ChildResult;
using velmo::test::runChild;

// ImageMagick rectangles for vertical stripes `width` pixels wide, as wide apart.
QString stripeRectangles(int width, int w, int h)
{
    QString draw;
    for (int x = 0; x < w; x += 2 * width) {
        draw += QStringLiteral("rectangle %1,0 %2,%3 ").arg(x).arg(x + width - 1).arg(h - 1);
    }
    return draw;
}

class InpaintExample : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    ChildResult magick(const QString& tool, const QStringList& args) const
    {
        return runChild(tool, args, QProcessEnvironment::systemEnvironment(), 60000);
    }
    ChildResult example(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        return runChild(velmo::test::TestEnvironment::binDir() + QStringLiteral("/smarttools"),
                        QStringList{QStringLiteral("inpaint")} + args, env, 120000);
    }
    // The mask painted with a margin around the text: white on black.
    void writeMask(const QString& geometry) const
    {
        const ChildResult r = magick(QStringLiteral("convert"),
                                     {QStringLiteral("-size"), QStringLiteral("320x120"), QStringLiteral("xc:black"),
                                      QStringLiteral("-fill"), QStringLiteral("white"), QStringLiteral("-draw"),
                                      QStringLiteral("rectangle ") + geometry, path("mask.png")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    // Pixels where the result differs from the background inside the mask, or is not transparent
    // outside it, as ImageMagick's compare counts them with a small fuzz.
    int differingPixels(const QString& background) const
    {
        ChildResult r = magick(QStringLiteral("convert"),
                               {background, path("mask.png"), QStringLiteral("-alpha"), QStringLiteral("off"),
                                QStringLiteral("-compose"), QStringLiteral("CopyOpacity"), QStringLiteral("-composite"),
                                path("expected.png")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        r = magick(QStringLiteral("compare"), {QStringLiteral("-metric"), QStringLiteral("AE"), QStringLiteral("-fuzz"),
                                               QStringLiteral("6%"), path("out.png"), path("expected.png"),
                                               QStringLiteral("null:")});
        bool ok = false;
        const int count = r.err.trimmed().toInt(&ok);
        EXPECT_TRUE(ok) << r.err.toStdString();
        return ok ? count : -1;
    }

    // Pixels of the result near black: what is left of the text (the backgrounds have none).
    int darkPixels(const QString& file) const
    {
        const QImage image(file);
        EXPECT_FALSE(image.isNull()) << file.toStdString();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() > 0 && qMax(colour.red(), qMax(colour.green(), colour.blue())) < 60) {
                    ++dark;
                }
            }
        }
        return dark;
    }

    // A white 60x40 picture and its mask, 10,10 to 30,30, for the network path.
    void writeSmallWhitePair() const
    {
        ASSERT_TRUE(dir.isValid());
        QImage image(60, 40, QImage::Format_RGB888);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(path("image.png")));
        writeMask(QStringLiteral("10,10 30,30"));
        ASSERT_TRUE(QImage(path("mask.png")).copy(0, 0, 60, 40).save(path("mask.png")));
    }
    // The mask's rectangle, 70,38 to 250,82.
    static constexpr int kMaskPixels = 181 * 45;

    QTemporaryDir dir;
};

TEST_F(InpaintExample, ErasesBlackTextFromWhiteAndStripedBackgrounds)
{
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char* name;
        QStringList background; // convert arguments that draw the background
    };
    const Case cases[] = {
        {"white", {QStringLiteral("xc:white")}},
        // Three pixels wide: wider ones leave the synthesis's 16-pixel patch unsure of their phase.
        {"stripes", {QStringLiteral("xc:rgb(230,235,245)"), QStringLiteral("-fill"), QStringLiteral("rgb(90,110,150)"),
                     QStringLiteral("-draw"), stripeRectangles(3, 320, 120)}},
    };
    writeMask(QStringLiteral("70,38 250,82"));
    for (const Case& c : cases) {
        ChildResult r = magick(QStringLiteral("convert"),
                               QStringList{QStringLiteral("-size"), QStringLiteral("320x120")} + c.background
                                   + QStringList{path("background.png")});
        ASSERT_EQ(r.exitCode, 0) << c.name << r.err.toStdString();
        r = magick(QStringLiteral("convert"),
                   {path("background.png"), QStringLiteral("-fill"), QStringLiteral("black"), QStringLiteral("-draw"),
                    QStringLiteral("rectangle 80,48 240,52 rectangle 80,60 120,72 rectangle 140,56 150,74 "
                                   "rectangle 170,48 174,72 rectangle 200,64 240,70"),
                    path("text.png")});
        ASSERT_EQ(r.exitCode, 0) << c.name << r.err.toStdString();

        r = example({path("text.png"), path("mask.png"), QStringLiteral("0"), path("out.png")});
        ASSERT_EQ(r.exitCode, 0) << c.name << r.err.toStdString();
        // Not a pixel of the text is left.
        EXPECT_EQ(darkPixels(path("out.png")), 0) << c.name;
        // The eight workers of a pass fill the region together, each reading what the others have
        // filled so far, so where the stripes' phase is picked up varies with the machine's load: a
        // few pixels of a busy machine's fill (43 once, beside the sanitizers' suite) may differ.
        // Text left would be 1,959.
        EXPECT_LE(differingPixels(path("background.png")), kMaskPixels / 100) << c.name;
    }
}

TEST_F(InpaintExample, RefusesMasksOfAnotherSizeAndBadArguments)
{
    ASSERT_TRUE(dir.isValid());
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(path("image.png")));
    QImage mask(39, 30, QImage::Format_Grayscale8);
    mask.fill(255);
    ASSERT_TRUE(mask.save(path("narrow.png")));
    struct Case
    {
        const char* name;
        QStringList args;
        int exitCode;
    };
    const Case cases[] = {
        {"narrower mask", {path("image.png"), path("narrow.png"), QStringLiteral("0"), path("out.png")}, 1},
        {"mode not a number", {path("image.png"), path("image.png"), QStringLiteral("x"), path("out.png")}, 2},
        {"missing image", {path("none.png"), path("image.png"), QStringLiteral("0"), path("out.png")}, 1},
        {"too few arguments", {path("image.png")}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(example(c.args).exitCode, c.exitCode) << c.name;
        EXPECT_FALSE(QFile::exists(path("out.png"))) << c.name;
    }
}

#if VELMO_HAVE_ONNXRUNTIME
// The runtime's telemetry, where it runs, writes a device id and its events under the home, an
// empty debug log and a session file into the temp folder, and uploads them: none of it, also
// without the tests' own switch.
TEST_F(InpaintExample, TheRuntimesTelemetryWritesNothingInTheHomeOrTheTempFolder)
{
    ASSERT_NO_FATAL_FAILURE(writeSmallWhitePair());
    const QString temp = path("temp");
    const QString home = path("home");
    ASSERT_TRUE(QDir().mkpath(temp) && QDir().mkpath(home));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp);
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("ORT_DISABLE_TELEMETRY"));
    const ChildResult r = example({path("image.png"), path("mask.png"), QStringLiteral("1"), path("out.png"),
                                   QStringLiteral(VELMO_INPAINT_MODELS "/grey200.onnx")},
                                  env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_FALSE(r.out.contains(QStringLiteral("ONNX Runtime Exception"))) << r.out.toStdString();
    ASSERT_FALSE(QImage(path("out.png")).isNull());
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(temp).entryList(everything), QStringList());
    EXPECT_EQ(QDir(home).entryList(everything), QStringList());
}

// A runtime without API table 23 leaves the program's table pointer null: the network path says
// so and the result is transparent, instead of a crash.
TEST_F(InpaintExample, ARuntimeWithoutOurTableGivesATransparentResult)
{
    ASSERT_NO_FATAL_FAILURE(writeSmallWhitePair());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"),
               velmo::test::TestEnvironment::binDir() + QStringLiteral("/libvelmo_fake_ortapibase.so"));
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    const ChildResult r = example({path("image.png"), path("mask.png"), QStringLiteral("1"), path("out.png"),
                                   QStringLiteral(VELMO_INPAINT_MODELS "/grey200.onnx")},
                                  env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("ONNX Runtime Exception: "))) << r.out.toStdString();
    const ChildResult alpha = magick(QStringLiteral("convert"), {path("out.png"), QStringLiteral("-alpha"),
                                                                 QStringLiteral("extract"), QStringLiteral("-format"),
                                                                 QStringLiteral("%[fx:maxima]"), QStringLiteral("info:")});
    EXPECT_EQ(alpha.out.trimmed(), QStringLiteral("0")) << alpha.err.toStdString();
}
#endif

} // namespace
