#include "core/seams/TranslationSeam.h"

#include <QMimeData>

bool TranslationSeam::translateClipboard(const QMimeData* data, int mode)
{
    Q_UNUSED(data);
    Q_UNUSED(mode);
    return seamNotAvailable("TranslationSeam::translateClipboard", true);
}
