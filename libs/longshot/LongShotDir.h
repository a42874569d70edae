#pragma once

#include <QMetaType>

// Direction of a long screenshot: the long image grows downwards (0) or to the right (1).
enum class LongShotDir : int
{
    Vertical = 0,
    Horizontal = 1,
};
Q_DECLARE_METATYPE(LongShotDir)
