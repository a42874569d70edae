#pragma once

#include <QString>

// Names picked for saves that have not reached the disk yet. A numbered name is chosen when the
// save is asked for and written later on the background pool; while its job runs the name counts
// as taken, so a second save within the same second gets the next number instead of replacing
// the first. Any thread.
namespace SavePathReservations {

// The path itself when neither a file nor a pending save holds it, else the first free
// "<base>_N.<suffix>" (base: the file name up to its first dot).
QString firstFree(const QString& path);
// As firstFree, and the result is held until release().
QString reserveFirstFree(const QString& path);
void release(const QString& path);
bool isReserved(const QString& path);

} // namespace SavePathReservations
