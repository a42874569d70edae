#pragma once

#include "installer-ui/JuxUI.h"

#include <string>

// The 26 functions, for declaring and finding each by name.
#define VELMO_JUXUI_FUNCTIONS(X) X(Attach) X(Create) X(Show) X(SetPage) X(SetFlags) X(GetFlags) X(SetPath) X(GetPath) \
    X(ValidatePath) X(SetProgress) X(SetText) X(LoadLanguage) X(RunModal) X(Poll) X(Confirm) \
    X(DismissMenu) X(BeginClose) X(Destroy) X(Render) X(ProcessRunning) X(CloseApplication) \
    X(GetProcessReport) X(ConfigureLog) X(ReadLog) X(RunLogged) X(GetLink)

namespace velmo::test::installer {

// The library as a setup program has it: loaded with dlopen, its functions found by name.
// Each host loads it afresh, so every test starts from the library's load-time state.
class JuxUIHost
{
public:
    JuxUIHost();
    ~JuxUIHost();
    JuxUIHost(const JuxUIHost&) = delete;
    JuxUIHost& operator=(const JuxUIHost&) = delete;
    bool loaded() const { return m_handle != nullptr; }
    std::string loadError() const { return m_error; }
    std::string libraryPath() const;

    // Drains the log queue as a setup program does: size, buffer of size + 1, until 0.
    std::string drainLog();
    std::string processReport();
    std::string path();

#define VELMO_JUXUI_DECLARE(name) decltype(&::JuxUI_##name) name = nullptr;
    VELMO_JUXUI_FUNCTIONS(VELMO_JUXUI_DECLARE)
#undef VELMO_JUXUI_DECLARE

private:
    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace velmo::test::installer
