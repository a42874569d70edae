#include "base/seams/SeamSlot.h"

#include <QtGlobal>

void seamNotInstalled(const char* seam)
{
    qFatal("[seamNotInstalled] asked before %s was installed", seam);
}
