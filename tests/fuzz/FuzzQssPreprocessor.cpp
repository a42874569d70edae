// Fuzz target: the style-sheet pre-processor. The first byte picks the scale; a sheet without
// any of the rules' markers comes back unchanged, and nothing crashes or hangs.
#include "FuzzSupport.h"

#include "style/QssPreprocessor.h"

#include <QMap>
#include <QString>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    static const double kRatios[] = {1.0, 1.25, 1.5, 2.0, 0.0, -1.0, 1e9, 3.75};
    const double ratio = kRatios[data[0] % (sizeof kRatios / sizeof kRatios[0])];
    const QString sheet = QString::fromUtf8(velmo_fuzz::inputBytes(data + 1, size - 1));
    const QMap<QString, QString> vars{{QStringLiteral("accent"), QStringLiteral("#3478f6")},
                                      {QStringLiteral("pad"), QStringLiteral("var(pad) 2pt sca(4)")},
                                      {QStringLiteral("empty"), QString()}};

    const QString handled = velmo::style::handleQssCore(sheet, ratio, vars);
    const bool marked = sheet.contains(QLatin1String("pt")) || sheet.contains(QLatin1String("sca(")) ||
                        sheet.contains(QLatin1String("var(")) || sheet.contains(QLatin1String("sys#"));
    if (!marked) {
        VELMO_FUZZ_CHECK(handled == sheet);
    }
    for (const bool light : {true, false}) {
        const QString kept = velmo::style::removeOtherModeLines(handled, light);
        if (!handled.contains(QLatin1String("mode#"))) {
            VELMO_FUZZ_CHECK(kept == handled);
        }
    }
    return 0;
}
