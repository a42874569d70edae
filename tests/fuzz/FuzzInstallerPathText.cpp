// Fuzz target: the installer's path texts. Any text gives finite coordinates only, at most one
// segment per character, figures that begin before they end, and the same shape the second time.
#include "FuzzSupport.h"

#include "installer-ui/draw/PathText.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        text += unit ? unit : u' ';
    }
    const std::vector<juxui::PathSegment> segments = juxui::PathText::parse(text.c_str());
    VELMO_FUZZ_CHECK(segments.size() <= text.size() + 1);
    bool open = false;
    for (const juxui::PathSegment& segment : segments) {
        for (float value : segment.points) {
            VELMO_FUZZ_CHECK(std::isfinite(value));
        }
        if (segment.kind == juxui::PathSegment::BeginFigure) {
            VELMO_FUZZ_CHECK(!open);
            open = true;
        } else if (segment.kind == juxui::PathSegment::EndOpen || segment.kind == juxui::PathSegment::EndClosed) {
            VELMO_FUZZ_CHECK(open);
            open = false;
        }
    }
    VELMO_FUZZ_CHECK(!open);
    const std::vector<juxui::PathSegment> again = juxui::PathText::parse(text.c_str());
    VELMO_FUZZ_CHECK(again.size() == segments.size());
    return 0;
}
