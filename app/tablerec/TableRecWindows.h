#pragma once

#include "tablerec/TableRecParams.h"

#include <functional>

// How the rest of the program opens table recognition windows: each a top-level window of its
// own that deletes itself when closed.
namespace TableRecWindows {

// Opens the window; `closeSource` runs when its option closes the source after a recognition.
void open(const TableRecParams& params, std::function<void()> closeSource = {});
// The image window of a screenshot or the image edit window: false (after the size message)
// when the image is too large, else the window opens on the next turn of the event loop.
bool recognizeImage(const QImage& image, QWidget* messageParent);

} // namespace TableRecWindows
