#pragma once

#include "configuration/ConfStorage.h"

namespace velmo::test {

// The first fixture of the process binds the key; later ones write through the store, since a
// second registration of a key is ignored and their own variable would never be read.
inline void setOverlayDetection(int value)
{
    static int bound = 0;
    ConfStorage::instance()->registerConf(QStringLiteral("Screenshot.UIDetection"), &bound);
    ConfStorage::instance()->set(QStringLiteral("Screenshot.UIDetection"), value);
}

} // namespace velmo::test
