// Fuzz target: CSS colour text. A colour that parses has its channels in range, and written back
// as "#rrggbbaa" and as "rgba(...)" it parses to itself.
#include "FuzzSupport.h"

#include "base/CssColor.h"

#include <QString>

#include <cmath>

namespace {

bool sameColour(const CssColor& a, const CssColor& b, float alphaTolerance)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && std::fabs(a.alpha - b.alpha) <= alphaTolerance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CssColor colour = ParseCssColor(QString::fromUtf8(velmo_fuzz::inputBytes(data, size)));
    if (!colour.isValid()) {
        return 0;
    }
    VELMO_FUZZ_CHECK(colour.alpha >= 0.0f && colour.alpha <= 1.0f);

    const int alphaByte = int(std::lround(colour.alpha * 255.0f));
    const QString hex = QStringLiteral("#%1%2%3%4")
                            .arg(colour.red, 2, 16, QLatin1Char('0'))
                            .arg(colour.green, 2, 16, QLatin1Char('0'))
                            .arg(colour.blue, 2, 16, QLatin1Char('0'))
                            .arg(alphaByte, 2, 16, QLatin1Char('0'));
    // The alpha byte is the nearest of 256 steps.
    VELMO_FUZZ_CHECK(sameColour(ParseCssColor(hex), colour, 0.501f / 255.0f));

    const QString function = QStringLiteral("rgba(%1, %2, %3, %4)")
                                 .arg(colour.red)
                                 .arg(colour.green)
                                 .arg(colour.blue)
                                 .arg(double(colour.alpha), 0, 'g', 9);
    VELMO_FUZZ_CHECK(sameColour(ParseCssColor(function), colour, 1e-6f));
    return 0;
}
