// Keys of older versions rewritten on the parsed configuration file before it loads.
#include "config/ConfigMigration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

struct MigrationCase
{
    const char* name;
    const char* before;
    const char* after;
};

class ConfigMigration : public ::testing::TestWithParam<MigrationCase>
{
};

TEST_P(ConfigMigration, RewritesTheFileAsExpected)
{
    QJsonObject file = parse(GetParam().before);
    preprocessConfigFile(&file);
    EXPECT_EQ(file, parse(GetParam().after)) << QJsonDocument(file).toJson(QJsonDocument::Compact).constData();
}

const MigrationCase kCases[] = {
    {"SimpleHotkeyDropped", R"({"System.AllowSimpleHotkey":{"v":true,"t":5},"A.b":{"v":1}})", R"({"A.b":{"v":1}})"},
    {"ConfirmFlagsFromOldKeys",
     R"({"Pin.ConfirmOnCloseByKey":{"v":false,"t":10},"Pin.ConfirmOnDestroyByMouse":{"v":false,"t":30},
         "Pin.ConfirmOnDestroyByKey":{"v":true,"t":20}})",
     R"({"Pin.ConfirmationFlags":{"v":6,"t":30}})"},
    {"ConfirmFlagsOldKeysAtDefaultKeepAllBits",
     R"({"Pin.ConfirmOnCloseByKey":{},"Pin.ConfirmOnDestroyByClick":{"t":0}})",
     R"({"Pin.ConfirmationFlags":{"v":15}})"},
    {"ConfirmFlagsExistingWins",
     R"({"Pin.ConfirmationFlags":{"v":3,"t":1},"Pin.ConfirmOnCloseByKey":{"v":false,"t":99},
         "Pin.ConfirmOnCloseByDoubleClick":{"v":false}})",
     R"({"Pin.ConfirmationFlags":{"v":3,"t":1}})"},
    {"ConfirmFlagsNotWrittenWithoutOldKeys", R"({"Pin.staysOnTop":{"v":false}})", R"({"Pin.staysOnTop":{"v":false}})"},
    {"SwitchModeActionBecomesBuiltInShortcut",
     R"({"Action.Switch screenshot mode":{"v":{"shortCut":"Ctrl+Alt+S","title":"x"},"t":77}})",
     R"({"BIShortcut.velmo.96":{"v":"Ctrl+Alt+S","t":77},"BIShortcut.velmo.97":{"v":"Ctrl+Alt+Shift+S","t":77}})"},
    {"SwitchModeRemovedActionKeepsRemovalTime",
     R"({"Action.Switch screenshot mode":{"d":42}})",
     R"({"BIShortcut.velmo.96":{"v":"","d":42},"BIShortcut.velmo.97":{"v":"","d":42}})"},
    {"PreviousModeEmptyWhenShiftTaken",
     R"({"BIShortcut.velmo.96":{"v":"Shift+F3","t":3}})",
     R"({"BIShortcut.velmo.96":{"v":"Shift+F3","t":3},"BIShortcut.velmo.97":{"v":"","t":3}})"},
    {"PreviousModeNeverOverwritten",
     R"({"BIShortcut.velmo.96":{"v":"F3"},"BIShortcut.velmo.97":{"v":"F4"}})",
     R"({"BIShortcut.velmo.96":{"v":"F3"},"BIShortcut.velmo.97":{"v":"F4"}})"},
    {"SwitchModeActionDoesNotReplaceNewKey",
     R"({"Action.Switch screenshot mode":{"v":{"shortCut":"F9"}},"BIShortcut.velmo.96":{"v":"F3"},
         "BIShortcut.velmo.97":{"v":""}})",
     R"({"BIShortcut.velmo.96":{"v":"F3"},"BIShortcut.velmo.97":{"v":""}})"},
    {"FallbackLanguageSlashKeysMove",
     R"({"System.Translate.FallbackLanguage/enableFallbackLanguage":{"v":false,"t":4},
         "System.Translate.FallbackLanguage/fallbackLanguage":{"v":"de","t":4},
         "System.Translate.FallbackLanguage.fallbackLanguage":{"v":"fr","t":9}})",
     R"({"System.Translate.FallbackLanguage.enableFallbackLanguage":{"v":false,"t":4},
         "System.Translate.FallbackLanguage.fallbackLanguage":{"v":"fr","t":9}})"},
    {"CheckBetaBecomesUpgradeChannel",
     R"({"System.Update.AutoCheckUpdate.checkBeta":{"v":true,"t":8},"System.Update.UpgradeMode.UpgradeType":{"v":2,"t":9}})",
     R"({"System.Update.UpgradeMode.UpgradeType":{"v":1,"t":8}})"},
    {"CheckBetaWithoutTimeGivesNullTime",
     R"({"System.Update.AutoCheckUpdate.checkBeta":{"v":false}})",
     R"({"System.Update.UpgradeMode.UpgradeType":{"v":0,"t":null}})"},
    {"CheckBetaAtDefaultOnlyRemoved",
     R"({"System.Update.AutoCheckUpdate.checkBeta":{"t":8},"System.Update.UpgradeMode.UpgradeType":{"v":2}})",
     R"({"System.Update.UpgradeMode.UpgradeType":{"v":2}})"},
    {"EntryThatIsNoObjectReadsEmpty", R"({"Pin.ConfirmOnCloseByKey":5})", R"({"Pin.ConfirmationFlags":{"v":15}})"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, ConfigMigration, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MigrationCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
