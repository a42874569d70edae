#pragma once

#include "platform/kits/TeXGlobal.h"

namespace velmo::kits {
struct TypesetPicture;
}

namespace tex {

// Where a TeXRender draws itself.
class VELMO_TEX_EXPORT Graphics2D
{
public:
    virtual ~Graphics2D();
    // Paints the picture with its top left at (x, y) in colour `fg`.
    virtual void drawPicture(const velmo::kits::TypesetPicture& picture, double x, double y, color fg) = 0;
};

} // namespace tex
