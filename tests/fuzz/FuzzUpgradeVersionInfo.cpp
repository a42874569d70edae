// Fuzz target: one version entry of the upgrade service's answer as the program reads it. Any
// bytes: each field is the entry's member of that name when it is a text and empty otherwise, every
// address of "direct_url" is kept in order, and only an http or https address with a host counts
// as one the browser may open.
#include "FuzzSupport.h"

#include "upgrade/UpgradeVersionInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

QString textOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonObject entry = QJsonDocument::fromJson(velmo_fuzz::inputBytes(data, size)).object();
    const UpgradeVersionInfo info = UpgradeVersionInfo::fromJson(entry);
    VELMO_FUZZ_CHECK(info.version == textOf(entry, "version"));
    VELMO_FUZZ_CHECK(info.md5 == textOf(entry, "direct_md5"));
    VELMO_FUZZ_CHECK(info.signature == textOf(entry, "direct_signature"));
    VELMO_FUZZ_CHECK(info.descUrl == textOf(entry, "desc_url"));
    VELMO_FUZZ_CHECK(info.downWebsite == textOf(entry, "down_website"));
    const QJsonValue urls = entry.value(QLatin1String("direct_url"));
    VELMO_FUZZ_CHECK(info.urls.size() == (urls.isArray() ? urls.toArray().size() : 0));
    for (const QString& address : info.urls + QStringList{info.descUrl, info.downWebsite}) {
        if (IsWebAddress(address)) {
            const QUrl url(address, QUrl::StrictMode);
            const QString scheme = url.scheme().toLower();
            VELMO_FUZZ_CHECK(scheme == QLatin1String("http") || scheme == QLatin1String("https"));
            VELMO_FUZZ_CHECK(!url.host().isEmpty());
        }
    }
    return 0;
}
