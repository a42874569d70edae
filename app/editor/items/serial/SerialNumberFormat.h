#pragma once

#include <QString>

#include <algorithm>

// How a marker writes its number in the five formats: 0 decimal, 1 Roman, 2 and 3 letters
// (bijective base 26), 4 Chinese numerals. Qt Core only, so that the fuzz targets can take it.
namespace SerialMarkerDrawing {

// The number dialog's range; a number outside it (from a foreign or damaged map) is written in
// decimal, so that no map can ask for millions of Roman letters.
constexpr int kMinIndex = 0;
constexpr int kMaxIndex = 999999;

namespace Detail {

struct RomanRow
{
    int value;
    const char* letters;
};

constexpr RomanRow kRomanRows[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                               {40, "XL"},  {10, "X"},   {9, "IX"},   {5, "V"},    {4, "IV"},   {1, "I"}};

inline QString romanNumeral(int n)
{
    QString text;
    for (const RomanRow& row : kRomanRows) {
        if (n <= 0) {
            break;
        }
        while (n >= row.value) {
            text += QLatin1String(row.letters);
            n -= row.value;
        }
    }
    return text;
}

inline QString letterNumeral(long long n, int base)
{
    QString text;
    while (n > 0) {
        const int c = int((n - 1) % 26) + 1;
        text += QChar(base + c);
        n = (n - c) / 26;
    }
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace Detail

inline QString chineseNumeral(unsigned number);

inline QString formatSerialIndex(int index, int serialType)
{
    if (index < kMinIndex || index > kMaxIndex) {
        return QString::number(index);
    }
    switch (serialType) {
    case 1:
        return Detail::romanNumeral(index);
    case 2:
        return Detail::letterNumeral(index, 96);
    case 3:
        return Detail::letterNumeral(index, 64);
    case 4:
        return chineseNumeral(unsigned(index));
    default:
        return QString::number(index);
    }
}

inline QString serialTypeName(int serialType)
{
    switch (serialType) {
    case 1:
        return QStringLiteral("I.II.III");
    case 2:
        return QStringLiteral("a.b.c");
    case 3:
        return QStringLiteral("A.B.C");
    case 4:
        return QString::fromUtf8("\xE4\xB8\x80.\xE4\xBA\x8C.");
    default:
        return QStringLiteral("1.2.3");
    }
}

inline QString chineseNumeral(unsigned number)
{
    static const QChar digits[] = {QChar(0x96F6), QChar(0x4E00), QChar(0x4E8C), QChar(0x4E09), QChar(0x56DB),
                                   QChar(0x4E94), QChar(0x516D), QChar(0x4E03), QChar(0x516B), QChar(0x4E5D)};
    static const QString places[] = {QString(), QString(QChar(0x5341)), QString(QChar(0x767E)),
                                     QString(QChar(0x5343))};
    static const QString groups[] = {QString(), QString(QChar(0x4E07)), QString(QChar(0x4EBF)),
                                     QString(QChar(0x4E07)) + QChar(0x4EBF)};
    const QChar zero = digits[0];
    if (number == 0) {
        return QString(zero);
    }
    QString result;
    unsigned n = number;
    unsigned m = n % 10000;
    for (int g = 0; g <= 3; ++g) {
        if (m != 0) {
            result.prepend(groups[g]);
            unsigned rest = m;
            for (int p = 0; p <= 3; ++p) {
                const unsigned d = rest % 10;
                rest /= 10;
                if (d != 0) {
                    result.prepend(QString(digits[d]) + places[p]);
                } else if (!result.isEmpty() && !result.startsWith(zero)
                           && !(groups[g].size() == 1 && result.startsWith(groups[g]))) {
                    result.prepend(zero);
                }
            }
        } else if (!result.isEmpty() && !result.startsWith(zero)) {
            result.prepend(zero);
        }
        n /= 10000;
        if (n == 0) {
            break;
        }
        m = n % 10000;
    }
    if (result.startsWith(zero)) {
        result.remove(0, 1);
    }
    if (result.size() > 1 && result.startsWith(QString(digits[1]) + places[1])) {
        result.remove(0, 1);
    }
    return result;
}

} // namespace SerialMarkerDrawing
