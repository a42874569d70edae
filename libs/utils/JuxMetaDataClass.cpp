#include "utils/JuxMetaDataClass.h"

#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QFileInfo>

namespace {

const QString kRegionKey = QStringLiteral("OperatingRegion");
const QString kMainlandChinaName = QStringLiteral("MainlandChina");
const QString kInternationalName = QStringLiteral("International");
const QString kMainlandChinaCode = QStringLiteral("cn");
const QString kInternationalCode = QStringLiteral("intl");

struct RegionTexts
{
    const char* copyrightTemplate;
    const char* websiteDomain;
    const char* feedbackEmail;
    const char* tosUrl;
    const char* privacyPolicyUrl;
};

const RegionTexts kMainlandChinaTexts = {"版权所有 © %1 Velmo 保留所有权利。", "www.velmo.cn",
                                         "feedback@velmo.cn", "https://www.velmo.cn/legal/terms",
                                         "https://www.velmo.cn/legal/privacy"};

const RegionTexts kInternationalTexts = {QT_TRANSLATE_NOOP("JuxMetaDataClass", "Copyright © %1 Velmo. All rights reserved."),
                                         "www.velmoapp.com",
                                         "feedback@velmoapp.com", "https://www.velmoapp.com/legal/terms",
                                         "https://www.velmoapp.com/legal/privacy"};

const char* regionCodeText(const QString& code)
{
    return code == kMainlandChinaCode ? "cn" : "intl";
}

QLocale::Country systemNation()
{
    return QLocale::system().country();
}

} // namespace

JuxLoginDataRegionResult DetectLoginDataRegion(const QString& mainlandChinaBasePath,
                                               const QString& internationalBasePath)
{
    static const char* const suffixes[] = {".bin3", ".bin2", ".bin"};
    for (const char* suffix : suffixes) {
        const QFileInfo mainland(mainlandChinaBasePath + QLatin1String(suffix));
        const QFileInfo international(internationalBasePath + QLatin1String(suffix));
        if (!mainland.exists() && !international.exists()) {
            continue;
        }
        JuxLoginDataRegionResult result;
        result.storageSuffix = QString::fromLatin1(suffix);
        if (mainland.exists()) {
            const bool internationalNewer =
                international.exists() && international.lastModified().toMSecsSinceEpoch() >=
                                              mainland.lastModified().toMSecsSinceEpoch();
            result.region = internationalNewer ? 2 : 1;
        } else {
            result.region = 2;
        }
        return result;
    }
    return {};
}

JuxMetaDataClass* JuxMetaDataClass::instance()
{
    static JuxMetaDataClass metaData;
    return &metaData;
}

JuxMetaDataClass::JuxMetaDataClass(const NationSource& nation)
{
    const char* source = nullptr;
    QString storageSuffix = QStringLiteral("none");
    const QString stored =
        LocalStorage.contains(kRegionKey) ? LocalStorage.get(kRegionKey, QString()).toString() : QString();
    if (stored == kMainlandChinaName || stored == kInternationalName) {
        applyRegion(stored == kMainlandChinaName ? MainlandChina : International);
        source = "local-storage";
    } else {
        const JuxLoginDataRegionResult loginData = DetectLoginDataRegion(
            getAppRootPath(QStringLiteral("LoginData")), getAppRootPath(QStringLiteral("LoginDataG")));
        if (loginData.region != 0) {
            applyRegion(loginData.region == 1 ? MainlandChina : International);
            source = "login-data";
            storageSuffix = loginData.storageSuffix;
        } else {
            const QLocale::Country country = nation ? nation() : systemNation();
            applyRegion(country == QLocale::China ? MainlandChina : International);
            source = "system-locale";
        }
    }
    qInfo() << "[JuxMetaDataClass::JuxMetaDataClass] Region detected"
            << "source=" << source << "region=" << regionCodeText(m_regionCode)
            << "storageSuffix=" << storageSuffix;
}

JuxMetaDataClass::RegionType JuxMetaDataClass::region() const
{
    return m_regionCode == kMainlandChinaCode ? MainlandChina : International;
}

void JuxMetaDataClass::setRegion(const RegionType& region)
{
    applyRegion(region);
    persistRegion("user-selection");
}

void JuxMetaDataClass::persistRegion() const
{
    persistRegion("login-success");
}

QString JuxMetaDataClass::tosUrlFor(RegionType region)
{
    return QString::fromLatin1(region == MainlandChina ? kMainlandChinaTexts.tosUrl
                                                       : kInternationalTexts.tosUrl);
}

QString JuxMetaDataClass::privacyPolicyUrlFor(RegionType region)
{
    return QString::fromLatin1(region == MainlandChina ? kMainlandChinaTexts.privacyPolicyUrl
                                                       : kInternationalTexts.privacyPolicyUrl);
}

QString JuxMetaDataClass::copyright() const
{
    // The mainland text is Chinese already; no catalogue holds it, so it stays as it is.
    return QCoreApplication::translate("JuxMetaDataClass", m_copyrightTemplate).arg(QDate::currentDate().year());
}

void JuxMetaDataClass::applyRegion(const RegionType& region)
{
    const bool mainland = region == MainlandChina;
    const RegionTexts& texts = mainland ? kMainlandChinaTexts : kInternationalTexts;
    m_regionCode = mainland ? kMainlandChinaCode : kInternationalCode;
    m_copyrightTemplate = texts.copyrightTemplate;
    m_websiteDomain = QString::fromLatin1(texts.websiteDomain);
    m_feedbackEmail = QString::fromLatin1(texts.feedbackEmail);
    m_tosUrl = QString::fromLatin1(texts.tosUrl);
    m_privacyPolicyUrl = QString::fromLatin1(texts.privacyPolicyUrl);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->setProperty("AppDistRegion", m_regionCode);
    }
}

void JuxMetaDataClass::persistRegion(const char* source) const
{
    const bool mainland = m_regionCode == kMainlandChinaCode;
    LocalStorage.set(kRegionKey, mainland ? kMainlandChinaName : kInternationalName);
    LocalStorage.save();
    qInfo() << "[JuxMetaDataClass::persistRegion] Region persisted"
            << "source=" << source << "region=" << regionCodeText(m_regionCode);
}
