// Fuzz target: the auto mosaic's saved state ("AutoMosaic.StateData" regions) and object list
// ("AutoMosaic.CachedObjects" JSON), and the QR-code filter of its detection. The first byte
// picks which; any bytes read without crashing, within the bounds, and what was read writes
// back to the same.
#include "FuzzSupport.h"

#include "editor/items/automosaic/AutoMosaicCodes.h"
#include "editor/items/automosaic/AutoMosaicState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (velmo_fuzz::silenceQtMessages(), true);
    Q_UNUSED(quiet);
    const QByteArray bytes = velmo_fuzz::inputBytes(data, size);
    const int which = bytes.isEmpty() ? 0 : static_cast<uchar>(bytes.at(0)) % 3;
    const QByteArray rest = bytes.mid(1);
    if (which == 0) {
        const QVector<AutoMosaicRegion> regions = AutoMosaicState::readRegions(rest);
        VELMO_FUZZ_CHECK(qint64(regions.size()) * 33 <= rest.size());
        const QVector<AutoMosaicRegion> again =
            AutoMosaicState::readRegions(AutoMosaicState::writeRegions(regions));
        VELMO_FUZZ_CHECK(again.size() == regions.size());
    } else if (which == 1) {
        const QVector<ObjDetObject> objects = AutoMosaicState::readObjects(rest);
        VELMO_FUZZ_CHECK(objects.size() <= AutoMosaicState::kMaxObjects);
        for (const ObjDetObject& object : objects) {
            VELMO_FUZZ_CHECK(std::isfinite(object.rect.x()) && std::isfinite(object.rect.width()));
            VELMO_FUZZ_CHECK(object.polygon.size() <= AutoMosaicState::kMaxPoints);
        }
        VELMO_FUZZ_CHECK(AutoMosaicState::readObjects(AutoMosaicState::writeObjects(objects)).size() ==
                         objects.size());
    } else {
        const QRectF area(10, 10, 500, 400);
        // Either the screenshot's own form or the lists.
        const QJsonDocument kept = codesInsideArea(codeListDocument(QJsonDocument::fromJson(rest)), area);
        const QJsonArray positions = kept.object().value(QStringLiteral("posList")).toArray();
        VELMO_FUZZ_CHECK(positions.size() ==
                         kept.object().value(QStringLiteral("textList")).toArray().size());
        for (const QJsonValue& corners : positions) {
            VELMO_FUZZ_CHECK(corners.toArray().size() == 8);
            for (const QJsonValue& n : corners.toArray()) {
                VELMO_FUZZ_CHECK(n.toDouble() >= 0 && n.toDouble() <= 500);
            }
        }
    }
    return 0;
}
