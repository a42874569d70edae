// Every kind of request the program makes, started through the program's own code with the
// endpoints it registers at its start, against a loopback service whose answer never ends. As
// fast as loopback goes, plain or compressed a thousandfold (gzip and deflate), each is let go
// within a window of its bound, its connection closed and nothing more read, the process's memory
// where it was, or for a compressed answer within a few megabytes of its bound; a byte a second, each ends at
// its time limit (capped here, so that the table runs in seconds) or, for a download, as stalled, and lets go
// of every connection it opened. Besides the kinds, every endpoint the program registers is asked once the
// same way, so that a new one cannot come without a bound.
#include "auth/pages/AccountRequest.h"
#include "auth/pages/JuxAuthAvatar.h"
#include "core/AppStartup.h"
#include "download/JuxDownload.h"
#include "download/JuxDownloadItem.h"
#include "formularec/FormulaRectApi.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkInterfaceFetchJWT.h"
#include "network/JuxNetworkReply.h"
#include "ocr/LanguageConfig.h"
#include "ocr/OcrSpeechOutput.h"
#include "pins/DownloadImageWindow.h"
#include "platform/kits/JuxOcrModels.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackageSigner.h"
#include "support/PeakMemory.h"
#include "support/ScopedEnv.h"
#include "support/StoreFolder.h"
#include "support/TestEnvironment.h"
#include "tablerec/JuxTableRecDialog.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateEngineJux.h"
#include "translation/TranslateLanguages.h"
#include "upgrade/JuxUpgrade.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>

using velmo::test::CompressionBomb;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;
using velmo::test::PeakMemory;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed blocks resident in its quarantine (256 MB unless told) before reuse.
constexpr qint64 kMemorySlackKb = (200 + 256) * 1024;
// Beside a compressed answer's body: Qt's read window, the decoder's buffer, the heap's rounding.
constexpr qint64 kDecodedSlackKb = (24 + 256) * 1024;
#else
constexpr qint64 kMemorySlackKb = 200 * 1024;
constexpr qint64 kDecodedSlackKb = 24 * 1024;
#endif
// The time limit every request gets while a trickle is answered: the kinds' own run from 15 s
// to ten minutes.
constexpr int kTrickleLimitMs = 2000;
// A download's bound is a gigabyte; the test's downloads stop at this one, to spare the disk.
constexpr qint64 kDownloadBound = 16 * 1024 * 1024;

// A token at once for every request that needs one.
class ReadyToken : public JuxNetworkInterfaceFetchJWT
{
public:
    using JuxNetworkInterfaceFetchJWT::JuxNetworkInterfaceFetchJWT;
    void fetchJwt() override
    {
        QTimer::singleShot(0, this, [this] { emit sigJwtFetched(QStringLiteral("tok-endless")); });
    }
};

enum class Answer
{
    Endless,
    Trickle,
    Gzip,
    Deflate,
};

// The answers as fast as loopback goes.
const Answer kFastAnswers[] = {Answer::Endless, Answer::Gzip, Answer::Deflate};

const char* nameOf(Answer answer)
{
    switch (answer) {
    case Answer::Endless:
        return "plain";
    case Answer::Trickle:
        return "trickle";
    case Answer::Gzip:
        return "gzip";
    case Answer::Deflate:
        return "deflate";
    }
    return "";
}

// A compressed answer decodes to 16 times its bound: more than the memory it may take.
HttpResponse answerOf(Answer answer, qint64 bound)
{
    switch (answer) {
    case Answer::Endless:
        return HttpResponse::endless();
    case Answer::Trickle:
        return HttpResponse::trickle(1000);
    case Answer::Gzip:
        return HttpResponse::bomb(CompressionBomb::Coding::Gzip, 16 * bound);
    case Answer::Deflate:
        return HttpResponse::bomb(CompressionBomb::Coding::Deflate, 16 * bound);
    }
    return HttpResponse::drop();
}

