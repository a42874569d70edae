// Fuzz target: tensor groups as the runner reads them, against a model. Input: the model's length
// (two bytes) and bytes, then up to two groups whose vectors may disagree with their count, with
// any shapes (negative, zero, too large for the values) and element types. The runner refuses
// what does not fit, never reading past a vector, and what it returns keeps its shape.
#include "FuzzModelRunner.h"

namespace {

QVector<qint64> readShape(velmo_fuzz::ByteReader& in)
{
    QVector<qint64> shape(in.byte() % 5);
    for (qint64& dim : shape) {
        dim = in.int16();
    }
    return shape;
}

JuxModelTensor readGroup(velmo_fuzz::ByteReader& in)
{
    JuxModelTensor group;
    group.count = qint8(in.byte());
    const int shapes = in.byte() % 5;
    for (int i = 0; i < shapes; ++i) {
        group.shapes.append(readShape(in));
    }
    const int floatLists = in.byte() % 5;
    for (int i = 0; i < floatLists; ++i) {
        QVector<float> values(in.byte() % 64);
        for (float& v : values) {
            v = float(in.int16()) / 16.f;
        }
        group.floatData.append(values);
    }
    const int int64Lists = in.byte() % 5;
    for (int i = 0; i < int64Lists; ++i) {
        QVector<qint64> values(in.byte() % 64);
        for (qint64& v : values) {
            v = in.int16();
        }
        group.int64Data.append(values);
    }
    const int types = in.byte() % 5;
    for (int i = 0; i < types; ++i) {
        const uint8_t t = in.byte();
        group.elementTypes.append(t == 0 ? JuxModelTensor::FloatType : t == 1 ? JuxModelTensor::Int64Type : qint32(t));
    }
    return group;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::setUpRunner();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::ByteReader in(data, size);
    const uint16_t high = in.byte();
    JuxModelRunner::Params params;
    params.modelData = in.take(size_t((high << 8) | in.byte()));
    const int groups = 1 + in.byte() % 2;
    for (int i = 0; i < groups; ++i) {
        params.inputs.append(readGroup(in));
    }
    velmo_fuzz::infer(params);
    return 0;
}
