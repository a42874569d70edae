#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/SemanticTheme.h"

#include <QByteArray>
#include <QString>

// The tutorial's SVG illustrations are drawn in the light theme's fixed colours; these are
// rewritten into the colours of a theme record before they are shown.
namespace TutorialArtwork {

// The document with the fixed colours of its "fill" and "stroke" attributes replaced and every
// "filter" attribute removed; empty (with a warning) when the file cannot be read or parsed.
VELMOTUTORIAL_EXPORT QByteArray ThemedSvg(const QString& resourcePath,
                                          const JuxWidget2::SemanticTheme& theme);

} // namespace TutorialArtwork
