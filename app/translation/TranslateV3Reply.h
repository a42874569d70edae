#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

// The block reply of the image translation service (version "v3"): its strict check against the
// request's blocks, its merge with them, and the request blocks a later re-request sends.
namespace TranslateV3Reply {

// False with the reason (translated) when the reply does not answer exactly the request's
// blocks: version, languages, count, ids, types, status and the texts each status needs.
bool validate(const QJsonObject& reply, const QJsonArray& requestBlocks, QString* errorText);

// The reply with one block per request block in request order: the request's geometry, the
// service's texts (also under their other names) and the other members of both; "sourceText"
// and "translatedText" of the whole result joined from the blocks.
QJsonObject merge(const QJsonObject& reply, const QJsonArray& requestBlocks);

// Gives the picture of a block (Base64 JPEG) when it can be cut again, else empty.
using BlockPicture = std::function<QString(const QJsonObject& block)>;

// The request blocks for re-requesting a shown result: every block with source text becomes a
// text block of that text. A block the service returned without source text stays the picture
// it was sent as (from `previousBlocks` by id, else cut again by `picture`), or is left out
// when there is no picture to send. No blocks in the result: `previousBlocks` unchanged.
QJsonArray refreshRequestBlocks(const QJsonObject& result, const QJsonArray& previousBlocks,
                                const BlockPicture& picture);

} // namespace TranslateV3Reply
