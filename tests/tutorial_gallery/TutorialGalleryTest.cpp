// The gallery program's pictures: sizes read with identify, pixels with convert, texts with
// tesseract and a turned ring with compare.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError())};
}

class Gallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* tool : {"identify", "convert", "compare", "tesseract"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        ASSERT_TRUE(m_dir.isValid());
    }

    QString file(const QString& name) const { return m_dir.filePath(name); }
    static QString fixture(const char* name) { return QDir(QStringLiteral(GALLERY_FIXTURES)).filePath(QLatin1String(name)); }

    // Runs the gallery and returns the picture it wrote, or an empty path after a failure.
    QString gallery(const QStringList& arguments, const QString& name)
    {
        const QString out = file(name);
        const ProgramRun result = run(QStringLiteral(VELMO_TUTORIAL_GALLERY), arguments + QStringList{out});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return result.exitCode == 0 ? out : QString();
    }
    QString render(const QString& piece, const QString& state, const QString& theme = QStringLiteral("light"))
    {
        QStringList arguments{QStringLiteral("--render"), piece, QStringLiteral("--ratio"), QStringLiteral("1"),
                              QStringLiteral("--theme"), theme};
        if (!state.isEmpty()) {
            arguments << QStringLiteral("--state") << state;
        }
        return gallery(arguments, QStringLiteral("%1-%2.png").arg(piece).arg(++m_count));
    }

    static QString size(const QString& png)
    {
        return run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%wx%h"), png}).out;
    }
    static QString pixel(const QString& png, int x, int y)
    {
        return run(QStringLiteral("convert"), {png, QStringLiteral("-format"),
                                               QStringLiteral("%[hex:p{%1,%2}]").arg(x).arg(y), QStringLiteral("info:")})
            .out;
    }
    // The picture on white, read by tesseract as one line.
    QString read(const QString& png)
    {
        const QString flat = png + QStringLiteral(".flat.png");
        run(QStringLiteral("convert"), {png, QStringLiteral("-background"), QStringLiteral("white"),
                                        QStringLiteral("-flatten"), flat});
        return run(QStringLiteral("tesseract"), {flat, QStringLiteral("-"), QStringLiteral("--psm"), QStringLiteral("6")})
            .out;
    }
    // How many pixels of two pictures on white differ by more than a fifth.
    static int differingPixels(const QString& a, const QString& b)
    {
        const ProgramRun result = run(QStringLiteral("compare"),
                               {QStringLiteral("-metric"), QStringLiteral("AE"), QStringLiteral("-fuzz"), QStringLiteral("20%"),
                                a, b, QStringLiteral("null:")});
        bool ok = false;
        const int count = result.err.trimmed().toInt(&ok);
        return ok ? count : -1;
    }
    QString flattened(const QString& png, const QStringList& operations = {})
    {
        const QString out = png + QStringLiteral(".%1.png").arg(++m_count);
        run(QStringLiteral("convert"), QStringList{png, QStringLiteral("-background"), QStringLiteral("white"),
                                                   QStringLiteral("-flatten")} +
                                           operations + QStringList{out});
        return out;
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace

TEST_F(Gallery, ResultWindowWithItsSampleContentInBothThemes)
{
    const std::pair<const char*, const char*> themes[] = {{"light", "FFFFFF"}, {"dark", "18181B"}};
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.first);
        const QString png = render(QStringLiteral("ResultWindow"), QString(), QLatin1String(theme.first));
        EXPECT_EQ(size(png), QStringLiteral("364x212"));
        // Inside the header strip, right of the copy button and the (empty) title.
        EXPECT_TRUE(pixel(png, 330, 30).startsWith(QLatin1String(theme.second))) << pixel(png, 330, 30).toStdString();
    }
}

