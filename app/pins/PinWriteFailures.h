#pragma once

#include <QString>

// A pin file (its data, its marks) that could not be written is told once, and again only after
// a later write has worked: on a full disk every move of a pin fails to write.
namespace PinWriteFailures {

void note(bool written, const QString& failure);

} // namespace PinWriteFailures
