#pragma once

#include <QImage>
#include <QString>

class JuxTranslateDialog;
class QMimeData;
class QWidget;

// The openers of the translation window: each builds the record from the translation settings
// (target language, fallback language, recognition language), opens a window of its own that
// deletes itself on close, keeps later default-language choices as the setting, and shows it.
namespace TranslateDialogLauncher {

// The target language setting with "follow_software" read as the interface language.
QString configuredTargetLanguage();
// The fallback language, likewise; empty while fallback is off.
QString configuredFallbackLanguage();

// Null when the image is refused by the size check (its message is modal on `parent`).
JuxTranslateDialog* openImageTranslation(const QImage& image, QWidget* parent);
JuxTranslateDialog* openTextTranslation(const QString& text, const QString& target, const QString& fallback);
// Mode 1 of the clipboard: its image, else its text. False when it holds neither or the image is
// refused; `handled` tells whether the clipboard had something for this window at all.
bool translateClipboardData(const QMimeData* data, bool* handled);

} // namespace TranslateDialogLauncher
