#pragma once

#include "core/seams/SeamSlot.h"

#include <functional>

class QMimeData;
class QObject;
class QString;

// Translation of clipboard text and images.
class TranslationSeam
{
public:
    virtual ~TranslationSeam() = default;
    static TranslationSeam& current() { return SeamSlot<TranslationSeam>::get(); }
    static void install(TranslationSeam* impl) { SeamSlot<TranslationSeam>::install(impl); }

    virtual bool translateClipboard(const QMimeData* data, int mode);
    // Translates a small test picture with the user's own key as stored in the settings;
    // `finished` gets the service's error text, empty on success, unless `context` is gone.
    // False when no translator is there; nothing follows then.
    virtual bool verifyOwnKey(QObject* context, std::function<void(const QString& error)> finished);
};
