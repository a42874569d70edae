// Second-instance messages: the encoding, the branch the first argument picks, and the scripts
// that wait until the program is ready (every one, once, in order).
#include "AppTestSupport.h"

#include "core/InstanceMessage.h"
#include "core/VelmoScript.h"
#include "support/LogCapture.h"

#include <QApplication>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray message(const QStringList& args)
{
    QJsonArray array;
    array.append(QStringLiteral("/opt/velmo/Velmo"));
    for (const QString& arg : args) {
        array.append(arg);
    }
    return QJsonDocument(array).toJson();
}

class InstanceMessage : public ::testing::Test
{
protected:
    void SetUp() override { qApp->setProperty("CommandLine", QVariant()); }
    void TearDown() override
    {
        RunPendingCommandLineScripts();
        VelmoScript::release();
        qApp->setProperty("CommandLine", QVariant());
        qApp->setProperty("LoginCallback", QVariant());
    }

    ScopedLocalStorage storage;
    RecordingScreenshotSeam screenshots;
};

TEST_F(InstanceMessage, EncodesEveryArgumentAsUtf8)
{
    char program[] = "/opt/velmo/Velmo";
    char flag[] = "-r";
    char script[] = "velmo.quit() // \xc3\xbc";
    char* argv[] = {program, flag, script};
    const QJsonArray array = QJsonDocument::fromJson(EncodeArgumentsMessage(3, argv)).array();
    ASSERT_EQ(array.size(), 3);
    EXPECT_EQ(array[0].toString(), QStringLiteral("/opt/velmo/Velmo"));
    EXPECT_EQ(array[2].toString(), QStringLiteral(u"velmo.quit() // ü"));
}

struct BranchCase
{
    QStringList args;
    QVariant commandLine; // expected property, invalid when untouched
    int screenshots;      // screenshots opened for editing
    QVariant login;       // expected "LoginCallback"
};

TEST_F(InstanceMessage, TheFirstArgumentPicksTheBranch)
{
    const BranchCase cases[] = {
        {{QStringLiteral("-autorun")}, QStringLiteral("-autorun"), 0, {}},
        {{QStringLiteral("-R"), QStringLiteral("x=1")}, QStringLiteral("-R"), 0, {}},
        {{QStringLiteral("-r")}, QStringLiteral("-r"), 0, {}},
        {{QStringLiteral("-f")}, QStringLiteral("-f"), 0, {}},
        {{QStringLiteral("VELMO://login?code=1")}, QStringLiteral("VELMO://login?code=1"), 0, {}},
        {{QStringLiteral("velmo://login?code=1")}, {}, 0, QStringLiteral("velmo://login?code=1")},
        {{QStringLiteral("velmo://other")}, {}, 0, {}},
        {{QStringLiteral("MS-ScreenClip:now")}, {}, 1, {}},
        {{QStringLiteral("screen:"), QStringLiteral("-autorun")}, {}, 1, {}},
        {{QStringLiteral("odd"), QStringLiteral("velmo://login")}, QStringLiteral("odd"), 0, {}},
    };
    for (const BranchCase& c : cases) {
        SetUp();
        screenshots.actions.clear();
        qApp->setProperty("LoginCallback", QVariant());
        HandleArgumentsMessage(message(c.args));
        const QString label = c.args.join(QLatin1Char(' '));
        EXPECT_EQ(qApp->property("CommandLine"), c.commandLine) << qPrintable(label);
        EXPECT_EQ(screenshots.actions.size(), c.screenshots) << qPrintable(label);
        if (c.screenshots) {
            EXPECT_EQ(screenshots.actions.first(), 0) << qPrintable(label);
        }
        EXPECT_EQ(qApp->property("LoginCallback"), c.login) << qPrintable(label);
    }
}

TEST_F(InstanceMessage, BytesThatAreNotAnArrayStoreAnEmptyCommandLine)
{
    HandleArgumentsMessage(QByteArray("not json"));
    EXPECT_EQ(qApp->property("CommandLine"), QVariant(QString()));
}

TEST_F(InstanceMessage, ScriptsBeforeTheProgramIsReadyRunEachOnceInTheOrderTheyCame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.js"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("velmo.screenShot(ShotAction.Pin)");
    file.close();
    HandleArgumentsMessage(message({QStringLiteral("-r"), QStringLiteral("velmo.screenShot(5)")}));
    HandleArgumentsMessage(message({QStringLiteral("-f"), path}));
    HandleArgumentsMessage(
        message({QStringLiteral("-r"), QStringLiteral("velmo.screenShot("), QStringLiteral("7)")}));
    EXPECT_TRUE(screenshots.actions.isEmpty());
    RunPendingCommandLineScripts();
    EXPECT_EQ(screenshots.actions, (QList<int>{5, 2, 7}));
    RunPendingCommandLineScripts();
    EXPECT_EQ(screenshots.actions, (QList<int>{5, 2, 7}));
}

TEST_F(InstanceMessage, AScriptTextEndsWithABlankAfterEachArgument)
{
    HandleArgumentsMessage(message({QStringLiteral("-r"), QStringLiteral("seen='a"), QStringLiteral("b'")}));
    RunPendingCommandLineScripts();
    EXPECT_EQ(runScript(VelmoScript::instance(), QStringLiteral("seen")).toString(), QStringLiteral("a b"));
}

TEST_F(InstanceMessage, AScriptFileWaitsAndFurtherArgumentsAreIgnored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.js"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("velmo.screenShot(ShotAction.Pin)");
    file.close();
    HandleArgumentsMessage(message({QStringLiteral("-f"), path, QStringLiteral("ignored")}));
    EXPECT_TRUE(screenshots.actions.isEmpty());
    RunPendingCommandLineScripts();
    EXPECT_EQ(screenshots.actions, QList<int>{2});
}

} // namespace
