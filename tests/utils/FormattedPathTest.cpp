#include "utils/FormattedPath.h"

#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <thread>

namespace {

const QString kStamp = QStringLiteral(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)");

// A resolver that knows exactly the given names.
FormattedPathResolver knows(const QHash<QString, QString>& values)
{
    return [values](QString name, bool* found) {
        *found = values.contains(name);
        return values.value(name);
    };
}

QString expand(const QString& pattern, const FormattedPathResolver& resolver = {}, QString* error = nullptr)
{
    return parseFormattedPath(pattern, resolver, error);
}

class EnvVar
{
public:
    EnvVar(const char* name, const QByteArray& value) : m_name(name) { qputenv(name, value); }
    ~EnvVar() { qunsetenv(m_name); }

private:
    const char* m_name;
};

} // namespace

TEST(FormattedPath, Expansion)
{
    const FormattedPathResolver none;
    const auto onlyProcess = knows({{QStringLiteral("process"), QStringLiteral("Velmo.exe")}});
    const auto neither = knows({{QStringLiteral("width"), QString()}});
    const auto titled = [](const QString& title) {
        return knows(
            {{QStringLiteral("title"), title}, {QStringLiteral("process"), QStringLiteral("Velmo.exe")}});
    };
    struct Case
    {
        QString pattern;
        FormattedPathResolver resolver;
        QString expected; // a regular expression when it starts with "^"
    };
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const Case cases[] = {
        {QString(), none, QStringLiteral("^Velmo_") + kStamp + QStringLiteral(R"(\.png$)")},
        {QStringLiteral("C:/shots/"), none,
         QStringLiteral("^C:/shots/Velmo_") + kStamp + QStringLiteral(R"(\.png$)")},
        {QStringLiteral("/home/u/shots/"), none,
         QStringLiteral("^/home/u/shots/Velmo_") + kStamp + QStringLiteral(R"(\.png$)")},
        {QStringLiteral("C:/shots/a."), none, QStringLiteral("C:/shots/a.png")},
        {QStringLiteral("C:/shots/a"), none, QStringLiteral("C:/shots/a.png")},
        {QStringLiteral("C:/shots.v2/a"), none, QStringLiteral("C:/shots.v2/a")},
        {QStringLiteral("s_$yyyy$"), none, QStringLiteral(R"(^s_\d{4}\.png$)")},
        {QStringLiteral("a$$b.png"), none, QStringLiteral("a$b.png")},
        {QStringLiteral("a%%b.png"), none, QStringLiteral("a%b.png")},
        {QStringLiteral("%title%.png"), onlyProcess, QStringLiteral("Velmo.exe.png")},
        {QStringLiteral("%process%.png"), knows({{QStringLiteral("title"), QStringLiteral("Doc")}}),
         QStringLiteral("Doc.png")},
        {QStringLiteral("%title%.png"), neither, QStringLiteral("unknown.png")},
        {QStringLiteral("%title%.png"), none, QStringLiteral("Velmo.png")},
        {QStringLiteral("%title%.png"), titled(QStringLiteral("a/b:c")), QStringLiteral("a-b-c.png")},
        {QStringLiteral("%title&%.png"), titled(QStringLiteral("a/b:c")), QStringLiteral("a/b:c.png")},
        {QStringLiteral("%title%.png"), titled(QStringLiteral("x*y?\"<>|z")),
         QStringLiteral("x-y-----z.png")},
        {QStringLiteral("%title#5%.png"), titled(QStringLiteral("abcdefgh")), QStringLiteral("abcde.png")},
        {QStringLiteral("%title#x%.png"), titled(QStringLiteral("abcdefgh")), QStringLiteral(".png")},
        {QStringLiteral("%title#-1%.png"), titled(QStringLiteral("abcdefgh")),
         QStringLiteral("abcdefgh.png")},
        {QStringLiteral("%process!%.png"), onlyProcess, QStringLiteral("Velmo.png")},
        {QStringLiteral("%process!#3%.png"), onlyProcess, QStringLiteral("Vel.png")},
        {QStringLiteral("%title!%.png"), titled(QStringLiteral("noext")), QStringLiteral("noext.png")},
        {QStringLiteral("%width%.png"), neither, QStringLiteral(".png")},
        {QStringLiteral("%width%x%height%.png"), none, QStringLiteral("0x0.png")},
        {QStringLiteral("%mydesktop%/a.png"), none, desktop + QStringLiteral("/a.png")},
        {QStringLiteral("a*b|c.png"), none, QStringLiteral("abc.png")},
        {QStringLiteral("%os%-%timestampS%.png"), none, QStringLiteral(R"(^linux-\d{10,}\.png$)")},
        // A value never leads out of the pattern's folder; the pattern's own ".." stays.
        {QStringLiteral("C:/shots/%title%/a.png"), titled(QStringLiteral("..")),
         QStringLiteral("C:/shots/-/a.png")},
        {QStringLiteral("/srv/shots/%title&%.png"), titled(QStringLiteral("../../etc/x")),
         QStringLiteral("/srv/shots/-/-/etc/x.png")},
        {QStringLiteral("/srv/shots/.%title%/a.png"), titled(QStringLiteral(".")),
         QStringLiteral("/srv/shots/-/a.png")},
        {QStringLiteral("../shots/%title%.png"), titled(QStringLiteral("..x")),
         QStringLiteral("../shots/..x.png")},
        {QStringLiteral("/srv/%title%%process%.png"), titled(QStringLiteral("..")),
         QStringLiteral("/srv/..Velmo.exe.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        QString error = QStringLiteral("untouched");
        const QString result = expand(c.pattern, c.resolver, &error);
        if (c.expected.startsWith(QLatin1Char('^'))) {
            EXPECT_TRUE(QRegularExpression(c.expected).match(result).hasMatch()) << result.toStdString();
        } else {
            EXPECT_EQ(result, c.expected);
        }
        EXPECT_EQ(error, QStringLiteral("untouched"));
    }
}

TEST(FormattedPath, Errors)
{
    struct Case
    {
        QString pattern;
        QString error;
    };
    const Case cases[] = {
        {QStringLiteral("a$yyyy"), QStringLiteral("Unclosed dollar sign ('$') in formatted path.")},
        {QStringLiteral("a%title"), QStringLiteral("Unclosed percent sign ('%') in formatted path.")},
        {QStringLiteral("%NOSUCHVAR%.png"), QStringLiteral("Variable 'NOSUCHVAR' not found.")},
        {QStringLiteral("%NOSUCHVAR!#3%.png"), QStringLiteral("Variable 'NOSUCHVAR' not found.")},
        // Modifiers in another order stay part of the name.
        {QStringLiteral("%title!&%.png"), QStringLiteral("Variable 'title!' not found.")},
        {QStringLiteral("%Title%.png"), QStringLiteral("Variable 'Title' not found.")},
        // A pattern whose every character is dropped or cut gives no path, and says so.
        {QStringLiteral("%title#0.%"), QStringLiteral("The formatted path is empty.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        QString error;
        EXPECT_TRUE(expand(c.pattern, {}, &error).isEmpty());
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(expand(c.pattern, {}, nullptr).isEmpty());
    }
}

TEST(FormattedPath, BuiltInVariables)
{
    bool found = false;
    EXPECT_EQ(defaultVarFunc(QStringLiteral("mydocuments"), &found),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_TRUE(found);
    EXPECT_EQ(defaultVarFunc(QStringLiteral("ComputerName"), &found), QSysInfo::machineHostName());
    EXPECT_TRUE(found);
    {
        EnvVar user("USERNAME", "");
        EnvVar other("USER", "alice");
        EXPECT_EQ(defaultVarFunc(QStringLiteral("username"), &found), QStringLiteral("alice"));
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(defaultVarFunc(QStringLiteral("process"), &found), QStringLiteral("Velmo"));
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                    .match(defaultVarFunc(QStringLiteral("uuid"), &found))
                    .hasMatch());
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const qint64 ms = defaultVarFunc(QStringLiteral("timestampMS"), &found).toLongLong();
    EXPECT_GE(ms, before);
    EXPECT_LE(ms, before + 5000);
    EXPECT_NEAR(defaultVarFunc(QStringLiteral("timestampS"), &found).toLongLong(), ms / 1000, 5);

    // Environment variables: present even when empty; otherwise not found.
    {
        EnvVar set("VELMO_TEST_VALUE", "x/y");
        EnvVar empty("VELMO_TEST_EMPTY", "");
        EXPECT_EQ(defaultVarFunc(QStringLiteral("VELMO_TEST_VALUE"), &found), QStringLiteral("x/y"));
        EXPECT_TRUE(found);
        EXPECT_EQ(defaultVarFunc(QStringLiteral("VELMO_TEST_EMPTY"), &found), QString());
        EXPECT_TRUE(found);
        EXPECT_EQ(expand(QStringLiteral("%VELMO_TEST_VALUE%.png")), QStringLiteral("x-y.png"));
    }
    found = true;
    EXPECT_EQ(defaultVarFunc(QStringLiteral("VELMO_TEST_ABSENT"), &found), QString());
    EXPECT_FALSE(found);
}

TEST(FormattedPath, OneDriveFolder)
{
    bool found = true;
    EXPECT_EQ(defaultVarFunc(QStringLiteral("ONEDRIVE"), &found), QString());
    EXPECT_FALSE(found);
    QString error;
    EXPECT_TRUE(expand(QStringLiteral("%OneDrive%/a.png"), {}, &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("Variable 'OneDrive' not found."));

    const QString home = QDir::home().filePath(QStringLiteral("OneDrive"));
    ASSERT_TRUE(QDir().mkpath(home));
    EXPECT_EQ(defaultVarFunc(QStringLiteral("onedrive"), &found), home);
    EXPECT_TRUE(found);
    {
        EnvVar env("OneDriveCommercial", "/mnt/od");
        EXPECT_EQ(expand(QStringLiteral("%ONEDRIVE%/a.png")), QStringLiteral("/mnt/od/a.png"));
    }
    QDir(home).removeRecursively();
}

TEST(FormattedPath, ValidateFileName)
{
    const struct
    {
        const char* name;
        QChar expected;
    } cases[] = {
        {"ab:c", QLatin1Char(':')},   {"report", QChar()},        {"a\tb", QLatin1Char('\t')},
        {"a/b\\c", QLatin1Char('/')}, {"x|y?", QLatin1Char('|')}, {"line\n", QLatin1Char('\n')},
        {"$yyyy$_%title%", QChar()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validateFileName(QString::fromLatin1(c.name)), c.expected) << c.name;
    }
}

TEST(FormattedPath, ValidateFilePath)
{
    const char* accepted[] = {"C:\\x",          "abc C:\\x",      ".//a",
                              "//server/share", "C:/shots/a.png", "/home/u/shots/a.png",
                              "/tmp/x",         "../\\a",         "d:\\a\\b"};
    const char* rejected[] = {"./a", "..\\a\\b", "C:",          "C:\\", "a/b", "\\\\server\\share",
                              "/",   "",         "shots/a.png", "//"};
    for (const char* path : accepted) {
        EXPECT_TRUE(validateFilePath(QString::fromLatin1(path))) << path;
    }
    for (const char* path : rejected) {
        EXPECT_FALSE(validateFilePath(QString::fromLatin1(path))) << path;
    }
}

TEST(FormattedPath, TimeFileName)
{
    const QRegularExpression form(QStringLiteral("^") + kStamp + QStringLiteral("-0"));
    for (const char* ext : {"png", ".png"}) {
        const QString name = getTimeFileName(QString::fromLatin1(ext));
        EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
        EXPECT_TRUE(name.endsWith(QLatin1String("-0.png"))) << name.toStdString();
    }
    EXPECT_TRUE(getTimeFileName(QString()).endsWith(QLatin1String("-0")));
    EXPECT_FALSE(getTimeFileName(QString()).contains(QLatin1Char('/')));
}

// Values made close together, on several threads, are unique and, per thread, increasing.
TEST(FormattedPath, TimeOrderedUuid)
{
    const QRegularExpression v7(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    bool found = false;
    const QString first = defaultVarFunc(QStringLiteral("uuidv7"), &found);
    ASSERT_TRUE(v7.match(first).hasMatch()) << first.toStdString();
    const qint64 stamp = QString(first).remove(QLatin1Char('-')).left(12).toLongLong(nullptr, 16);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, before + 5000);

    constexpr int kThreads = 4;
    constexpr int kPerThread = 2000;
    std::vector<QStringList> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&made, t] {
            for (int i = 0; i < kPerThread; ++i) {
                made[size_t(t)] << createUuidV7Text();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    QSet<QString> all;
    for (const QStringList& list : made) {
        for (int i = 0; i < list.size(); ++i) {
            ASSERT_TRUE(v7.match(list[i]).hasMatch());
            if (i > 0) {
                ASSERT_LT(list[i - 1], list[i]);
            }
            all.insert(list[i]);
        }
    }
    EXPECT_EQ(all.size(), kThreads * kPerThread);
}
