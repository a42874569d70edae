#pragma once

#include "colorpalette/JuxColorPaletteGlobal.h"

#include <QPointer>
#include <QPushButton>

class JuxColorPalette;

// Removes the last block on click, or the block of the same palette dropped on it.
class JUXCOLORPALETTE_EXPORT JuxColorDeleteButton : public QPushButton
{
    Q_OBJECT
public:
    explicit JuxColorDeleteButton(JuxColorPalette* palette);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPointer<JuxColorPalette> mPalette;
};
