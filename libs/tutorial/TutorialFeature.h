#pragma once

#include "tutorial/VelmoTutorialGlobal.h"

#include <QMetaType>

namespace JuxTutorial {

// The features the tutorial knows. The values are the bit numbers of the usage record and cross
// the library boundary: never renumber them.
enum Feature : int
{
    Screenshot = 0,
    LongScreenshot = 1,
    ScreenRecording = 2,
    TextRecognition = 3,
    TableRecognition = 4,
    ImageTranslation = 5,
    FormulaRecognition = 6,
    GlobalMouse = 7,
    PinToScreen = 8,
    ImagePin = 9,
    TextPin = 10,
    ColorPin = 11,
    WindowPin = 12,
    Shapes = 13,
    TextAnnotation = 14,
    Spotlight = 15,
    Highlighter = 16,
    Pencil = 17,
    Eraser = 18,
    Arrow = 19,
    Lines = 20,
    Magnifier = 21,
    SerialNumbers = 22,
    AutoMosaic = 23,
    Mosaic = 24,
    RecordKeysAndMouse = 25,
    TrimRecordings = 26,
    FloatingBall = 27,
    // One past the last feature: no lesson on screen, no catalogue record, no usage bit.
    NoFeature = 28
};

// Whether the value names a real feature (0..27).
inline bool isKnownFeature(int value)
{
    return static_cast<unsigned>(value) < static_cast<unsigned>(NoFeature);
}

// Registers Feature under the name "JuxTutorial::Feature" for queued connections; once.
VELMOTUTORIAL_EXPORT void registerFeatureMetaType();

} // namespace JuxTutorial

Q_DECLARE_METATYPE(JuxTutorial::Feature)
