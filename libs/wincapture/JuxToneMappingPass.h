#pragma once

#include "wincapture/JuxScreenInfo.h"
#include "wincapture/JuxWinCaptureGlobal.h"

#include "capturecore/ShaderPassDesc.h"
#include "capturecore/ToneMapping.h"

#include <QByteArray>
#include <QString>

// The HDR tone-mapping pass both capture front-ends give an advanced-colour monitor: its
// constants from the monitor record and its kernels "compiled" from the library's resources.
namespace JuxToneMappingPass {

JUXWINCAPTURE_EXPORT ToneMapping::Constants constantsFor(const JuxScreenInfo& info);

// Pass description; without vertex code (a source that did not compile) a core drops it.
JUXWINCAPTURE_EXPORT ShaderPassDesc buildToneMappingPass(const JuxScreenInfo& info);

// Checks a kernel source strictly and gives the kernel's code: the source must name a known
// kernel of the profile's stage ("vs_5_0" vertex, "ps_5_0" pixel) with this entry point, and
// use only the declarations of the kernel language. On failure `code` stays empty.
JUXWINCAPTURE_EXPORT bool compileShader(const QString& source, const QString& entryPoint,
                                        const QString& profile, QByteArray& code);

} // namespace JuxToneMappingPass
