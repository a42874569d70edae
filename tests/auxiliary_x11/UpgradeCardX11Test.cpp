// The upgrade notice card of VelmoAuxiliary on a real X server with a window manager.
#include "auxiliary/UpgradeDialog.h"
#include "auxiliary/UpgradeLock.h"
#include "support/ChildProcess.h"
#include "support/GroupedProcess.h"
#include "support/PackageSigner.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::runChild;

namespace {

QRect workArea()
{
    const QString out = runChild(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}).out;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(out);
    if (!m.hasMatch()) {
        return {};
    }
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

QRect cardGeometry()
{
    const QString out = runChild(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Velmo Upgrade")}).out;
    const auto number = [&out](const char* label) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(out);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    if (!out.contains(QStringLiteral("IsViewable"))) {
        return {};
    }
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

// Dark pixels in the right two thirds of `area` on the screen; -1 when it cannot be read.
int darkPixels(const QRect& area)
{
    const QImage pixels = velmo::test::rootArea(area);
    if (pixels.isNull()) {
        return -1;
    }
    int dark = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = pixels.width() / 3; x < pixels.width(); ++x) {
            dark += qGray(pixels.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    return dark;
}

bool sendShow()
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(UpgradeDialog::SocketPath()));
    if (!socket.waitForConnected(2000)) {
        return false;
    }
    socket.write("VelmoUpgradeDialog.Show\n");
    return socket.waitForBytesWritten(1000);
}

// What a Velmo started during an upgrade does: it sees the lock, asks for the card and ends.
bool startVelmo()
{
    velmo::test::GroupedProcess velmo;
    // The library path too: in a sanitized build the launcher's dlopen goes through the
    // sanitizer's interceptor, which does not search the launcher's run path.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString oldPath = env.value(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"),
               velmo::test::TestEnvironment::binDir() + (oldPath.isEmpty() ? QString() : QLatin1Char(':') + oldPath));
    velmo.setProcessEnvironment(env);
    velmo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    velmo.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/Velmo"), QStringList());
    return velmo.waitForFinished(30000) && velmo.exitStatus() == QProcess::NormalExit && velmo.exitCode() == 0;
}

void runUpgradeAndRequestCard(bool (*request)());

class UpgradeCard : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { velmo::test::WindowManagerSession::shared(); }
    void SetUp() override { ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning()); }
};

} // namespace

TEST_F(UpgradeCard, ShownOnRequestInTheWorkAreaCornerAndGoneAfterwards)
{
    const struct
    {
        const char* how;
        bool (*request)();
    } cases[] = {{"show line on the socket", sendShow}, {"Velmo started meanwhile", startVelmo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        runUpgradeAndRequestCard(c.request);
    }
}

namespace {

void runUpgradeAndRequestCard(bool (*request)())
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("install"));
    QDir().mkpath(root);
    const QString go = dir.filePath(QStringLiteral("go"));
    const QString setup = dir.filePath(QStringLiteral("setup"));
    QFile script(setup);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nfor i in $(seq 300); do [ -e '%1' ] && exit 0; sleep 0.1; done\nexit 0\n")
                     .arg(go).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A copy, so its log beside it lands in the temporary folder.
    const QString program = dir.filePath(QStringLiteral("VelmoAuxiliary"));
    ASSERT_TRUE(QFile::copy(velmo::test::TestEnvironment::binDir() + QStringLiteral("/VelmoAuxiliary"), program));
    // Signed by the maker, whose key the program is given.
    ASSERT_TRUE(velmo::test::makerKeys().writeSidecar(setup)) << velmo::test::makerKeys().error().toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMO_UPGRADE_PUBLIC_KEY"), velmo::test::makerKeys().publicKey());
    QProcess aux;
    aux.setProcessEnvironment(env);
    aux.start(program,
              {QStringLiteral("Upgrade"), root, setup, QStringLiteral("Velmo")});
    ASSERT_TRUE(aux.waitForStarted());
    // Hidden until asked.
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(QString::fromStdString(UpgradeDialog::SocketPath())); },
                                30000));
    EXPECT_TRUE(cardGeometry().isNull());

    ASSERT_TRUE(request());
    QRect card;
    ASSERT_TRUE(QTest::qWaitFor([&card] { return !(card = cardGeometry()).isNull(); }, 30000));
    const QRect area = workArea();
    ASSERT_FALSE(area.isNull());
    EXPECT_EQ(card.size(), QSize(280, 76));
    EXPECT_EQ(area.x() + area.width() - card.right() - 1, 16) << "right margin";
    EXPECT_EQ(area.y() + area.height() - card.bottom() - 1, 16) << "bottom margin";
    const QString props = runChild(QStringLiteral("xprop"), {QStringLiteral("-name"), QStringLiteral("Velmo Upgrade"),
                                                             QStringLiteral("WM_CLASS")}).out;
    EXPECT_TRUE(props.contains(QStringLiteral("\"VelmoUpgradeDialog\""))) << props.toStdString();
    // The card is painted (which may come a little after it shows): its middle holds dark title
    // pixels as well as the white ground.
    int dark = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (dark = darkPixels(card)) > 50; }, 30000)) << dark << " dark pixels";
    EXPECT_TRUE(sendShow()) << "a second request is harmless";

    QFile(go).open(QIODevice::WriteOnly);
    ASSERT_TRUE(aux.waitForFinished(30000));
    EXPECT_EQ(aux.exitCode(), 0) << aux.readAllStandardError().toStdString();
    EXPECT_TRUE(cardGeometry().isNull());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(UpgradeLock::DefaultPath())));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(UpgradeDialog::SocketPath())));
}

} // namespace
