#pragma once

#include "base/seams/SeamSlot.h"

#include <QString>

#include <functional>

class QMimeData;
class QObject;

// Translation of clipboard text and images.
class TranslationSeam
{
public:
    virtual ~TranslationSeam() = default;
    static TranslationSeam& current() { return SeamSlot<TranslationSeam>::get(); }
    static void install(TranslationSeam* impl) { SeamSlot<TranslationSeam>::install(impl); }

    // "Image to Text" (mode 1) opens the translation window on the clipboard's image or text;
    // anything else goes to a pin that translates itself.
    virtual bool translateClipboard(const QMimeData* data, int mode);
    // A pin made from the clipboard translates its image in place; false when none does.
    virtual bool translateClipboardInPin(const QMimeData* data);
    // Translates a small test picture with the user's own key as stored in the settings;
    // `finished` gets the service's error text, empty on success, unless `context` is gone.
    virtual void verifyOwnKey(QObject* context, std::function<void(const QString& error)> finished);

    // Translates a piece of text (with its HTML form, may be empty) into the language `to`;
    // `finished` gets the error text (empty on success) and the translated HTML and text, unless
    // `context` is gone. False when no translator is there; nothing follows then.
    using TextFinished = std::function<void(const QString& error, const QString& html, const QString& text)>;
    virtual bool translateText(QObject* context, const QString& html, const QString& text, const QString& to,
                               const QString& from, TextFinished finished);
    // Opens the translation window on `text`.
    virtual bool openTextTranslateDialog(const QString& text, const QString& to, const QString& fallback);
};
