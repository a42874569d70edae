#pragma once

#include "EditorTestKinds.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/items/automosaic/EditItemAutoMosaic.h"
#include "editor/items/automosaic/MarkAutoMosaicConfig.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QGraphicsRectItem>

#include <gtest/gtest.h>

namespace velmo::test {

// A 400x300 pin canvas whose background is a one-pixel checkerboard (a mosaic or blur turns it
// grey), with the auto mosaic's defaults restored around each test.
class AutoMosaicTestFixture : public ::testing::Test
{
protected:
    using Object = EditItemAutoMosaic::CachedObject;

    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        restoreDefaults();
        GlobalSettings::instance().mark.autoProcessPrivacyMosaic = true;
        addCheckerboard(canvas);
        canvas.manage->unredo()->setClock([this]() { return now; });
    }
    void TearDown() override
    {
        restoreDefaults();
        EditItemAutoMosaic::setRecognitionStarter({});
        EditItemAutoMosaic::setNoticeShower({});
        EditItemAutoMosaic::setRecognitionTimeoutMs(30000);
    }

    static void restoreDefaults()
    {
        for (const char* param : {"MosaicMode", "MosaicStrength", "BlurStrength", "SyncEnabled"}) {
            const QString key = MarkAutoMosaicConfig::instance().key(param);
            if (ConfStorage::instance()->contains(key)) {
                ConfStorage::instance()->setToDefault(key, false);
            }
        }
    }

    static void addCheckerboard(TestCanvas& target)
    {
        QImage board(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < board.height(); ++y) {
            for (int x = 0; x < board.width(); ++x) {
                board.setPixel(x, y, (x + y) % 2 ? 0xff000000 : 0xffffffff);
            }
        }
        auto* background = target.scene->addPixmap(QPixmap::fromImage(board));
        background->setZValue(-1);
    }

    // A new item on the canvas, recorded as added, its first result armed for undo.
    EditItemAutoMosaic* newItem(TestCanvas& target)
    {
        auto* item = new EditItemAutoMosaic(target.manage);
        target.manage->setupNewItem(item);
        target.manage->unredo()->commitAdd(item);
        item->armFirstResultUndo();
        now += 5000;
        return item;
    }

    static Object object(int kind, QRectF rect, QVector<QPointF> polygon = {})
    {
        Object o;
        o.kind = kind;
        o.rect = rect;
        o.polygon = polygon;
        return o;
    }

    static QVector<bool> maskedFlags(const EditItemAutoMosaic* item)
    {
        QVector<bool> flags;
        for (const AutoMosaicRegion& region : item->regions()) {
            flags << region.masked;
        }
        return flags;
    }

    static int regionItems(const EditItemAutoMosaic* item)
    {
        int count = 0;
        for (const AutoMosaicRegion& region : item->regions()) {
            count += region.item ? 1 : 0;
        }
        return count;
    }

    velmo::test::StoreFolder storeDir;
    TestCanvas canvas;
    qint64 now = 1000000;
};

} // namespace velmo::test
