#pragma once

#include "WideText.h"

#include <map>

namespace juxui {

class IniFile;

struct LanguageMenuEntry
{
    const char16_t* identifier;
    const char16_t* displayName;
};

// Text key -> text of the current language. Drawing code keeps keys and looks them up when it
// draws; a key the catalogue lacks is drawn as the key itself.
class TextCatalogue
{
public:
    static constexpr int kLanguageMenuSize = 9;

    // The language argument of a load: null or empty means "english".
    static WString effectiveLanguage(const char16_t* requested);
    // English texts, then the language's own (none for an unknown identifier), then the
    // language's section of the override file for every key the catalogue holds.
    void load(const WString& language, const IniFile* overrides);
    void set(const WString& key, const WString& text);
    WString lookup(const WString& key) const;
    size_t size() const { return m_texts.size(); }

    static bool isChinese(const WString& language);
    static bool isEastAsian(const WString& language);
    static const LanguageMenuEntry& languageMenu(int position);
    // The illustration captions (Chinese literals) as text keys; other captions unchanged.
    static WString captionKey(const WString& caption);

private:
    std::map<WString, WString> m_texts;
};

} // namespace juxui
