// The list of programs on which the bar hides, matched against the path of the program in front.
#include "desktopbar/DesktopBarProcessList.h"

#include <gtest/gtest.h>

namespace DesktopBarProcessListTest {

struct MatchCase
{
    const char* list;
    const char* path;
    bool want;
};

class ProcessListMatch : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(ProcessListMatch, FollowsTheWildcardRule)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(DesktopBarProcessList::matches(QString::fromUtf8(c.list), QString::fromUtf8(c.path)), c.want)
        << c.list << " / " << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ProcessListMatch,
    ::testing::Values(MatchCase{"gimp", "/usr/bin/gimp", true}, MatchCase{"gimp", "/usr/bin/gimp.bak", false},
                      MatchCase{"GIMP", "/usr/bin/gimp", true}, MatchCase{"*/firefox", "/usr/lib/firefox/firefox", true},
                      MatchCase{"*/firefox", "/usr/bin/firefox-esr", false},
                      MatchCase{"notepad.exe;\n*\\CHROME.EXE", "D:\\Tools\\chrome.exe", true},
                      MatchCase{"notepad.exe;\n*\\CHROME.EXE", "C:\\Windows\\notepad.exe", true},
                      MatchCase{"notepad.exe;\n*\\CHROME.EXE", "C:\\notepad.exe.bak", false},
                      MatchCase{"c:\\windows\\notepad.exe", "C:\\Windows\\notepad.exe", true},
                      MatchCase{"/usr/bin/[gk]edit", "/usr/bin/kedit", true},
                      MatchCase{"gimp\uFF0Cinkscape", "/usr/bin/inkscape", true},
                      MatchCase{"gimp", "", false}, MatchCase{"", "/usr/bin/gimp", false},
                      MatchCase{" ,;\r\n ", "/usr/bin/gimp", false},
                      // An entry that is no pattern is skipped; the others still count.
                      MatchCase{"[gimp,inkscape", "/usr/bin/inkscape", true},
                      MatchCase{"[gimp", "/usr/bin/[gimp", false}));

TEST(ProcessListMatch, ALongListStillFindsItsLastEntry)
{
    QStringList entries;
    for (int i = 0; i < 10000; ++i) {
        entries << QStringLiteral("prog%1").arg(i);
    }
    const QString list = entries.join(QLatin1Char(';'));
    EXPECT_TRUE(DesktopBarProcessList::matches(list, QStringLiteral("/opt/x/prog9999")));
    EXPECT_FALSE(DesktopBarProcessList::matches(list, QStringLiteral("/opt/x/prog10000")));
}

} // namespace DesktopBarProcessListTest
