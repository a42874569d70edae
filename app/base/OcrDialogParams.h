#pragma once

#include "platform/kits/JuxOcrTextBlockList.h"

#include <QImage>
#include <QString>

// What the text-recognition result dialog is built from.
struct OcrDialogParams
{
    // Shown as it is, without recognition.
    QString presetText;
    // An earlier result: shown without recognising again.
    JuxOcr::TextBlockList ocrResult;
    QImage image;
    // Empty: the default recognition language.
    QString language;
    bool showLanguageMenu = true;
    // Copy the text at once instead of showing the dialog.
    bool copyDirectly = false;
    // Opened by an action that says it copies: the text goes to the clipboard as soon as it is
    // there, and the dialog shows it as well.
    bool copyWhenRead = false;
    int layoutType = 0;
    int punctuationType = 0;
    bool removeSpaces = false;
};
