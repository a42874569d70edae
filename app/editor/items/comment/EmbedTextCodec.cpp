#include "editor/items/comment/EmbedTextCodec.h"

#include "utils/BoundedVariantReader.h"
#include "utils/VariantBytes.h"

namespace EmbedTextCodec {

QByteArray encode(const EmbedTextParam& style, const QList<EmbedTextPath>& texts)
{
    QVariantList list;
    for (const EmbedTextPath& text : texts) {
        list.append(text.toBytes());
    }
    return toQByteArray(
        QVariantMap{{QStringLiteral("textPaths"), toQByteArray(list)}, {QStringLiteral("txtParam"), style.toBytes()}});
}

bool decode(const QByteArray& bytes, EmbedTextParam* style, QList<EmbedTextPath>* texts)
{
    QVariantMap map;
    QVariantMap styleMap;
    QVariantList list;
    if (!BoundedVariantReader::readVariantMap(bytes, &map) ||
        map.value(QStringLiteral("txtParam")).userType() != QMetaType::QByteArray ||
        map.value(QStringLiteral("textPaths")).userType() != QMetaType::QByteArray ||
        !BoundedVariantReader::readVariantMap(map.value(QStringLiteral("txtParam")).toByteArray(), &styleMap) ||
        !BoundedVariantReader::readVariantList(map.value(QStringLiteral("textPaths")).toByteArray(), &list) ||
        list.size() > kMaxTexts) {
        return false;
    }
    const EmbedTextParam newStyle = EmbedTextParam::fromMap(styleMap);
    QList<EmbedTextPath> newTexts;
    for (const QVariant& entry : list) {
        QVariantMap textMap;
        EmbedTextPath text;
        if (entry.userType() != QMetaType::QByteArray ||
            !BoundedVariantReader::readVariantMap(entry.toByteArray(), &textMap) ||
            !EmbedTextPath::fromMap(textMap, &text)) {
            return false;
        }
        text.follow = newStyle.followArrow;
        newTexts.append(text);
    }
    *style = newStyle;
    *texts = newTexts;
    return true;
}

} // namespace EmbedTextCodec
