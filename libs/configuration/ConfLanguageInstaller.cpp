#include "configuration/ConfLanguageInstaller.h"

#include <QDebug>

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
    qWarning().noquote() << "[ConfLanguageInstaller::installTranslator] not available: no translators are"
                         << "installed; the language stays as it is, asked for" << code;
    return false;
}

} // namespace ZuvConf
