// The shared state's own rules: page clamping, the progress bar's value, and what ending the
// interface keeps.
#include "SharedState.h"

#include <gtest/gtest.h>

using namespace juxui;

TEST(InstallerSharedState, ClampsPagesAndClosesMenusAndDialogsOnAChange)
{
    SharedState s;
    struct Case
    {
        int32_t requested;
        int32_t page;
    };
    for (const Case& c : {Case {12, 10}, Case {-3, 0}, Case {5, 5}, Case {INT32_MAX, 10}, Case {INT32_MIN, 0}}) {
        s.dialog = 2;
        s.titleMenuOpen = true;
        s.setPage(c.requested);
        EXPECT_EQ(s.page, c.page) << c.requested;
        EXPECT_EQ(s.dialog, 0);
        EXPECT_FALSE(s.titleMenuOpen);
    }
    // The page shown already with nothing open: nothing changes.
    s.setPage(0);
    s.languageMenuOpen = false;
    s.setPage(0);
    EXPECT_EQ(s.page, 0);
    s.languageMenuOpen = true;
    s.setPage(0);
    EXPECT_FALSE(s.languageMenuOpen) << "an open menu closes even on the same page";
}

TEST(InstallerSharedState, PutsTheProgressBarAtPositionOverRange)
{
    SharedState s;
    struct Case
    {
        int32_t position;
        int32_t range;
        float fraction;
    };
    const Case cases[] = {{50, 100, 0.5f}, {50, 0, 0.0f},  {150, 100, 1.0f}, {-5, 100, 0.0f},
                          {3, 4, 0.75f},   {1, -1, 0.0f}, {INT32_MAX, 1, 1.0f}};
    for (const Case& c : cases) {
        s.setProgress(c.position, c.range, u"status");
        EXPECT_FLOAT_EQ(s.progress.target, c.fraction) << c.position << "/" << c.range;
        EXPECT_FLOAT_EQ(s.progress.at(0), c.fraction);
        EXPECT_EQ(s.progressPosition, c.position);
        EXPECT_EQ(s.progressRange, c.range);
    }
    // Identical values leave a bar alone, even one that was set otherwise meanwhile.
    s.setProgress(40, 100, u"copying");
    s.progress.target = 0.1f;
    EXPECT_FALSE(s.setProgress(40, 100, u"copying"));
    EXPECT_FLOAT_EQ(s.progress.at(0), 0.1f);
    EXPECT_TRUE(s.setProgress(40, 100, u"copying more"));
    EXPECT_FLOAT_EQ(s.progress.at(0), 0.4f);
    EXPECT_EQ(s.progressStatus, u"copying more");
}

TEST(InstallerSharedState, EndingTheInterfaceKeepsTheSetupProgramsValues)
{
    SharedState s;
    EXPECT_EQ(s.installPath, u"/opt/Velmo");
    EXPECT_EQ(s.flags, 1u);
    EXPECT_EQ(s.progressRange, 100);
    EXPECT_EQ(s.versionText, u"2.5.0.0");
    EXPECT_EQ(s.currentLanguage, u"english");
    s.setPage(4);
    s.flags = 3;
    s.installPath = u"/srv/velmo";
    s.setProgress(30, 60, u"half", true, 1000.0);
    ASSERT_TRUE(s.progress.pending());
    s.errorText = u"disk full";
    s.dialog = 5;
    s.modal = true;
    s.actionQueue = {7, 8};
    s.processGroup = std::make_unique<ProcessGroup>(u"/srv/velmo/Velmo", nullptr);
    s.groupCanonicalTarget = u"/srv/velmo/Velmo";
    s.uiReport.push_back({});
    s.uiLastError = 87;
    s.firstShowFadePending = false;
    s.destroyInterface();
    EXPECT_EQ(s.dialog, 0);
    EXPECT_FALSE(s.modal);
    EXPECT_EQ(s.dialogResult, -1);
    EXPECT_TRUE(s.actionQueue.empty());
    EXPECT_FALSE(s.processGroup);
    EXPECT_TRUE(s.groupCanonicalTarget.empty());
    EXPECT_TRUE(s.uiReport.empty());
    EXPECT_EQ(s.uiLastError, 0u);
    EXPECT_FLOAT_EQ(s.progress.at(0), 0.0f);
    EXPECT_FLOAT_EQ(s.progress.target, 0.0f);
    EXPECT_FALSE(s.progress.pending());
    EXPECT_TRUE(s.firstShowFadePending);
    EXPECT_EQ(s.page, 4);
    EXPECT_EQ(s.flags, 3u);
    EXPECT_EQ(s.installPath, u"/srv/velmo");
    EXPECT_EQ(s.progressPosition, 30);
    EXPECT_EQ(s.progressStatus, u"half");
    EXPECT_EQ(s.errorText, u"disk full");
}
