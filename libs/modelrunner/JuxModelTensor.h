#pragma once

#include "modelrunner/JuxModelRunnerGlobal.h"

#include <QMetaType>
#include <QVector>

// A group of tensors as it crosses the runner's boundary: tensor i is entry i of each vector,
// values in row-major order. An input group holds one tensor per model input, an output group one
// per model output, in the model's order.
struct JUXMODELRUNNER_EXPORT JuxModelTensor
{
    static constexpr qint32 FloatType = 1;
    static constexpr qint32 Int64Type = 7;

    QVector<QVector<qint64>> shapes;
    QVector<QVector<float>> floatData;
    QVector<QVector<qint64>> int64Data; // empty entry for a float tensor
    QVector<qint32> elementTypes;
    qint64 count = 0;

    // Appends a float tensor; false (with a warning, group unchanged) when a dimension is below 1
    // or the values do not fill the shape exactly.
    bool addData(const QVector<qint64>& shape, const QVector<float>& values);
    // The same for an int64 tensor (element type 7, values in int64Data).
    bool addInt64Data(const QVector<qint64>& shape, const QVector<qint64>& values);

    // 4 bytes per float and 8 per int64 value over every tensor of every group; shapes not counted.
    static qint64 tensorBytes(const QVector<JuxModelTensor>& groups);
};

Q_DECLARE_METATYPE(JuxModelTensor)
