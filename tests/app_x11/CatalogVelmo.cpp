#include "CatalogVelmo.h"

#include "AccountSeed.h"
#include "support/ChildProcess.h"
#include "support/ReturningUser.h"
#include "support/TestEnvironment.h"
#include "support/X11WindowTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace appx11 {

namespace {

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

// A recognised table as the service sends it: an XLSX package of a small sheet, written by
// Python's zip module.
QByteArray tablePackage()
{
    const char* script = R"PY(
import io, sys, zipfile
ns = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
rns = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
rows = [['name', 'qty'], ['apple', '3'], ['pear', '10']]
cells = ''.join('<row r="%d">%s</row>' % (r + 1, ''.join(
    '<c r="%s%d" t="inlineStr"><is><t>%s</t></is></c>' % ('AB'[c], r + 1, v) for c, v in enumerate(row)))
    for r, row in enumerate(rows))
parts = {
 '[Content_Types].xml': '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
   '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
   '<Default Extension="xml" ContentType="application/xml"/>'
   '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
   '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>',
 '_rels/.rels': '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
   '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % rns,
 'xl/_rels/workbook.xml.rels': '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
   '<Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/></Relationships>' % rns,
 'xl/workbook.xml': '<?xml version="1.0"?><workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Table" sheetId="1" r:id="rId1"/></sheets></workbook>' % (ns, rns),
 'xl/worksheets/sheet1.xml': '<?xml version="1.0"?><worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (ns, cells),
}
out = io.BytesIO()
with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
    for name, text in parts.items():
        z.writestr(name, text)
sys.stdout.write(out.getvalue().hex())
)PY";
    const velmo::test::ChildResult made = velmo::test::runChild(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    return made.exitCode == 0 ? QByteArray::fromHex(made.out.toLatin1()) : QByteArray();
}

} // namespace

CatalogVelmo::CatalogVelmo(unsigned needs) : mNeeds(needs) {}

CatalogVelmo::~CatalogVelmo()
{
    if (mStarted) {
        quit();
    }
    stopTray();
}

bool CatalogVelmo::start(QString* error)
{
    if (!mVelmo.ok() || !mScratch.isValid()) {
        *error = QStringLiteral("no program copy");
        return false;
    }
    if (!(mNeeds & velmo::test::NeedFirstRun)) {
        velmo::test::seedReturningUser(mVelmo.programDir());
    }
    if (mNeeds & (velmo::test::NeedDesktopBar | velmo::test::NeedDesktopBall)) {
        mVelmo.storeSetting(QStringLiteral("System.DesktopToolBar"), (mNeeds & velmo::test::NeedDesktopBar) ? 1 : 0);
        // Away from every edge, where a ball left alone docks half beyond the screen.
        QSettings local(mVelmo.programDir() + QStringLiteral("/LocalStorage.data"), QSettings::IniFormat);
        const QRect screen = velmo::test::CatalogSteps::screen();
        local.setValue(QStringLiteral("JuxDesktopBar/ToolBallPosX"), screen.width() * 2 / 3);
        local.setValue(QStringLiteral("JuxDesktopBar/ToolBallPosY"), screen.height() / 2);
    }
    if ((mNeeds & velmo::test::NeedTray) && !startTray(error)) {
        return false;
    }
    if (mNeeds & velmo::test::NeedRecognition) {
        const QDir models(velmo::test::TestEnvironment::binDir() + QStringLiteral("/model"));
        QDir().mkpath(mVelmo.programDir() + QStringLiteral("/model"));
        for (const QString& name : models.entryList(QDir::Files)) {
            QFile::copy(models.filePath(name), mVelmo.programDir() + QStringLiteral("/model/") + name);
        }
    }
    if (mNeeds & velmo::test::NeedServices) {
        if (!mServer.isListening()) {
            *error = QStringLiteral("the loopback server does not listen");
            return false;
        }
        mServer.on("/auth3/info/userinfo", [](const HttpRequest&) {
            return HttpResponse::json({{"userId", "10001"}, {"nickName", "Lena"}});
        });
        for (const char* path : {"/api2/ai/translate/text", "/api2/tr/translate/text"}) {
            mServer.on(path, [](const HttpRequest&) {
                return HttpResponse::json(
                    {{"translatedText", "Hello everyone"}, {"srcLang", "fr"}, {"dstLang", "en"}});
            });
        }
        mServer.on("/api2/ai/ocr/latexformula", [](const HttpRequest&) {
            return HttpResponse::json(
                QJsonObject{{"result", QJsonArray{QStringLiteral("a+b"), QStringLiteral("x^2")}}});
        });
        const QByteArray table = tablePackage();
        if (table.isEmpty()) {
            *error = QStringLiteral("no table package");
            return false;
        }
        mServer.on("/api2/tr/table-recognition/image", [table](const HttpRequest&) {
            return HttpResponse::json(
                QJsonObject{{QStringLiteral("tableData"), QString::fromLatin1(table.toBase64())}});
        });
        mVelmo.setEnv(QStringLiteral("VELMO_API_ROOT"), mServer.url(QString()));
        // The typesetting worker beside the program, as the install puts it.
        QFile::link(velmo::test::TestEnvironment::binDir() + QStringLiteral("/formula-worker"),
                    mVelmo.programDir() + QStringLiteral("/formula-worker"));
    }
    if ((mNeeds & velmo::test::NeedSession) &&
        !seedSession(mVelmo, QStringLiteral("tok-catalog-access"), QStringLiteral("tok-catalog-refresh"))) {
        *error = QStringLiteral("no session stored");
        return false;
    }
    if (!mVelmo.start()) {
        *error = QStringLiteral("the program did not start");
        return false;
    }
    mStarted = true;
    if (!mVelmo.waitRunning()) {
        *error = QStringLiteral("the program does not answer\n") + mVelmo.runLog().right(3000);
        return false;
    }
    return true;
}

