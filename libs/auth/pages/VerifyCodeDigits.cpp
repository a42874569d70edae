#include "VerifyCodeDigits.h"

namespace JuxAuth {

QString verifyCodeDigits(const QString& text)
{
    QString digits;
    const int size = text.size();
    for (int i = 0; i < size && digits.size() < kVerifyCodeLength; ++i) {
        uint ucs4 = text.at(i).unicode();
        if (QChar::isHighSurrogate(ucs4) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ucs4 = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // Fullwidth, Arabic-Indic and other decimal digits count by their value: the field and
        // the service take 0-9 only.
        if (QChar::category(ucs4) == QChar::Number_DecimalDigit) {
            const int value = QChar::digitValue(ucs4);
            if (value >= 0 && value <= 9) {
                digits.append(QLatin1Char(char('0' + value)));
            }
        }
    }
    return digits;
}

} // namespace JuxAuth
