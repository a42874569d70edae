#include "SoakProgram.h"

#include "support/ChildProcess.h"
#include "support/ProgramInstance.h"
#include "support/ReturningUser.h"
#include "support/X11WindowTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace soak {

void xdotool(const QStringList& args)
{
    velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 15000);
}

SoakProgram::SoakProgram()
{
    mProgramDir = mRoot.filePath(QStringLiteral("program"));
    mProgram = velmo::test::copyHelperProgram(QStringLiteral("Velmo"), mProgramDir);
    velmo::test::seedReturningUser(mProgramDir);
    mEnv = velmo::test::envWithPrivateHome(velmo::test::envForCopiedProgram(), mRoot.path(),
                                           QStringLiteral("user"));
    mRunDir = mEnv.value(QStringLiteral("XDG_RUNTIME_DIR"));
    QDir().mkpath(exportsDir());
    const QString answers = mRoot.filePath(QStringLiteral("answers"));
    QDir().mkpath(answers);
    mEnv.insert(QStringLiteral("VELMO_TEST_QUERY_DIR"), answers);
    mWidgets = std::make_unique<velmo::test::ProgramWidgets>(
        answers, [this](const QString& code) { return script(code); });
    mWidgets->setGiveUp([this] { return killed() || !running(); });
}

SoakProgram::~SoakProgram()
{
    kill();
}

bool SoakProgram::start()
{
    mKilled = false;
    mPrimary.setProcessEnvironment(mEnv);
    mPrimary.setStandardOutputFile(QProcess::nullDevice());
    mPrimary.setStandardErrorFile(QProcess::nullDevice());
    mPrimary.start(mProgram, QStringList());
    if (!mPrimary.waitForStarted(10000)) {
        return false;
    }
    const int logBefore = log().size();
    QElapsedTimer sinceSent;
    return QTest::qWaitFor(
        [&] {
            if (!running() || !velmo::test::programListens(mRunDir)) {
                return false;
            }
            if (!sinceSent.isValid() || sinceSent.hasExpired(3000)) {
                script(QStringLiteral("console.warn('soak-ready')"));
                sinceSent.start();
            }
            // A log that rotated meanwhile starts again from its beginning.
            const QString now = log();
            return now.mid(now.size() >= logBefore ? logBefore : 0).contains(QStringLiteral("soak-ready"));
        },
        60000);
}

void SoakProgram::kill()
{
    mKilled = true;
    mPrimary.killGroup(10000);
    for (const QString& name : QDir(mRunDir).entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        QFile::remove(mRunDir + QLatin1Char('/') + name);
    }
}

velmo::test::ChildResult SoakProgram::script(const QString& code)
{
    if (killed() || !running()) {
        return {};
    }
    QProcessEnvironment env = mEnv;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return velmo::test::runChild(mProgram, {QStringLiteral("-r"), code}, env, 15000);
}

QList<QRect> SoakProgram::pinWindows() const
{
    QList<QRect> rects;
    if (!running()) {
        return rects;
    }
    for (const QRect& rect : velmo::test::viewableWindowsOfProcess(pid())) {
        const bool helper =
            rect.width() <= 1 || rect.height() <= 1 || (rect.width() >= 1920 && rect.height() >= 1080);
        if (!helper && !rects.contains(rect)) {
            rects << rect;
        }
    }
    return rects;
}

int SoakProgram::windowCount() const
{
    return pinWindows().size();
}

QString SoakProgram::sql(const QString& statement) const
{
    return velmo::test::runChild(QStringLiteral("sqlite3"),
                                 {QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"),
                                  dataDir() + QStringLiteral("/PinWindowd.sqlite"), statement},
                                 QProcessEnvironment::systemEnvironment(), 15000)
        .out.trimmed();
}

QString SoakProgram::log() const
{
    QFile file(mProgramDir + QStringLiteral("/velmo.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace soak
