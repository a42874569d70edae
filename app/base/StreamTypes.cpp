#include "base/StreamTypes.h"

#include <QDebug>
#include <QJsonObject>

QDataStream& operator<<(QDataStream& out, const ColorMatrix& matrix)
{
    out << qint32(16);
    for (float v : matrix.values) {
        out << v;
    }
    return out;
}

QDataStream& operator>>(QDataStream& in, ColorMatrix& matrix)
{
    qint32 count = 0;
    in >> count;
    if (count != 16) {
        qCritical() << "[operator>>] ColorMatrix version error";
        return in;
    }
    ColorMatrix read;
    for (float& v : read.values) {
        in >> v;
    }
    if (in.status() == QDataStream::Ok) {
        matrix = read;
    }
    return in;
}

QDataStream& operator<<(QDataStream& out, const OcrTextResult& result)
{
    out << qint32(0);
    for (const QPoint& p : result.points) {
        out << p;
    }
    out << result.text << result.value;
    return out;
}

QDataStream& operator>>(QDataStream& in, OcrTextResult& result)
{
    qint32 version = 0;
    in >> version;
    for (QPoint& p : result.points) {
        in >> p;
    }
    in >> result.text >> result.value;
    return in;
}

QDataStream& operator<<(QDataStream& out, const ImageBorderParams& params)
{
    out << params.toJsonObject();
    return out;
}

QDataStream& operator>>(QDataStream& in, ImageBorderParams& params)
{
    QJsonObject object;
    in >> object;
    params = ImageBorderParams(object);
    return in;
}
