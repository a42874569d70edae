#pragma once

#include "EditorTestKinds.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/items/serial/EditItemSerial.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velmo::test {

// A canvas with the text kinds registered and their defaults restored around each test.
class TextKindsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        restoreDefaults();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(canvas.scene, &activate);
        canvas.manage->unredo()->setClock([this]() { return now; });
    }
    void TearDown() override { restoreDefaults(); }

    static void restoreDefaults()
    {
        for (const QString& key : ConfStorage::instance()->registeredKeys()) {
            if (key.startsWith(QLatin1String("MarkBar.Text.")) || key.startsWith(QLatin1String("MarkBar.Watermark."))) {
                ConfStorage::instance()->setToDefault(key, false);
            }
        }
        GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
        mark.useTheSameColorForAllTools = false;
        mark.textAutoLineWrap = 0;
        mark.limitContentToSelection = true;
    }

    // The marker tool's defaults and numbering settings, and no number kept across canvases.
    static void restoreSerialDefaults()
    {
        for (const QString& key : ConfStorage::instance()->registeredKeys()) {
            if (key.startsWith(QLatin1String("MarkBar.Serial."))) {
                ConfStorage::instance()->setToDefault(key, false);
            }
        }
        GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
        mark.serialAutoUpdate = true;
        mark.serialStartFromZero = false;
        mark.serialGlobalCounting = false;
        EditItemSerial::resetGlobalSerialIndex();
    }

    template <class T> static void set(const char* key, const T& value)
    {
        ConfStorage::instance()->set(QString::fromLatin1(key), value);
    }

    QImage render(QColor background = Qt::white) const
    {
        const QRectF r = canvas.scene->sceneRect();
        QImage image(r.size().toSize(), QImage::Format_ARGB32);
        image.fill(background);
        QPainter painter(&image);
        canvas.scene->render(&painter, QRectF(QPointF(0, 0), r.size()), r);
        return image;
    }

    int recordCount() const { return canvas.manage->unredo()->records().size(); }

    velmo::test::StoreFolder storeDir;
    TestCanvas canvas;
    qint64 now = 1700000000000;
};

} // namespace velmo::test
