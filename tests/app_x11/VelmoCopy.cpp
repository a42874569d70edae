#include "VelmoCopy.h"

#include "support/ProgramInstance.h"
#include "support/TestEnvironment.h"
#include "support/TranslatedTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace appx11 {

VelmoCopy::VelmoCopy()
{
    mProgramDir = mRoot.filePath(QStringLiteral("program"));
    mProgram = velmo::test::copyHelperProgram(QStringLiteral("Velmo"), mProgramDir);
    const QString home = mRoot.filePath(QStringLiteral("home"));
    const QString run = mRoot.filePath(QStringLiteral("run"));
    QDir().mkpath(home);
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mEnv = velmo::test::envForCopiedProgram();
    mEnv.insert(QStringLiteral("HOME"), home);
    mEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    mEnv.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    mEnv.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    mEnv.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    mEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    mRunDir = run;
    const QString answers = mRoot.filePath(QStringLiteral("test-answers"));
    QDir().mkpath(answers);
    mEnv.insert(QStringLiteral("VELMO_TEST_QUERY_DIR"), answers);
    mWidgets = std::make_unique<velmo::test::ProgramWidgets>(answers, [this](const QString& script) {
        return second({QStringLiteral("-r"), script});
    });
}

VelmoCopy::~VelmoCopy()
{
    mPrimary.killGroup();
}

void VelmoCopy::seedAction(const QString& title, const QString& script, const QString& key)
{
    QJsonObject action{{"title", title}, {"script", script}, {"shortCut", key}};
    QJsonObject legacy{{"customActions", QJsonArray{action}}};
    QDir().mkpath(mProgramDir + QStringLiteral("/Config"));
    QFile file(mProgramDir + QStringLiteral("/Config/actionConfig.json"));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(legacy).toJson());
}

void VelmoCopy::setLanguage(const QString& locale)
{
    for (const QString& folder : {QStringLiteral("language"), QStringLiteral("language_qt")}) {
        const QDir from(velmo::test::TestEnvironment::binDir() + QLatin1Char('/') + folder);
        QDir().mkpath(mProgramDir + QLatin1Char('/') + folder);
        for (const QString& name : from.entryList(QDir::Files)) {
            QFile::copy(from.filePath(name),
                        mProgramDir + QLatin1Char('/') + folder + QLatin1Char('/') + name);
        }
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        mEnv.remove(QLatin1String(name));
    }
    mEnv.insert(QStringLiteral("LANG"), locale);
    // What the test names by English texts, the copy shows in this language.
    velmo::test::TranslatedTexts::setShownLanguage(locale);
}

bool VelmoCopy::storeSetting(const QString& key, int value)
{
    QDir().mkpath(mProgramDir + QStringLiteral("/Config"));
    QFile file(mProgramDir + QStringLiteral("/Config/VelmoConfig.json"));
    QJsonObject conf;
    if (file.open(QIODevice::ReadOnly)) {
        conf = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
    }
    conf.insert(key, QJsonObject{{QStringLiteral("t"), QDateTime::currentSecsSinceEpoch()},
                                 {QStringLiteral("v"), value}});
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(QJsonDocument(conf).toJson()) > 0;
}

bool VelmoCopy::placeLibrariesBeside()
{
    const QDir bin(velmo::test::TestEnvironment::binDir());
    const QStringList libraries =
        bin.entryList({QStringLiteral("*.so"), QStringLiteral("*.so.*")}, QDir::Files);
    bool all = !libraries.isEmpty();
    for (const QString& name : libraries) {
        all = QFile::link(bin.filePath(name), mProgramDir + QLatin1Char('/') + name) && all;
    }
    return all;
}

bool VelmoCopy::start(const QStringList& args, const QStringList& wrapper)
{
    mLogStart = log().size();
    mPrimary.setProcessEnvironment(mEnv);
    mPrimary.setProcessChannelMode(QProcess::ForwardedChannels);
    mPrimary.setWorkingDirectory(mWorkingDirectory);
    if (wrapper.isEmpty()) {
        mPrimary.start(mProgram, args);
    } else {
        mPrimary.start(wrapper.first(), wrapper.mid(1) + QStringList{mProgram} + args);
    }
    return mPrimary.waitForStarted(10000);
}

bool VelmoCopy::waitListening()
{
    return QTest::qWaitFor([this]() { return velmo::test::programListens(mRunDir); },
                           velmo::test::ProgramWidgets::kDeadlineMs);
}

bool VelmoCopy::waitRunning()
{
    if (!waitListening()) {
        return false;
    }
    const int deadline = velmo::test::ProgramWidgets::kDeadlineMs;
    return QTest::qWaitFor(
               [this]() {
                   second({QStringLiteral("-r"), QStringLiteral("console.warn('ready-check')")});
                   return QTest::qWaitFor([this] { return runLog().contains(QLatin1String("ready-check")); },
                                          1500);
               },
               deadline) &&
           QTest::qWaitFor(
               [this] {
                   return runLog().contains(
                       QLatin1String("[MainApplication::delayInit] Delayed start-up finished"));
               },
               deadline);
}

velmo::test::ChildResult VelmoCopy::second(const QStringList& args)
{
    QProcessEnvironment env = mEnv;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return velmo::test::runChild(mProgram, args, env, 15000);
}

QString VelmoCopy::log() const
{
    QFile file(mProgramDir + QStringLiteral("/velmo.log"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QString VelmoCopy::quitAndReadLog()
{
    second({QStringLiteral("-r"), QStringLiteral("velmo.quit()")});
    mPrimary.waitForFinished(15000);
    return log();
}

bool VelmoCopy::waitLog(const QString& fragment, int timeoutMs)
{
    return QTest::qWaitFor([&]() { return log().contains(fragment); }, timeoutMs);
}

QString VelmoCopy::dataFile(const QString& name) const
{
    QFile file(mProgramDir + QLatin1Char('/') + name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace appx11
