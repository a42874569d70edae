#pragma once

#include "editor/items/comment/EmbedTextParam.h"
#include "editor/items/comment/EmbedTextPath.h"

#include <QByteArray>
#include <QList>

// The stored form of a line's comments (its "EmbedText" bytes): a variant map holding the style
// ("txtParam") and the list of comments ("textPaths"), each level in Qt's data-stream form.
namespace EmbedTextCodec {

// A saved list holding more comments than this is refused as damaged.
constexpr int kMaxTexts = 4096;

QByteArray encode(const EmbedTextParam& style, const QList<EmbedTextPath>& texts);
// Every level is read with its counts checked against the bytes left; false for any damage,
// and then the outputs are untouched.
bool decode(const QByteArray& bytes, EmbedTextParam* style, QList<EmbedTextPath>* texts);

} // namespace EmbedTextCodec
