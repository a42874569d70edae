#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QString>

namespace ZuvConf {

// Switches the interface language when the language setting changes. The translators come with
// the settings window's language editor; until one is installed here nothing is switched and
// the call says so.
class JUXCONFIGURATION_EXPORT ConfLanguageInstaller
{
public:
    virtual ~ConfLanguageInstaller();

    static ConfLanguageInstaller& current();
    // Not owned; nullptr restores the built-in one that switches nothing.
    static void install(ConfLanguageInstaller* installer);

    // A language code or "auto"; true when the translators were switched (the implementation
    // then announces ZuvConfManage::sigLanguageChange).
    virtual bool installTranslator(const QString& code);
};

} // namespace ZuvConf
