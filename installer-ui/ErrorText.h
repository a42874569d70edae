#pragma once

#include "WideText.h"

#include <cstdint>

namespace juxui {

// The numbers handed to the setup program are Win32 error codes, as on Windows; the system's
// own errors are told as errno values. Both are logged as "code (message)".
class ErrorText
{
public:
    static constexpr uint32_t kSuccess = 0;
    static constexpr uint32_t kFileNotFound = 2;
    static constexpr uint32_t kAccessDenied = 5;
    static constexpr uint32_t kNoMoreFiles = 18;
    static constexpr uint32_t kGenFailure = 31;
    static constexpr uint32_t kSharingViolation = 32;
    static constexpr uint32_t kInvalidParameter = 87;
    static constexpr uint32_t kBadPathname = 161;
    static constexpr uint32_t kTimeout = 1460;

    static uint32_t win32FromErrno(int error);
    static WString errnoText(int error);
};

// A Win32 code as "code (message)"; the code alone when no message is known.
WString Win32ErrorText(uint32_t code);

} // namespace juxui
