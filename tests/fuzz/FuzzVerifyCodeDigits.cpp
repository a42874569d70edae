// Fuzz target: the digits a pasted text gives the verification-code field. At most six, each
// 0-9, and exactly the decimal digits of the text's code points in order, by their value.
#include "FuzzSupport.h"

#include "auth/pages/VerifyCodeDigits.h"

#include <QVector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    // Both readings: UTF-8 text and raw UTF-16 units (lone surrogates included).
    const QString texts[] = {
        QString::fromUtf8(bytes),
        QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2),
    };
    for (const QString& text : texts) {
        const QString digits = JuxAuth::verifyCodeDigits(text);
        VELMO_FUZZ_CHECK(digits.size() <= JuxAuth::kVerifyCodeLength);
        QString expected;
        for (uint ucs4 : text.toUcs4()) {
            if (expected.size() < JuxAuth::kVerifyCodeLength &&
                QChar::category(ucs4) == QChar::Number_DecimalDigit) {
                expected.append(QLatin1Char(char('0' + QChar::digitValue(ucs4))));
            }
        }
        VELMO_FUZZ_CHECK(digits == expected);
        for (QChar ch : digits) {
            VELMO_FUZZ_CHECK(ch >= QLatin1Char('0') && ch <= QLatin1Char('9'));
        }
    }
    return 0;
}
