#pragma once

class QWidget;

// Styles a group dialog with the common window sheet and centres it on its parent, or on the
// available area of the screen under the cursor.
class PinGroupDialogPlace
{
public:
    static void styleAndCentre(QWidget* dialog, QWidget* parent);
};
