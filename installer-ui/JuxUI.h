// The installer interface as the setup program sees it: 26 functions with C linkage. Strings are
// zero-terminated UTF-16; the library copies what it keeps and never keeps a caller's pointer
// (apart from the notification procedure). No function fails loudly: each returns its neutral
// value (0, -1 or an empty string) and output buffers are always terminated and never overrun.
#pragma once

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#if defined(__GNUC__)
#define JUXUI_API __attribute__((visibility("default")))
#else
#define JUXUI_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Called by the library after it has queued log lines, on the thread that called into it.
typedef void (*JuxUI_LogNotify)(void);

JUXUI_API int JuxUI_Attach(uintptr_t hostWindow, int dpi);
JUXUI_API int JuxUI_Create(int page, int dpi);
JUXUI_API void JuxUI_Show(void);
JUXUI_API void JuxUI_SetPage(int page);
JUXUI_API void JuxUI_SetFlags(uint32_t flags);
JUXUI_API uint32_t JuxUI_GetFlags(void);
JUXUI_API void JuxUI_SetPath(const char16_t* path);
JUXUI_API int JuxUI_GetPath(char16_t* buffer, int capacity);
JUXUI_API int JuxUI_ValidatePath(const char16_t* path, int requiredMegabytes);
JUXUI_API void JuxUI_SetProgress(int position, int range, const char16_t* status);
JUXUI_API void JuxUI_SetText(const char16_t* key, const char16_t* value);
JUXUI_API void JuxUI_LoadLanguage(const char16_t* settingsFile, const char16_t* language);
JUXUI_API int JuxUI_RunModal(void);
JUXUI_API int JuxUI_Poll(void);
JUXUI_API int JuxUI_Confirm(int dialog);
JUXUI_API int JuxUI_DismissMenu(void);
JUXUI_API void JuxUI_BeginClose(void);
JUXUI_API void JuxUI_Destroy(void);
JUXUI_API int JuxUI_Render(const char16_t* outputFile, int state, int dpi);
JUXUI_API int JuxUI_ProcessRunning(const char16_t* mainProgram);
JUXUI_API int JuxUI_CloseApplication(const char16_t* mainProgram);
JUXUI_API int JuxUI_GetProcessReport(char16_t* buffer, int capacity);
JUXUI_API void JuxUI_ConfigureLog(const char16_t* logFile, JuxUI_LogNotify notify);
JUXUI_API int JuxUI_ReadLog(char16_t* buffer, int capacity);
JUXUI_API uint32_t JuxUI_RunLogged(const char16_t* program, const char16_t* arguments, const char16_t* logFile,
                                   uint32_t waitPid);
JUXUI_API int JuxUI_GetLink(int kind, char16_t* buffer, int capacity);

#ifdef __cplusplus
}
#endif
