// Fuzz target: the user's mimeapps.list, read at every start to learn whether Velmo is already
// the handler of its URL scheme. Whatever the file holds, the answer is one entry of the
// [Default Applications] group as the file spells it (no separator, no line break), or nothing.
#include "FuzzSupport.h"

#include "platform/desktop/DesktopEntry.h"

#include <QString>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using velmo::platform::DesktopEntry;
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    for (const QString& type : {QStringLiteral("x-scheme-handler/velmo"), QStringLiteral("image/png")}) {
        const QString entry = DesktopEntry::defaultApplication(text, type);
        if (entry.isEmpty()) {
            continue;
        }
        VELMO_FUZZ_CHECK(text.contains(QStringLiteral("[Default Applications]")));
        VELMO_FUZZ_CHECK(text.contains(entry));
        VELMO_FUZZ_CHECK(!entry.contains(QLatin1Char(';')) && !entry.contains(QLatin1Char('\n')));
        // Written as the only default of the group, it reads back the same.
        const QString written = QStringLiteral("[Default Applications]\n") + type + QLatin1Char('=') + entry +
                                QStringLiteral(";\n");
        VELMO_FUZZ_CHECK(DesktopEntry::defaultApplication(written, type) == entry);
    }
    return 0;
}
