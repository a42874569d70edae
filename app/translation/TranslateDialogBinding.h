#pragma once

struct TranslateImageParams;
class JuxTranslateDialog;

// Writes the recognition models and language of the current text-recognition language into the
// record of an image translation, just before the translation window is opened on it.
void ApplyOcrLanguageToParams(TranslateImageParams& params);

// A new default target language chosen in the window becomes the translation language setting,
// written to the configuration file at once; null does nothing.
void BindTranslateLanguageConfig(JuxTranslateDialog* dialog);
