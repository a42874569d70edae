#include "BuiltInTextTable.h"

#include "BuiltInTextColumns.h"

namespace juxui {

namespace {

struct LanguageColumn
{
    const char16_t* language;
    const char16_t* const* texts;
};

const LanguageColumn kColumns[BuiltInTextTable::kLanguageCount] = {
    {u"french", builtin::kFrench},
    {u"german", builtin::kGerman},
    {u"japanese", builtin::kJapanese},
    {u"spanish", builtin::kSpanish},
    {u"portuguese", builtin::kPortuguese},
    {u"korean", builtin::kKorean},
    {u"english", builtin::kEnglish},
    {u"chinesesimplified", builtin::kChineseSimplified},
    {u"chinesetraditional", builtin::kChineseTraditional},
};

} // namespace

BuiltInTextRow BuiltInTextTable::row(size_t index)
{
    if (index >= kRowCount) {
        return {u"", u"", u""};
    }
    const LanguageColumn& column = kColumns[index / kKeyCount];
    const size_t key = index % kKeyCount;
    return {column.language, builtin::kKeys[key], column.texts[key]};
}

const char16_t* BuiltInTextTable::language(size_t languageIndex)
{
    return languageIndex < kLanguageCount ? kColumns[languageIndex].language : u"";
}

} // namespace juxui
