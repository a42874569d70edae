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
