#include "formularec/FormulaRecReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace FormulaRecReply {

std::optional<QStringList> parse(const QByteArray& body)
{
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const auto result = object.constFind(QStringLiteral("result"));
    if (result == object.constEnd()) {
        return std::nullopt;
    }
    const QJsonArray elements = result->toArray();
    QStringList formulas;
    formulas.reserve(elements.size());
    for (const QJsonValue& element : elements) {
        formulas.append(element.toString());
    }
    return formulas;
}

QStringList typesettable(const QStringList& formulas, int* dropped)
{
    QStringList kept;
    for (const QString& formula : formulas) {
        if (kept.size() < kMaxFormulas && formula.size() <= kMaxFormulaChars) {
            kept.append(formula);
        }
    }
    if (dropped) {
        *dropped = formulas.size() - kept.size();
    }
    return kept;
}

} // namespace FormulaRecReply
