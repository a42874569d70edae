#include "core/seams/TranslationSeam.h"

#include "translation/TranslateDialogLauncher.h"

#include <QMimeData>

bool TranslationSeam::translateClipboard(const QMimeData* data, int mode)
{
    if (mode != 2) {
        bool handled = false;
        const bool opened = TranslateDialogLauncher::translateClipboardData(data, &handled);
        if (handled) {
            return opened;
        }
    }
    return translateClipboardInPin(data);
}

bool TranslationSeam::translateClipboardInPin(const QMimeData* data)
{
    Q_UNUSED(data);
    return seamNotAvailable("TranslationSeam::translateClipboardInPin", true);
}

bool TranslationSeam::verifyOwnKey(QObject* context, std::function<void(const QString& error)> finished)
{
    Q_UNUSED(context);
    Q_UNUSED(finished);
    return seamNotAvailable("TranslationSeam::verifyOwnKey", true);
}

bool TranslationSeam::translateText(QObject* context, const QString& html, const QString& text, const QString& to,
                                   const QString& from, TextFinished finished)
{
    Q_UNUSED(context);
    Q_UNUSED(html);
    Q_UNUSED(text);
    Q_UNUSED(to);
    Q_UNUSED(from);
    Q_UNUSED(finished);
    return seamNotAvailable("TranslationSeam::translateText", true);
}

bool TranslationSeam::openTextTranslateDialog(const QString& text, const QString& to, const QString& fallback)
{
    return TranslateDialogLauncher::openTextTranslation(text, to, fallback) != nullptr;
}
