#include "smarttools/objdet/BankNumbers.h"

#include <algorithm>
#include <cstring>

namespace {

struct IbanCountry
{
    char code[3];
    int length;
};

// The countries of the IBAN registry (ISO 13616) with the length of their IBANs.
constexpr IbanCountry kIbanCountries[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22},
    {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24},
    {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18},
    {"FK", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27},
    {"GT", 28}, {"HN", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26},
    {"IT", 27}, {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20},
    {"LU", 20}, {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MN", 20},
    {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23}, {"PK", 24},
    {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24},
    {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"SO", 23}, {"ST", 25},
    {"SV", 28}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20},
    {"YE", 30},
};

struct CardIssuer
{
    // Numbers from `low` to `high` in their first `prefixDigits` digits.
    int low;
    int high;
    int prefixDigits;
    int minLength;
    int maxLength;
};

// The issuers' number ranges: Visa, Mastercard, American Express, Discover, Diners Club, JCB,
// UnionPay, Maestro, Mir, RuPay, Troy.
constexpr CardIssuer kCardIssuers[] = {
    {4, 4, 1, 13, 19},         {51, 55, 2, 16, 16},       {2221, 2720, 4, 16, 16},   {34, 34, 2, 15, 15},
    {37, 37, 2, 15, 15},       {6011, 6011, 4, 16, 19},   {644, 649, 3, 16, 19},     {65, 65, 2, 16, 19},
    {300, 305, 3, 14, 19},     {3095, 3095, 4, 16, 19},   {36, 36, 2, 14, 19},       {38, 39, 2, 16, 19},
    {3528, 3589, 4, 16, 19},   {62, 62, 2, 16, 19},       {50, 50, 2, 13, 19},       {56, 58, 2, 13, 19},
    {6304, 6304, 4, 13, 19},   {6759, 6759, 4, 13, 19},   {676, 676, 3, 13, 19},     {2200, 2204, 4, 16, 19},
    {60, 60, 2, 16, 16},       {81, 82, 2, 16, 16},       {508, 508, 3, 16, 16},     {9792, 9792, 4, 16, 16},
};

constexpr int kMinCardDigits = 13;
constexpr int kMaxCardDigits = 19;
constexpr int kIbanPrefix = 4;
// Spaces a recognition may put between two groups of digits.
constexpr int kMostGroupSpaces = 2;

bool isCapital(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int ibanLength(QChar first, QChar second)
{
    for (const IbanCountry& country : kIbanCountries) {
        if (first == QLatin1Char(country.code[0]) && second == QLatin1Char(country.code[1])) {
            return country.length;
        }
    }
    return 0;
}

bool startsWord(const QString& text, int i)
{
    return i == 0 || !text.at(i - 1).isLetterOrNumber();
}

bool endsWord(const QString& text, int i)
{
    return i + 1 >= text.size() || !text.at(i + 1).isLetterOrNumber();
}

// The IBAN that starts at `start`, its last character's position; -1 when none does.
int ibanAt(const QString& text, int start)
{
    if (start + kIbanPrefix > text.size() || !startsWord(text, start) || !isCapital(text.at(start)) ||
        !isCapital(text.at(start + 1)) || !isAsciiDigit(text.at(start + 2)) || !isAsciiDigit(text.at(start + 3))) {
        return -1;
    }
    const int length = ibanLength(text.at(start), text.at(start + 1));
    if (length == 0) {
        return -1;
    }
    QString compact;
    int i = start;
    for (; i < text.size() && compact.size() < length; ++i) {
        const QChar c = text.at(i);
        if (isCapital(c) || isAsciiDigit(c)) {
            compact += c;
        } else if (c != QLatin1Char(' ') || compact.isEmpty() || i + 1 >= text.size() ||
                   text.at(i + 1) == QLatin1Char(' ')) {
            // One space between groups, nothing else.
            return -1;
        }
    }
    const int last = i - 1;
    if (compact.size() != length || !endsWord(text, last)) {
        return -1;
    }
    return BankNumbers::isIban(compact) ? last : -1;
}

struct DigitGroup
{
    int start;
    int end; // both included
};

// Maximal groups of ASCII digits from `start`, each after the last and a separator: up to two
// spaces, or a hyphen.
QVector<DigitGroup> digitGroups(const QString& text, int start)
{
    QVector<DigitGroup> groups;
    int i = start;
    while (i < text.size() && isAsciiDigit(text.at(i))) {
        const int from = i;
        while (i < text.size() && isAsciiDigit(text.at(i))) {
            ++i;
        }
        groups.append({from, i - 1});
        int next = i;
        if (next < text.size() && text.at(next) == QLatin1Char('-')) {
            ++next;
        } else {
            while (next < text.size() && next - i < kMostGroupSpaces && text.at(next) == QLatin1Char(' ')) {
                ++next;
            }
        }
        if (next == i || next >= text.size() || !isAsciiDigit(text.at(next))) {
            break;
        }
        i = next;
    }
    return groups;
}

QString digitsOf(const QString& text, const DigitGroup& from, const DigitGroup& to)
{
    QString digits;
    for (int i = from.start; i <= to.end; ++i) {
        if (isAsciiDigit(text.at(i))) {
            digits += text.at(i);
        }
    }
    return digits;
}

} // namespace

