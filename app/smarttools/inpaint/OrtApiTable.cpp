#include "smarttools/inpaint/OrtApiTable.h"

#if VELMO_HAVE_ONNXRUNTIME
namespace VelmoOnnx {

const ::OrtApi* const OrtApi = OrtGetApiBase()->GetApi(kApiVersion);

} // namespace VelmoOnnx
#endif
