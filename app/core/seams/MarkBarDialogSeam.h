#pragma once

#include "core/seams/SeamSlot.h"

#include <QList>

struct BtnActionInfo;

// The two arrangement dialogs of the annotation bars: the feature-area dialog that moves action
// buttons between the bar, the "more" panel and hidden, and the tool-order dialog of the
// annotation tools.
class MarkBarDialogSeam
{
public:
    virtual ~MarkBarDialogSeam() = default;
    static MarkBarDialogSeam& current() { return SeamSlot<MarkBarDialogSeam>::get(); }
    static void install(MarkBarDialogSeam* impl) { SeamSlot<MarkBarDialogSeam>::install(impl); }

    // Modal; true when the user saved a new arrangement of the descriptors.
    virtual bool editActionButtons(QList<BtnActionInfo*>* infos);
    // Opens (or raises) the tool-order dialog; false when there is none. A saved change reaches
    // the tool bars through the stored tool order ("Mark.EditItemOrder").
    virtual bool openToolOrderDialog(bool recordMode);
};
