#include "base/seams/AccountSeam.h"

#include "auth/session/JuxAuthApplication.h"

bool AccountSeam::isSignedIn()
{
    return JuxAuth::Application::instance()->isLogined();
}

void AccountSeam::fetchUserInfo(bool force)
{
    JuxAuth::Application::instance()->fetchUserInfo(force);
}
