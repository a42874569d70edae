#pragma once

#include "base/seams/UsageTrackSeam.h"
#include "support/LoopbackHttpServer.h"
#include "support/StoreFolder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QLabel;

class JuxTranslateDialog;

namespace TranslationTestSupport {

// Usage events and failures as the window reports them.
class RecordingUsage : public UsageTrackSeam
{
public:
    RecordingUsage() { UsageTrackSeam::install(this); }
    ~RecordingUsage() override { UsageTrackSeam::install(nullptr); }

    void trackEvent(const QString& name, const QJsonObject& properties) override { events << qMakePair(name, properties); }
    void trackFailure(const QString& module, const QString& reason, const QString& action) override
    {
        failures << module + QLatin1Char('/') + reason + QLatin1Char('/') + action;
    }
    QList<QJsonObject> eventsNamed(const QString& name) const;

    QList<QPair<QString, QJsonObject>> events;
    QStringList failures;
};

// The service on a loopback server: the window's two endpoints point at it, the languages are
// the program's, the local key store lives in a folder of the test and usage is recorded.
class LoopbackService
{
public:
    static constexpr const char* kTextPath = "/api2/ai/translate/text";
    static constexpr const char* kImagePath = "/api2/ai/translate/image";

    LoopbackService();
    ~LoopbackService();

    velmo::test::LoopbackHttpServer& server() { return mServer; }
    // Text requests answered with {"translatedText", "srcLang", "dstLang"} of `translate`.
    void answerText(const std::function<QString(const QString&)>& translate, const QString& srcLang,
                    const QString& dstLang);
    // Image requests answered block by block: text blocks with `translate` of their text, picture
    // blocks with `recognise` of the picture and its translation.
    void answerImage(const std::function<QString(const QString&)>& translate, const QString& srcLang,
                     const QString& dstLang);
    QList<QJsonObject> requestBodies(const char* path) const;
    RecordingUsage& usage() { return mUsage; }

private:
    velmo::test::StoreFolder mDir;
    velmo::test::LoopbackHttpServer mServer;
    RecordingUsage mUsage;
};

// Recognition in English only: Debian's model in a built-in folder of the test, as an installed
// copy has it, and the settings asking for it.
class EnglishRecognition
{
public:
    EnglishRecognition();
    ~EnglishRecognition();

private:
    QTemporaryDir mDir;
};

// A frameless window on top showing "Hello world" on white, for a shot to read: shown and
// exposed; its frame on the screen. The service is set to translate that text to
// "Bonjour le monde".
QRect showHelloWorld(QLabel& window, LoopbackService& service);

// The translation windows open now, newest last.
QList<JuxTranslateDialog*> openDialogs();

// Waits until the window left its waiting face (result or error).
bool waitUntilSettled(JuxTranslateDialog& dialog, int timeoutMs = 30000);
bool showsError(const JuxTranslateDialog& dialog);
QString errorText(const JuxTranslateDialog& dialog);

// A v3 reply that answers every request block: text blocks translated by `translate`.
QJsonObject v3Reply(const QJsonArray& requestBlocks, const std::function<QString(const QString&)>& translate,
                    const QString& srcLang = QStringLiteral("en"), const QString& dstLang = QStringLiteral("fr-fr"));

} // namespace TranslationTestSupport
