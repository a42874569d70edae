#include "translation/TranslateFallback.h"

#include "base/GlobalSettings.h"

QString translateFallbackLanguage()
{
    const GlobalSettings::System& system = GlobalSettings::instance().system;
    return system.enableFallbackLanguage ? system.fallbackLanguage : QString();
}