// What a request may take of the memory while it meets the answer: a compressed one is decoded
// into its body, which grows to the bound, and no further.
qint64 memorySlackKb(Answer answer, qint64 bound)
{
    return answer == Answer::Gzip || answer == Answer::Deflate ? 2 * bound / 1024 + kDecodedSlackKb
                                                               : kMemorySlackKb;
}

// The service the program was started against, with its endpoints as its start registers them.
class ProgramRequests : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        sServer = new LoopbackHttpServer;
        qputenv("VELMO_API_ROOT", sServer->url(QString()).toUtf8());
        InitializeJuxAuth();
        InitializeNetworkEndpoint();
        JuxNetwork::instance()->registerFetchJWTInterface(
            [](QObject* parent) -> JuxNetworkInterfaceFetchJWT* { return new ReadyToken(parent); });
    }

    static void TearDownTestSuite()
    {
        delete sServer;
        sServer = nullptr;
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(sServer->isListening());
        LocalStorage.init(mDir.filePath(QStringLiteral("LocalStorage.data")));
        setTranslateLanguageCodes(defaultTranslateLanguageCodes());
    }

    void TearDown() override
    {
        JuxNetwork::capTimeLimitsForTest(0);
        mOwned.clear();
        for (JuxDownloadItem* item : JuxDownload::getInstance()->downloadItems()) {
            JuxDownload::getInstance()->cancel(item);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One kind of request: how the program starts it, the path its answer comes from, and the
    // bound it reads that answer to.
    struct Kind
    {
        const char* name;
        QByteArray path;
        qint64 bound;
        std::function<void(ProgramRequests&, Answer)> start;
        // The kind answers another kind's path itself (its request comes after that one's):
        // it does not run beside that kind.
        bool answersAnother = false;
    };

    static QImage picture()
    {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    template <typename T> T* own(T* object)
    {
        mOwned.emplace_back(object);
        return object;
    }

    // The path of an endpoint's URL as the program resolves it.
    static QByteArray endpointPath(const QString& name)
    {
        return QUrl(JuxNetwork::instance()->endpointUrl(name)).path().toUtf8();
    }

    static QString checkPath()
    {
        return QStringLiteral("/upgrade/api/check/0/%1/linux/x64/intl/en/%2")
            .arg(QCoreApplication::applicationVersion(), JuxUpgrade::packageSuffix());
    }

    // The download a kind started, once it is there; its bound made the test's.
    static void boundDownload(const QString& task)
    {
        QTimer* poll = new QTimer(qApp);
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, task] {
            if (JuxDownloadItem* item = JuxDownload::getInstance()->downloadItem(task)) {
                item->setMaxBytes(kDownloadBound);
                poll->deleteLater();
            }
        });
        poll->start();
    }

    std::vector<Kind> kinds();

    // The answers on the path after the first `since` (those of earlier tests and kinds).
    static QList<velmo::test::StreamRecord> answers(const QByteArray& path, int since)
    {
        return sServer->streams(path).mid(since);
    }

    // Waits until there were answers after `since` and every connection of them was let go;
    // false when one was held.
    static bool waitLetGo(const QByteArray& path, int since, int timeoutMs)
    {
        return QTest::qWaitFor(
            [&] {
                const QList<velmo::test::StreamRecord> streams = answers(path, since);
                return !streams.isEmpty() && std::all_of(streams.begin(), streams.end(),
                                                         [](const auto& s) { return s.peerClosed; });
            },
            timeoutMs);
    }

    static LoopbackHttpServer* sServer;
    velmo::test::StoreFolder mDir;
    std::vector<std::unique_ptr<QObject>> mOwned;
    JuxUpgrade* mUpgrade = nullptr;
    int mUpgradeMode = 2; // asks before it downloads
    int mUpgradeChannel = 0;
};

LoopbackHttpServer* ProgramRequests::sServer = nullptr;

