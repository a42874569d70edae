// Fuzz target: Windows command lines as the installer splits them for its logged re-run. Each
// argument, quoted and split again, comes back unchanged, and so does the whole list.
#include "FuzzSupport.h"

#include "installer-ui/CommandLine.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Two bytes a code unit, so that any UTF-16 text, lone surrogates too, can be met.
    std::u16string line;
    for (size_t i = 0; i + 1 < size; i += 2) {
        line += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    }
    const std::vector<std::u16string> args = juxui::SplitCommandLine(u"setup " + line);
    VELMO_FUZZ_CHECK(!args.empty() && args[0] == u"setup");
    VELMO_FUZZ_CHECK(args.size() <= line.size() + 1);
    std::u16string rebuilt = u"setup";
    for (size_t i = 1; i < args.size(); ++i) {
        const std::u16string quoted = juxui::QuoteArgument(args[i]);
        const std::vector<std::u16string> one = juxui::SplitCommandLine(u"p " + quoted);
        VELMO_FUZZ_CHECK(one.size() == 2 && one[1] == args[i]);
        rebuilt += u" " + quoted;
    }
    VELMO_FUZZ_CHECK(juxui::SplitCommandLine(rebuilt) == args);
    return 0;
}
