/* Stands in for a runtime without the API table the runner asks for. */
#include <onnxruntime_c_api.h>

#include <stddef.h>

static const OrtApi* ORT_API_CALL noTable(uint32_t version) NO_EXCEPTION
{
    (void)version;
    return NULL;
}

static const char* ORT_API_CALL fakeVersion(void) NO_EXCEPTION
{
    return "0.0.0-without-tables";
}

static const OrtApiBase fakeBase = {noTable, fakeVersion};

const OrtApiBase* ORT_API_CALL OrtGetApiBase(void) NO_EXCEPTION
{
    return &fakeBase;
}
