// Fuzz target: a recognised line of outside text searched for the privacy mosaic's sensitive
// strings, with the telephone numbers of every region (libphonenumber) and the runs across word
// breaks. Any text, valid UTF-8 or not, gives matches inside the text that never overlap.
#include "FuzzSupport.h"

#include "smarttools/objdet/PhoneNumbers.h"
#include "smarttools/objdet/SensitiveText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (velmo_fuzz::silenceQtMessages(), true);
    Q_UNUSED(quiet);
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    int previous = -1;
    for (const QPair<int, int>& number : findPhoneNumbers(text)) {
        VELMO_FUZZ_CHECK(number.first > previous && number.first <= number.second &&
                         number.second < text.size());
        previous = number.second;
    }
    const QVector<SensitiveMatch> matches = findSensitiveText(text, &findPhoneNumbers);
    for (int i = 0; i < matches.size(); ++i) {
        const SensitiveMatch& m = matches.at(i);
        VELMO_FUZZ_CHECK(m.start >= 0 && m.start <= m.end && m.end < text.size());
        for (int j = 0; j < i; ++j) {
            VELMO_FUZZ_CHECK(matches.at(j).end < m.start || m.end < matches.at(j).start);
        }
    }
    return 0;
}
