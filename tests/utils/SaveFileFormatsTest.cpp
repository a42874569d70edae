// The one rule of every save dialog with a format choice: a typed suffix of an offered format picks
// it, any other name keeps the chosen format and gets its suffix. Formats x typed names x choices.
#include "utils/SaveFileFormats.h"

#include <gtest/gtest.h>

namespace {

const QStringList kRecording = {QStringLiteral("MP4 (*.mp4)"), QStringLiteral("GIF (*.gif)"),
                                QStringLiteral("WEBP (*.webp)")};
const QStringList kImage = {QStringLiteral("Portable Network Graphics (*.png)"),
                            QStringLiteral("Joint Photographic Experts Group (*.jpg *.jpeg)"),
                            QStringLiteral("Windows Bitmap (*.bmp)")};
const QStringList kOne = {QStringLiteral("XLSX (*.xlsx)")};

TEST(SaveFileFormats, FiltersNameTheirSuffixes)
{
    EXPECT_EQ(SaveFileFormats::suffixesOf(QStringLiteral("JPEG Bild (*.JPG *.jpeg)")),
              (QStringList{QStringLiteral("jpg"), QStringLiteral("jpeg")}));
    EXPECT_EQ(SaveFileFormats::suffixesOf(QStringLiteral("MP4 (*.mp4)")), QStringList{QStringLiteral("mp4")});
    EXPECT_TRUE(SaveFileFormats::suffixesOf(QStringLiteral("All Files (*)")).isEmpty());
    EXPECT_TRUE(SaveFileFormats::suffixesOf(QStringLiteral("All Files (*.*)")).isEmpty());
    EXPECT_EQ(SaveFileFormats::suffixesOf(QStringLiteral("*.svg")), QStringList{QStringLiteral("svg")});
    // The patterns stand in the last parentheses.
    EXPECT_EQ(SaveFileFormats::suffixesOf(QStringLiteral("Word (2007) (*.docx)")),
              QStringList{QStringLiteral("docx")});
}

TEST(SaveFileFormats, TheTypedSuffixOfAnOfferedFormatPicksItElseTheChosenOnesIsAdded)
{
    struct Case
    {
        const QStringList* filters;
        int chosen;
        const char* typed;
        const char* path;
        int format;
    };
    const Case cases[] = {
        // Each offered suffix picks its format, whichever is chosen, in any letter case.
        {&kRecording, 0, "/d/x.gif", "/d/x.gif", 1},
        {&kRecording, 0, "/d/x.GIF", "/d/x.GIF", 1},
        {&kRecording, 0, "/d/x.webp", "/d/x.webp", 2},
        {&kRecording, 0, "/d/x.mp4", "/d/x.mp4", 0},
        {&kRecording, 1, "/d/x.mp4", "/d/x.mp4", 0},
        {&kRecording, 2, "/d/x.Mp4", "/d/x.Mp4", 0},
        {&kRecording, 1, "/d/x.gif", "/d/x.gif", 1},
        // No suffix, an unoffered one, a hidden file's name, a dot at the end: the chosen one's.
        {&kRecording, 0, "/d/x", "/d/x.mp4", 0},
        {&kRecording, 1, "/d/x", "/d/x.gif", 1},
        {&kRecording, 2, "/d/x.png", "/d/x.png.webp", 2},
        {&kRecording, 1, "/d/.gif", "/d/.gif.gif", 1},
        {&kRecording, 0, "/d/x.", "/d/x.mp4", 0},
        {&kRecording, 0, "/d.gif/x", "/d.gif/x.mp4", 0},
        {&kRecording, 0, "/d/x.tar.gz", "/d/x.tar.gz.mp4", 0},
        // A format of several suffixes takes each; it adds its first.
        {&kImage, 0, "/d/photo.jpeg", "/d/photo.jpeg", 1},
        {&kImage, 0, "/d/photo.JPG", "/d/photo.JPG", 1},
        {&kImage, 1, "/d/photo", "/d/photo.jpg", 1},
        {&kImage, 1, "/d/photo.gif", "/d/photo.gif.jpg", 1},
        {&kImage, 2, "/d/photo.png", "/d/photo.png", 0},
        // One format offered: its suffix kept, any other added.
        {&kOne, 0, "/d/table.xlsx", "/d/table.xlsx", 0},
        {&kOne, 0, "/d/table.html", "/d/table.html.xlsx", 0},
        {&kOne, 0, "/d/table", "/d/table.xlsx", 0},
        // A choice out of range stands for the first format.
        {&kRecording, 7, "/d/x", "/d/x.mp4", 0},
        {&kRecording, -1, "/d/x.gif", "/d/x.gif", 1},
    };
    for (const Case& c : cases) {
        const SaveFileChoice choice =
            SaveFileFormats::resolve(QString::fromLatin1(c.typed), *c.filters, c.chosen);
        EXPECT_EQ(choice.path, QLatin1String(c.path)) << c.typed << " chosen " << c.chosen;
        EXPECT_EQ(choice.format, c.format) << c.typed << " chosen " << c.chosen;
        EXPECT_EQ(choice.chosen, c.chosen) << c.typed;
    }
}

TEST(SaveFileFormats, AChosenFilterOfNoFormatStandsForTheFirstFormat)
{
    const QStringList filters = {QStringLiteral("All Files (*)"), QStringLiteral("SVG (*.svg)")};
    EXPECT_EQ(SaveFileFormats::resolve(QStringLiteral("/d/f"), filters, 0).path, QStringLiteral("/d/f.svg"));
    EXPECT_EQ(SaveFileFormats::resolve(QStringLiteral("/d/f.svg"), filters, 0).format, 1);
    // Nothing offered names a format: the name stays as typed.
    const SaveFileChoice any =
        SaveFileFormats::resolve(QStringLiteral("/d/f.bin"), {QStringLiteral("All Files (*)")}, 0);
    EXPECT_EQ(any.path, QStringLiteral("/d/f.bin"));
    EXPECT_EQ(any.format, -1);
    EXPECT_TRUE(SaveFileFormats::resolve(QString(), kRecording, 0).path.isEmpty());
}

} // namespace