std::vector<ProgramRequests::Kind> ProgramRequests::kinds()
{
    LoopbackHttpServer& server = *sServer;
    std::vector<Kind> out;
    out.push_back(
        {"translation window", "/api2/ai/translate/text", 4 * 1024 * 1024, [](ProgramRequests& t, Answer) {
             TranslateTextParams params;
             params.text = QStringLiteral("hello");
             params.targetLanguage = QStringLiteral("fr-fr");
             t.own(new JuxTranslateDialog(params));
         }});
    out.push_back({"translation engine of the service", "/api2/tr/translate/text", 4 * 1024 * 1024,
                   [](ProgramRequests& t, Answer) {
                       t.own(new TranslateEngineJux)
                           ->translateText(QStringLiteral("hello"), QStringLiteral("fr"),
                                           QStringLiteral("auto"));
                   }});
    out.push_back({"table recognition", "/api2/tr/table-recognition/image", 16 * 1024 * 1024,
                   [](ProgramRequests& t, Answer) {
                       TableRecParams params;
                       params.image = picture();
                       params.autoRecognize = true;
                       params.tableFilePath = t.mDir.filePath(QStringLiteral("table.xlsx"));
                       auto* dialog = t.own(new JuxTableRecDialog(params));
                       dialog->show();
                   }});
    out.push_back({"formula recognition", "/api2/ai/ocr/latexformula", 1024 * 1024,
                   [](ProgramRequests& t, Answer) { t.own(new FormulaRectApi)->recognize(picture()); }});
    out.push_back({"sign-in with a password", "/auth3/login/password", JuxNetwork::kDefaultMaxReplyBytes,
                   [](ProgramRequests& t, Answer) {
                       auto* owner = t.own(new QObject);
                       JuxAuth::postAccountRequest(QStringLiteral("LoginPassword"),
                                                   QJsonObject{{"account", "a@b.cn"}, {"password", "x"}},
                                                   owner);
                   }});
    out.push_back({"avatar", "/avatar.png", 4 * 1024 * 1024, [&server](ProgramRequests& t, Answer) {
                       auto* label = t.own(new QLabel);
                       label->resize(48, 48);
                       JuxAuth::setNetImageToQLabel(label, server.url(QStringLiteral("/avatar.png")), true);
                   }});
    out.push_back({"picture for a pin", "/picture.png", DownloadImageWindow::kMaxBodyBytes,
                   [&server](ProgramRequests& t, Answer) {
                       t.own(new DownloadImageWindow(server.url(QStringLiteral("/picture.png"))));
                   }});
    out.push_back(
        {"speech synthesis", endpointPath(QStringLiteral("TTSSynthesize")), 256 * 1024,
         [](ProgramRequests& t, Answer) {
             t.own(new OcrSpeechOutput(nullptr, OcrSpeechCache(t.mDir.filePath(QStringLiteral("tts")))))
                 ->speakText(QStringLiteral("Hello world."), QStringLiteral("en-us"));
         }});
    out.push_back(
        {"speech audio", "/speech.wav", OcrSpeechOutput::kMaxAudioBytes,
         [&server](ProgramRequests& t, Answer) {
             const QString audio = server.url(QStringLiteral("/speech.wav"));
             server.on(endpointPath(QStringLiteral("TTSSynthesize")), [audio](const HttpRequest&) {
                 return HttpResponse::json(QJsonObject{{"data", QJsonObject{{"audioUrl", audio}}}});
             });
             t.own(new OcrSpeechOutput(nullptr, OcrSpeechCache(t.mDir.filePath(QStringLiteral("audio")))))
                 ->speakText(QStringLiteral("Hello there."), QStringLiteral("en-us"));
         },
         true});
    out.push_back({"upgrade check", checkPath().toUtf8(), 1024 * 1024, [](ProgramRequests& t, Answer) {
                       t.mUpgrade = t.own(new JuxUpgrade);
                       t.mUpgrade->init(&t.mUpgradeMode, &t.mUpgradeChannel, [] {});
                       t.mUpgrade->checkNewVersion(true);
                   }});
    out.push_back(
        {"upgrade package", "/upgrade/package", kDownloadBound,
         [&server](ProgramRequests& t, Answer) {
             const QByteArray package = "velmo package";
             const QJsonObject entry{
                 {"version", "99.0.0"},
                 {"desc", "# Notes"},
                 {"direct_md5",
                  QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Md5).toHex())},
                 {"direct_signature", QString::fromLatin1(velmo::test::makerKeys().sign(package))},
                 {"direct_url", QJsonArray{server.url(QStringLiteral("/upgrade/package"))}}};
             server.on(checkPath().toUtf8(), [entry](const HttpRequest&) {
                 return HttpResponse::raw(200, QJsonDocument(QJsonArray{entry}).toJson(), "application/json");
             });
             boundDownload(QStringLiteral("JuxUpgrade"));
             // Automatic: a new version is downloaded without a question.
             t.mUpgradeMode = 1;
             t.mUpgrade = t.own(new JuxUpgrade);
             t.mUpgrade->init(&t.mUpgradeMode, &t.mUpgradeChannel, [] {});
             t.mUpgrade->checkNewVersion(false);
         },
         true});
    const QString model = JuxOcr::getModelParams(QStringLiteral("de-de")).recModelFileName;
    out.push_back({"recognition language", "/languages/" + model.toUtf8(), kDownloadBound,
                   [model](ProgramRequests& t, Answer) {
                       boundDownload(QStringLiteral("OcrLanguage_") + model);
                       const JuxOcr::OcrLanguageInfo german =
                           JuxOcr::LanguageConfig::instance().languageInfo("de-de");
                       t.own(new QObject);
                       JuxOcr::LanguageConfig::downloadLanguage(german);
                   }});
    return out;
}

