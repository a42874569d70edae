#pragma once

#include "platform/kits/TeXGlobal.h"

namespace tex {

class TeXRender;

// The kit's entry points. GUI thread only.
class VELMO_TEX_EXPORT LaTeX
{
public:
    // Starts the typesetting engine (the worker beside the program); throws ex_tex when it
    // cannot be started. Calling it again while the engine runs does nothing.
    static void init();
    static bool isInited();

    // Typesets `latex` at `textSize` pixels to the em; width and line space describe the box.
    // A new render owned by the caller; throws ex_parse for a formula that cannot be typeset and
    // ex_tex when the engine is down or the picture would be too large.
    static TeXRender* parse(const std::wstring& latex, int width, float textSize, float lineSpace, color fg);

    // MathML (UTF-8) of a formula; throws as parse does.
    static std::string toMathML(const std::wstring& latex);

    // Longest formula handed to the engine, in UTF-16 units, and largest picture side in pixels.
    static constexpr int kMaxFormulaLength = 65536;
    static constexpr int kMaxPictureSide = 16384;
};

} // namespace tex
