#pragma once

#include <QLayout>

// The spacing and margins of a recording panel's main layout at the panel's pixel ratio.
inline void applyRecordPanelSpacing(QLayout* layout, double ratio)
{
    if (!layout) {
        return;
    }
    layout->setSpacing(int(6 * ratio));
    const int margin = int(8 * ratio);
    layout->setContentsMargins(margin, margin, margin, margin);
}
