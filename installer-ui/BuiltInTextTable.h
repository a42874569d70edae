#pragma once

#include <cstddef>

namespace juxui {

struct BuiltInTextRow
{
    const char16_t* language;
    const char16_t* key;
    const char16_t* text;
};

// The built-in texts of the nine languages: 134 rows for each, every language with the same
// keys in the same order, the languages in the order french, german, japanese, spanish,
// portuguese, korean, english, chinesesimplified, chinesetraditional.
class BuiltInTextTable
{
public:
    static constexpr size_t kKeyCount = 134;
    static constexpr size_t kLanguageCount = 9;
    static constexpr size_t kRowCount = kKeyCount * kLanguageCount;

    static BuiltInTextRow row(size_t index);
    static const char16_t* language(size_t languageIndex);
};

} // namespace juxui
