#pragma once

class ColorSelectButton;

// The six preset colours every group colour button offers.
class PinGroupColors
{
public:
    static void addPresetColors(ColorSelectButton* button);
};
