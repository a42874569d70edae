#pragma once

#include "JuxAVCodecGlobal.h"

#include <QString>

struct JUXAVCODEC_EXPORT JuxFragmentedMp4RecoveryResult {
    bool repairedWritten = false; // a playable copy is at the repaired path
    int fragments = 0;            // complete fragments kept
    qint64 droppedBytes = 0;      // bytes of the damaged file left out
};

// Copies the readable part of a fragmented MP4 file that was cut off (a recorder killed while
// writing) to `repaired`: the header and every complete fragment. The copy is written under a
// temporary name and moved into place only when complete; `damaged` is never changed.
JUXAVCODEC_EXPORT JuxFragmentedMp4RecoveryResult RecoverFragmentedMp4Tail(const QString& damaged,
                                                                          const QString& repaired);
