#include "LupdateRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

LupdateResult runLupdate(const QString& lupdate, const QStringList& arguments, const QStringList& inputs,
                         const QString& workFolder)
{
    LupdateResult result;
    const QString output = QDir(workFolder).filePath(QStringLiteral("sources.ts"));
    QFile::remove(output);
    QProcess process;
    process.start(lupdate, QStringList{QStringLiteral("-silent")} + arguments + inputs +
                               QStringList{QStringLiteral("-ts"), output});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        result.error = QStringLiteral("lupdate failed: ") + process.errorString() + QLatin1Char(' ') +
                       QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
    // "file:line: text" is how lupdate reports a source it could not read as meant.
    static const QRegularExpression located(QStringLiteral("^.+:[0-9]+: .+$"));
    const QString said = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
    for (const QString& line : said.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (located.match(line).hasMatch()) {
            result.warnings << line;
        }
    }
    // A run that finds no text writes no file.
    if (QFile::exists(output)) {
        result.catalogue = TsCatalogue::read(output);
        if (!result.catalogue.error.isEmpty()) {
            result.error = QStringLiteral("lupdate wrote an unreadable file: ") + result.catalogue.error;
        }
    }
    return result;
}

QStringList textsInComputedContexts(const QString& folder)
{
    // translate( or QT_TRANSLATE_NOOP( whose first argument is a name and whose second a literal.
    static const QRegularExpression call(
        QStringLiteral("\\b(translate|QT_TRANSLATE_NOOP)\\s*\\(\\s*[A-Za-z_][A-Za-z0-9_:.>-]*\\s*,\\s*\""));
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = call.globalMatch(text);
        while (matches.hasNext()) {
            const int at = matches.next().capturedStart();
            found << QStringLiteral("%1:%2").arg(path).arg(text.left(at).count(QLatin1Char('\n')) + 1);
        }
    }
    found.sort();
    return found;
}
