#pragma once

#include "widget/JuxComboBox.h"

// A combo box whose list shows every item at once, without scroll bars, at least as wide as the
// box and as the longest item, styled by the sheet of the box's window.
class JUXWIDGET_EXPORT JuxStyledComboBox : public JuxComboBox
{
    Q_OBJECT
public:
    explicit JuxStyledComboBox(QWidget* parent = nullptr);

    void showPopup() override;
};
