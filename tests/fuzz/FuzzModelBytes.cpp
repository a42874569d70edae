// Fuzz target: model bytes as a caller hands them over, scrambled or not. The first byte says
// whether a key follows (16 bytes, made printable); the rest is the model. De-scrambling is its
// own inverse and leaves the tail alone; the runner builds a session or refuses, never crashes,
// and never changes the caller's bytes.
#include "FuzzModelRunner.h"

#include "modelrunner/ModelSource.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::setUpRunner();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::ByteReader in(data, size);
    const bool keyed = in.byte() & 1;
    JuxModelRunner::Params params;
    params.modelKey = keyed ? velmo_fuzz::printableKey(in.take(16)) : QString();
    params.modelData = in.rest();
    const QByteArray callers = params.modelData;

    QByteArray bytes = params.modelData;
    ModelSource::descramble(bytes, params.modelKey);
    VELMO_FUZZ_CHECK(bytes.size() == callers.size());
    VELMO_FUZZ_CHECK(bytes.mid(ModelSource::ScrambledHeadBytes) == callers.mid(ModelSource::ScrambledHeadBytes));
    ModelSource::descramble(bytes, params.modelKey);
    VELMO_FUZZ_CHECK(bytes == callers);

    JuxModelTensor group;
    group.addData({3}, {1.f, 2.f, 3.f});
    group.addData({3}, {10.f, 20.f, 30.f});
    params.inputs = {group};
    params.metadataKeys = QStringList{QStringLiteral("a"), QStringLiteral("padding")};
    velmo_fuzz::infer(params);
    VELMO_FUZZ_CHECK(params.modelData == callers);
    return 0;
}
