// The privacy mosaic's bank account and payment card numbers: each valid number, as people write
// it, is one match over all its characters; a number whose check digits fail, or that has no
// issuer or country, stays what the other rules make of it. Every kind the selector knows is
// hidden, or left, for a reason the table gives.
#include "smarttools/SmartToolsLibrary.h"
#include "smarttools/objdet/BankNumbers.h"
#include "smarttools/objdet/ObjDetObject.h"
#include "smarttools/objdet/SensitiveText.h"

#include <gtest/gtest.h>

namespace BankNumbersTest {

QStringList matchesIn(const QString& text)
{
    QStringList matches;
    for (const SensitiveMatch& m : findSensitiveText(text, &SmartToolsLibrary::findPhoneNumbers)) {
        matches << QStringLiteral("%1:%2").arg(m.kind).arg(text.mid(m.start, m.end - m.start + 1));
    }
    return matches;
}

bool takenAsBankNumber(const QString& text)
{
    for (const SensitiveMatch& m : findSensitiveText(text, &SmartToolsLibrary::findPhoneNumbers)) {
        if (m.kind == ObjDetIban || m.kind == ObjDetPaymentCard) {
            return true;
        }
    }
    return false;
}

struct NumberCase
{
    const char* number;
    int kind;
};

// Published examples of each country's IBAN and the card networks' test numbers.
const NumberCase kValid[] = {
    {"DE89 3704 0044 0532 0130 00", ObjDetIban},
    {"DE89370400440532013000", ObjDetIban},
    {"GB82 WEST 1234 5698 7654 32", ObjDetIban},
    {"FR14 2004 1010 0505 0001 3M02 606", ObjDetIban},
    {"NL91 ABNA 0417 1643 00", ObjDetIban},
    {"CH93 0076 2011 6238 5295 7", ObjDetIban},
    {"BE68 5390 0754 7034", ObjDetIban},
    {"NO93 8601 1117 947", ObjDetIban},
    {"ES91 2100 0418 4502 0005 1332", ObjDetIban},
    {"IT60 X054 2811 1010 0000 0123 456", ObjDetIban},
    {"AT61 1904 3002 3457 3201", ObjDetIban},
    {"PL61 1090 1014 0000 0712 1981 2874", ObjDetIban},
    {"MT84 MALT 0110 0001 2345 MTLC AST0 01S", ObjDetIban},
    {"BR97 0036 0305 0000 1000 9795 493P 1", ObjDetIban},
    {"4111 1111 1111 1111", ObjDetPaymentCard},
    {"4111-1111-1111-1111", ObjDetPaymentCard},
    {"4111111111111111", ObjDetPaymentCard},
    {"4012 8888 8888 1881", ObjDetPaymentCard},
    {"4222222222222", ObjDetPaymentCard},
    {"5555 5555 5555 4444", ObjDetPaymentCard},
    {"2223 0031 2200 3222", ObjDetPaymentCard},
    {"3782 822463 10005", ObjDetPaymentCard},
    {"3714 496353 98431", ObjDetPaymentCard},
    {"6011 1111 1111 1117", ObjDetPaymentCard},
    {"3530 1113 3330 0000", ObjDetPaymentCard},
    {"3056 9309 0259 04", ObjDetPaymentCard},
    {"6200 0000 0000 0005", ObjDetPaymentCard},
    {"6759 6498 2643 8453", ObjDetPaymentCard},
    {"2200 0000 0000 0004", ObjDetPaymentCard},
};

} // namespace BankNumbersTest

using BankNumbersTest::matchesIn;
using BankNumbersTest::takenAsBankNumber;

TEST(BankNumbers, EachValidNumberIsOneMatchOverAllItsCharacters)
{
    for (const BankNumbersTest::NumberCase& c : BankNumbersTest::kValid) {
        const QString number = QString::fromUtf8(c.number);
        for (const QString& text : {QStringLiteral("Pay to %1 today").arg(number), QStringLiteral("IBAN: %1").arg(number),
                                    number}) {
            EXPECT_EQ(matchesIn(text), QStringList{QStringLiteral("%1:%2").arg(c.kind).arg(number)}) << qPrintable(text);
        }
    }
}

