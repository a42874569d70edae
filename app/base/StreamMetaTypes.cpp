#include "base/StreamMetaTypes.h"

#include "base/StreamTypes.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QUrl>

namespace {

// Containers of known element types keep their template name in stored values; the short name
// becomes an alias of it.
template <class T> void registerContainer(const char* alias)
{
    qMetaTypeId<T>();
    qRegisterMetaType<T>(alias);
    qRegisterMetaTypeStreamOperators<T>(alias);
}

template <class T> void registerNamed(const char* name)
{
    qRegisterMetaType<T>(name);
    qRegisterMetaTypeStreamOperators<T>(name);
}

} // namespace

void RegisterStreamMetaTypes()
{
    registerNamed<QPainterPath>("QPainterPath");
    registerContainer<QVector<QPointF>>("QPointFVec");
    registerNamed<ColorMatrix>("ColorMatrix");
    registerNamed<OcrTextResult>("OcrTextResult");
    registerNamed<OcrTextResults>("OcrTextResults");
    registerContainer<QList<QUrl>>("QUrlList");
    registerContainer<QVector<QRect>>("QRectVec");
    registerContainer<QVector<float>>("floatVec");
    registerContainer<QVector<QByteArray>>("QByteArrayVec");
    registerNamed<ImageBorderParams>("ImageBorderParams");
}
