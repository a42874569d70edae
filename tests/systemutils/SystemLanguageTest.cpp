#include "systemutils/SystemLanguage.h"

#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

using velmo::test::LogCapture;
using velmo::test::ScopedEnv;

TEST(SystemLanguage, LocaleNamesMapToTheNineCodes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zh-TW", "zh-cht"},  {"zh-SG", "zh-cn"},   {"zh-HK", "zh-cht"},  {"zh-MO", "zh-cht"},
        {"zh-CN", "zh-cn"},   {"zh", "zh-cn"},      {"zh-Hans", "zh-cn"}, {"zh-Hant", "zh-cht"},
        {"en-GB", "en-us"},   {"en", "en-us"},      {"pt-BR", "pt-pt"},   {"es-MX", "es-es"},
        {"ja-JP", "ja-jp"},   {"ko-KR", "ko-kr"},   {"fr-CA", "fr-fr"},   {"de-AT", "de-de"},
        {"it-IT", "en-us"},   {"EN-gb", "en-us"},   {"ZH-tw", "zh-cht"},  {"zh-Hant-TW", "en-us"},
        {"english", "en-us"}, {"frisian", "en-us"}, {"", "en-us"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(configLanguageForLocaleName(QString::fromUtf8(c.first)), QString::fromLatin1(c.second))
            << c.first;
    }
}

TEST(SystemLanguage, DisplayLanguageFromTheEnvironment)
{
    struct Case
    {
        QStringList variables; // NAME=value
        const char* name;
    };
    const Case cases[] = {
        {{QStringLiteral("LANG=zh_TW.UTF-8")}, "zh-TW"},
        {{QStringLiteral("LANG=pt_BR.UTF-8@euro")}, "pt-BR"},
        {{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_MESSAGES=ja_JP.UTF-8")}, "ja-JP"},
        {{QStringLiteral("LC_MESSAGES=ja_JP.UTF-8"), QStringLiteral("LC_ALL=ko_KR.UTF-8")}, "ko-KR"},
        {{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=fr_FR:en")}, "fr-FR"},
        {{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LANGUAGE=fr_FR:en")}, "en"},
        {{QStringLiteral("LANG=POSIX")}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        for (const QString& v : c.variables) {
            env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        }
        EXPECT_EQ(uiLocaleNameFromEnvironment(env), QString::fromLatin1(c.name))
            << c.variables.join(' ').toStdString();
    }
}

TEST(SystemLanguage, EveryCallLogsTheSystemName)
{
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    ScopedEnv language("LANGUAGE", nullptr);
    ScopedEnv lang("LANG", "zh_HK.UTF-8");
    LogCapture log;
    EXPECT_EQ(getSystemConfigLanguage(), QStringLiteral("zh-cht"));
    EXPECT_EQ(getSystemConfigLanguage(), QStringLiteral("zh-cht"));
    EXPECT_EQ(log.count(QStringLiteral("System ui locale name: \"zh-HK\"")), 2);
    EXPECT_FALSE(getPreferredLanguages().isEmpty());
}
