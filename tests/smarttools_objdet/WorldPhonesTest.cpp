// The privacy mosaic's telephone numbers of every region (libphonenumber, through the smart tools'
// library as the program loads it) and its runs across the recognition's word breaks: each number
// as its country writes it is one Phone match over all its characters, numbers it must not take
// stay what they were, and an address or a link cut by a word break is matched whole.
#include "smarttools/SmartToolsLibrary.h"
#include "smarttools/objdet/ObjDetObject.h"
#include "smarttools/objdet/SensitiveText.h"

#include <gtest/gtest.h>

namespace {

QStringList found(const QString& text, const PhoneNumberFinder& phones = &SmartToolsLibrary::findPhoneNumbers)
{
    QStringList matches;
    for (const SensitiveMatch& m : findSensitiveText(text, phones)) {
        matches << QStringLiteral("%1:%2").arg(m.kind).arg(text.mid(m.start, m.end - m.start + 1));
    }
    return matches;
}

TEST(WorldPhones, EachCountrysNumberIsOnePhoneMatchOverAllItsCharacters)
{
    const char* numbers[] = {
        "+1 (415) 555-0132", "(415) 555-0132",    "+44 20 7946 0958", "020 7946 0958",     "+49 30 901820",
        "030 12345678",      "+33 1 42 68 53 00", "01 42 68 53 00",   "+81 3-1234-5678",   "03-1234-5678",
        "+61 2 9876 5432",   "0412 345 678",      "+91 98765 43210",  "+55 11 91234-5678", "+7 495 123-45-67",
        "+34 912 345 678",   "+39 06 1234 5678",  "+52 55 1234 5678", "+86 10 6552 9988",  "+82 2-312-3456",
        "+31 20 123 4567",
    };
    for (const char* number : numbers) {
        const QString text = QStringLiteral("Call %1 today").arg(QString::fromUtf8(number));
        EXPECT_EQ(found(text),
                  QStringList{QStringLiteral("%1:%2").arg(ObjDetPhone).arg(QString::fromUtf8(number))})
            << number;
    }
    // The one country's pattern still claims its numbers first.
    EXPECT_EQ(found(QStringLiteral("a@b.cn 13812345678")), (QStringList{"3:a@b.cn", "2:13812345678"}));
}

TEST(WorldPhones, WhatIsNoTelephoneNumberStaysWhatItWas)
{
    struct Case
    {
        const char* text;
        QStringList found;
    } cases[] = {
        {"Row 123 of the viewer text", {"1:123"}},
        {"on 2026-12-16 at 10:30", {"1:2026"}},
        {"build 20261216", {"1:20261216"}},
        {"total 1,234.50 of 12", {"1:1,234.50"}},
        {"host 192.168.1.20 up", {"4:192.168.1.20"}},
        {"Order 4521 shipped", {"1:4521"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(found(QString::fromUtf8(c.text)), c.found) << c.text;
    }
}

TEST(WorldPhones, AnAddressALinkOrANumberIsMatchedAcrossTheRecognitionsWordBreaks)
{
    struct Case
    {
        const char* text;
        QStringList found;
    } cases[] = {
        {"Mail alice. wong@example.com", {"3:alice. wong@example.com"}},
        {"Mail alice.wong @example.com now", {"3:alice.wong @example.com"}},
        {"see https://example.org/ private/page now", {"5:https://example.org/ private/page"}},
        {"Call +1 (415) 555- 0132", {"2:+1 (415) 555- 0132"}},
        {"Hello. World", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(found(QString::fromUtf8(c.text)), c.found) << c.text;
        // Without the world's numbers the joining still holds for addresses and links.
        if (!QString::fromUtf8(c.text).startsWith(QLatin1String("Call"))) {
            EXPECT_EQ(found(QString::fromUtf8(c.text), {}), c.found) << c.text;
        }
    }
}

} // namespace
