#include "TypesetAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <utility>

namespace velmo::kits {

namespace {

bool finite(const QJsonArray& values)
{
    for (const QJsonValue& v : values) {
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            return false;
        }
    }
    return true;
}

} // namespace

TypesetAnswer::Kind TypesetAnswer::read(const QByteArray& line, qint64 id, int maxSide, TypesetResult* result)
{
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    if (answer.value(QStringLiteral("ready")).toBool()) {
        return Kind::Ready;
    }
    if (answer.value(QStringLiteral("id")).toDouble(-1) != double(id)) {
        return Kind::Other;
    }
    *result = TypesetResult();
    if (!answer.value(QStringLiteral("ok")).toBool()) {
        result->status = TypesetResult::Status::FormulaError;
        result->error = answer.value(QStringLiteral("error")).toString();
        return Kind::Answer;
    }
    for (const auto& [key, out] : {std::pair<QString, QByteArray*>{QStringLiteral("mathml"), &result->mathml},
                                   std::pair<QString, QByteArray*>{QStringLiteral("omml"), &result->omml}}) {
        if (!answer.contains(key)) {
            continue;
        }
        *out = answer.value(key).toString().toUtf8();
        if (out->isEmpty()) {
            result->status = TypesetResult::Status::FormulaError;
            result->error = QStringLiteral("no ") + key;
        } else {
            result->status = TypesetResult::Status::Done;
        }
        return Kind::Answer;
    }
    const double width = answer.value(QStringLiteral("width")).toDouble(-1);
    const double height = answer.value(QStringLiteral("height")).toDouble(-1);
    if (!(width >= 1 && width <= maxSide && height >= 1 && height <= maxSide)) {
        result->status = TypesetResult::Status::FormulaError;
        result->error = QStringLiteral("picture size out of range");
        return Kind::Answer;
    }
    result->status = TypesetResult::Status::Done;
    TypesetPicture& pic = result->picture;
    pic.width = int(width);
    pic.height = int(height);
    pic.svg = answer.value(QStringLiteral("svg")).toString().toUtf8();
    pic.main = answer.value(QStringLiteral("main")).toString().toUtf8();
    const QJsonArray pieces = answer.value(QStringLiteral("pieces")).toArray();
    for (const QJsonValue& v : pieces) {
        const QJsonObject o = v.toObject();
        const QJsonArray c = o.value(QStringLiteral("clip")).toArray();
        TypesetPicture::Piece piece;
        if (c.size() == 4 && finite(c)) {
            piece.clip = QRectF(c[0].toDouble(), c[1].toDouble(), c[2].toDouble(), c[3].toDouble());
        }
        piece.svg = o.value(QStringLiteral("svg")).toString().toUtf8();
        pic.pieces.push_back(piece);
    }
    return Kind::Answer;
}

} // namespace velmo::kits
