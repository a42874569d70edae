#pragma once

// A box of texels: right and bottom exclusive; front 0 and back 1 for flat textures.
struct CaptureBox
{
    unsigned left = 0;
    unsigned top = 0;
    unsigned front = 0;
    unsigned right = 0;
    unsigned bottom = 0;
    unsigned back = 1;

    bool operator==(const CaptureBox& o) const
    {
        return left == o.left && top == o.top && front == o.front && right == o.right && bottom == o.bottom &&
               back == o.back;
    }
};
