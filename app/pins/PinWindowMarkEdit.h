#pragma once

#include "pins/PinWindowTransfer.h"

// Annotation on pins. The mark layer is not part of this program yet: the pin has no mark
// layer, and turning marking on only reports that it is not available.
class PinWindowMarkEdit : public PinWindowTransfer
{
    Q_OBJECT
public:
    using PinWindowTransfer::PinWindowTransfer;

    // Null while there is no mark layer; menus leave out Mark, Hide Mark and Clear Mark.
    QObject* markLayer() const { return nullptr; }
    bool isMarkEnable() const { return false; }

public slots:
    // False: the mark layer is not available.
    bool setMarkEnable(bool enable);
};
