#include "TranslationTestSupport.h"

#include "base/GlobalSettings.h"
#include "network/JuxNetwork.h"
#include "ocr/LanguageConfig.h"
#include "platform/kits/JuxOcrModels.h"
#include "support/OcrTextImage.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateLanguages.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>

namespace TranslationTestSupport {

QList<QJsonObject> RecordingUsage::eventsNamed(const QString& name) const
{
    QList<QJsonObject> found;
    for (const auto& event : events) {
        if (event.first == name) {
            found << event.second;
        }
    }
    return found;
}

namespace {

// Endpoints are registered once a process; they reach the service of the running test.
QString& serviceRoot()
{
    static QString root;
    return root;
}

} // namespace

LoopbackService::LoopbackService()
{
    LocalStorage.init(mDir.filePath(QStringLiteral("LocalStorage.data")));
    setTranslateLanguageCodes(defaultTranslateLanguageCodes());
    JuxNetwork* network = JuxNetwork::instance();
    serviceRoot() = mServer.url(QString());
    network->registerVariableCallback(QStringLiteral("TRANSLATION_TEST_SERVICE"),
                                      [](const QString&) { return serviceRoot(); });
    for (const auto& endpoint : {qMakePair(QStringLiteral("TranslateTextAI"), QString::fromLatin1(kTextPath)),
                                 qMakePair(QStringLiteral("TranslateImageAI"), QString::fromLatin1(kImagePath))}) {
        if (!network->hasEndpoint(endpoint.first)) {
            JuxNetwork::EndpointInfo info;
            info.url = QStringLiteral("{TRANSLATION_TEST_SERVICE}") + endpoint.second;
            network->registerEndpoint(endpoint.first, info);
        }
    }
}

LoopbackService::~LoopbackService()
{
    JuxTranslateDialog::setRequestTimeoutForTest(0);
}

void LoopbackService::answerText(const std::function<QString(const QString&)>& translate, const QString& srcLang,
                                 const QString& dstLang)
{
    mServer.on(kTextPath, [=](const velmo::test::HttpRequest& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        return velmo::test::HttpResponse::json(
            QJsonObject{{"translatedText", translate(body.value("text").toString())}, {"srcLang", srcLang}, {"dstLang", dstLang}});
    });
}

void LoopbackService::answerImage(const std::function<QString(const QString&)>& translate, const QString& srcLang,
                                  const QString& dstLang)
{
    mServer.on(kImagePath, [=](const velmo::test::HttpRequest& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        return velmo::test::HttpResponse::json(v3Reply(body.value("blocks").toArray(), translate, srcLang, dstLang));
    });
}

QList<QJsonObject> LoopbackService::requestBodies(const char* path) const
{
    QList<QJsonObject> bodies;
    for (const velmo::test::HttpRequest& request : mServer.requests(path)) {
        bodies << QJsonDocument::fromJson(request.body).object();
    }
    return bodies;
}

EnglishRecognition::EnglishRecognition()
{
    const QString folder = mDir.filePath(QStringLiteral("model"));
    QDir().mkpath(folder);
    QFile::copy(velmo::test::debianTessdataFile(QStringLiteral("eng")),
                folder + QLatin1Char('/') + JuxOcr::getModelParams(QStringLiteral("en-us")).recModelFileName);
    JuxOcr::LanguageConfig::resetForTest();
    JuxOcr::LanguageConfigPaths paths;
    paths.buildInModelPath = folder;
    paths.downloadModelPath = mDir.filePath(QStringLiteral("OcrModel"));
    JuxOcr::LanguageConfig::initialize(paths, QStringLiteral("en-us"));
    JuxOcr::LanguageConfig::instance().setDefaultLanguage(QStringLiteral("en-us"));
    GlobalSettings::instance().system.ocrLanguage = QStringLiteral("en-us");
}

EnglishRecognition::~EnglishRecognition()
{
    JuxOcr::LanguageConfig::resetForTest();
    GlobalSettings::instance().system.ocrLanguage = QStringLiteral("follow_software");
}

QRect showHelloWorld(QLabel& window, LoopbackService& service)
{
    service.answerImage(
        [](const QString& text) {
            return text.simplified() == QLatin1String("Hello world") ? QStringLiteral("Bonjour le monde") : text;
        },
        "en", "fr-fr");
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setPixmap(QPixmap::fromImage(velmo::test::renderTextImage({QStringLiteral("Hello world")}, 36)));
    window.setContentsMargins(40, 40, 40, 40);
    window.setStyleSheet(QStringLiteral("background: white"));
    window.move(100, 100);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {};
    }
    // The compositor and the window manager settle before the shot.
    QTest::qWait(300);
    return window.frameGeometry();
}

QList<JuxTranslateDialog*> openDialogs()
{
    QList<JuxTranslateDialog*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<JuxTranslateDialog*>(widget)) {
            found << dialog;
        }
    }
    return found;
}

bool waitUntilSettled(JuxTranslateDialog& dialog, int timeoutMs)
{
    return QTest::qWaitFor(
        [&dialog] {
            return !dialog.isRequestInFlight() && !dialog.isRecognizing() &&
                   (!dialog.contentWidget()->isHidden() || !dialog.errorWidget()->isHidden()) &&
                   dialog.waitingFrame()->isHidden();
        },
        timeoutMs);
}

bool showsError(const JuxTranslateDialog& dialog)
{
    return !dialog.errorWidget()->isHidden() && dialog.contentWidget()->isHidden();
}

QString errorText(const JuxTranslateDialog& dialog)
{
    return dialog.errorTextLabel()->text();
}

QJsonObject v3Reply(const QJsonArray& requestBlocks, const std::function<QString(const QString&)>& translate,
                    const QString& srcLang, const QString& dstLang)
{
    QJsonArray blocks;
    for (const QJsonValue& value : requestBlocks) {
        const QJsonObject request = value.toObject();
        const QString type = request.value("type").toString();
        // A picture is "recognised" by the loopback service as the words it was told.
        const QString source = type == QLatin1String("text") ? request.value("text").toString() : QStringLiteral("picture");
        blocks.append(QJsonObject{{"id", request.value("id")},
                                  {"type", type},
                                  {"status", "ok"},
                                  {"sourceText", source},
                                  {"translatedText", translate(source)}});
    }
    return QJsonObject{{"version", "v3"}, {"srcLang", srcLang}, {"dstLang", dstLang}, {"blocks", blocks}};
}

} // namespace TranslationTestSupport
