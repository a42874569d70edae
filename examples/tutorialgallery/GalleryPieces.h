#pragma once

#include "GalleryState.h"

#include <QStringList>
#include <QWidget>

#include <memory>

// Every drawn piece of the tutorial by its class name, built in a state and sized to show it.
namespace GalleryPieces {

QStringList names();
// Null for an unknown name; a piece that cannot be built from the state writes why to stderr.
std::unique_ptr<QWidget> make(const QString& name, const GalleryState& state);
// The states in which the gallery folder shows each piece (one picture per state).
QStringList showcaseStates(const QString& name);

} // namespace GalleryPieces