void CatalogVelmo::quit()
{
    mStarted = false;
    const QString log = mVelmo.quitAndReadLog();
    // Whatever is open at the quit, the program ends without waiting out a thread of its own: a
    // loop of a window still open was waited for until the watchdog ended the process.
    for (const char* late : {"[LateThreads::waitAtQuit] A thread that may hang still runs at quit",
                             "Shutdown timed out, forcing process termination"}) {
        EXPECT_FALSE(log.contains(QLatin1String(late))) << "at the quit: " << late;
    }
}

void CatalogVelmo::stopTray()
{
    if (mTray.state() != QProcess::NotRunning) {
        mTray.terminate();
        if (!mTray.waitForFinished(5000)) {
            mTray.kill();
            mTray.waitForFinished(5000);
        }
    }
}

bool CatalogVelmo::startTray(QString* error)
{
    if (mTray.state() != QProcess::NotRunning) {
        return true;
    }
    // The icon docks only into a notification area that is there when the program starts.
    mTray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                           QStringLiteral("right"), QStringLiteral("--widthtype"),
                                           QStringLiteral("request")});
    if (!mTray.waitForStarted(10000)) {
        *error = QStringLiteral("trayer did not start");
        return false;
    }
    // Asked of the server in DISPLAY, where the program runs: a window check's own server is
    // not the one this process's toolkit talks to.
    if (!QTest::qWaitFor([] { return velmo::test::selectionOwner("_NET_SYSTEM_TRAY_S0") != 0; },
                         velmo::test::ProgramWidgets::kDeadlineMs)) {
        *error = QStringLiteral("trayer did not take the notification area");
        return false;
    }
    return true;
}

void CatalogVelmo::script(const QString& code)
{
    // A start that could not hand the script over says so (exit code 1): it is handed again, as
    // the widget queries are.
    QElapsedTimer waited;
    waited.start();
    velmo::test::ChildResult handed;
    do {
        handed = mVelmo.second({QStringLiteral("-r"), code});
    } while (!handed.crashed && handed.exitCode == 1 && !waited.hasExpired(velmo::test::ProgramWidgets::kDeadlineMs));
}

} // namespace appx11
