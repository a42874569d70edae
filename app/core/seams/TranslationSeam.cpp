#include "core/seams/TranslationSeam.h"

#include <QMimeData>

bool TranslationSeam::translateClipboard(const QMimeData* data, int mode)
{
    Q_UNUSED(data);
    Q_UNUSED(mode);
    return seamNotAvailable("TranslationSeam::translateClipboard", true);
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
    Q_UNUSED(text);
    Q_UNUSED(to);
    Q_UNUSED(fallback);
    return seamNotAvailable("TranslationSeam::openTextTranslateDialog", true);
}
