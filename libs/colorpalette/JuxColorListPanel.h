#pragma once

#include "colorpalette/JuxColorPaletteGlobal.h"
#include "widget/FloatPanel.h"

class JuxColorBlockListWidget;

// The float panel that holds a palette's blocks in the folded display.
class JUXCOLORPALETTE_EXPORT JuxColorListPanel : public FloatPanel
{
    Q_OBJECT
public:
    JuxColorListPanel(int shape, int blockSize, const QString& paletteString, int layout);
    JuxColorBlockListWidget* blockList() const { return mList; }

private:
    JuxColorBlockListWidget* mList = nullptr;
};
