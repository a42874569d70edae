#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QString>

namespace ZuvConf {

// Switches the interface language when the language setting changes; the built-in one installs
// the program's catalogues (ConfWidgetLanguage::installTranslator). Tests may install another.
class JUXCONFIGURATION_EXPORT ConfLanguageInstaller
{
public:
    virtual ~ConfLanguageInstaller();

    static ConfLanguageInstaller& current();
    // Not owned; nullptr restores the built-in one.
    static void install(ConfLanguageInstaller* installer);

    // A language code or "auto"; true when the request was handled (the implementation then
    // announces ZuvConfManage::sigLanguageChange unless the code was the last one).
    virtual bool installTranslator(const QString& code);
};

} // namespace ZuvConf
