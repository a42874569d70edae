#include "RegionLinks.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

#ifndef VELMO_LINK_HOME_MAINLAND
#define VELMO_LINK_HOME_MAINLAND ""
#endif
#ifndef VELMO_LINK_TERMS_MAINLAND
#define VELMO_LINK_TERMS_MAINLAND ""
#endif
#ifndef VELMO_LINK_PRIVACY_MAINLAND
#define VELMO_LINK_PRIVACY_MAINLAND ""
#endif
#ifndef VELMO_LINK_HOME_INTERNATIONAL
#define VELMO_LINK_HOME_INTERNATIONAL ""
#endif
#ifndef VELMO_LINK_TERMS_INTERNATIONAL
#define VELMO_LINK_TERMS_INTERNATIONAL ""
#endif
#ifndef VELMO_LINK_PRIVACY_INTERNATIONAL
#define VELMO_LINK_PRIVACY_INTERNATIONAL ""
#endif

namespace juxui {

WString DetectRegion()
{
    // Read afresh on every call, from LC_ALL, LC_ADDRESS or LANG as the user set them.
    const locale_t address = ::newlocale(LC_ADDRESS_MASK, "", static_cast<locale_t>(nullptr));
    if (address == static_cast<locale_t>(nullptr)) {
        return {};
    }
    const char* country = ::nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB2, address);
    WString region = country ? WideText::fromUtf8(country) : WString();
    ::freelocale(address);
    return region;
}

WString LinkFor(const WString& region, int kind)
{
    return LinkFor(region, kind, BuiltLinkTable());
}

WString LinkFor(const WString& region, int kind, const LinkTable& table)
{
    if (kind < 0 || kind > 2) {
        return {};
    }
    const bool china = WideText::equalsIgnoringAsciiCase(region, u"CN");
    const char* link = china ? table.china[kind] : table.international[kind];
    if (!link || std::strncmp(link, "https://", 8) != 0) {
        return {};
    }
    return WideText::fromUtf8(link);
}

const LinkTable& BuiltLinkTable()
{
    static const LinkTable table {{VELMO_LINK_HOME_MAINLAND, VELMO_LINK_TERMS_MAINLAND, VELMO_LINK_PRIVACY_MAINLAND},
                              {VELMO_LINK_HOME_INTERNATIONAL, VELMO_LINK_TERMS_INTERNATIONAL,
                               VELMO_LINK_PRIVACY_INTERNATIONAL}};
    return table;
}

} // namespace juxui
