#pragma once

#include <QPixmap>

// Text recognition's part of the program's start and of the screenshot's hand-off.
namespace OcrStartup {

// Registers the recognition result as a meta type with its stream form, so results travel in
// queued signals and in stored pin data.
void registerMetaTypes();

// Sets up the recognition languages (built-in models beside the program, downloads into
// "OcrModel") with the language setting as default, and follows later changes of that setting.
void initialize();

// At quit: recognitions still running are cancelled and awaited a moment, later ones refused.
void shutdown();

// The screenshot's "Copy text": the dialog, or a silent copy when the user switched the dialog
// off for screenshots. False when recognition is not available.
bool recognizeScreenshot(const QPixmap& image);

} // namespace OcrStartup
