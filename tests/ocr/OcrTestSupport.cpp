#include "OcrTestSupport.h"

#include "ocr/LanguageConfig.h"
#include "platform/kits/JuxOcrModels.h"
#include "platform/kits/JuxOcrTextBlockList.h"
#include "support/OcrTextImage.h"
#include "utils/JuxLocalStorage.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace OcrTestSupport {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

OcrDialogParams paramsWithResult(const QSize& imageSize, const QString& text)
{
    OcrDialogParams params;
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    params.image = image;
    JuxOcr::TextLine line;
    line.text = text;
    line.box = JuxOcr::TextBox::fromRect(QRectF(1, 1, 10, 5), false);
    params.ocrResult = JuxOcr::TextBlockList({JuxOcr::TextBlock({line})}, QStringLiteral("en-us"));
    params.language = QStringLiteral("en-us");
    return params;
}

OcrDialogParams paramsToRecognise(const QString& line)
{
    OcrDialogParams params;
    params.image = velmo::test::renderTextImage({line});
    params.language = QStringLiteral("en-us");
    return params;
}

OcrLanguages::OcrLanguages(bool brokenEnglish, const QStringList& systemFolders, bool withAddress)
{
    QDir().mkpath(builtInFolder());
    const QString english =
        builtInFolder() + QLatin1Char('/') + JuxOcr::getModelParams(QStringLiteral("en-us")).recModelFileName;
    if (brokenEnglish) {
        QFile file(english);
        file.open(QIODevice::WriteOnly);
        file.write("damaged model");
    } else {
        QFile::copy(velmo::test::debianTessdataFile(QStringLiteral("eng")), english);
    }
    serveGerman(readFile(velmo::test::debianTessdataFile(QStringLiteral("deu"))));
    JuxOcr::LanguageConfig::resetForTest();
    JuxOcr::LanguageConfigPaths paths;
    paths.buildInModelPath = builtInFolder();
    paths.downloadModelPath = downloadFolder();
    if (withAddress) {
        paths.langPackDownloadUrl = QStringList{mServer.url(QStringLiteral("/JuxOcrBin/"))};
    }
    paths.systemModelPaths = systemFolders;
    JuxOcr::LanguageConfig::initialize(paths, QStringLiteral("follow_software,zh-cn,zh-cht,en-us,ja-jp,ko-kr,fr-fr,"
                                                             "de-de,es-es,pt-pt,zh-cn-flash"));
    JuxOcr::LanguageConfig::instance().setDefaultLanguage(QStringLiteral("en-us"));
}

OcrLanguages::~OcrLanguages()
{
    JuxOcr::LanguageConfig::resetForTest();
}

QByteArray OcrLanguages::germanPath() const
{
    return "/JuxOcrBin/" + JuxOcr::getModelParams(QStringLiteral("de-de")).recModelFileName.toUtf8();
}

void OcrLanguages::serveGerman(const QByteArray& content)
{
    velmo::test::ServedFile file;
    file.content = content;
    mServer.serveFile(germanPath(), file);
}

OcrLocalStorage::OcrLocalStorage()
{
    LocalStorage.init(mDir.filePath(QStringLiteral("LocalStorage.data")));
}

QByteArray spokenWav(const QString& text, const QStringList& extra)
{
    QProcess process;
    process.start(QStringLiteral("espeak-ng"), QStringList{QStringLiteral("--stdout")} + extra + QStringList{text});
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

QStringList probeAudio(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                              QStringLiteral("format=format_name,duration"), QStringLiteral("-of"),
                                              QStringLiteral("csv=p=0"), path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char(','));
}

} // namespace OcrTestSupport
