// Fuzz target: the messages between the program and its recognition worker. The first byte
// picks the side (even: a request the worker reads, odd: an answer the program reads). Any bytes
// read without crashing or allocating what a size only claims; a refused message leaves
// nothing behind; what reads cleanly is written again to the same bytes.
#include "platform/kits/OcrWorkerMessages.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));
    if (data[0] % 2 == 0) {
        JuxOcr::OcrWorkerMessages::Request request;
        if (!JuxOcr::OcrWorkerMessages::decodeRequest(bytes, &request)) {
            if (!request.image.isNull() || !request.modelPath.isEmpty() || !request.languageCode.isEmpty()) {
                __builtin_trap();
            }
            return 0;
        }
        const QByteArray again = JuxOcr::OcrWorkerMessages::encodeRequest(request);
        JuxOcr::OcrWorkerMessages::Request reread;
        if (!JuxOcr::OcrWorkerMessages::decodeRequest(again, &reread) ||
            JuxOcr::OcrWorkerMessages::encodeRequest(reread) != again || reread.image != request.image) {
            __builtin_trap();
        }
        return 0;
    }
    JuxOcr::TextBlockList result;
    JuxOcr::JuxOcrError error;
    if (!JuxOcr::OcrWorkerMessages::decodeAnswer(bytes, &result, &error)) {
        if (!result.isEmpty() || error.isError()) {
            __builtin_trap();
        }
        return 0;
    }
    const QByteArray again = JuxOcr::OcrWorkerMessages::encodeAnswer(result, error);
    JuxOcr::TextBlockList reread;
    JuxOcr::JuxOcrError rereadError;
    // Compared as bytes: a NaN position never equals itself.
    if (!JuxOcr::OcrWorkerMessages::decodeAnswer(again, &reread, &rereadError) ||
        JuxOcr::OcrWorkerMessages::encodeAnswer(reread, rereadError) != again) {
        __builtin_trap();
    }
    return 0;
}
