// crashpad_handler --database <folder> [--report <file> [--attach <file>]...] [--url <url> --auth <header>]
//
// Started by the crash kit: after a crash to complete its report with the attachments, and with
// a report address to send the pending reports of the database's "reports" folder.
#include "CrashReportUploader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLockFile>

namespace {
constexpr int kRequestTimeoutMs = 30000;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption database(QStringLiteral("database"), QString(), QStringLiteral("folder"));
    const QCommandLineOption report(QStringLiteral("report"), QString(), QStringLiteral("file"));
    const QCommandLineOption attach(QStringLiteral("attach"), QString(), QStringLiteral("file"));
    const QCommandLineOption url(QStringLiteral("url"), QString(), QStringLiteral("url"));
    const QCommandLineOption auth(QStringLiteral("auth"), QString(), QStringLiteral("header"));
    parser.addOptions({database, report, attach, url, auth});
    if (!parser.parse(app.arguments()) || !parser.isSet(database)) {
        return 2;
    }
    const QString folder = parser.value(database);
    if (parser.isSet(report) && parser.isSet(attach)) {
        appendAttachments(parser.value(report), parser.values(attach));
    }
    if (!parser.isSet(url)) {
        return 0;
    }
    // One sender per database at a time; what arrives meanwhile goes out on the next run.
    QLockFile lock(folder + QStringLiteral("/upload.lock"));
    if (!lock.tryLock(0)) {
        return 0;
    }
    CrashReportUploader uploader(folder + QStringLiteral("/reports"), parser.value(url).toUtf8(),
                                 parser.value(auth).toUtf8());
    uploader.uploadPending(kRequestTimeoutMs);
    return 0;
}
