#include "base/seams/SeamSlot.h"

#include <QtGlobal>

void seamNotInstalled(const char* seam)
{
    qFatal("[SeamSlot] asked before %s was installed", seam);
}
