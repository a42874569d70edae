#pragma once

#include <QtCore/qglobal.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_TEX_EXPORT Q_DECL_EXPORT
#else
#define VELMO_TEX_EXPORT Q_DECL_IMPORT
#endif

// The LaTeX typesetting kit: formulas typeset by MathJax (see TypesetEngine) and painted as
// outlines, under the names its callers know: tex::LaTeX, tex::TeXRender, tex::Graphics2D_qt.
namespace tex {

using color = std::uint32_t; // 0xAARRGGBB

// Every failure of the kit; ex_parse when the formula itself is at fault.
class VELMO_TEX_EXPORT ex_tex : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class VELMO_TEX_EXPORT ex_parse : public ex_tex
{
public:
    using ex_tex::ex_tex;
};

} // namespace tex
