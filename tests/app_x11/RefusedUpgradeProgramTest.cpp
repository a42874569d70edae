// The real program and its auxiliary program over five starts, against a loopback upgrade service
// that offers a package signed by the maker, with the right checksum, that the auxiliary program
// refuses (an entry leaves the destination folder). The start that hands it over goes on with the
// program that is there, the user is told once in a notice that stays, and the package is never
// downloaded or handed over again: a Velmo runs after every start.
#include "VelmoCopy.h"
#include "auxiliary/AuxiliaryFixtures.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackageSigner.h"
#include "support/ProgramInstance.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using appx11::VelmoCopy;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

const QString kNoticeTitle = QStringLiteral("Update not installed");

QByteArray refusedPackage(const QString& folder)
{
    const std::string path = QString(folder + QStringLiteral("/package.zip")).toStdString();
    const bool written =
        velmo::test::aux::writeZip(path, {{"Velmo/Velmo", "new launcher program", 0100755},
                                          {"Velmo/libVelmoMain.so", "new main", 0100644},
                                          {"Velmo/libVelmoLauncher.so", "new launcher", 0100644},
                                          {"Velmo/../../x", "outside the program folder", 0100644}});
    return written ? QByteArray::fromStdString(velmo::test::aux::readFile(path)) : QByteArray();
}

QString auxiliaryLog(const QString& programDir)
{
    QDirIterator it(programDir, {QStringLiteral("VelmoAuxiliary.log")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (!it.hasNext()) {
        return {};
    }
    QFile file(it.next());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void killEveryCopy(const QString& programDir)
{
    for (const qint64 pid : velmo::test::processesRunning(programDir + QStringLiteral("/Velmo"))) {
        ::kill(pid_t(pid), SIGKILL);
    }
}

// Every copy of the program running, ended by its own quit; a copy left behind is killed.
bool quitEveryCopy(VelmoCopy& velmo)
{
    velmo.quitAndReadLog();
    const bool quit = QTest::qWaitFor([&] { return velmo.copiesRunning() == 0; }, 30000);
    killEveryCopy(velmo.programDir());
    return quit;
}

// The copy the auxiliary program starts is no child of the test: whatever ends the test ends it.
struct CopiesEnded
{
    QString programDir;
    ~CopiesEnded() { killEveryCopy(programDir); }
};

TEST(RefusedUpgrade, EveryStartRunsAVelmoAndTheRefusedPackageIsNeverTriedAgain)
{
    const velmo::test::PackageSigner& maker = velmo::test::makerKeys();
    ASSERT_TRUE(maker.ok()) << maker.error().toStdString();
    QTemporaryDir scratch;
    const QByteArray package = refusedPackage(scratch.path());
    ASSERT_FALSE(package.isEmpty());

    velmo::test::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.serveFile("/pkg/velmo.zip", velmo::test::ServedFile{package, {}, {}, true});
    const QJsonObject offer{
        {"version", "99.0.0"},
        {"desc_url", "https://velmo.example/notes"},
        {"direct_md5",
         QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Md5).toHex())},
        {"direct_url", QJsonArray{server.url(QStringLiteral("/pkg/velmo.zip"))}},
        {"direct_signature", QString::fromLatin1(maker.sign(package))}};
    const QByteArray offers = QJsonDocument(QJsonArray{offer}).toJson(QJsonDocument::Compact);
    int checks = 0;
    server.setFallback([&](const HttpRequest& request) {
        if (!request.path().startsWith("/api/check/")) {
            return HttpResponse::raw(404, "not found");
        }
        ++checks;
        return HttpResponse::raw(200, offers, "application/json");
    });

    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_FALSE(
        velmo::test::copyHelperProgram(QStringLiteral("VelmoAuxiliary"), velmo.programDir()).isEmpty());
    velmo.setEnv(QStringLiteral("VELMO_UPGRADE_ROOT"), server.url(QString()));
    velmo.setEnv(QStringLiteral("VELMO_UPGRADE_PUBLIC_KEY"), maker.publicKey());
    const CopiesEnded ended{velmo.programDir()};

    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const int checksBefore = checks;
        ASSERT_TRUE(velmo.start());
        if (start == 2) {
            // The package is handed over and this start ends; the auxiliary program refuses it
            // and the program that is there runs again.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return velmo.primary().state() == QProcess::NotRunning; }, 60000))
                << velmo.log().toStdString();
            ASSERT_TRUE(velmo.waitRunning()) << "no Velmo runs after the refusal\n"
                                             << auxiliaryLog(velmo.programDir()).toStdString();
            EXPECT_TRUE(auxiliaryLog(velmo.programDir())
                            .contains(QStringLiteral("Entry leaves the destination folder")))
                << auxiliaryLog(velmo.programDir()).toStdString();
            EXPECT_TRUE(velmo.widgets().waitText(kNoticeTitle)) << velmo.widgets().lastText().toStdString();
            EXPECT_TRUE(velmo.widgets().waitText(QStringLiteral("99.0.0")))
                << velmo.widgets().lastText().toStdString();
        } else {
            ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
        }
        // Every start asks the service.
        EXPECT_TRUE(QTest::qWaitFor([&] { return checks > checksBefore; }, 30000));
        if (start == 1) {
            EXPECT_TRUE(velmo.waitLog(QStringLiteral("Automatic upgrade scheduled for next start"), 30000))
                << velmo.runLog().toStdString();
        } else if (start > 2) {
            // The user was told at the start that found the package refused, never again.
            EXPECT_TRUE(velmo.widgets().waitGone(kNoticeTitle)) << velmo.widgets().lastText().toStdString();
            EXPECT_FALSE(velmo.widgets().lastTextContains(kNoticeTitle));
        }
        ASSERT_TRUE(server.catchUp());
        EXPECT_EQ(server.requests("/pkg/velmo.zip").size(), 1) << "downloaded once";
        ASSERT_TRUE(quitEveryCopy(velmo));
    }
    EXPECT_EQ(auxiliaryLog(velmo.programDir())
                  .count(QStringLiteral("[Upgrade::UpgradeWmain] Starting upgrade process")),
              1)
        << "handed over once";
    EXPECT_FALSE(QFile::exists(QFileInfo(velmo.programDir()).dir().filePath(QStringLiteral("x"))));
}

} // namespace
