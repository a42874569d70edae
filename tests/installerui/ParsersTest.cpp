// What the installer reads from outside: INI override files, Windows command lines and /proc
// stat lines; and the log queue's reading rules.
#include "InstallerFixtures.h"

#include "CommandLine.h"
#include "IniFile.h"
#include "NativeLogQueue.h"
#include "ProcFs.h"
#include "WideText.h"

#include <gtest/gtest.h>

using namespace juxui;
using velmo::test::installer::ScratchFolder;
using velmo::test::installer::utf8;
using velmo::test::installer::writeFile;

TEST(InstallerIniFile, ReadsSectionsAndKeysAsTheWindowsProfileReaderDoes)
{
    using namespace std::string_literals; // the literals hold NUL bytes
    const std::string utf16le = "\xFF\xFE[\0a\0]\0\n\0k\0=\0\xe9\0\n\0"s;
    struct Case
    {
        std::string name;
        std::string bytes;
        const char16_t* section;
        const char16_t* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"plain", "[german]\nWelcomeTitle=Hallo\n", u"german", u"WelcomeTitle", "Hallo"},
        {"case of section and key", "[GerMan]\nwelcometitle=Hallo", u"german", u"WelcomeTitle", "Hallo"},
        {"blanks and CR LF", "  [ german ]  \r\n  WelcomeTitle   =   Hallo Welt  \r\n", u"german", u"WelcomeTitle", "Hallo Welt"},
        {"enclosing quotes", "[s]\nk=\"  quoted  \"\nj='single'\n", u"s", u"k", "  quoted  "},
        {"a lone quote stays", "[s]\nk=\"open\n", u"s", u"k", "\"open"},
        {"first of repeated keys", "[s]\nk=first\nk=second\n", u"s", u"k", "first"},
        {"first of repeated sections", "[s]\nk=first\n[s]\nk=second\n", u"s", u"k", "first"},
        {"missing key", "[s]\nother=1\n", u"s", u"k", std::nullopt},
        {"key before any section", "k=orphan\n[s]\n", u"s", u"k", std::nullopt},
        {"line without =", "[s]\njunk\nk=v\n", u"s", u"k", "v"},
        {"unclosed section ends the one before", "[s]\n[broken\nk=v\n", u"s", u"k", std::nullopt},
        {"empty value", "[s]\nk=\n", u"s", u"k", ""},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[s]\nk=Gr\xC3\xBC\xC3\x9F" "e\n", u"s", u"k", "Grüße"},
        {"invalid UTF-8 replaced", "[s]\nk=a\xFF" "b\n", u"s", u"k", "a\xEF\xBF\xBD" "b"},
        {"UTF-16 with BOM", utf16le, u"a", u"k", "é"},
        {"binary", "\0\x01\x02[s]\0k=v"s, u"s", u"k", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto value = IniFile::parse(c.bytes).value(c.section, c.key);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.name;
        if (value) {
            EXPECT_EQ(utf8(*value), *c.value) << c.name;
        }
    }
    EXPECT_EQ(IniFile::parse("[s]\nj='single'\n").value(u"s", u"j"), u"single");
}

TEST(InstallerIniFile, CutsLongValuesAndReadsNothingFromMissingFiles)
{
    const std::string longValue(10000, 'v');
    const auto value = IniFile::parse("[s]\nk=" + longValue + "\n").value(u"s", u"k");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->size(), 4095u);
    EXPECT_FALSE(IniFile::load("/nonexistent/file.ini").value(u"s", u"k"));
    ScratchFolder scratch;
    ASSERT_TRUE(writeFile(scratch / "a.ini", "[s]\nk=" + longValue));
    EXPECT_EQ(IniFile::load(scratch / "a.ini").value(u"s", u"k")->size(), 4095u);
    EXPECT_FALSE(IniFile::load(scratch.path()).value(u"s", u"k")) << "a folder is not a file";
}

