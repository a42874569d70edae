#include "smarttools/inpaint/MiGan.h"

#include "platform/files/OnnxRuntimeTelemetry.h"
#include "smarttools/inpaint/InpaintImage.h"
#include "smarttools/inpaint/InpaintImageUtils.h"
#include "smarttools/inpaint/OrtApiTable.h"

#include <opencv2/imgproc.hpp>

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace SmartInpaint {

namespace {

// A failure reported by the runtime, with its message and code.
class OrtFailure : public std::runtime_error
{
public:
    OrtFailure(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

#if VELMO_HAVE_ONNXRUNTIME

void ORT_API_CALL discardLog(void*, OrtLoggingLevel, const char*, const char*, const char*, const char*) {}

// Owns the runtime objects of one call and releases them, in reverse order, on the way out.
class OrtCall
{
public:
    explicit OrtCall(const ::OrtApi& api) : api_(api) {}
    ~OrtCall()
    {
        for (OrtValue* v : outputs_) {
            if (v) {
                api_.ReleaseValue(v);
            }
        }
        for (OrtValue* v : inputs_) {
            if (v) {
                api_.ReleaseValue(v);
            }
        }
        if (memory_) api_.ReleaseMemoryInfo(memory_);
        if (session_) api_.ReleaseSession(session_);
        if (options_) api_.ReleaseSessionOptions(options_);
        if (env_) api_.ReleaseEnv(env_);
    }
    OrtCall(const OrtCall&) = delete;
    OrtCall& operator=(const OrtCall&) = delete;

    void check(OrtStatus* status) const
    {
        if (!status) {
            return;
        }
        const std::string message = api_.GetErrorMessage(status);
        const int code = int(api_.GetErrorCode(status));
        api_.ReleaseStatus(status);
        throw OrtFailure(message, code);
    }

    const ::OrtApi& api_;
    OrtEnv* env_ = nullptr;
    OrtSessionOptions* options_ = nullptr;
    OrtSession* session_ = nullptr;
    OrtMemoryInfo* memory_ = nullptr;
    OrtValue* inputs_[2] = {nullptr, nullptr};
    OrtValue* outputs_[1] = {nullptr};
};

// Reads the output's type and shape; true when it is a uint8 tensor of exactly { 1, 3, h, w }.
bool outputFits(OrtCall& call, OrtValue* output, int h, int w)
{
    const ::OrtApi& api = call.api_;
    int isTensor = 0;
    call.check(api.IsTensor(output, &isTensor));
    if (!isTensor) {
        return false;
    }
    OrtTensorTypeAndShapeInfo* info = nullptr;
    call.check(api.GetTensorTypeAndShape(output, &info));
    ONNXTensorElementDataType type = ONNX_TENSOR_ELEMENT_DATA_TYPE_UNDEFINED;
    size_t count = 0;
    std::vector<int64_t> dims;
    OrtStatus* status = api.GetTensorElementType(info, &type);
    if (!status) {
        status = api.GetDimensionsCount(info, &count);
    }
    if (!status) {
        dims.resize(count);
        status = api.GetDimensions(info, dims.data(), count);
    }
    api.ReleaseTensorTypeAndShapeInfo(info);
    call.check(status);
    // Reading another element type as bytes would misread it, or read past its end.
    return type == ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT8 && dims == std::vector<int64_t>{1, 3, h, w};
}

QImage runNetwork(const QImage& crop, const QImage& cropMask, const InpaintOptions* options)
{
    if (!VelmoOnnx::OrtApi) {
        throw OrtFailure("ONNX Runtime offers no API table of version " + std::to_string(VelmoOnnx::kApiVersion), 0);
    }
    OrtCall call(*VelmoOnnx::OrtApi);
    const ::OrtApi& api = call.api_;
    velmo::platform::OnnxRuntimeTelemetry::turnOff();
    call.check(api.CreateEnvWithCustomLogger(discardLog, nullptr, ORT_LOGGING_LEVEL_WARNING, "JuxInpaint",
                                             &call.env_));
    call.check(api.SetLanguageProjection(call.env_, ORT_PROJECTION_CPLUSPLUS));
    call.check(api.CreateSessionOptions(&call.options_));
    call.check(api.SetSessionGraphOptimizationLevel(call.options_, ORT_ENABLE_ALL));
    call.check(api.SetSessionLogId(call.options_, "JuxInpaint"));
    call.check(api.SetSessionLogSeverityLevel(call.options_, 4));
    static const unsigned char kNoModel = 0;
    const void* model = options->modelData ? static_cast<const void*>(options->modelData) : &kNoModel;
    call.check(api.CreateSessionFromArray(call.env_, model, size_t(options->modelSize), call.options_, &call.session_));

    ImagePair pair = prepareWorkingPair(crop, cropMask, true);
    const int h = pair.image.rows;
    const int w = pair.image.cols;
    const size_t plane = size_t(h) * size_t(w);
    cv::cvtColor(pair.image, pair.image, cv::COLOR_BGR2RGB);
    std::vector<uint8_t> imageInput(3 * plane);
    std::vector<uint8_t> maskInput(plane);
    for (int y = 0; y < h; ++y) {
        const cv::Vec3b* row = pair.image.ptr<cv::Vec3b>(y);
        const uchar* maskRow = pair.mask.ptr<uchar>(y);
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * size_t(w) + size_t(x);
            for (int c = 0; c < 3; ++c) {
                imageInput[size_t(c) * plane + at] = row[x][c];
            }
            maskInput[at] = uint8_t(255 - maskRow[x]);
        }
    }

    call.check(api.CreateCpuMemoryInfo(OrtArenaAllocator, OrtMemTypeDefault, &call.memory_));
    const int64_t imageShape[] = {1, 3, h, w};
    const int64_t maskShape[] = {1, 1, h, w};
    call.check(api.CreateTensorWithDataAsOrtValue(call.memory_, imageInput.data(), imageInput.size(), imageShape, 4,
                                                  ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT8, &call.inputs_[0]));
    call.check(api.CreateTensorWithDataAsOrtValue(call.memory_, maskInput.data(), maskInput.size(), maskShape, 4,
                                                  ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT8, &call.inputs_[1]));
    const char* inputNames[] = {"image", "mask"};
    const char* outputNames[] = {"result"};
    call.check(api.Run(call.session_, nullptr, inputNames, call.inputs_, 2, outputNames, 1, call.outputs_));

    OrtValue* output = call.outputs_[0];
    if (!output || !outputFits(call, output, h, w)) {
        return QImage();
    }
    void* data = nullptr;
    call.check(api.GetTensorMutableData(output, &data));
    if (!data) {
        return QImage();
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    cv::Mat result(h, w, CV_8UC3);
    for (int y = 0; y < h; ++y) {
        cv::Vec3b* row = result.ptr<cv::Vec3b>(y);
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * size_t(w) + size_t(x);
            // Planes red, green, blue into blue-green-red pixels.
            row[x] = cv::Vec3b(bytes[2 * plane + at], bytes[plane + at], bytes[at]);
        }
    }
    if (h == crop.height() && w == crop.width()) {
        return matToImage(result);
    }
    return matToImage(blendBack(crop, cropMask, result));
}

#else

QImage runNetwork(const QImage&, const QImage&, const InpaintOptions*)
{
    throw OrtFailure("ONNX Runtime is not available in this build", 0);
}

#endif

} // namespace

QImage MiGan(const QImage& crop, const QImage& cropMask, const InpaintOptions* options)
{
    try {
        return runNetwork(crop, cropMask, options);
    } catch (const OrtFailure& e) {
        std::cout << "ONNX Runtime Exception: " << e.what() << std::endl;
    } catch (const std::exception& e) {
        std::cout << "Standard Exception in MiGan: " << e.what() << std::endl;
    } catch (...) {
        std::cout << "Unknown exception in MiGan" << std::endl;
    }
    return QImage();
}

} // namespace SmartInpaint
