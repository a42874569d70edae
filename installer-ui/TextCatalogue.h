#pragma once

#include "WideText.h"

#include <array>
#include <map>

namespace juxui {

class IniFile;

// A lower-case language word such as "german", compared exactly.
using LanguageId = WString;

struct LanguageMenuEntry
{
    const char16_t* identifier;
    const char16_t* displayName; // drawn as it stands in every language
};

struct CaptionKeyRow
{
    const char16_t* caption;
    const char16_t* key;
};

constexpr int kLanguageMenuSize = 9;
// The language menu in its order; the entry at position i carries the action 400 + i.
extern const std::array<LanguageMenuEntry, kLanguageMenuSize> LanguageMenu;
// The illustrations' Chinese captions and their text keys, after the two tested first.
extern const std::array<CaptionKeyRow, 9> CaptionKeyMap;

// Text key -> text of the current language. Drawing code keeps keys and looks them up when it
// draws; a key the catalogue lacks is drawn as the key itself.
class TextCatalogue
{
public:
    // The language argument of a load: null or empty means "english".
    static LanguageId effectiveLanguage(const char16_t* requested);
    // English texts, then the language's own (none for an unknown identifier), then the
    // language's section of the override file for every key the catalogue holds.
    void load(const LanguageId& language, const IniFile* overrides);
    void set(const WString& key, const WString& text);
    WString lookup(const WString& key) const;
    size_t size() const { return m_texts.size(); }

    static bool isChinese(const LanguageId& language);
    static bool isEastAsian(const LanguageId& language);
    // The illustration captions (Chinese literals) as text keys; other captions unchanged.
    static WString captionKey(const WString& caption);

private:
    std::map<WString, WString> m_texts;
};

} // namespace juxui
