#pragma once

// When the overlay shows its loupe beside the cursor.
class ShotLoupeRule
{
public:
    struct Inputs
    {
        bool previewing = false;     // the frozen screens are hidden
        bool qrPopupVisible = false; // a QR code's popup covers the cursor
        bool showAuxiliary = false;  // the user switched auxiliary lines on
        int auxiliaryItem = 0;       // "Screenshot.AuxiliaryItem" bits; 8 is the loupe
        bool moving = false;         // the selection is being dragged
        bool showMagnifying = false; // "Screenshot.ShowMagnifying"
        bool mouseInSelection = false;
        bool editing = false; // an annotation tool is active
    };

    static constexpr int kMagnifierBit = 8;

    static bool visible(const Inputs& in);
};
