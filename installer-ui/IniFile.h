#pragma once

#include "WideText.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace juxui {

// A language override file read as Windows' profile reader reads one: sections and keys match
// without regard to case, lines that are neither a section nor a key are skipped, the first
// section and the first key of a name win, values are trimmed, lose one pair of enclosing
// quotes and are cut to 4095 characters. UTF-8 (with or without BOM) or UTF-16 with BOM.
class IniFile
{
public:
    static constexpr size_t kMaxValue = 4095;
    // A larger file is not a language file; reading stops there.
    static constexpr size_t kMaxFileBytes = 16u << 20;

    static IniFile parse(std::string_view bytes);
    // A missing or unreadable file gives an empty one.
    static IniFile load(const std::string& path);

    std::optional<WString> value(const WString& section, const WString& key) const;

private:
    struct Section
    {
        WString name;
        std::vector<std::pair<WString, WString>> entries;
    };
    static WString decode(std::string_view bytes);

    std::vector<Section> m_sections;
};

} // namespace juxui
