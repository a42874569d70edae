#include "base/seams/ApplicationSeam.h"

#include "core/MainApplication.h"
#include "core/Velmo.h"

void ApplicationSeam::openConfigurationWindow()
{
    if (Velmo::exists()) {
        Velmo::instance()->openConfigurationWindow();
    }
}

bool ApplicationSeam::isTrayIconVisible()
{
    const MainApplication* app = MainApplication::current();
    return app && app->isTrayIconVisible();
}
