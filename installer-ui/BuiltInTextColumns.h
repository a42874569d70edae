#pragma once

#include "BuiltInTextTable.h"

// One array of texts per language, each in the order of kKeys.
namespace juxui::builtin {

extern const char16_t* const kKeys[BuiltInTextTable::kKeyCount];
extern const char16_t* const kEnglish[BuiltInTextTable::kKeyCount];
extern const char16_t* const kFrench[BuiltInTextTable::kKeyCount];
extern const char16_t* const kGerman[BuiltInTextTable::kKeyCount];
extern const char16_t* const kSpanish[BuiltInTextTable::kKeyCount];
extern const char16_t* const kPortuguese[BuiltInTextTable::kKeyCount];
extern const char16_t* const kJapanese[BuiltInTextTable::kKeyCount];
extern const char16_t* const kKorean[BuiltInTextTable::kKeyCount];
extern const char16_t* const kChineseSimplified[BuiltInTextTable::kKeyCount];
extern const char16_t* const kChineseTraditional[BuiltInTextTable::kKeyCount];

} // namespace juxui::builtin
