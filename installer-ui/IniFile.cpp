#include "IniFile.h"

#include <fstream>

namespace juxui {

namespace {

bool isIniBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

WString trimIni(const WString& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isIniBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isIniBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

WString decodeUtf16(std::string_view bytes, bool bigEndian)
{
    WString out;
    out.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        out += static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    return out;
}

} // namespace

WString IniFile::decode(std::string_view bytes)
{
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xFE) {
        return decodeUtf16(bytes.substr(2), false);
    }
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE
        && static_cast<unsigned char>(bytes[1]) == 0xFF) {
        return decodeUtf16(bytes.substr(2), true);
    }
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    return WideText::fromUtf8(bytes);
}

IniFile IniFile::parse(std::string_view bytes)
{
    IniFile file;
    const WString text = decode(bytes.substr(0, kMaxFileBytes));
    Section* current = nullptr;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(u"\r\n", start);
        if (end == WString::npos) {
            end = text.size();
        }
        const WString line = trimIni(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        if (line.front() == u'[') {
            const size_t close = line.find(u']');
            if (close == WString::npos) {
                current = nullptr;
                continue;
            }
            file.m_sections.push_back({trimIni(line.substr(1, close - 1)), {}});
            current = &file.m_sections.back();
            continue;
        }
        const size_t equals = line.find(u'=');
        if (!current || equals == WString::npos) {
            continue;
        }
        WString value = trimIni(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        if (value.size() > kMaxValue) {
            value.resize(kMaxValue);
        }
        current->entries.emplace_back(trimIni(line.substr(0, equals)), std::move(value));
    }
    return file;
}

IniFile IniFile::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string bytes;
    char chunk[65536];
    while (bytes.size() < kMaxFileBytes && in.read(chunk, sizeof chunk).gcount() > 0) {
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    }
    return parse(bytes);
}

std::optional<WString> IniFile::value(const WString& section, const WString& key) const
{
    for (const Section& candidate : m_sections) {
        if (!WideText::equalsIgnoringAsciiCase(candidate.name, section)) {
            continue;
        }
        // Only the first section of the name is read, as on Windows.
        for (const auto& [name, value] : candidate.entries) {
            if (WideText::equalsIgnoringAsciiCase(name, key)) {
                return value;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace juxui