TEST_F(Gallery, PieceSizesFromTheirStates)
{
    const struct
    {
        const char* piece;
        const char* state;
        const char* size;
    } cases[] = {
        {"RecognitionTable", "result", "296x210"},
        {"RecognitionTable", "source", "368x222"},
        {"RecordingToolbar", "playback,progress=0.5", "228x50"},
        {"RecordingToolbar", "", "126x40"},
        {"SelectionToolbar", "compact", "132x40"},
        {"ScrollingTable", "compact,height=40", "76x40"},
        {"SoftwareSkeleton", "", "292x220"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.piece) + " " + c.state);
        EXPECT_EQ(size(render(QLatin1String(c.piece), QLatin1String(c.state))), QLatin1String(c.size));
    }
}

TEST_F(Gallery, PlaybackKnobSitsAtTheProgress)
{
    const QString png = render(QStringLiteral("RecordingToolbar"), QStringLiteral("playback,progress=0.5"));
    // Below the 4-unit bar only the 8-unit knob, a circle from x 110 to 118, reaches down to y 8;
    // its row at y 6 is solid from x 112 to 115.
    const QString fill = pixel(png, 100, 3);
    const QString clear = QStringLiteral("00000000");
    EXPECT_EQ(pixel(png, 112, 6), fill);
    EXPECT_EQ(pixel(png, 115, 6), fill);
    EXPECT_EQ(pixel(png, 109, 6), clear);
    EXPECT_EQ(pixel(png, 118, 6), clear);
    EXPECT_NE(pixel(png, 160, 3), fill) << "the track beyond the progress";
}

TEST_F(Gallery, RecordingSceneShowsTheRoundedPlaybackTime)
{
    // The fixture holds 2.4 s for its first second and 2.5 s after it, of a 6-second recording.
    const std::pair<const char*, const char*> cases[] = {{"0", "00:02 / 00:06"}, {"1000", "00:03 / 00:06"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const QString png = render(QStringLiteral("RecordingPlaybackScene"),
                                   QStringLiteral("scene=%1,time=%2").arg(fixture("recording-timer.json"), QLatin1String(c.first)));
        EXPECT_EQ(read(png), QLatin1String(c.second));
    }
}

TEST_F(Gallery, SceneRingTurnsAQuarterIn250Milliseconds)
{
    const QString ring = fixture("ring.json");
    const QString start = gallery({QStringLiteral("--scene"), ring, QStringLiteral("--time"), QStringLiteral("0")},
                                  QStringLiteral("ring-0.png"));
    const QString later = gallery({QStringLiteral("--scene"), ring, QStringLiteral("--time"), QStringLiteral("250")},
                                  QStringLiteral("ring-250.png"));
    const QString turned = flattened(start, {QStringLiteral("-rotate"), QStringLiteral("90")});
    const QString laterFlat = flattened(later);
    EXPECT_LE(differingPixels(turned, laterFlat), 8);
    EXPECT_GT(differingPixels(flattened(start), laterFlat), 200) << "the ring did turn";
}

TEST_F(Gallery, TranslatedImageAtTheLastStageShowsOnlyTheTranslation)
{
    const QString png = render(QStringLiteral("TranslatedImage"), QStringLiteral("stage=3"));
    const QString text = read(png);
    EXPECT_TRUE(text.contains(QLatin1String("Translated image"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("fresh beginning"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("moments"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("memories"))) << text.toStdString();
}

TEST_F(Gallery, BadRequestsFailWithAMessage)
{
    const QStringList cases[] = {
        {QStringLiteral("--render"), QStringLiteral("NoSuchPiece")},
        {QStringLiteral("--render"), QStringLiteral("ResultWindow"), QStringLiteral("--theme"), QStringLiteral("blue")},
        {QStringLiteral("--render"), QStringLiteral("ResultWindow"), QStringLiteral("--ratio"), QStringLiteral("-1")},
        {QStringLiteral("--scene"), fixture("missing.json")},
        {QStringLiteral("--render"), QStringLiteral("RecordingPlaybackScene")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun result = run(QStringLiteral(VELMO_TUTORIAL_GALLERY), arguments + QStringList{file(QStringLiteral("x.png"))});
        EXPECT_NE(result.exitCode, 0);
        EXPECT_FALSE(result.err.trimmed().isEmpty());
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("x.png"))));
    }
}
