#pragma once

#include "editor/EditItemTypeParams.h"

#include <QColor>

// What all spotlights of one canvas share: the darkening's opacity and the outline. Saved with
// the canvas; values of the wrong type read as 0, false or an invalid colour, never as a crash.
class EditItemHighLightTypeParams : public EditItemTypeParams
{
public:
    EditItemHighLightTypeParams();
    ~EditItemHighLightTypeParams() override;

    void applyParams() override {}

    // Percent, kept within 0 ... 100.
    double opacity() const;
    bool stroke() const;
    // Kept within 0 ... 50.
    double strokeWidth() const;
    QColor strokeColor() const;

    static EditItemTypeParams* create();
};
