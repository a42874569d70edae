#pragma once

#include "base/OcrLanguageInfo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class JuxDownloadItem;

namespace JuxOcr {

// Where the models lie and where missing ones come from.
struct LanguageConfigPaths
{
    QString buildInModelPath;
    QString downloadModelPath;
    QStringList langPackDownloadUrl;
    // Tesseract's own model folders on the system, where the distribution's language packages put
    // "<language>.traineddata": installed language packs, used as they are.
    QStringList systemModelPaths;
};

// The process-wide list of recognition languages with their model files: the program's own, the
// downloaded and the system's installed ones, looked up afresh at each ask (a package installed
// meanwhile counts); only a model found nowhere is downloaded, with an MD5 check.
class LanguageConfig : public QObject
{
    Q_OBJECT
public:
    LanguageConfig(const LanguageConfigPaths& paths, const QString& languageList);

    static void initialize(const LanguageConfigPaths& paths, const QString& languageList);
    static bool isInitialized();
    // Throws std::runtime_error before `initialize`.
    static LanguageConfig& instance();
    // Tests start over with other folders; the program never calls it.
    static void resetForTest();

    void loadLanguages(const QString& list);
    void setDefaultLanguage(const QString& code);
    void downloadLanguageIfMissing(const QString& code);
    QString defaultLanguage() const { return m_defaultLanguage; }
    OcrLanguageInfo defaultLanguageInfo() const;
    OcrLanguageInfo languageInfo(const QString& code) const;
    QList<OcrLanguageInfo> languages(bool excludeBuiltIn) const;
    QStringList langPackDownloadUrl() const { return m_paths.langPackDownloadUrl; }

    static QString languageName(const QString& code);
    static QString modelFileMd5(const QString& code);
    // Starts or joins the download of the language's model; null when the language has no
    // model to download (an empty record, or no download address).
    static JuxDownloadItem* downloadLanguage(const OcrLanguageInfo& info);
    // "follow_software" stands for the interface language.
    static QString resolveCode(const QString& code);
    // Tesseract's model folders of this system: $TESSDATA_PREFIX (and its "tessdata") when set, as
    // tesseract takes it, else the distribution's.
    static QStringList systemModelFolders();

signals:
    void sigLanguageConfigChanged();

private:
    // The entry with its model files where they lie now.
    OcrLanguageInfo resolved(const OcrLanguageInfo& entry) const;

    LanguageConfigPaths m_paths;
    QString m_defaultLanguage;
    QList<OcrLanguageInfo> m_languages;
};

} // namespace JuxOcr
