#include "utils/VariantBytes.h"

#include <QBuffer>
#include <QDataStream>

#include <new>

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

// Smallest streamed element: a variant is a 32-bit type id and a null flag; a map entry adds
// at least a 32-bit string length.
constexpr quint32 kMinListElementBytes = 5;
constexpr quint32 kMinMapEntryBytes = 9;

// Qt reserves room for the stored count before reading a single element, so a damaged count
// would ask for gigabytes; a count the bytes cannot hold is refused up front.
bool countFits(const QByteArray& bytes, quint32 minElementBytes)
{
    QDataStream peek(bytes);
    quint32 count = 0;
    peek >> count;
    if (peek.status() != QDataStream::Ok) {
        return false;
    }
    const quint64 available = quint64(bytes.size()) - sizeof(quint32);
    return quint64(count) * minElementBytes <= available;
}

template <class Container> Container readContainer(const QByteArray& bytes, quint32 minElementBytes)
{
    if (!countFits(bytes, minElementBytes)) {
        return {};
    }
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    Container container;
    try {
        // Qt's container reader clears the container as soon as an element fails.
        stream >> container;
    } catch (const std::bad_alloc&) {
        // A nested container's damaged count makes Qt reserve room it cannot have.
        return {};
    }
    if (stream.status() != QDataStream::Ok) {
        container.clear();
    }
    return container;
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
    return readContainer<QList<QVariant>>(bytes, kMinListElementBytes);
}

QMap<QString, QVariant> toQVariantMap(const QByteArray& bytes)
{
    return readContainer<QMap<QString, QVariant>>(bytes, kMinMapEntryBytes);
}
