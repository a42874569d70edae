// Fuzz target: the comment bytes ("EmbedText") of a saved arrow. Damaged bytes are refused and
// leave the outputs alone; what was read, written again, reads back to the same bytes.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "base/StreamMetaTypes.h"
#include "editor/items/comment/EmbedTextCodec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    // Fonts need a GUI application.
    velmo_fuzz::ensureGuiApplication();
    RegisterStreamMetaTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    EmbedTextParam style;
    style.followArrow = false;
    QList<EmbedTextPath> texts;
    if (!EmbedTextCodec::decode(bytes, &style, &texts)) {
        VELMO_FUZZ_CHECK(texts.isEmpty() && !style.followArrow);
        return 0;
    }
    VELMO_FUZZ_CHECK(texts.size() <= EmbedTextCodec::kMaxTexts);
    const QByteArray written = EmbedTextCodec::encode(style, texts);
    EmbedTextParam again;
    QList<EmbedTextPath> againTexts;
    VELMO_FUZZ_CHECK(EmbedTextCodec::decode(written, &again, &againTexts));
    VELMO_FUZZ_CHECK(EmbedTextCodec::encode(again, againTexts) == written);
    return 0;
}
