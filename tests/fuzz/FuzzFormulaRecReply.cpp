// Fuzz target: the formula recognition service's reply. A reply that parses holds no more formulas
// than its "result" array has elements and no formula longer than the body; written back as a
// reply it parses to the same list; what a window typesets of it stays within the bounds and keeps
// the order.
#include "FuzzSupport.h"

#include "formularec/FormulaRecReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = velmo_fuzz::inputBytes(data, size);
    const std::optional<QStringList> formulas = FormulaRecReply::parse(body);
    if (!formulas) {
        return 0;
    }
    for (const QString& formula : *formulas) {
        VELMO_FUZZ_CHECK(formula.size() <= body.size());
    }
    // A lone surrogate (escaped in the JSON text) has no UTF-8 form to be written back in.
    const bool writable = std::all_of(formulas->cbegin(), formulas->cend(),
                                      [](const QString& f) { return QString::fromUtf8(f.toUtf8()) == f; });
    if (writable) {
        const QJsonObject again{{QStringLiteral("result"), QJsonArray::fromStringList(*formulas)}};
        VELMO_FUZZ_CHECK(FormulaRecReply::parse(QJsonDocument(again).toJson()) == formulas);
    }

    int dropped = -1;
    const QStringList kept = FormulaRecReply::typesettable(*formulas, &dropped);
    VELMO_FUZZ_CHECK(kept.size() <= FormulaRecReply::kMaxFormulas);
    VELMO_FUZZ_CHECK(kept.size() + dropped == formulas->size());
    int from = 0;
    for (const QString& formula : kept) {
        VELMO_FUZZ_CHECK(formula.size() <= FormulaRecReply::kMaxFormulaChars);
        from = formulas->indexOf(formula, from);
        VELMO_FUZZ_CHECK(from >= 0);
        ++from;
    }
    return 0;
}
