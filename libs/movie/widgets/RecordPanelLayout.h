#pragma once

#include <QLayout>
#include <QString>
#include <QWidget>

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

// Check boxes that a missing device or a running recording locks stay legible in light and dark
// mode: the style's own disabled tick is white on the light panel.
inline void applyLockedCheckBoxStyle(QWidget* content, double ratio)
{
    if (!content) {
        return;
    }
    const int box = int(13 * ratio);
    content->setStyleSheet(
        QStringLiteral(
            "QCheckBox:disabled { color: rgb(128, 134, 142); }"
            "QCheckBox::indicator:disabled { width: %1px; height: %1px; border: 1px solid rgba(120, 130, "
            "140, 0.8); border-radius: %2px; background: transparent; }"
            "QCheckBox::indicator:checked:disabled { border-color: rgba(51, 136, 255, 0.8); background: "
            "rgba(51, 136, 255, 0.55); }")
            .arg(box)
            .arg(int(3 * ratio)));
}
