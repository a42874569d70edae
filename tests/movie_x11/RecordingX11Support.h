#pragma once

#include "keymouse/JuxKeyMouseHook.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

// Acts as a user would, through xdotool on the test's X server.
inline void xdotool(const QStringList& args)
{
    const velmo::test::ChildResult r = velmo::test::runChild(QStringLiteral("xdotool"), args,
                                                             QProcessEnvironment::systemEnvironment(), 10000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
}

// The tracks put their hooks in place on their own threads: input before that is not seen.
inline bool hooksAre(int types)
{
    return QTest::qWaitFor([types] { return JuxKeyMouseHook::installedHookTypes() == types; }, 30000);
}

// Counts the presses, releases and keys the global input hands it. Made after the tracks, it is
// handed each after them: once it has one, so have they.
class InputSeen : public JuxKeyMouseHook
{
public:
    InputSeen() : JuxKeyMouseHook(Keyboard | MouseButtons) {}
    bool OnKeyboardEvent(JuxKeyboardEvent) override
    {
        ++keys;
        return false;
    }
    bool OnMouseEvent(JuxMouseEvent event) override
    {
        buttons += event.button != JuxMouseEvent::NoButton ? 1 : 0;
        return false;
    }
    int keys = 0;
    int buttons = 0;
};

// "keyboard.keymeta" read by byte: "JUXK", a little-endian count, 32 header bytes and 12 per
// entry; each entry as "<key in hex> <1 down, 0 up>". A malformed file is a test failure.
inline QStringList readKeyEntries(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray b = file.readAll();
    if (b.size() < 32 || b.left(4) != "JUXK") {
        ADD_FAILURE() << "not a key file: " << b.left(4).toStdString() << ", " << b.size() << " bytes";
        return {};
    }
    const quint32 n = qFromLittleEndian<quint32>(b.constData() + 4);
    if (b.size() != 32 + 12 * qint64(n)) {
        ADD_FAILURE() << b.size() << " bytes for " << n << " entries";
        return {};
    }
    QStringList keys;
    for (quint32 i = 0; i < n; ++i) {
        const char* e = b.constData() + 32 + 12 * i;
        keys << QStringLiteral("%1 %2").arg(qFromLittleEndian<qint32>(e), 0, 16).arg(int(e[4]));
    }
    return keys;
}

// Every cursor image "cursor.json" names is a PNG file as `file` sees it.
inline void expectCursorImagesArePng(const QString& mouseDir)
{
    QFile cursorFile(mouseDir + "/cursor.json");
    ASSERT_TRUE(cursorFile.open(QIODevice::ReadOnly));
    const QJsonObject cursors = QJsonDocument::fromJson(cursorFile.readAll()).object();
    ASSERT_GE(cursors["total_types"].toInt(), 1);
    ASSERT_FALSE(cursors["cursors"].toArray().isEmpty());
    for (const QJsonValue& c : cursors["cursors"].toArray()) {
        const velmo::test::ChildResult kind =
            velmo::test::runChild("file", {"-b", mouseDir + "/cursors/" + c["image"].toString()});
        EXPECT_TRUE(kind.out.startsWith("PNG image data")) << kind.out.toStdString();
    }
}

// Starts the recording example on the X server for `seconds` over `area` ("x,y,width,height")
// and returns once it says its hooks listen.
inline void startRecordArea(QProcess& recorder, const QString& area, int seconds, const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    recorder.setProcessEnvironment(env);
    recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    recorder.start(velmo::test::TestEnvironment::binDir() + "/recordarea",
                   {"--area", area, "--seconds", QString::number(seconds), "--fps", "25", "--tracks",
                    "screen,mouse,keyboard", "--out", folder});
    ASSERT_TRUE(recorder.waitForStarted(10000)) << recorder.errorString().toStdString();
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            said += recorder.readAllStandardOutput();
            return said.contains("recording\n") || recorder.state() == QProcess::NotRunning;
        },
        30000));
    ASSERT_TRUE(said.contains("recording\n")) << said.toStdString();
}

// Waits for the example to stop by itself after its time (it may have stopped already).
inline void finishRecordArea(QProcess& recorder)
{
    ASSERT_TRUE(recorder.state() == QProcess::NotRunning || recorder.waitForFinished(60000));
    const QByteArray said = recorder.readAllStandardOutput();
    ASSERT_EQ(recorder.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(recorder.exitCode(), 0) << said.toStdString();
}