TEST(InstallerCommandLine, SplitsByTheWindowsRulesAndQuotesForThem)
{
    struct Case
    {
        const char16_t* line;
        std::vector<std::u16string> args;
    };
    const Case cases[] = {
        {u"setup a b", {u"setup", u"a", u"b"}},
        {u"\"C:\\Program Files\\setup.exe\" x", {u"C:\\Program Files\\setup.exe", u"x"}},
        {u"\"unclosed program", {u"unclosed program"}},
        {u"p \"a b\" c", {u"p", u"a b", u"c"}},
        {u"p a\\\\\\b", {u"p", u"a\\\\\\b"}},
        {u"p a\\\\\\\"b", {u"p", u"a\\\"b"}},
        {u"p a\\\\\"b c\"", {u"p", u"a\\b c"}},
        {u"p \"\"", {u"p", u""}},
        {u"p \"\"\"\"", {u"p", u"\""}},
        {u"p \"a\"\"b\"", {u"p", u"a\"b"}},
        {u"p trailing\\", {u"p", u"trailing\\"}},
        {u"p \"unbalanced", {u"p", u"unbalanced"}},
        {u"p   \t  ", {u"p"}},
        {u"", {u""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitCommandLine(c.line), c.args) << utf8(c.line);
    }

    struct Quote
    {
        const char16_t* text;
        const char16_t* quoted;
    };
    for (const Quote& q : {Quote {u"", u"\"\""}, Quote {u"plain", u"\"plain\""},
                           Quote {u"C:\\Folder\\", u"\"C:\\Folder\\\\\""}, Quote {u"say \"hi\"", u"\"say \\\"hi\\\"\""},
                           Quote {u"a\\\\\"b", u"\"a\\\\\\\\\\\"b\""}, Quote {u"a\\b", u"\"a\\b\""}}) {
        const std::u16string quoted = QuoteArgument(q.text);
        EXPECT_EQ(quoted, q.quoted) << utf8(q.text);
        const std::vector<std::u16string> back = SplitCommandLine(u"p " + quoted);
        ASSERT_EQ(back.size(), 2u) << utf8(q.text);
        EXPECT_EQ(back[1], q.text) << "read back unchanged";
    }
}

TEST(InstallerProcFs, ParsesStatLinesByTheLastBracket)
{
    const std::string tail = " S 77 1 1 0 -1 4194560 100 0 0 0 1 2 0 0 20 0 1 0 123456 1000 10";
    struct Case
    {
        std::string line;
        bool valid;
        std::string name;
    };
    const Case cases[] = {
        {"42 (Velmo)" + tail, true, "Velmo"},
        {"42 (a b) (c)" + tail, true, "a b) (c"},
        {"42 ())" + tail, true, ")"},
        {"42 ( )" + tail, true, " "},
        {"42 ()" + tail, true, ""},
        {"42 (Velmo) S 77", false, ""},
        {"42 Velmo" + tail, false, ""},
        {"x (Velmo)" + tail, false, ""},
        {"42 (Velmo) S -7" + tail.substr(5), false, ""},
        {"99999999999 (Velmo)" + tail, false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        const auto stat = ProcFs::parseStat(c.line);
        ASSERT_EQ(stat.has_value(), c.valid) << c.line;
        if (stat) {
            EXPECT_EQ(stat->pid, 42u);
            EXPECT_EQ(stat->parentPid, 77u);
            EXPECT_EQ(stat->startTicks, 123456u);
            EXPECT_EQ(stat->name, c.name);
        }
    }
    const auto self = ProcFs::readStat(static_cast<uint32_t>(::getpid()));
    ASSERT_TRUE(self);
    EXPECT_EQ(self->parentPid, static_cast<uint32_t>(::getppid()));
    EXPECT_LE(self->startTicks, ProcFs::nowTicks());
}

TEST(InstallerNativeLog, HandsOutLinesWholeInOrder)
{
    NativeLogQueue log;
    EXPECT_EQ(log.read(nullptr, 0), 0);
    // "[native hh:mm:ss.mmm] " is 22 characters: with 18 more the line has 40.
    log.append(u"eighteen character");
    log.append(u"second");
    char16_t buffer[64];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(log.read(nullptr, 0), 40);
    EXPECT_EQ(log.read(buffer, 40), -1);
    EXPECT_EQ(buffer[0], u'#');
    EXPECT_EQ(log.read(buffer, 41), 40);
    const std::string first = utf8(buffer);
    EXPECT_EQ(first.substr(22), "eighteen character");
    EXPECT_EQ(first.substr(0, 8), "[native ");
    EXPECT_EQ(first[10], ':');
    EXPECT_EQ(first[16], '.');
    EXPECT_EQ(buffer[41], u'#');
    EXPECT_EQ(log.read(buffer, 64), 28);
    EXPECT_EQ(utf8(buffer).substr(22), "second");
    EXPECT_EQ(log.read(buffer, 64), 0);
}

TEST(InstallerWideText, ConvertsLoneSurrogatesAndBadBytesToReplacements)
{
    bool lossless = true;
    EXPECT_EQ(WideText::toUtf8(u"a\xD83D\xDE00z", &lossless), "a\xF0\x9F\x98\x80z");
    EXPECT_TRUE(lossless);
    EXPECT_EQ(WideText::toUtf8(std::u16string(u"a") + char16_t(0xD83D), &lossless), "a\xEF\xBF\xBD");
    EXPECT_FALSE(lossless);
    EXPECT_EQ(WideText::toUtf8(std::u16string(1, char16_t(0xDE00)) + u"x", &lossless), "\xEF\xBF\xBDx");
    EXPECT_FALSE(lossless);
    struct Case
    {
        std::string bytes;
        std::u16string text;
    };
    for (const Case& c : {Case {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"}, Case {"\xC3", u"\xFFFD"},
                          Case {"\xC0\x80", u"\xFFFD"}, Case {"\xED\xA0\x80", u"\xFFFD"},
                          Case {"\xE2\x80", u"\xFFFD"}, Case {"a\x80z", u"a\xFFFDz"}}) {
        EXPECT_EQ(WideText::fromUtf8(c.bytes), c.text);
    }
}
