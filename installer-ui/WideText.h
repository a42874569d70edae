#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace juxui {

using WString = std::u16string;

// Helpers for the UTF-16 strings that cross the interface.
class WideText
{
public:
    // A caller's zero-terminated string; null reads as empty.
    static WString fromCaller(const char16_t* text);
    // Copies into the caller's buffer, truncated to capacity - 1 characters and terminated;
    // returns the characters written, 0 for a null buffer or a capacity below 1.
    static int copyOut(const WString& text, char16_t* buffer, int capacity);
    // Lone surrogates become U+FFFD; `lossless` (when given) tells whether none was met.
    static std::string toUtf8(const WString& text, bool* lossless = nullptr);
    // Invalid or truncated sequences become U+FFFD.
    static WString fromUtf8(std::string_view bytes);
    static WString fromAscii(std::string_view text);
    static WString number(uint64_t value);
    static WString signedNumber(int64_t value);
    // Compares ASCII letters without regard to case (INI sections and keys).
    static bool equalsIgnoringAsciiCase(const WString& a, const WString& b);
};

} // namespace juxui
