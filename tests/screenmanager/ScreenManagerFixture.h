#pragma once

#include "screenmanager/JuxScreenManager.h"

#include <gtest/gtest.h>

// Every test starts without a manager and leaves none behind.
class ScreenManagerReleaser
{
public:
    ScreenManagerReleaser() { JuxScreenManager::release(); }
    ~ScreenManagerReleaser() { JuxScreenManager::release(); }
};
