// Still renderings through the C functions: PNG size by dpi, the layout report beside it, the
// progress bar's pixels, the refused sizes, and every state in every language.
#include "InstallerFixtures.h"
#include "JuxUIHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

using namespace velmo::test::installer;

namespace {

std::string run(const std::string& command)
{
    return commandOutput(command);
}

bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find("\r\n"));
}

class InstallerRender : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ui.loaded()) << ui.loadError(); }
    int render(const std::string& path, int state, int dpi)
    {
        return ui.Render(utf16(path).c_str(), state, dpi);
    }
    JuxUIHost ui;
    ScratchFolder scratch {"render"};
};

} // namespace

TEST_F(InstallerRender, PixelSizeFollowsTheDpiUnclamped)
{
    struct Case
    {
        int dpi;
        const char* size;
    };
    for (const Case& c : {Case {96, "720 480"}, Case {192, "1440 960"}, Case {480, "3600 2400"}, Case {72, "540 360"}}) {
        const std::string png = scratch / ("existing-" + std::to_string(c.dpi) + ".png");
        ASSERT_EQ(render(png, 19, c.dpi), 1) << c.dpi;
        EXPECT_EQ(run("identify -format '%w %h' '" + png + "'"), c.size);
        EXPECT_EQ(run("pngcheck -q '" + png + "' >/dev/null 2>&1; echo $?"), "0") << c.dpi;
        EXPECT_EQ(firstLine(readFile(png + ".layout.txt")).rfind("overflow_count=", 0), 0u) << c.dpi;
    }
}

TEST_F(InstallerRender, RefusedSizesWriteNoImageButTheReport)
{
    // 600 dpi would be 4500 x 3000 = 13.5 M pixels... allowed; 640 dpi is 4800 x 3200 = 15.36 M,
    // 700 dpi 5250 x 3500 = 18.4 M: beyond the bound. 96000 would be gigabytes.
    for (int dpi : {0, -96, 700, 96000, 2147483647}) {
        const std::string png = scratch / ("refused" + std::to_string(dpi) + ".png");
        EXPECT_EQ(render(png, 19, dpi), 0) << dpi;
        EXPECT_FALSE(exists(png)) << dpi;
        EXPECT_EQ(readFile(png + ".layout.txt"), "overflow_count=0\r\n") << dpi;
    }
    const std::string largest = scratch / "largest.png";
    EXPECT_EQ(render(largest, 0, 640), 1);
}

TEST_F(InstallerRender, BadArgumentsGiveZero)
{
    EXPECT_EQ(ui.Render(nullptr, 0, 96), 0);
    EXPECT_EQ(render(scratch / "missing-folder/x.png", 0, 96), 0);
}

TEST_F(InstallerRender, ProgressBarCoversItsFractionOfTheTrack)
{
    ui.SetProgress(50, 100, u"");
    const std::string png = scratch / "installing.png";
    ASSERT_EQ(render(png, 2, 96), 1);
    const std::string row = commandOutput("convert '" + png + "' -crop 720x1+0+347 +repage -depth 8 rgb:-", false);
    ASSERT_EQ(row.size(), 720u * 3);
    auto pixel = [&](int x) {
        return (static_cast<unsigned char>(row[3 * x]) << 16) | (static_cast<unsigned char>(row[3 * x + 1]) << 8)
               | static_cast<unsigned char>(row[3 * x + 2]);
    };
    auto near = [](unsigned a, unsigned b) {
        for (int shift : {0, 8, 16}) {
            const int d = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
            if (d > 24 || d < -24) {
                return false;
            }
        }
        return true;
    };
    // The rounded ends are antialiased: the first and last columns are nearly accent.
    for (int x = 40; x <= 359; ++x) {
        if (x > 40 && x < 359) {
            EXPECT_EQ(pixel(x), 0x3388FFu) << x;
        } else {
            EXPECT_TRUE(near(pixel(x), 0x3388FFu)) << x << " " << std::hex << pixel(x);
        }
    }
    EXPECT_FALSE(near(pixel(361), 0x3388FFu));
    EXPECT_EQ(pixel(370), 0xDCE5F2u);
    EXPECT_EQ(pixel(30), 0xF6F2E9u);
    // Half the track means "50%" and a bar to x 360: a quarter gives a shorter one.
    ui.SetProgress(1, 4, u"");
    ASSERT_EQ(render(png, 2, 96), 1);
    const std::string quarter =
        commandOutput("convert '" + png + "' -crop 720x1+0+347 +repage -depth 8 rgb:-", false);
    ASSERT_EQ(quarter.size(), 720u * 3);
    EXPECT_EQ(static_cast<unsigned char>(quarter[3 * 250 + 2]), 0xF2);
}

