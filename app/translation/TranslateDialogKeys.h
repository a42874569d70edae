#pragma once

// Small state of the translation window kept in the local key store.
namespace TranslateDialogKeys {
constexpr const char* kDefaultSourceLanguage = "Translate.DefaultSourceLanguage";
constexpr const char* kWindowTopmost = "Translate.WindowTopmost";
constexpr const char* kShowOriginalText = "Translate.ShowOriginalText";
constexpr const char* kImageDisplayMode = "Translate.ImageTranslationDisplayMode";
constexpr const char* kCloseSourcePin = "Translate.CloseSourcePinAfterTranslation";
constexpr const char* kFallbackNoAsk = "Translate.FallbackLanguageNoAsk";
} // namespace TranslateDialogKeys
