#include "core/seams/MarkBarDialogSeam.h"

bool MarkBarDialogSeam::editActionButtons(QList<BtnActionInfo*>* infos)
{
    Q_UNUSED(infos);
    return seamNotAvailable("MarkBarDialogSeam::editActionButtons", true);
}

bool MarkBarDialogSeam::openToolOrderDialog(bool recordMode)
{
    Q_UNUSED(recordMode);
    return seamNotAvailable("MarkBarDialogSeam::openToolOrderDialog", true);
}
