#pragma once

#include <QImage>
#include <QString>

// What the text-recognition result dialog is asked to do.
struct OcrDialogParams
{
    // Copy the text at once instead of showing the dialog.
    bool copyDirectly = false;
    bool removeSpaces = false;
    // The image to recognise, its language code, and the layout and punctuation choices.
    QImage image;
    QString language;
    int layout = 0;
    int punctuation = 0;
};
