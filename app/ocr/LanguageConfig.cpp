#include "ocr/LanguageConfig.h"

#include "download/JuxDownload.h"
#include "download/JuxDownloadItem.h"
#include "platform/files/PrivateFiles.h"
#include "platform/kits/JuxOcrModels.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <stdexcept>

namespace JuxOcr {

namespace LanguageConfigInstance {
std::unique_ptr<LanguageConfig>& slot()
{
    static std::unique_ptr<LanguageConfig> instance;
    return instance;
}
} // namespace LanguageConfigInstance

LanguageConfig::LanguageConfig(const LanguageConfigPaths& paths, const QString& languageList) : m_paths(paths)
{
    if (paths.buildInModelPath.isEmpty()) {
        qCritical() << "[LanguageConfig::LanguageConfig] buildInModelPath is empty";
    }
    if (paths.downloadModelPath.isEmpty()) {
        qCritical() << "[LanguageConfig::LanguageConfig] downloadModelPath is empty";
    }
    if (paths.langPackDownloadUrl.isEmpty()) {
        qCritical() << "[LanguageConfig::LanguageConfig] langPackDownloadUrl is empty";
    }
    if (!paths.downloadModelPath.isEmpty()) {
        velmo::platform::PrivateFiles::ensureFolder(paths.downloadModelPath);
    }
    loadLanguages(languageList);
}

void LanguageConfig::initialize(const LanguageConfigPaths& paths, const QString& languageList)
{
    if (!LanguageConfigInstance::slot()) {
        LanguageConfigInstance::slot() = std::make_unique<LanguageConfig>(paths, languageList);
        // It ends with the application object, not among the statics after it.
        qAddPostRoutine([] { LanguageConfigInstance::slot().reset(); });
    }
}

bool LanguageConfig::isInitialized()
{
    return LanguageConfigInstance::slot() != nullptr;
}

LanguageConfig& LanguageConfig::instance()
{
    if (!LanguageConfigInstance::slot()) {
        qWarning() << "[LanguageConfig::instance] LanguageConfig is not initialized";
        throw std::runtime_error("LanguageConfig is not initialized");
    }
    return *LanguageConfigInstance::slot();
}

void LanguageConfig::resetForTest()
{
    LanguageConfigInstance::slot().reset();
}

void LanguageConfig::loadLanguages(const QString& list)
{
    m_languages.clear();
    for (const QString& part : list.split(QLatin1Char(','))) {
        OcrLanguageInfo info;
        if (part.startsWith(QLatin1Char('!'))) {
            info.languageCode = part.mid(1);
            info.builtIn = true;
        } else {
            info.languageCode = part;
        }
        m_languages << info;
    }
}

OcrLanguageInfo LanguageConfig::resolved(const OcrLanguageInfo& entry) const
{
    OcrLanguageInfo info = entry;
    const ModelParams params = getModelParams(info.languageCode);
    if (params.recModelFileName.isEmpty()) {
        // No model for this code ("follow_software" or an unknown one): nothing to point at.
        info.modelPath.clear();
        info.extraModelPath.clear();
        return info;
    }
    const QDir builtIn(m_paths.buildInModelPath);
    const QDir download(m_paths.downloadModelPath);
    info.extraModelPath = builtIn.absoluteFilePath(params.detModelFileName);
    const QString downloaded = download.absoluteFilePath(params.recModelFileName);
    if (QFileInfo(builtIn.filePath(params.recModelFileName)).isFile()) {
        info.modelPath = builtIn.absoluteFilePath(params.recModelFileName);
        return info;
    }
    if (QFileInfo(downloaded).isFile()) {
        info.modelPath = downloaded;
        return info;
    }
    const QString systemName = getTesseractLanguage(info.languageCode) + QStringLiteral(".traineddata");
    for (const QString& folder : m_paths.systemModelPaths) {
        const QFileInfo model(QDir(folder).filePath(systemName));
        if (model.isFile() && model.isReadable()) {
            info.modelPath = model.absoluteFilePath();
            return info;
        }
    }
    // Missing: where its download goes.
    info.modelPath = downloaded;
    return info;
}

QStringList LanguageConfig::systemModelFolders()
{
    // As tesseract itself: its variable, when set, replaces the distribution's folders.
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    if (!prefix.isEmpty()) {
        return {prefix, QDir(prefix).filePath(QStringLiteral("tessdata"))};
    }
    return {QStringLiteral("/usr/share/tesseract-ocr/5/tessdata"), QStringLiteral("/usr/share/tesseract-ocr/4.00/tessdata"),
            QStringLiteral("/usr/share/tessdata")};
}

QString LanguageConfig::resolveCode(const QString& code)
{
    if (code == QLatin1String("follow_software")) {
        return qApp ? qApp->property("AppLanguage").toString() : QString();
    }
    return code;
}

void LanguageConfig::setDefaultLanguage(const QString& code)
{
    qInfo().noquote() << "[LanguageConfig::setDefaultLanguage]" << code;
    m_defaultLanguage = resolveCode(code);
    for (const OcrLanguageInfo& entry : m_languages) {
        if (entry.languageCode == m_defaultLanguage) {
            const OcrLanguageInfo info = resolved(entry);
            if (!info.isAvailable()) {
                downloadLanguage(info);
            }
            return;
        }
    }
    qWarning().noquote() << "[LanguageConfig::setDefaultLanguage] language not found:" << code;
}

void LanguageConfig::downloadLanguageIfMissing(const QString& code)
{
    const QString wanted = resolveCode(code);
    for (const OcrLanguageInfo& entry : m_languages) {
        if (entry.languageCode == wanted) {
            const OcrLanguageInfo info = resolved(entry);
            if (!info.isAvailable()) {
                qInfo().noquote() << "[LanguageConfig::downloadLanguageIfMissing] start download language:"
                                  << wanted;
                downloadLanguage(info);
            }
            return;
        }
    }
    qWarning().noquote() << "[LanguageConfig::downloadLanguageIfMissing] language not found:" << wanted;
}

OcrLanguageInfo LanguageConfig::defaultLanguageInfo() const
{
    OcrLanguageInfo firstAvailable;
    for (const OcrLanguageInfo& entry : m_languages) {
        const OcrLanguageInfo info = resolved(entry);
        const bool available = info.isAvailable();
        if (info.languageCode == m_defaultLanguage) {
            if (available) {
                return info;
            }
            downloadLanguage(info);
        }
        if (available && firstAvailable.isEmpty()) {
            firstAvailable = info;
        }
    }
    return firstAvailable;
}

OcrLanguageInfo LanguageConfig::languageInfo(const QString& code) const
{
    for (const OcrLanguageInfo& entry : m_languages) {
        if (entry.languageCode == code) {
            return resolved(entry);
        }
    }
    return {};
}

QList<OcrLanguageInfo> LanguageConfig::languages(bool excludeBuiltIn) const
{
    QList<OcrLanguageInfo> list;
    for (const OcrLanguageInfo& entry : m_languages) {
        if (!excludeBuiltIn || !entry.builtIn) {
            list << resolved(entry);
        }
    }
    return list;
}

QString LanguageConfig::languageName(const QString& code)
{
    return getLanguageString(code);
}

QString LanguageConfig::modelFileMd5(const QString& code)
{
    const QString name = getModelParams(code).recModelFileName;
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

JuxDownloadItem* LanguageConfig::downloadLanguage(const OcrLanguageInfo& info)
{
    const QString name = getModelParams(info.languageCode).recModelFileName;
    if (name.isEmpty() || info.modelPath.isEmpty()) {
        // An empty record would start a download of an empty name to an empty path.
        qWarning().noquote() << "[LanguageConfig::downloadLanguage] No model to download for"
                             << info.languageCode;
        return nullptr;
    }
    QStringList urls;
    for (const QString& base : instance().langPackDownloadUrl()) {
        urls << base + name;
    }
    if (urls.isEmpty()) {
        qWarning() << "[LanguageConfig::downloadLanguage] No language-pack address is configured";
        return nullptr;
    }
    return JuxDownload::getInstance()->download(QStringLiteral("OcrLanguage_") + name, urls, info.modelPath,
                                                modelFileMd5(info.languageCode));
}

} // namespace JuxOcr
