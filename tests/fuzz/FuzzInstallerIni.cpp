// Fuzz target: the installer's language override files. Any bytes give sections whose values
// are at most 4095 characters and hold no line break; reading is the same the second time.
#include "FuzzSupport.h"

#include "installer-ui/IniFile.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const juxui::IniFile file = juxui::IniFile::parse(bytes);
    const juxui::IniFile again = juxui::IniFile::parse(bytes);
    for (const char16_t* section : {u"german", u"s", u"", u"english"}) {
        for (const char16_t* key : {u"WelcomeTitle", u"k", u"", u"Cancel"}) {
            const auto value = file.value(section, key);
            VELMO_FUZZ_CHECK(value == again.value(section, key));
            if (value) {
                VELMO_FUZZ_CHECK(value->size() <= juxui::IniFile::kMaxValue);
                VELMO_FUZZ_CHECK(value->find_first_of(u"\r\n") == std::u16string::npos);
            }
        }
    }
    return 0;
}
