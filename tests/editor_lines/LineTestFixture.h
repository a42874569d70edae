#pragma once

#include "EditorTestKinds.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/items/line/EditItemLine.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velmo::test {

// A canvas with the line kinds registered and their defaults restored around each test.
class LineTestFixture : public ::testing::Test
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
        const char* keys[] = {"MarkBar.Arrow.LineShape",        "MarkBar.Arrow.Color",
                              "MarkBar.Arrow.PenWidth",         "MarkBar.Arrow.PenStyle",
                              "MarkBar.BrokenLine.Color",       "MarkBar.BrokenLine.PenWidth",
                              "MarkBar.BrokenLine.PenStyle",    "MarkBar.BrokenLine.StraightCurveMode",
                              "MarkBar.BrokenLine.Fill",        "MarkBar.BrokenLine.StartArrowType",
                              "MarkBar.BrokenLine.EndArrowType", "MarkBar.Common.Color"};
        for (const char* key : keys) {
            ConfStorage::instance()->setToDefault(QString::fromLatin1(key), false);
        }
        GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
        mark.useTheSameColorForAllTools = false;
        mark.markSecondaryEditing = 1;
        mark.arrowDisableCurveControlPoint = false;
        mark.limitContentToSelection = true;
    }

    static void send(EditItem* item, QEvent::Type type, QPointF scenePos, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = {})
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        event.setButtons(button);
        event.setModifiers(modifiers);
        switch (type) {
        case QEvent::GraphicsSceneMousePress:
            item->mousePressEvent(&event);
            break;
        case QEvent::GraphicsSceneMouseMove:
            item->mouseMoveEvent(&event);
            break;
        case QEvent::GraphicsSceneMouseDoubleClick:
            item->mouseDoubleClickEvent(&event);
            break;
        default:
            item->mouseReleaseEvent(&event);
            break;
        }
    }

    // A new item of the kind at the point, focused as the manager makes it.
    EditItemLine* start(const char* kind, QPointF at)
    {
        EditItem* item = EditItemMeta::get(QString::fromLatin1(kind))->create(at, canvas.manage);
        canvas.manage->setupNewItem(item);
        return dynamic_cast<EditItemLine*>(item);
    }

    // Press (made the item), drag and release as the manager forwards them.
    EditItemLine* drag(const char* kind, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {})
    {
        EditItemLine* line = start(kind, from);
        send(line, QEvent::GraphicsSceneMouseMove, (from + to) / 2, Qt::LeftButton, modifiers);
        send(line, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton, modifiers);
        send(line, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, modifiers);
        now += 5000;
        return line;
    }

    QImage render(QColor background = Qt::white) const
    {
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(background);
        QPainter painter(&image);
        canvas.scene->render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
        return image;
    }

    int recordCount() const { return canvas.manage->unredo()->records().size(); }

    velmo::test::StoreFolder storeDir;
    TestCanvas canvas;
    qint64 now = 1700000000000;
};

} // namespace velmo::test
