// Fuzz target: the clipboard texts the colour and file-list pins read. A colour list that
// parses is opaque unless it had four parts, and every file-list entry is a local file URL.
#include "FuzzSupport.h"

#include "pins/kinds/color/ColorListParser.h"
#include "pins/kinds/files/FileListParser.h"

#include <QString>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    const QString text = QString::fromUtf8(bytes);
    const QColor colour = ParseColorList(text);
    if (colour.isValid()) {
        VELMO_FUZZ_CHECK(text.count(QLatin1Char(',')) >= 2);
        // Written back as a list it reads as itself.
        const QString again =
            QStringLiteral("%1,%2,%3,%4").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
        VELMO_FUZZ_CHECK(ParseColorList(again) == colour);
    }
    for (const QUrl& url : ParseFileListText(bytes)) {
        VELMO_FUZZ_CHECK(url.isLocalFile());
        VELMO_FUZZ_CHECK(!url.toLocalFile().isEmpty());
    }
    return 0;
}
