#include "configuration/ConfLanguageInstaller.h"

#include "configuration/ConfWidgetLanguage.h"

namespace ZuvConf {

namespace {
ConfLanguageInstaller* gInstalled = nullptr;
} // namespace

ConfLanguageInstaller::~ConfLanguageInstaller() = default;

ConfLanguageInstaller& ConfLanguageInstaller::current()
{
    static ConfLanguageInstaller none;
    return gInstalled ? *gInstalled : none;
}

void ConfLanguageInstaller::install(ConfLanguageInstaller* installer)
{
    gInstalled = installer;
}

bool ConfLanguageInstaller::installTranslator(const QString& code)
{
    ConfWidgetLanguage::installTranslator(code);
    return true;
}

} // namespace ZuvConf
