#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class AnimationWidget;

// The scene lessons by class name, sought to a time and drawn, or described by their timeline.
namespace GalleryLessons {

QStringList names();
// Null for an unknown name.
std::unique_ptr<AnimationWidget> make(const QString& name);
// The lesson at its preferred size, sought to ms, on the theme's backdrop colour.
QImage picture(AnimationWidget& lesson, int ms, const QColor& background);
// "duration <ms>" then one "<start> <name>" line per step.
QString info(const AnimationWidget& lesson);

} // namespace GalleryLessons
