// Fuzz target: the "windowRoi" request a window-region pin reads from mime data, and the record
// of parked windows read back from the Data folder at start-up. A region that reads is a
// non-empty rectangle that writes back as itself, with the point of its window when it has one; every
// parked-window record that reads has a real window id, a process and a non-empty size, and reads back the
// same after writing.
#include "FuzzSupport.h"

#include "pins/kinds/winroi/ParkedWindowJournal.h"
#include "pins/kinds/winroi/WindowRoiMimeData.h"

#include <QMimeData>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    if (const std::optional<WindowRoiRequest> request = ParseWindowRoiRequest(bytes)) {
        VELMO_FUZZ_CHECK(!request->rect.isEmpty());
        VELMO_FUZZ_CHECK(ParseWindowRoiBytes(bytes) == request->rect);
        const std::unique_ptr<QMimeData> mime(CreateWindowRoiMimeData(request->rect, request->picked));
        const std::optional<WindowRoiRequest> again =
            ParseWindowRoiRequest(mime->data(QStringLiteral("windowRoi")));
        VELMO_FUZZ_CHECK(again && again->rect == request->rect && again->picked == request->picked);
    } else {
        VELMO_FUZZ_CHECK(!ParseWindowRoiBytes(bytes));
    }
    const QList<ParkedWindowRecord> records = ParkedWindowJournal::parse(bytes);
    for (const ParkedWindowRecord& r : records) {
        VELMO_FUZZ_CHECK(r.window != 0 && r.window <= 0xffffffffULL);
        VELMO_FUZZ_CHECK(r.pid >= 0);
        VELMO_FUZZ_CHECK(!r.state.outer.isEmpty() && !r.state.clientSize.isEmpty());
    }
    const QList<ParkedWindowRecord> again =
        ParkedWindowJournal::parse(ParkedWindowJournal::serialize(records));
    VELMO_FUZZ_CHECK(again.size() == records.size());
    for (int i = 0; i < again.size(); ++i) {
        VELMO_FUZZ_CHECK(again.at(i).window == records.at(i).window);
        VELMO_FUZZ_CHECK(again.at(i).state.outer == records.at(i).state.outer);
        VELMO_FUZZ_CHECK(again.at(i).className == records.at(i).className);
    }
    return 0;
}
