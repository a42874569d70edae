// What each output format holds, read back with ffprobe and webpmux.
#include "ExportFixture.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

class ExportFormats : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fx.ready()); }
    ExportFixture fx;
};

TEST_F(ExportFormats, Mp4HoldsH264AndAacAndTheFramesOfRangeOverSpeed)
{
    ASSERT_TRUE(fx.folder().writeTone(QStringLiteral("system_audio"), 440, 10));
    ASSERT_TRUE(fx.writeMeta(true, false));
    struct Case
    {
        bool hardware; // on a machine without a VAAPI device the software encoder takes over
        int start;
        int end;
        double speed;
        QString frames;
    };
    const Case cases[] = {
        {false, 0, 10000, 2.0, "125"}, {true, 0, 10000, 2.0, "125"}, {false, -1, -1, 1.0, "250"}};
    for (const Case& c : cases) {
        PlaybackExportParams params = fx.params(PlaybackExportParams::Mp4, QStringLiteral("out.mp4"));
        params.useHardwareEncoder = c.hardware;
        params.rangeStartMs = c.start;
        params.rangeEndMs = c.end;
        params.speed = c.speed;
        const ExportOutcome outcome = runExport(params);
        EXPECT_TRUE(outcome.done()) << outcome.errorBoxes.join('|').toStdString();
        EXPECT_EQ(probeStreams(params.outputPath), QStringLiteral("video=h264 audio=aac")) << c.hardware;
        EXPECT_EQ(probeValue(params.outputPath, "v:0", "nb_read_frames"), c.frames) << c.hardware;
        EXPECT_EQ(fx.leftInTemp(), QStringList());
    }
}

TEST_F(ExportFormats, AnimatedFormatsAtTheirEffectiveRates)
{
    struct Case
    {
        int format;
        const char* name;
        int fps;
        int endMs;
        QString codec;
        QString rate;
        QString frames;
    };
    const Case cases[] = {
        {PlaybackExportParams::Gif, "a.gif", 60, 1000, "gif", "50/1", "50"},
        {PlaybackExportParams::Gif, "b.gif", 0, 3000, "gif", "1/1", "3"},
        {PlaybackExportParams::Apng, "c.png", 10, 1000, "apng", "", "10"},
    };
    for (const Case& c : cases) {
        PlaybackExportParams params = fx.params(c.format, QString::fromLatin1(c.name));
        params.fps = c.fps;
        params.rangeStartMs = 0;
        params.rangeEndMs = c.endMs;
        const ExportOutcome outcome = runExport(params);
        EXPECT_TRUE(outcome.done()) << c.name;
        EXPECT_EQ(probeValue(params.outputPath, "v:0", "codec_name"), c.codec) << c.name;
        EXPECT_EQ(probeValue(params.outputPath, "v:0", "nb_read_frames"), c.frames) << c.name;
        if (!c.rate.isEmpty()) {
            EXPECT_EQ(probeValue(params.outputPath, "v:0", "r_frame_rate"), c.rate) << c.name;
        }
    }
}

TEST_F(ExportFormats, WebPHoldsOneFramePerOutputFrame)
{
    PlaybackExportParams params = fx.params(PlaybackExportParams::WebP, QStringLiteral("out.webp"));
    params.fps = 2;
    params.rangeStartMs = 0;
    params.rangeEndMs = 10000;
    ASSERT_TRUE(runExport(params).done());
    const QString info = runProgram(QStringLiteral("webpmux"), {QStringLiteral("-info"), params.outputPath});
    const QRegularExpressionMatch frames =
        QRegularExpression(QStringLiteral("Number of frames: (\\d+)")).match(info);
    ASSERT_TRUE(frames.hasMatch()) << info.toStdString();
    // 10 s at 2 fps, each picture a grey of its own.
    EXPECT_EQ(frames.captured(1).toInt(), 20) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Canvas size: 160 x 120"))) << info.toStdString();
}
