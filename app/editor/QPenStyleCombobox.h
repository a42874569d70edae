#pragma once

#include "widget/JuxComboBox.h"

// The pen dash styles as drawn lines; with filling, a last entry "Filling" (0xFF01).
class QPenStyleCombobox : public JuxComboBox
{
    Q_OBJECT
public:
    static constexpr int kFilling = 0xFF01;

    QPenStyleCombobox(QWidget* parent, bool withFilling);

    // A value no entry carries leaves the box without a current entry.
    void setPenStyle(int style);
    int penStyle() const;

signals:
    void sigPenStyleChanged(int style);

protected:
    void paintEvent(QPaintEvent* event) override;
};
