#pragma once

#include "ProcessGroup.h"
#include "WideText.h"

#include <vector>

namespace juxui {

class TextCatalogue;

// The scan report as the setup program and the close-failed dialog show it: one
// "name (PID n) — status" line per entry, each followed by its path line; the scan's failure
// with its code; or the "none found" text.
WString BuildProcessReportText(const TextCatalogue& texts, const std::vector<ProcessReportEntry>& report,
                               uint32_t lastError);
WString ProcessStatusText(const TextCatalogue& texts, const ProcessReportEntry& entry);

} // namespace juxui
