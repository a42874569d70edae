#pragma once

#include "colorpalette/JuxColorPaletteGlobal.h"

#include <QWidget>

// The thin vertical line between the main block and the palette's blocks.
class JUXCOLORPALETTE_EXPORT JuxColorGapLine : public QWidget
{
    Q_OBJECT
public:
    JuxColorGapLine(int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mHeight;
};
