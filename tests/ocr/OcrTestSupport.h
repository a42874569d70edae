#pragma once

#include "base/OcrDialogParams.h"
#include "support/LoopbackHttpServer.h"
#include "support/StoreFolder.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace OcrTestSupport {

// A language set-up of the test's own: the built-in folder holds Debian's English model under
// the kit's name (or a damaged one), downloads go to a folder of the test, and the language-pack
// server is a loopback server offering Debian's German model (without `withAddress` no address
// leads to it). `systemFolders` stand for tesseract's folders of the system.
class OcrLanguages
{
public:
    explicit OcrLanguages(bool brokenEnglish = false, const QStringList& systemFolders = {}, bool withAddress = true);
    ~OcrLanguages();

    QString builtInFolder() const { return mDir.filePath(QStringLiteral("model")); }
    QString downloadFolder() const { return mDir.filePath(QStringLiteral("OcrModel")); }
    QByteArray germanPath() const;
    // Serves these bytes in place of the German model.
    void serveGerman(const QByteArray& content);
    velmo::test::LoopbackHttpServer& server() { return mServer; }

private:
    QTemporaryDir mDir;
    velmo::test::LoopbackHttpServer mServer;
};

QByteArray readFile(const QString& path);

// A result dialog's record: a white image of `imageSize` that already carries a one-line English
// result, so no recognition runs.
OcrDialogParams paramsWithResult(const QSize& imageSize, const QString& text = QStringLiteral("Some text"));
// A record that recognises drawn English text.
OcrDialogParams paramsToRecognise(const QString& line);

// A text spoken by espeak-ng to standard output: its header sizes are left open, as a streaming
// speech service leaves them.
QByteArray spokenWav(const QString& text, const QStringList& extra = {});
// ffprobe's format name and duration of a file.
QStringList probeAudio(const QString& path);

// The local key store in a folder of the test, for the dialog's "Ocr." options.
class OcrLocalStorage
{
public:
    OcrLocalStorage();

private:
    velmo::test::StoreFolder mDir;
};

} // namespace OcrTestSupport
