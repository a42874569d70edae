#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/MotionSequence.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QVector>

// The scene file of a recording lesson read into what the lesson plays: one motion phase per
// frame (hold, transition, easing and the frame's "times" as channels) and one synthetic frame
// node per frame appended to the node table, holding that frame's layers without the desktop.
// A file that does not hold exactly that is refused whole, with a reason.
class VELMOTUTORIAL_EXPORT RecordingSceneReader
{
public:
    // Longest hold or transition accepted, in ms; longer ones are not lesson data.
    static constexpr int kMaxStepMs = 600000;
    // Most "times" entries kept per frame.
    static constexpr int kMaxTimes = 64;

    struct Scene
    {
        QVector<MotionSequence::Phase> phases;
        QJsonArray nodes; // the file's nodes, then the synthetic frame nodes
        QVector<int> frameNodes;
        int sourceDuration = 0;
        bool valid = false;
        QString error; // why the file was refused; empty when valid
    };

    static Scene parse(const QByteArray& bytes);
};
