#include "ErrorText.h"

#include <cerrno>
#include <cstring>

namespace juxui {

uint32_t ErrorText::win32FromErrno(int error)
{
    switch (error) {
    case 0:
        return kSuccess;
    case ENOENT:
        return kFileNotFound;
    case ENOTDIR:
        return 3; // ERROR_PATH_NOT_FOUND
    case EMFILE:
    case ENFILE:
        return 4; // ERROR_TOO_MANY_OPEN_FILES
    case EACCES:
    case EPERM:
    case EISDIR:
        return kAccessDenied;
    case ENOMEM:
        return 8; // ERROR_NOT_ENOUGH_MEMORY
    case EROFS:
        return 19; // ERROR_WRITE_PROTECT
    case ETXTBSY:
    case EBUSY:
        return kSharingViolation;
    case EEXIST:
        return 80; // ERROR_FILE_EXISTS
    case EINVAL:
    case ESRCH:
        return kInvalidParameter;
    case ENOSPC:
        return 112; // ERROR_DISK_FULL
    case ENAMETOOLONG:
        return 206; // ERROR_FILENAME_EXCED_RANGE
    default:
        return kGenFailure;
    }
}

WString Win32ErrorText(uint32_t code)
{
    const char* message = nullptr;
    switch (code) {
    case ErrorText::kSuccess: message = "The operation completed successfully."; break;
    case ErrorText::kFileNotFound: message = "The system cannot find the file specified."; break;
    case 3: message = "The system cannot find the path specified."; break;
    case 4: message = "The system cannot open the file."; break;
    case ErrorText::kAccessDenied: message = "Access is denied."; break;
    case 8: message = "Not enough memory resources are available to process this command."; break;
    case ErrorText::kNoMoreFiles: message = "There are no more files."; break;
    case 19: message = "The media is write protected."; break;
    case ErrorText::kGenFailure: message = "A device attached to the system is not functioning."; break;
    case ErrorText::kSharingViolation:
        message = "The process cannot access the file because it is being used by another process.";
        break;
    case 80: message = "The file exists."; break;
    case ErrorText::kInvalidParameter: message = "The parameter is incorrect."; break;
    case 112: message = "There is not enough space on the disk."; break;
    case ErrorText::kBadPathname: message = "The specified path is invalid."; break;
    case 206: message = "The filename or extension is too long."; break;
    case ErrorText::kTimeout: message = "This operation returned because the timeout period expired."; break;
    default: break;
    }
    WString text = WideText::number(code);
    if (message) {
        text += u" (" + WideText::fromAscii(message) + u")";
    }
    return text;
}

WString ErrorText::errnoText(int error)
{
    char buffer[256];
    // GNU strerror_r: the message may or may not be written into the buffer.
    const char* message = ::strerror_r(error, buffer, sizeof buffer);
    return WideText::signedNumber(error) + u" (" + WideText::fromUtf8(message ? message : "") + u")";
}

} // namespace juxui
