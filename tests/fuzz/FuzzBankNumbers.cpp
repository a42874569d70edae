// Fuzz target: a recognised line of outside text searched for IBANs and payment card numbers.
// Any text, valid UTF-8 or not, gives numbers inside the text, in order and never overlapping,
// each of whose letters and digits pass its check again, and none inside a longer word.
#include "FuzzSupport.h"

#include "smarttools/objdet/BankNumbers.h"

namespace {

QString lettersAndDigits(const QString& text, const BankNumber& number)
{
    QString compact;
    for (int i = number.start; i <= number.end; ++i) {
        const QChar c = text.at(i);
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            compact += c;
        }
    }
    return compact;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (velmo_fuzz::silenceQtMessages(), true);
    Q_UNUSED(quiet);
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    int previous = -1;
    for (const BankNumber& number : BankNumbers::find(text)) {
        VELMO_FUZZ_CHECK(number.start > previous && number.start <= number.end && number.end < text.size());
        VELMO_FUZZ_CHECK(number.start == 0 || !text.at(number.start - 1).isLetterOrNumber());
        VELMO_FUZZ_CHECK(number.end + 1 == text.size() || !text.at(number.end + 1).isLetterOrNumber());
        const QString compact = lettersAndDigits(text, number);
        VELMO_FUZZ_CHECK(number.kind == BankNumber::Iban ? BankNumbers::isIban(compact)
                                                         : BankNumbers::isPaymentCard(compact));
        previous = number.end;
    }
    return 0;
}
