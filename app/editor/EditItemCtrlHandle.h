#pragma once

#include <QChar>

#include <functional>

// One badge of a control box. Its place counts handle steps from the left (x >= 0) or the
// right edge (x < 0, -1 on the edge itself), and likewise from the top or the bottom; its glyph
// also chooses what it does: resize, rotate, delete, or a custom click.
struct EditItemCtrlHandle
{
    static constexpr ushort kDeleteGlyph = 0xE62E;
    static constexpr ushort kRotateGlyph = 0xE66B;
    static constexpr ushort kResizeGlyph = 0xEE1B;

    int x = 0;
    int y = 0;
    QChar glyph = QChar(kDeleteGlyph);
    std::function<void()> onClicked;
    // Kept and copied with the handle for its owner; the box never runs it.
    std::function<void()> extra;
};
