// Fuzz target: the key file of a recording and the overlay boxes built from it. Any bytes are read
// without reading past the end or allocating for a count the file cannot hold; a file that is
// accepted has exactly its declared entries and a frame rate; the boxes built from it lie on
// frames of the recording, in order, within the history and run-length limits.
#include "movie/playback/KeyDisplayItems.h"
#include "movie/playback/KeyMetaFile.h"

#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::ensureGuiApplication();
    velmo_fuzz::silenceQtMessages();
    QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    KeyMetaFile meta;
    const bool accepted = KeyMetaFile::read(&buffer, &meta);
    if (!accepted) {
        VELMO_FUZZ_CHECK(meta.entries.isEmpty());
        return 0;
    }
    VELMO_FUZZ_CHECK(qint64(bytes.size()) == 32 + 12 * qint64(meta.header.count));
    VELMO_FUZZ_CHECK(meta.entries.size() == int(meta.header.count));
    VELMO_FUZZ_CHECK(meta.header.frameRate != 0);

    // The reader leaves bytes 12 to 23 alone: they choose the building rules here.
    KeyDisplayRules rules;
    rules.keepTime = static_cast<unsigned char>(bytes[12]) % 12;
    rules.historyCount = static_cast<unsigned char>(bytes[13]) % 9;
    rules.runLength = static_cast<unsigned char>(bytes[14]) % 40;
    const int frameCount = 1 + static_cast<unsigned char>(bytes[15]) * 16;
    const QVector<KeyDisplayItem> items = KeyDisplayItems::build(meta.entries, meta.header.frameRate, frameCount, rules);
    const int keptHistory = rules.historyCount < 2 ? 0 : rules.historyCount - 1;
    int previous = -1;
    for (const KeyDisplayItem& item : items) {
        VELMO_FUZZ_CHECK(item.frame > previous && item.frame < frameCount);
        previous = item.frame;
        VELMO_FUZZ_CHECK(item.run.kind != KeyRun::None || !item.history.isEmpty());
        VELMO_FUZZ_CHECK(item.history.size() <= keptHistory);
        VELMO_FUZZ_CHECK(item.run.count >= 1);
        if (item.run.kind == KeyRun::Typed) {
            VELMO_FUZZ_CHECK(item.run.text.size() <= qMax(1, rules.runLength));
        }
    }
    return 0;
}
