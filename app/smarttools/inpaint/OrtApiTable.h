#pragma once

// The program-wide table of ONNX Runtime's C API, version 23, set before main by a static
// initialiser; null when the installed runtime offers no such table. Every use of the runtime in
// the smart tools goes through it.
#if VELMO_HAVE_ONNXRUNTIME
#include <onnxruntime_c_api.h>

namespace VelmoOnnx {

constexpr uint32_t kApiVersion = 23;
extern const ::OrtApi* const OrtApi;

} // namespace VelmoOnnx
#endif
