#pragma once

#include "tutorial/engine/SceneFile.h"

#include <QImage>
#include <QString>

// Plays a vector scene file along its keyframe timeline.
namespace GalleryScene {

// Where a time falls in the keyframes: the frame it leaves, the frame it moves to and the eased
// progress of the move ("LINEAR" moves evenly, any other easing eases out).
struct Sample
{
    int from = 0;
    int to = 0;
    double progress = 0.0;
};
Sample sample(const SceneFile& scene, double milliseconds);
// A per-frame value (such as a recording time) interpolated at the sample; missing values are 0.
double channel(const SceneFile& scene, const Sample& at, int index);

// The file read and parsed; invalid (with a message on stderr) when it cannot be.
SceneFile read(const QString& path);
// Every layer of the file at the time, drawn over each other in the scene's size; null when the
// file holds no scene.
QImage render(const QString& path, double milliseconds);

} // namespace GalleryScene
