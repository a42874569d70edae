#pragma once

#include <QString>

class QDialog;
class QLabel;
class QVBoxLayout;
class QWidget;

// Builds and places the group questions: styles a group dialog with the common window sheet and centres it on
// its parent, or on the available area of the screen under the cursor.
class PinGroupDialogPlace
{
public:
    static void styleAndCentre(QWidget* dialog, QWidget* parent);
    // The common head of the two group questions: the nested layouts, the question and the
    // warning that the pins go for good. Returns the inner layout; *warning gets the warning.
    static QVBoxLayout* buildQuestion(QDialog* dialog, const QString& question, QLabel** warning);
};