namespace BankNumbers {

bool isIban(const QString& compact)
{
    if (compact.size() < kIbanPrefix + 1 || ibanLength(compact.at(0), compact.at(1)) != compact.size()) {
        return false;
    }
    // The country and check digits go to the end; each letter is the number 10 to 35.
    const QString moved = compact.mid(kIbanPrefix) + compact.left(kIbanPrefix);
    int remainder = 0;
    for (const QChar c : moved) {
        if (isAsciiDigit(c)) {
            remainder = (remainder * 10 + (c.unicode() - '0')) % 97;
        } else if (isCapital(c)) {
            remainder = (remainder * 100 + (c.unicode() - 'A' + 10)) % 97;
        } else {
            return false;
        }
    }
    return remainder == 1;
}

bool isPaymentCard(const QString& digits)
{
    const int length = int(digits.size());
    if (length < kMinCardDigits || length > kMaxCardDigits ||
        !std::all_of(digits.begin(), digits.end(), isAsciiDigit)) {
        return false;
    }
    const bool issued = std::any_of(std::begin(kCardIssuers), std::end(kCardIssuers), [&](const CardIssuer& issuer) {
        const int prefix = digits.left(issuer.prefixDigits).toInt();
        return prefix >= issuer.low && prefix <= issuer.high && length >= issuer.minLength &&
               length <= issuer.maxLength;
    });
    if (!issued) {
        return false;
    }
    int sum = 0;
    for (int i = 0; i < length; ++i) {
        int digit = digits.at(length - 1 - i).unicode() - '0';
        if (i % 2 == 1) {
            digit *= 2;
            digit -= digit > 9 ? 9 : 0;
        }
        sum += digit;
    }
    return sum % 10 == 0;
}

QVector<BankNumber> find(const QString& text)
{
    QVector<BankNumber> found;
    int i = 0;
    while (i < text.size()) {
        const int ibanEnd = ibanAt(text, i);
        if (ibanEnd >= 0) {
            found.append({BankNumber::Iban, i, ibanEnd});
            i = ibanEnd + 1;
            continue;
        }
        if (!isAsciiDigit(text.at(i)) || !startsWord(text, i)) {
            ++i;
            continue;
        }
        const QVector<DigitGroup> groups = digitGroups(text, i);
        // The longest number of whole groups, from the first group on that one starts.
        int next = groups.last().end + 1;
        for (int first = 0; first < groups.size(); ++first) {
            int matched = -1;
            for (int last = first; last < groups.size(); ++last) {
                const QString digits = digitsOf(text, groups.at(first), groups.at(last));
                if (digits.size() > kMaxCardDigits) {
                    break;
                }
                if ((last + 1 < groups.size() || endsWord(text, groups.at(last).end)) && isPaymentCard(digits)) {
                    matched = last;
                }
            }
            if (matched >= 0) {
                found.append({BankNumber::PaymentCard, groups.at(first).start, groups.at(matched).end});
                next = groups.at(matched).end + 1;
                break;
            }
        }
        i = next;
    }
    return found;
}

} // namespace BankNumbers
