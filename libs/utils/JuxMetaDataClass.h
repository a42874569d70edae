#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QLocale>
#include <QString>

#include <functional>

// Which login data decided the region: 0 none found, 1 mainland China, 2 international.
struct JUXUTILS_EXPORT JuxLoginDataRegionResult
{
    int region = 0;
    QString storageSuffix;
};

// Looks for the account library's stored login data of both services ("<base>.bin3", ".bin2",
// ".bin", newest storage generation first); within the first generation found, the newer file
// wins and equal times go to the international one.
JUXUTILS_EXPORT JuxLoginDataRegionResult DetectLoginDataRegion(const QString& mainlandChinaBasePath,
                                                               const QString& internationalBasePath);

// The operating region (mainland China or international) with its texts and links. The region
// picks the service back-end and is published as the application property "AppDistRegion".
class JUXUTILS_EXPORT JuxMetaDataClass
{
public:
    enum RegionType
    {
        MainlandChina = 0,
        International = 1,
    };

    // The country the user's system settings name.
    using NationSource = std::function<QLocale::Country()>;

    // Built on the first call, after the local key store is open.
    static JuxMetaDataClass* instance();

    // Detects the region: stored choice, then login data, then the user's country (through
    // `nation`, the system locale's when empty). Detection writes nothing to the store.
    explicit JuxMetaDataClass(const NationSource& nation = {});
    JuxMetaDataClass(const JuxMetaDataClass& other) = default;
    JuxMetaDataClass(JuxMetaDataClass&& other) = default;
    JuxMetaDataClass& operator=(const JuxMetaDataClass& other) = default;
    JuxMetaDataClass& operator=(JuxMetaDataClass&& other) = default;

    RegionType region() const;
    // The user's choice: applied and stored.
    void setRegion(const RegionType& region);
    // Stores the current region after a successful login.
    void persistRegion() const;

    // In the interface language of the moment, with this year.
    QString copyright() const;
    const QString& websiteDomain() const { return m_websiteDomain; }
    const QString& feedbackEmail() const { return m_feedbackEmail; }
    const QString& tosUrl() const { return m_tosUrl; }
    const QString& privacyPolicyUrl() const { return m_privacyPolicyUrl; }
    // The links of a region whichever region is current.
    static QString tosUrlFor(RegionType region);
    static QString privacyPolicyUrlFor(RegionType region);

private:
    void applyRegion(const RegionType& region);
    void persistRegion(const char* source) const;

    QString m_regionCode;
    const char* m_copyrightTemplate = "";
    QString m_websiteDomain;
    QString m_feedbackEmail;
    QString m_tosUrl;
    QString m_privacyPolicyUrl;
};
