// Matching of program paths against a user's list of programs.
#include "platform/desktop/ProgramList.h"

#include <gtest/gtest.h>

using velmo::platform::programListMatches;

TEST(ProgramList, MatchesWholePathsAndEndings)
{
    struct Case
    {
        const char* list;
        const char* path;
        bool matches;
    };
    const Case cases[] = {
        {"", "/usr/bin/gimp", false},
        {"gimp", "/usr/bin/gimp", true},
        {"GIMP", "/usr/bin/gimp", true},          // any letter case
        {"gimp;krita", "/opt/krita/KRITA", true}, // a second name after a semicolon
        {"gimp, krita\n inkscape", "/usr/bin/inkscape", true},
        {"gim", "/usr/bin/gimp", false}, // must reach the end
        {"bin", "/usr/bin/gimp", false},
        {"/usr/bin/*", "/usr/bin/gimp", true},
        {"/opt/*", "/usr/bin/gimp", false},
        {"C:\\Tools\\app.exe", "C:/Tools/app.exe", true}, // backslashes count as slashes
        {"*.bin", "/opt/game/Game.bin", true},
        {";;,", "/usr/bin/gimp", false},
        {"gimp", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(programListMatches(QString::fromUtf8(c.list), QString::fromUtf8(c.path)), c.matches)
            << c.list << " / " << c.path;
    }
}
