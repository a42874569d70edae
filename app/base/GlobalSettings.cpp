#include "base/GlobalSettings.h"

GlobalSettings& GlobalSettings::instance()
{
    // Built on first use, which the start-up reaches before any registration.
    static GlobalSettings settings;
    return settings;
}
