#include "editor/items/automosaic/AutoMosaicCoverFloor.h"

#include "smarttools/objdet/ObjDetObject.h"

#include <algorithm>

namespace {

// A code cut into five cells a side keeps no module and no finder pattern whole.
constexpr double kCodeCellsPerSide = 5;
constexpr double kCodeBlurPerSide = 4;
// Two cells to a line of text leave no glyph its shape. A block of many lines is measured as one
// tall line, so its cells stop at a size that still hides large single lines.
constexpr double kTextCellPerHeight = 0.5;
constexpr double kTextCellCap = 32;
constexpr double kTextBlurCap = 64;

} // namespace

AutoMosaicCoverFloor AutoMosaicCoverFloor::forObject(int kind, const QRectF& rect)
{
    AutoMosaicCoverFloor floor;
    if (rect.isEmpty()) {
        return floor;
    }
    if (kind == ObjDetQRCode) {
        const double side = std::min(rect.width(), rect.height());
        floor.mosaicCell = side / kCodeCellsPerSide;
        floor.blurRadius = side / kCodeBlurPerSide;
    } else if (isTextObjDetKind(kind)) {
        floor.mosaicCell = std::min(rect.height() * kTextCellPerHeight, kTextCellCap);
        floor.blurRadius = std::min(rect.height(), kTextBlurCap);
    }
    return floor;
}
