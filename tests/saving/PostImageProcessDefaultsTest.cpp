// Where the store holds no shadow or border values the saved picture uses the schema's defaults,
// as the selection's preview does: a fresh configuration must not preview one shadow and save another.
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "saving/PostImageProcess.h"

#include <gtest/gtest.h>

namespace {

struct ModuleCase
{
    int modules;
    PostImageProcessModules expected;
};

class PostImageProcessDefaults : public ::testing::TestWithParam<ModuleCase>
{
protected:
    static void SetUpTestSuite()
    {
        // Only the switches: strength and colour stay unregistered, so their fallbacks are read.
        ConfStorage* store = ConfStorage::instance();
        store->registerConf(QStringLiteral("PostProcess.Shot.Enable"), &sEnable);
        store->registerConf(QStringLiteral("PostProcess.Shot.Modules"), &sModules);
    }
    static bool sEnable;
    static int sModules;
};

bool PostImageProcessDefaults::sEnable = true;
int PostImageProcessDefaults::sModules = 1;

TEST_P(PostImageProcessDefaults, UnstoredValuesAreTheSchemasDefaults)
{
    sModules = GetParam().modules;
    ASSERT_FALSE(ConfStorage::instance()->contains(QStringLiteral("PostProcess.blur.strength")));
    ASSERT_FALSE(ConfStorage::instance()->contains(QStringLiteral("PostProcess.border.color")));
    const GlobalSettings::Pin schema;
    const ImageBorderParams params = PostImageProcess::currentParams();
    EXPECT_EQ(params.getModule(), GetParam().expected);
    if (GetParam().expected == PostImageProcessShadow) {
        EXPECT_DOUBLE_EQ(params.getStrength(), schema.postProcessBlurStrength);
        EXPECT_EQ(params.getColor(), schema.postProcessBlurColor);
    } else {
        EXPECT_DOUBLE_EQ(params.getStrength(), schema.postProcessBorderStrength);
        EXPECT_EQ(params.getColor(), schema.postProcessBorderColor);
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, PostImageProcessDefaults,
                         ::testing::Values(ModuleCase{1, PostImageProcessShadow},
                                           ModuleCase{2, PostImageProcessBorder}));

} // namespace
