#pragma once

#include "installer-ui/JuxUI.h"

#include <string>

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

#define VELMO_JUXUI_FUNCTION(name) decltype(&::JuxUI_##name) name = nullptr;
    VELMO_JUXUI_FUNCTION(Attach)
    VELMO_JUXUI_FUNCTION(Create)
    VELMO_JUXUI_FUNCTION(Show)
    VELMO_JUXUI_FUNCTION(SetPage)
    VELMO_JUXUI_FUNCTION(SetFlags)
    VELMO_JUXUI_FUNCTION(GetFlags)
    VELMO_JUXUI_FUNCTION(SetPath)
    VELMO_JUXUI_FUNCTION(GetPath)
    VELMO_JUXUI_FUNCTION(ValidatePath)
    VELMO_JUXUI_FUNCTION(SetProgress)
    VELMO_JUXUI_FUNCTION(SetText)
    VELMO_JUXUI_FUNCTION(LoadLanguage)
    VELMO_JUXUI_FUNCTION(RunModal)
    VELMO_JUXUI_FUNCTION(Poll)
    VELMO_JUXUI_FUNCTION(Confirm)
    VELMO_JUXUI_FUNCTION(DismissMenu)
    VELMO_JUXUI_FUNCTION(BeginClose)
    VELMO_JUXUI_FUNCTION(Destroy)
    VELMO_JUXUI_FUNCTION(Render)
    VELMO_JUXUI_FUNCTION(ProcessRunning)
    VELMO_JUXUI_FUNCTION(CloseApplication)
    VELMO_JUXUI_FUNCTION(GetProcessReport)
    VELMO_JUXUI_FUNCTION(ConfigureLog)
    VELMO_JUXUI_FUNCTION(ReadLog)
    VELMO_JUXUI_FUNCTION(RunLogged)
    VELMO_JUXUI_FUNCTION(GetLink)
#undef VELMO_JUXUI_FUNCTION

private:
    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace velmo::test::installer
