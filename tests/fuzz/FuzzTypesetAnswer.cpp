// Fuzz target: one line of the formula worker's output. Whatever the line says, a picture the
// kit accepts has a size within the bound it asked for.
#include "FuzzSupport.h"
#include "platform/kits/TypesetAnswer.h"

using velmo::kits::TypesetAnswer;
using velmo::kits::TypesetResult;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray line = velmo_fuzz::inputBytes(data, size);
    TypesetResult result;
    const TypesetAnswer::Kind kind = TypesetAnswer::read(line, 1, 4096, &result);
    if (kind != TypesetAnswer::Kind::Answer) {
        VELMO_FUZZ_CHECK(result.status == TypesetResult::Status::EngineDown);
        return 0;
    }
    if (result.status == TypesetResult::Status::Done && result.mathml.isEmpty() && result.omml.isEmpty()) {
        VELMO_FUZZ_CHECK(result.picture.width >= 1 && result.picture.width <= 4096);
        VELMO_FUZZ_CHECK(result.picture.height >= 1 && result.picture.height <= 4096);
    }
    return 0;
}
