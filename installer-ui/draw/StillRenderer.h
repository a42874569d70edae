#pragma once

#include "../WideText.h"

#include <string>
#include <vector>

namespace juxui {

// Draws one page state into a PNG file without touching the live window, and writes the list of
// texts that did not fit their boxes beside it (output path + ".layout.txt").
class StillRenderer
{
public:
    // 1 when the PNG was written; the report is written either way. A dpi below 1 or a size
    // beyond the surfaces' pixel bound makes no bitmap and gives 0.
    static int render(const WString& outputPath, int stateNumber, int dpi);

private:
    static void applyState(int stateNumber);
    static bool writeReport(const std::string& path, const std::vector<WString>& overflow);
};

} // namespace juxui
