#pragma once

// Bank account numbers (IBAN) and payment card numbers in a text, each taken only when its check
// digits hold, so that the other numbers of a text stay what they are.

#include <QString>
#include <QVector>

struct BankNumber
{
    enum Kind
    {
        Iban,
        PaymentCard,
    };
    Kind kind = Iban;
    // Character positions, both included.
    int start = 0;
    int end = 0;
};

namespace BankNumbers {

// In order, none overlapping. An IBAN: the letters of a country that has IBANs, two check digits
// and as many letters and digits as that country's IBAN has (capitals, in groups or not), whose
// remainder by 97 is 1. A card number: 13 to 19 digits (in groups split by spaces or hyphens, or
// not) that begin as a card issuer's numbers of that length begin, and pass the Luhn check. Neither
// is part of a longer word or number.
QVector<BankNumber> find(const QString& text);

// The checks on the letters and digits alone ("DE89370400440532013000", "4111111111111111").
bool isIban(const QString& compact);
bool isPaymentCard(const QString& digits);

} // namespace BankNumbers
