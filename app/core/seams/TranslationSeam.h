#pragma once

#include "core/seams/SeamSlot.h"

class QMimeData;

// Translation of clipboard text and images.
class TranslationSeam
{
public:
    virtual ~TranslationSeam() = default;
    static TranslationSeam& current() { return SeamSlot<TranslationSeam>::get(); }
    static void install(TranslationSeam* impl) { SeamSlot<TranslationSeam>::install(impl); }

    virtual bool translateClipboard(const QMimeData* data, int mode);
};
