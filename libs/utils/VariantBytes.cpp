#include "utils/VariantBytes.h"

#include "utils/BoundedVariantReader.h"

#include <QBuffer>
#include <QDataStream>

namespace {

template <class Container> QByteArray writeContainer(const Container& container)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream << container;
    return bytes;
}

} // namespace

QByteArray toQByteArray(const QList<QVariant>& list)
{
    return writeContainer(list);
}

QByteArray toQByteArray(const QMap<QString, QVariant>& map)
{
    return writeContainer(map);
}

QList<QVariant> toQVariantList(const QByteArray& bytes)
{
    QList<QVariant> list;
    return BoundedVariantReader::readVariantList(bytes, &list) ? list : QList<QVariant>();
}

QMap<QString, QVariant> toQVariantMap(const QByteArray& bytes)
{
    QMap<QString, QVariant> map;
    return BoundedVariantReader::readVariantMap(bytes, &map) ? map : QMap<QString, QVariant>();
}