// What every kind needs of the machine: the upgrade service and its key, the recognition
// languages' server, no window of the upgrade asking anything.
class Machine
{
public:
    Machine(const QString& root, const QTemporaryDir& dir)
        : mKey("VELMO_UPGRADE_PUBLIC_KEY", velmo::test::makerKeys().publicKey().toUtf8().constData())
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.4.2"));
        qApp->setProperty("AppDistRegion", QStringLiteral("intl"));
        qApp->setProperty("AppLanguage", QStringLiteral("en"));
        JuxUpgrade::setServiceRoot(root + QStringLiteral("/upgrade"));
        JuxUpgrade::setPackageFolder(dir.filePath(QStringLiteral("packages")));
        JuxUpgrade::setAuxiliaryProgram(velmo::test::TestEnvironment::binDir() +
                                        QStringLiteral("/velmo_arg_recorder"));
        JuxOcr::LanguageConfig::resetForTest();
        JuxOcr::LanguageConfig::initialize({dir.filePath(QStringLiteral("builtin")),
                                            dir.filePath(QStringLiteral("models")),
                                            {root + QStringLiteral("/languages/")},
                                            {}},
                                           QStringLiteral("en-us,de-de"));
    }
    ~Machine()
    {
        JuxUpgrade::setServiceRoot(QString());
        JuxUpgrade::setPackageFolder(QString());
        JuxUpgrade::setAuxiliaryProgram(QString());
        JuxOcr::LanguageConfig::resetForTest();
        qApp->setProperty("AppDistRegion", QVariant());
        qApp->setProperty("AppLanguage", QVariant());
    }

private:
    velmo::test::ScopedEnv mKey;
};

} // namespace

TEST_F(ProgramRequests, AnAnswerAsFastAsLoopbackGoesIsLetGoAtItsBound)
{
    Machine machine(sServer->url(QString()), mDir);
    ASSERT_TRUE(velmo::test::makerKeys().ok());
    for (const Answer answer : kFastAnswers) {
        for (const Kind& kind : kinds()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + nameOf(answer));
            const qint64 bound = kind.bound;
            sServer->on(kind.path, [answer, bound](const HttpRequest&) { return answerOf(answer, bound); });
            ASSERT_TRUE(PeakMemory::resetPeak());
            const qint64 residentBefore = PeakMemory::residentKb();
            const int since = sServer->streams(kind.path).size();
            kind.start(*this, answer);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !answers(kind.path, since).isEmpty(); }, 30000))
                << "the request never came";
            EXPECT_TRUE(waitLetGo(kind.path, since, 30000));
            for (const velmo::test::StreamRecord& s : answers(kind.path, since)) {
                EXPECT_LE(s.bytesSent, kind.bound + LoopbackHttpServer::kStreamReadSlack);
            }
            const qint64 grownKb = PeakMemory::peakKb() - residentBefore;
            EXPECT_LT(grownKb, memorySlackKb(answer, bound));
            std::printf("[request kind] %s, %s: bound %lld KB, memory grew by %lld KB\n", kind.name,
                        nameOf(answer), static_cast<long long>(bound / 1024),
                        static_cast<long long>(grownKb));
            mOwned.clear();
        }
    }
}

