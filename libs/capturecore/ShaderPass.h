#pragma once

#include "capturecore/CaptureBox.h"
#include "capturecore/CaptureTexture.h"
#include "capturecore/ShaderPassDesc.h"
#include "capturecore/ToneMapping.h"

// Redraws a box of a source texture at the same place in a target texture through the pass's
// vertex and pixel kernels, on the CPU. A pass without pixel code draws nothing.
class JUXWIN32CAPTURECORE_EXPORT ShaderPass
{
public:
    explicit ShaderPass(ShaderPassDesc desc);

    // True when the kernels named by the description exist; false when already initialised or
    // without vertex code.
    bool init();
    bool isInitialised() const { return m_initialised; }
    bool hasPixelStage() const { return m_hasPixelStage; }

    // False when not initialised or without source or target. The box is clipped to the target.
    bool apply(const TextureSource& source, CaptureTexture* target, const CaptureBox& box);

private:
    void sample(const TextureSource& source, float u, float v, float rgba[4]) const;

    ShaderPassDesc m_desc;
    bool m_initialised = false;
    bool m_hasPixelStage = false;
    ToneMapping::Constants m_constants;
};
