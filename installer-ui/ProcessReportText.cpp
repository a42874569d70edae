#include "ProcessReportText.h"

#include "TextCatalogue.h"

namespace juxui {

WString BuildProcessReportText(const TextCatalogue& texts, const std::vector<ProcessReportEntry>& report,
                               uint32_t lastError)
{
    WString text;
    for (const ProcessReportEntry& entry : report) {
        if (!text.empty()) {
            text += u"\r\n";
        }
        text += entry.name + u" (PID " + WideText::number(entry.pid) + u") — " + ProcessStatusText(texts, entry);
        if (!entry.path.empty()) {
            text += u"\r\n" + entry.path;
        }
    }
    if (lastError != 0) {
        text += texts.lookup(u"ProcessScanFailed") + u" " + texts.lookup(u"ProcessErrorCode") + u" "
            + WideText::number(lastError);
    }
    return text.empty() ? texts.lookup(u"ProcessNone") : text;
}

WString ProcessStatusText(const TextCatalogue& texts, const ProcessReportEntry& entry)
{
    WString text = texts.lookup(entry.state == ProcessInspectFailed ? u"ProcessInspectFailed"
                                : entry.state == ProcessCloseFailed ? u"CloseFailedStatus"
                                                                    : u"RunningStatus");
    if (entry.error != 0) {
        text += u" · " + texts.lookup(u"ProcessErrorCode") + u" " + WideText::number(entry.error);
    }
    return text;
}

} // namespace juxui
