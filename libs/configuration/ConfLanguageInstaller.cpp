#include "configuration/ConfLanguageInstaller.h"

#include "configuration/ConfWidgetLanguage.h"

namespace ZuvConf {

namespace {
ConfLanguageInstaller* gLanguageInstaller = nullptr;
} // namespace

ConfLanguageInstaller::~ConfLanguageInstaller() = default;

ConfLanguageInstaller& ConfLanguageInstaller::current()
{
    static ConfLanguageInstaller none;
    return gLanguageInstaller ? *gLanguageInstaller : none;
}

void ConfLanguageInstaller::install(ConfLanguageInstaller* installer)
{
    gLanguageInstaller = installer;
}

bool ConfLanguageInstaller::installTranslator(const QString& code)
{
    ConfWidgetLanguage::installTranslator(code);
    return true;
}

} // namespace ZuvConf
