// Fuzz target: the recognition result an image pin keeps as JSON in its data file. Any bytes
// read without crashing; a document that is refused reads as an empty result; one that is taken
// writes the same JSON again when read back, and its text can be built in every layout.
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    bool ok = true;
    const JuxOcr::TextBlockList list = JuxOcr::TextBlockList::fromJson(document, &ok);
    if (!ok) {
        if (!list.isEmpty() || !list.getLanguage().isEmpty()) {
            __builtin_trap();
        }
        return 0;
    }
    for (int layout = 0; layout < 3; ++layout) {
        list.getText(layout, layout, layout % 2);
    }
    const QByteArray written = list.toJson().toJson(QJsonDocument::Compact);
    bool again = false;
    const JuxOcr::TextBlockList reread = JuxOcr::TextBlockList::fromJson(QJsonDocument::fromJson(written), &again);
    if (!again || reread.toJson().toJson(QJsonDocument::Compact) != written) {
        __builtin_trap();
    }
    return 0;
}