TEST_F(InstallerRender, StatesOutsideTheTableFallBackToPagesZeroAndTwo)
{
    struct Case
    {
        int outside;
        int inside;
    };
    for (const Case& c : {Case {-1, 0}, Case {-2147483647 - 1, 0}, Case {20, 2}, Case {2147483647, 2}}) {
        const std::string a = scratch / "outside.png";
        const std::string b = scratch / "inside.png";
        ASSERT_EQ(render(a, c.outside, 96), 1);
        ASSERT_EQ(render(b, c.inside, 96), 1);
        EXPECT_EQ(run("compare -metric AE '" + a + "' '" + b + "' null: 2>&1"), "0") << c.outside;
    }
}

TEST_F(InstallerRender, RenderingLeavesTheInterfaceStateAsItWas)
{
    ui.SetPage(7);
    ui.SetFlags(1);
    for (int state = 11; state <= 19; ++state) {
        ASSERT_EQ(render(scratch / "s.png", state, 96), 1);
    }
    EXPECT_EQ(ui.GetFlags(), 1u);
    // Page 7 is still shown: a page change to it now would be no change, and a render of the
    // same state twice gives the same image.
    const std::string a = scratch / "a.png";
    const std::string b = scratch / "b.png";
    ASSERT_EQ(render(a, 13, 96), 1);
    ASSERT_EQ(render(b, 13, 96), 1);
    EXPECT_EQ(run("compare -metric AE '" + a + "' '" + b + "' null: 2>&1"), "0");
}

TEST_F(InstallerRender, EveryStateRendersInEveryLanguageWithEveryTextInItsPlace)
{
    const char16_t* languages[] = {u"chinesesimplified", u"chinesetraditional", u"english", u"japanese", u"korean",
                                   u"french", u"german", u"spanish", u"portuguese"};
    ui.SetText(u"Error", u"Access denied: /opt/Velmo");
    for (const char16_t* language : languages) {
        ui.LoadLanguage(nullptr, language);
        for (int state = 0; state <= 19; ++state) {
            const std::string png = scratch / (utf8(language) + "-" + std::to_string(state) + ".png");
            ASSERT_EQ(render(png, state, 96), 1) << utf8(language) << " " << state;
            const std::string report = readFile(png + ".layout.txt");
            const std::string head = firstLine(report);
            ASSERT_EQ(head.rfind("overflow_count=", 0), 0u);
            // The count is the number of lines that follow it.
            size_t lines = 0;
            for (size_t at = report.find("\r\n"); at != std::string::npos; at = report.find("\r\n", at + 2)) {
                ++lines;
            }
            EXPECT_EQ(std::to_string(lines - 1), head.substr(15)) << utf8(language) << " " << state;
            // Every text fits its place, whatever the language.
            EXPECT_EQ(head, "overflow_count=0") << utf8(language) << " " << state << "\n" << report;
        }
    }
}

TEST_F(InstallerRender, ReportListsTextsThatDoNotFitInUtf8)
{
    const std::u16string overlong = u"Größe <b>&amp; " + std::u16string(400, u'W');
    ui.SetText(u"WelcomeTitle", overlong.c_str());
    const std::string png = scratch / "welcome.png";
    ASSERT_EQ(render(png, 0, 96), 1);
    const std::string report = readFile(png + ".layout.txt");
    EXPECT_NE(report.find("\r\n" + utf8(overlong) + "\r\n"), std::string::npos);
    EXPECT_EQ(firstLine(report), "overflow_count=1");
}

TEST_F(InstallerRender, IconLicenceNoticeTravelsInsideAndBesideTheLibrary)
{
    const std::string library = readFile(ui.libraryPath());
    const std::string beside = readFile(binDir() + "/LucideLicence.txt");
    ASSERT_FALSE(beside.empty());
    EXPECT_EQ(beside.rfind("ISC License", 0), 0u);
    EXPECT_NE(beside.find("The MIT License"), std::string::npos);
    EXPECT_NE(library.find(beside), std::string::npos);
}
