// The script host: standing globals and enumerations, per-evaluation context globals, the
// script marker, error lines that never carry the message text, and script files.
#include "AppTestSupport.h"

#include "base/ScriptPreset.h"
#include "core/Velmo.h"
#include "core/VelmoScript.h"
#include "support/LogCapture.h"
#include "utils/LogSafe.h"

#include <QFile>
#include <QJSEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

class ScriptHost : public ::testing::Test
{
protected:
    void TearDown() override { VelmoScript::release(); }

    QJSValue run(const QString& text) { return runScript(VelmoScript::instance(), text); }

    ScopedLocalStorage storage;
};

struct EnumCase
{
    const char* expression;
    int value;
};

TEST_F(ScriptHost, EnumerationsCarryTheirValues)
{
    const EnumCase cases[] = {
        {"ShotAction.Copy", 1},
        {"ShotAction.ImageEdit", 17},
        {"ShotAction.NoAction", 16},
        {"JuxConst.SpRectLastShotRect", 3},
        {"JuxConst.SpRectActiveWindow", 4},
        {"EditType.Arrow", 4},
        {"EditType.EditTypeMax", 11},
    };
    for (const EnumCase& c : cases) {
        const QJSValue value = run(QString::fromLatin1(c.expression));
        EXPECT_FALSE(value.isError()) << c.expression;
        EXPECT_EQ(value.toInt(), c.value) << c.expression;
    }
}

TEST_F(ScriptHost, ScriptsCallTheCommandObjectWithTheMarkerSet)
{
    RecordingScreenshotSeam screenshots;
    run(QStringLiteral("velmo.screenShot(ShotAction.Copy)"));
    ASSERT_EQ(screenshots.actions, QList<int>{1});
    EXPECT_TRUE(screenshots.flagsSeen.first() & Velmo::FlagInScript);
    EXPECT_FALSE(Velmo::instance()->testFlag(Velmo::FlagInScript));
}

TEST_F(ScriptHost, ContextGlobalsLastOneEvaluation)
{
    QObject pin;
    pin.setObjectName(QStringLiteral("the pin"));
    const QJSValue inside =
        runScriptWithPinWindow(VelmoScript::instance(), &pin, QStringLiteral("pinwindow.objectName"));
    EXPECT_EQ(inside.toString(), QStringLiteral("the pin"));
    EXPECT_EQ(run(QStringLiteral("typeof pinwindow")).toString(), QStringLiteral("undefined"));

    LogCapture log;
    const QJSValue missing =
        runScriptWithShotView(VelmoScript::instance(), nullptr, QStringLiteral("shotview === null"));
    EXPECT_TRUE(missing.toBool());
    EXPECT_TRUE(log.contains(QStringLiteral("[runScriptWithShotView] Missing shot view context")));
    EXPECT_EQ(run(QStringLiteral("typeof shotview")).toString(), QStringLiteral("undefined"));
}

TEST_F(ScriptHost, ScriptVariablesStayBetweenScripts)
{
    run(QStringLiteral("kept = 41"));
    EXPECT_EQ(run(QStringLiteral("kept + 1")).toInt(), 42);
}

TEST_F(ScriptHost, ASyntaxErrorIsLoggedWithItsLineAndWithoutItsText)
{
    LogCapture log;
    const QJSValue result = run(QStringLiteral("a = 1\nb = 2\nc = = secretWord"));
    ASSERT_TRUE(result.isError());
    const QString message = result.toString();
    const QStringList warnings = log.lines(QtWarningMsg);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.first(), QStringLiteral("[runScript] Script error source=global line=3 message=") +
                                    describeTextForLog(message));
    EXPECT_FALSE(warnings.first().contains(QStringLiteral("secretWord")));
    EXPECT_FALSE(Velmo::instance()->testFlag(Velmo::FlagInScript));
}

TEST_F(ScriptHost, ScriptFilesAreReadAsUtf8AndMissingOnesLogOnlyHashes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grüße.js"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(u8"'Grüße ✓'");
    file.close();
    EXPECT_EQ(runScriptFile(VelmoScript::instance(), path).toString(), QStringLiteral(u"Grüße ✓"));

    LogCapture log;
    const QString missing = dir.filePath(QStringLiteral("private-notes.js"));
    EXPECT_TRUE(runScriptFile(VelmoScript::instance(), missing).isUndefined());
    ASSERT_TRUE(log.contains(QStringLiteral("[runScriptFile] Failed to open script file")));
    EXPECT_FALSE(log.contains(QStringLiteral("private-notes")));
}

TEST_F(ScriptHost, AScriptFileErrorNamesTheFileOnlyAsHashes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.js"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ok = 1\nthrow new Error('boom')");
    file.close();
    LogCapture log;
    EXPECT_TRUE(runScriptFile(VelmoScript::instance(), path).isError());
    EXPECT_TRUE(log.contains(QStringLiteral("[runScriptFile] Script error source=") +
                             describePathForLog(path) + QStringLiteral(" line=2")));
    EXPECT_FALSE(log.contains(QStringLiteral("broken.js")));
}

TEST_F(ScriptHost, TheHostCanBeRebuiltAfterRelease)
{
    run(QStringLiteral("gone = 1"));
    VelmoScript::release();
    EXPECT_EQ(run(QStringLiteral("typeof gone")).toString(), QStringLiteral("undefined"));
    EXPECT_EQ(run(QStringLiteral("typeof velmo.quit")).toString(), QStringLiteral("function"));
}

TEST(ScriptPresets, LookUpByTitle)
{
    const ScriptPreset* preset = findScriptPreset("Screenshot and copy");
    ASSERT_NE(preset, nullptr);
    EXPECT_STREQ(preset->script, "velmo.screenShot(ShotAction.Copy)");

    LogCapture log;
    EXPECT_EQ(findScriptPreset("No such preset"), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("Can not find preset: No such preset")));
}

TEST(ScriptPresets, SaveLastAreaScriptSavesToTheDesktop)
{
    const QString script = QString::fromUtf8(makeSaveLastAreaPresetScript());
    const QStringList lines = script.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("shotRect=velmo.getSpRect(JuxConst.SpRectLastShotRect)"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("velmo.directScreenShotAndSaveTo(shotRect, \"")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png\")")));
}

} // namespace
