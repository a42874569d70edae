#include "capturecore/CaptureErrorText.h"

std::string captureErrorText(const velmo::platform::CaptureError& error, const std::string& stage)
{
    std::string text = stage + ": " + std::to_string(error.code());
    if (!error.message().isEmpty()) {
        text += " | Message: ";
        text += error.message().toUtf8().toStdString();
    }
    return text;
}
