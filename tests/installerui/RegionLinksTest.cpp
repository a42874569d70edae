// The web links by region: the China-region version exactly for "CN", the international one
// for every other region; the region read from the user's LC_ADDRESS locale.
#include "InstallerFixtures.h"

#include "RegionLinks.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace juxui;
using namespace velmo::test::installer;

TEST(InstallerRegionLinks, ChoosesTheVersionOfTheRegion)
{
    const LinkTable table {{"https://cn.example/", "https://cn.example/terms", "http://cn.example/privacy"},
                                    {"https://www.example/", "https://www.example/terms", "https://www.example/privacy"}};
    struct Case
    {
        const char16_t* region;
        int kind;
        std::string link;
    };
    const Case cases[] = {
        {u"CN", 0, "https://cn.example/"},   {u"cn", 1, "https://cn.example/terms"},
        {u"CN", 2, ""}, // not https: no link
        {u"HK", 0, "https://www.example/"},  {u"TW", 1, "https://www.example/terms"},
        {u"", 2, "https://www.example/privacy"}, {u"CNX", 0, "https://www.example/"},
        {u"CN", 3, ""},                      {u"CN", -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(LinkFor(c.region, c.kind, table)), c.link) << utf8(c.region) << " " << c.kind;
    }
    // What the build was given is https or nothing.
    for (int kind = 0; kind < 3; ++kind) {
        for (const char16_t* region : {u"CN", u"DE"}) {
            const std::string link = utf8(LinkFor(region, kind));
            EXPECT_TRUE(link.empty() || link.rfind("https://", 0) == 0) << link;
        }
    }
}

TEST(InstallerRegionLinks, ReadsTheCountryOfTheAddressLocale)
{
    ScratchFolder scratch;
    // A locale of the China region holding only its address part.
    ASSERT_TRUE(writeFile(scratch / "address.src", "LC_ADDRESS\ncopy \"zh_CN\"\nEND LC_ADDRESS\n"));
    const std::string build = "localedef -c -i '" + (scratch / "address.src") + "' -f UTF-8 '"
        + (scratch / "zz_CN.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0 && std::system(("test -d '" + (scratch / "zz_CN.UTF-8") + "'").c_str()) != 0) {
        GTEST_SKIP() << "localedef or the zh_CN locale source is missing";
    }
    ::unsetenv("LC_ALL");
    ::setenv("LOCPATH", scratch.path().c_str(), 1);
    ::setenv("LC_ADDRESS", "zz_CN.UTF-8", 1);
    EXPECT_EQ(utf8(DetectRegion()), "CN");
    ::setenv("LC_ADDRESS", "C", 1);
    EXPECT_EQ(utf8(DetectRegion()), "");
    ::setenv("LC_ADDRESS", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(utf8(DetectRegion()), "");
    ::unsetenv("LC_ADDRESS");
    ::unsetenv("LOCPATH");
}
