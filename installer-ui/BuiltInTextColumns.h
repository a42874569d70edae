#pragma once

#include "BuiltInTexts.h"

// One array of texts per language, each in the order of kKeys.
namespace juxui::builtin {

extern const char16_t* const kKeys[BuiltInTexts::kKeyCount];
extern const char16_t* const kEnglish[BuiltInTexts::kKeyCount];
extern const char16_t* const kFrench[BuiltInTexts::kKeyCount];
extern const char16_t* const kGerman[BuiltInTexts::kKeyCount];
extern const char16_t* const kSpanish[BuiltInTexts::kKeyCount];
extern const char16_t* const kPortuguese[BuiltInTexts::kKeyCount];
extern const char16_t* const kJapanese[BuiltInTexts::kKeyCount];
extern const char16_t* const kKorean[BuiltInTexts::kKeyCount];
extern const char16_t* const kChineseSimplified[BuiltInTexts::kKeyCount];
extern const char16_t* const kChineseTraditional[BuiltInTexts::kKeyCount];

} // namespace juxui::builtin