TEST(BankNumbers, ANumberWhoseChecksFailIsNoBankNumber)
{
    const char* numbers[] = {
        "DE89 3704 0044 0532 0130 01",       // the check digits do not fit
        "DE88 3704 0044 0532 0130 00",       // nor here
        "GB82 WEST 1234 5698 7654 33",       // the last digit changed
        "DE89 3704 0044 0532 0130 0",        // a digit short of Germany's 22
        "DE89 3704 0044 0532 0130 000",      // a digit over
        "XX89 3704 0044 0532 0130 00",       // no such country
        "de89 3704 0044 0532 0130 00",       // not in capitals
        "DE89  3704 0044 0532 0130 00",      // two spaces inside an account number
        "4111 1111 1111 1112",               // Luhn fails
        "1234 5678 9012 3456",               // Luhn fails, no issuer
        "0000 0000 0000 0000",               // Luhn holds, no issuer
        "1111 1111 1111 1117",               // Luhn holds, no issuer
        "8888 8888 8888 8888",               // Luhn holds, no issuer
        "4111 1111 1111",                    // too short for a card
        "41111111111111111111",              // twenty digits: too long
        "3782 822463 100050",                // American Express has fifteen digits
        "X4111111111111111",                 // part of a word
        "94111111111111111",                 // part of a longer number
        "Order 2026 1216 0000 0000 shipped", // a plain long number
    };
    for (const char* number : numbers) {
        EXPECT_FALSE(takenAsBankNumber(QString::fromUtf8(number))) << number;
    }
    // What stays there is read by the other rules as before.
    EXPECT_EQ(matchesIn(QStringLiteral("total 1,234.50 of 12")), QStringList{QStringLiteral("1:1,234.50")});
}

TEST(BankNumbers, NumbersBesideOthersAreFoundApart)
{
    struct Case
    {
        const char* text;
        QStringList found;
    } cases[] = {
        {"IBAN DE89 3704 0044 0532 0130 00 BIC COBADEFFXXX",
         {QStringLiteral("%1:DE89 3704 0044 0532 0130 00").arg(ObjDetIban)}},
        {"Card 4111 1111 1111 1111 exp 12 29", {QStringLiteral("%1:4111 1111 1111 1111").arg(ObjDetPaymentCard)}},
        {"a@b.cn paid with 5555555555554444",
         {QStringLiteral("%1:a@b.cn").arg(ObjDetEmail), QStringLiteral("%1:5555555555554444").arg(ObjDetPaymentCard)}},
        {"from DE89370400440532013000 to GB82WEST12345698765432",
         {QStringLiteral("%1:DE89370400440532013000").arg(ObjDetIban),
          QStringLiteral("%1:GB82WEST12345698765432").arg(ObjDetIban)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesIn(QString::fromUtf8(c.text)), c.found) << c.text;
    }
}

TEST(BankNumbers, TheChecksOnTheLettersAndDigitsAlone)
{
    struct Case
    {
        const char* compact;
        bool iban;
        bool card;
    } cases[] = {
        {"DE89370400440532013000", true, false},
        {"DE89370400440532013001", false, false},
        {"SA0380000000608010167519", true, false},
        {"4111111111111111", false, true},
        {"4111111111111112", false, false},
        {"378282246310005", false, true},
        {"", false, false},
        {"DE", false, false},
        {"4", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BankNumbers::isIban(QString::fromLatin1(c.compact)), c.iban) << c.compact;
        EXPECT_EQ(BankNumbers::isPaymentCard(QString::fromLatin1(c.compact)), c.card) << c.compact;
    }
}

// Every kind of object, from the first to the last the selector knows, with whether the mosaic
// hides it by itself and whether it is read from the text.
TEST(ObjDetKinds, EveryKindIsHiddenOrLeftForAReason)
{
    struct Kind
    {
        int kind;
        bool hidden;
        bool text;
        const char* why;
    };
    const Kind kinds[] = {
        {ObjDetText, false, true, "plain text is the picture's content"},
        {ObjDetNumber, false, true, "an ordinary number tells nothing of a person"},
        {ObjDetPhone, true, true, "reaches a person"},
        {ObjDetEmail, true, true, "reaches a person"},
        {ObjDetIP, true, true, "reaches a machine"},
        {ObjDetURL, true, true, "may hold a private address or a token"},
        {ObjDetNickname, true, true, "names a person"},
        {ObjDetAvatar, true, false, "shows a person"},
        {ObjDetButton, false, false, "a control of the window"},
        {ObjDetQRCode, true, false, "decodes to whatever it holds"},
        {ObjDetIban, true, true, "pays into an account"},
        {ObjDetPaymentCard, true, true, "pays from an account"},
    };
    int listed = 0;
    for (int kind = ObjDetText; kind <= ObjDetLastKind; ++kind) {
        const Kind* entry = nullptr;
        for (const Kind& k : kinds) {
            entry = k.kind == kind ? &k : entry;
        }
        ASSERT_NE(entry, nullptr) << "kind " << kind << " is not listed with its reason";
        ++listed;
        EXPECT_TRUE(isKnownObjDetKind(kind)) << entry->why;
        EXPECT_EQ(isPrivateObjDetKind(kind), entry->hidden) << "kind " << kind << ": " << entry->why;
        EXPECT_EQ(isTextObjDetKind(kind), entry->text) << "kind " << kind << ": " << entry->why;
    }
    EXPECT_EQ(listed, int(sizeof(kinds) / sizeof(kinds[0]))) << "a listed kind the selector does not know";
    EXPECT_FALSE(isKnownObjDetKind(ObjDetLastKind + 1));
}