TEST_F(ProgramRequests, AnAnswerThatTricklesEndsAtTheTimeLimitOrAsStalled)
{
    Machine machine(sServer->url(QString()), mDir);
    JuxNetwork::capTimeLimitsForTest(kTrickleLimitMs);
    // As many at once as answer no other's path: the downloads each wait out their stall window.
    for (const bool answeringOthers : {false, true}) {
        std::vector<Kind> wave;
        for (const Kind& kind : kinds()) {
            if (kind.answersAnother == answeringOthers) {
                wave.push_back(kind);
            }
        }
        std::vector<int> since;
        for (const Kind& kind : wave) {
            sServer->on(kind.path, [](const HttpRequest&) { return answerOf(Answer::Trickle, 0); });
            since.push_back(sServer->streams(kind.path).size());
        }
        for (const Kind& kind : wave) {
            kind.start(*this, Answer::Trickle);
        }
        for (size_t i = 0; i < wave.size(); ++i) {
            SCOPED_TRACE(wave[i].name);
            EXPECT_TRUE(waitLetGo(wave[i].path, since[i], 3 * JuxDownloadItem::kStallMs));
            for (const velmo::test::StreamRecord& s : answers(wave[i].path, since[i])) {
                EXPECT_GT(s.bytesSent, 0);
            }
        }
        mOwned.clear();
    }
}

// Every endpoint the program registers, asked as its requests ask it: an answer without end,
// plain or compressed, is dropped at the endpoint's bound, which no endpoint leaves as large as
// the memory allowed here; a compressed one costs no more memory than a few megabytes beside it.
TEST_F(ProgramRequests, EveryEndpointReadsAnEndlessAnswerOnlyToItsBound)
{
    const QStringList names = JuxNetwork::instance()->endpointNames();
    ASSERT_GT(names.size(), 20);
    for (const Answer answer : kFastAnswers) {
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString() + ", " + nameOf(answer));
            const QByteArray path = endpointPath(name);
            const qint64 endpointBound = JuxNetwork::instance()->getEndpointInfo(name).maxReplyBytes;
            const qint64 bound = endpointBound > 0 ? endpointBound : JuxNetwork::kDefaultMaxReplyBytes;
            sServer->on(path, [answer, bound](const HttpRequest&) { return answerOf(answer, bound); });
            EXPECT_LT(bound, kMemorySlackKb * 1024 / 2);
            ASSERT_TRUE(PeakMemory::resetPeak());
            const qint64 residentBefore = PeakMemory::residentKb();
            const int since = sServer->streams(path).size();
            JuxNetwork::GetParams params;
            params.api = name;
            JuxNetworkReply* reply = JuxNetwork::instance()->get(params, nullptr);
            QString error;
            QObject::connect(reply, &JuxNetworkReply::replyError, [&error](const QString& e) { error = e; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return !error.isEmpty(); }, 30000));
            EXPECT_EQ(error, JuxNetworkReply::tooLargeText(bound)) << "or a transform of it";
            ASSERT_EQ(answers(path, since).size(), 1);
            EXPECT_TRUE(waitLetGo(path, since, 30000));
            EXPECT_LE(sServer->streams(path).last().bytesSent, bound + LoopbackHttpServer::kStreamReadSlack);
            const qint64 grownKb = PeakMemory::peakKb() - residentBefore;
            EXPECT_LT(grownKb, memorySlackKb(answer, bound));
            std::printf("[endpoint] %s, %s: bound %lld KB, memory grew by %lld KB\n", qPrintable(name),
                        nameOf(answer), static_cast<long long>(bound / 1024),
                        static_cast<long long>(grownKb));
        }
    }
}

