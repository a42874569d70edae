#pragma once

#include "platform/kits/VelmoIcon.h"

#include <QLabel>

// Draws the label's text in the icon font, so that its glyph shows whatever sheet the tool bar
// has; a sheet may still set the size.
inline void useIconFont(QLabel* label)
{
    VelmoIcon::ensureFontLoaded();
    QFont font = label->font();
    font.setFamily(VelmoIcon::fontFamily());
    label->setFont(font);
}
