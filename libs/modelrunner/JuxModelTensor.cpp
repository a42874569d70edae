#include "modelrunner/JuxModelTensor.h"

#include <QDebug>

namespace {

// The element count `shape` asks for, or -1 (logged) when the shape or the count is wrong.
qint64 checkedElementCount(const char* method, const QVector<qint64>& shape, qint64 valueCount)
{
    qint64 expected = 1;
    bool overflow = false;
    for (const qint64 dim : shape) {
        if (dim < 1) {
            qWarning().noquote() << QStringLiteral("[JuxModelTensor::%1] Invalid shape dimension:").arg(QLatin1String(method))
                                 << dim;
            return -1;
        }
        overflow = overflow || __builtin_mul_overflow(expected, dim, &expected);
    }
    if (overflow || expected != valueCount) {
        qWarning().noquote()
            << QStringLiteral("[JuxModelTensor::%1] Data size does not match shape. Expected element count:")
                   .arg(QLatin1String(method))
            << (overflow ? QStringLiteral("beyond 64 bits") : QString::number(expected)) << "but got:" << valueCount;
        return -1;
    }
    return expected;
}

} // namespace

bool JuxModelTensor::addData(const QVector<qint64>& shape, const QVector<float>& values)
{
    if (checkedElementCount("addData", shape, values.size()) < 0) {
        return false;
    }
    shapes.append(shape);
    floatData.append(values);
    int64Data.append(QVector<qint64>());
    elementTypes.append(FloatType);
    ++count;
    return true;
}

bool JuxModelTensor::addInt64Data(const QVector<qint64>& shape, const QVector<qint64>& values)
{
    if (checkedElementCount("addInt64Data", shape, values.size()) < 0) {
        return false;
    }
    shapes.append(shape);
    floatData.append(QVector<float>());
    int64Data.append(values);
    elementTypes.append(Int64Type);
    ++count;
    return true;
}

qint64 JuxModelTensor::tensorBytes(const QVector<JuxModelTensor>& groups)
{
    qint64 bytes = 0;
    for (const JuxModelTensor& group : groups) {
        for (const QVector<float>& values : group.floatData) {
            bytes += qint64(values.size()) * qint64(sizeof(float));
        }
        for (const QVector<qint64>& values : group.int64Data) {
            bytes += qint64(values.size()) * qint64(sizeof(qint64));
        }
    }
    return bytes;
}