// The only code that opens connections is the code the tests above hold to its bounds; a new
// client of the network, or a socket read elsewhere, fails here, named, until it is bounded and
// tested as they are.
TEST(NetworkClients, OnlyTheBoundedClientsOpenConnections)
{
    const struct
    {
        const char* file;
        const char* why;
    } known[] = {
        {"libs/network/JuxNetwork.h", "owns the access manager"},
        {"libs/network/JuxNetwork.cpp", "owns the access manager"},
        {"libs/network/JuxNetworkReply.cpp", "every request: its bound, read window and time limits"},
        {"libs/network/JuxProxyProbe.h", "the proxy test connects and reads nothing"},
        {"libs/network/JuxProxyProbe.cpp", "the proxy test connects and reads nothing"},
        {"libs/download/JuxDownloadItem.h", "every download: its bound, read window and stall rule"},
        {"libs/download/JuxDownloadItem.cpp", "every download: its bound, read window and stall rule"},
        {"platform/crashhandler/CrashReportUploader.h", "the crash reports' upload: its answer's bound"},
        {"platform/crashhandler/CrashReportUploader.cpp", "the crash reports' upload: its answer's bound"},
        {"platform/kits/InstanceListener.h", "the program's own socket: messages bounded by size"},
        {"platform/kits/InstanceListener.cpp", "the program's own socket: messages bounded by size"},
        {"platform/kits/InstanceChannel.cpp", "a second start's message: reads one byte"},
        {"app/base/UpgradeHandoff.cpp", "tells the upgrader to show itself: reads nothing"},
    };
    const QRegularExpression client(QStringLiteral(
        "\\b(QNetworkAccessManager|QTcpSocket|QSslSocket|QUdpSocket|QLocalSocket|QTcpServer|QLocalServer|"
        "QWebSocket|curl_easy_init)\\b"));
    const QDir root(QStringLiteral(VELMO_SOURCE_DIR));
    QStringList unknown;
    for (const char* folder : {"libs", "app", "platform", "auxiliary"}) {
        QDirIterator it(root.filePath(QLatin1String(folder)),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            if (!client.match(QString::fromUtf8(file.readAll())).hasMatch()) {
                continue;
            }
            const QString relative = root.relativeFilePath(path);
            if (std::none_of(std::begin(known), std::end(known),
                             [&](const auto& k) { return relative == QLatin1String(k.file); })) {
                unknown << relative;
            }
        }
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char(' ')).toStdString();
}

// Qt inflates a compressed answer a whole read at once, past any bound, unless the request names
// its encodings itself: every file that starts a request on an access manager names them (the
// client then decodes within its bound, the others ask for the body as it is).
TEST(NetworkClients, EveryRequestNamesTheEncodingsItTakes)
{
    const QRegularExpression starts(
        QStringLiteral("(->|\\.)(get|post|put|head|deleteResource|sendCustomRequest)\\(\\s*request\\b"));
    const QDir root(QStringLiteral(VELMO_SOURCE_DIR));
    QStringList starting;
    QStringList unnamed;
    for (const char* folder : {"libs", "app", "platform", "auxiliary"}) {
        QDirIterator it(root.filePath(QLatin1String(folder)), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            if (!text.contains(QLatin1String("QNetworkAccessManager")) || !starts.match(text).hasMatch()) {
                continue;
            }
            starting << root.relativeFilePath(path);
            if (!text.contains(QLatin1String("\"Accept-Encoding\""))) {
                unnamed << starting.last();
            }
        }
    }
    // The client, the downloads and the crash reports' upload.
    EXPECT_TRUE(starting.contains(QStringLiteral("libs/network/JuxNetworkReply.cpp")))
        << starting.join(' ').toStdString();
    EXPECT_TRUE(starting.contains(QStringLiteral("libs/download/JuxDownloadItem.cpp")));
    EXPECT_TRUE(starting.contains(QStringLiteral("platform/crashhandler/CrashReportUploader.cpp")));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
}
