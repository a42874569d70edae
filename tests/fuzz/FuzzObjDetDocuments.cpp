// Fuzz target: the text-recognition and code documents the mosaic selector builds its objects
// from. The input's first byte picks how the rest is split into the two documents; any bytes
// read without crashing, every code object has its four corners, and every object's kind is known.
#include "FuzzSupport.h"

#include "smarttools/objdet/ObjDetListBuilder.h"
#include "smarttools/objdet/SensitiveText.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (velmo_fuzz::silenceQtMessages(), true);
    Q_UNUSED(quiet);
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    const int split = bytes.isEmpty() ? 0 : static_cast<int>(static_cast<uchar>(bytes.at(0))) * bytes.size() / 256;
    const QByteArray rest = bytes.mid(1);
    const QJsonDocument text = QJsonDocument::fromJson(rest.left(split));
    const QJsonDocument codes = QJsonDocument::fromJson(rest.mid(split));
    const QJsonDocument whole = QJsonDocument::fromJson(rest);

    const QVector<ParsedBlock> blocks = parseTextDocument(text.isNull() ? whole : text);
    const ParsedCodes parsedCodes = parseCodeDocument(codes.isNull() ? whole : codes);
    for (const QVector<QPointF>& corners : parsedCodes.corners) {
        VELMO_FUZZ_CHECK(corners.size() == 4);
    }
    for (const ParsedBlock& block : blocks) {
        for (const ParsedLine& line : block.lines) {
            QVector<SensitiveMatch> matches = findSensitiveText(line.text);
            placeMatches(matches, line);
            for (const SensitiveMatch& m : matches) {
                VELMO_FUZZ_CHECK(m.start >= 0 && m.start <= m.end && m.end < line.text.size());
                VELMO_FUZZ_CHECK(m.polygon.isEmpty() || m.polygon.size() == 4);
            }
        }
    }
    ObjDetListBuilder builder;
    const QVector<ObjDetObject> objects = builder.build({}, blocks, parsedCodes);
    for (const ObjDetObject& object : objects) {
        VELMO_FUZZ_CHECK(isKnownObjDetKind(object.kind));
        VELMO_FUZZ_CHECK(object.kind != ObjDetQRCode || object.polygon.size() == 4);
    }
    VELMO_FUZZ_CHECK(ObjDetListBuilder::shieldedRects(blocks, parsedCodes).size()
                     == blocks.size() + parsedCodes.corners.size());
    return 0;
}
