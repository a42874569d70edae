#pragma once

// What the text-recognition result dialog is asked to do.
struct OcrDialogParams
{
    // Copy the text at once instead of showing the dialog.
    bool copyDirectly = false;
    bool removeSpaces = false;
};
