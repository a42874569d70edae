#pragma once

#include "tutorial/VelmoTutorialGlobal.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QVector>

// One key state of a vector scene.
struct VELMOTUTORIAL_EXPORT SceneFrame
{
    int hold = 0;       // ms the state is held
    int transition = 0; // ms of the move to the next frame
    QString easing;
    QVector<int> layers; // root node of each layer; -1 where the file named no node
    QVector<double> times; // recording scenes: playback time, trim start, trim end (seconds)
};

// A vector scene file read whole: its node table and frames. A damaged file reads as far as it
// can: members of the wrong type take their defaults, layer indices outside the node table
// become -1.
struct VELMOTUTORIAL_EXPORT SceneFile
{
    QJsonArray nodes;
    QVector<SceneFrame> frames;
    double sourceDuration = 0.0;
    // False when the bytes are not a JSON object, or it has no nodes or no frames.
    bool valid = false;

    static SceneFile parse(const QByteArray& bytes);
    // The root of one layer in every frame: the first root of that name in each frame, or -1.
    QVector<int> layerSources(const QString& layerName) const;
};
