#pragma once

#include "capturecore/JuxWin32CaptureCoreGlobal.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The passes run on the CPU: "compiled code" names one of the kernels built into this library.
// The code is the text "velmo-kernel/1 <stage> <name>".
namespace ShaderKernel {

enum class Stage
{
    Vertex,
    Pixel
};

struct Reference
{
    Stage stage;
    QString name;
};

// Vertex: "passthrough" (position and texture coordinate unchanged).
// Pixel: "tonemap" (the HDR tone mapping with its constant block).
JUXWIN32CAPTURECORE_EXPORT bool isKnown(Stage stage, const QString& name);
JUXWIN32CAPTURECORE_EXPORT QByteArray code(Stage stage, const QString& name);
// Nothing for bytes that are not kernel code.
JUXWIN32CAPTURECORE_EXPORT std::optional<Reference> parse(const QByteArray& code);

} // namespace ShaderKernel
