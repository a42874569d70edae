#pragma once

#include <QImage>

#include <functional>

// How the rest of the program opens formula recognition windows: each a top-level window of its
// own that deletes itself when closed.
namespace FormulaRecWindows {

// Opens the window on `image` and starts the recognition; `closeSource` runs when the window asks
// to close the pin the image came from.
void open(const QImage& image, std::function<void()> closeSource = {});
// From the screenshot overlay: the window follows once the overlay has gone.
bool recognizeShot(const QImage& image);

} // namespace FormulaRecWindows
