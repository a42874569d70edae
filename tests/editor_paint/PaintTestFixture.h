#pragma once

#include "LineTestFixture.h"

#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"
#include "actionsbar/ActionsBar.h"
#include "editor/EditCtrlCheckBox.h"

#include <QGraphicsRectItem>
#include <QDataStream>
#include <QGraphicsSceneWheelEvent>

namespace velmo::test {

// A canvas with a two-colour background (left half blue-grey, right half light) for the painting
// kinds, their defaults restored around each test.
class PaintTestFixture : public LineTestFixture
{
protected:
    static constexpr QRgb kLeft = 0xff4060a0;
    static constexpr QRgb kRight = 0xffe0e0e0;

    void SetUp() override
    {
        LineTestFixture::SetUp();
        resetKinds();
        addBackground(canvas);
    }
    void TearDown() override
    {
        resetKinds();
        LineTestFixture::TearDown();
    }

    static void addBackground(TestCanvas& target)
    {
        auto* left = new QGraphicsRectItem(QRectF(0, 0, 200, 300));
        left->setBrush(QColor(kLeft));
        left->setPen(Qt::NoPen);
        left->setZValue(-1);
        target.scene->addItem(left);
        auto* right = new QGraphicsRectItem(QRectF(200, 0, 200, 300));
        right->setBrush(QColor(kRight));
        right->setPen(Qt::NoPen);
        right->setZValue(-1);
        target.scene->addItem(right);
    }

    static void resetKinds()
    {
        for (const char* kind : {"Pencil", "Marker", "Mosaic"}) {
            for (const char* param : {"Color", "PenWidth", "PenStyle", "PathMode", "MarkerBlendMode", "RectRoundRadius",
                                      "MosaicMode", "MosaicStrength", "BlurStrength"}) {
                const QString key = QStringLiteral("MarkBar.%1.%2").arg(QLatin1String(kind), QLatin1String(param));
                if (ConfStorage::instance()->contains(key)) {
                    ConfStorage::instance()->setToDefault(key, false);
                }
            }
        }
        GlobalSettings::instance().mark.useTheSameColorForAllTools = false;
        GlobalSettings::instance().mark.highlighterDefaultMode = 0;
        GlobalSettings::instance().mark.pencilCursorType = 3;
    }

    template <class T> static void set(const QString& key, const T& value) { ConfStorage::instance()->set(key, value); }

    // A free-hand gesture or a first-move drag of a kind, as the manager makes and forwards it.
    EditItem* gesture(const char* kind, const QVector<QPointF>& points, Qt::KeyboardModifiers modifiers = {})
    {
        EditItem* item = EditItemMeta::get(QString::fromLatin1(kind))->create(points.first(), canvas.manage);
        canvas.manage->setupNewItem(item);
        for (int i = 1; i < points.size(); ++i) {
            send(item, QEvent::GraphicsSceneMouseMove, points.at(i), Qt::LeftButton, modifiers);
        }
        send(item, QEvent::GraphicsSceneMouseRelease, points.last(), Qt::LeftButton, modifiers);
        now += 5000;
        return item;
    }

    // The canvas as exported: no handles or frames.
    static QImage exportImage(TestCanvas& target)
    {
        return RenderSceneImage(target.scene, QSize(400, 300), QRectF(0, 0, 400, 300), QPainterFlag::NoItemBoard)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }
    QImage exportImage() { return exportImage(canvas); }

    static bool wheel(EditItem* item, int delta)
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(delta);
        event.setAccepted(false);
        item->ctrlWheelEvent(&event);
        return event.isAccepted();
    }

    // Each item's map in its saved form (QVariant compares most stream types by address).
    static QList<QByteArray> savedMaps(TrigerGraphicEditManage* manage)
    {
        QList<QByteArray> maps;
        for (EditItem* item : manage->editItems()) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << item->dumpSaveParams();
            maps.append(bytes);
        }
        return maps;
    }

    // How many pixels differ (-1 for another size); where, in the failure message.
    static int differingPixels(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) {
            return -1;
        }
        int n = 0;
        QRect where;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++n;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        if (n > 0) {
            ADD_FAILURE() << n << " pixels differ within (" << where.x() << ", " << where.y() << ") "
                          << where.width() << "x" << where.height();
        }
        return n;
    }
};

} // namespace velmo::test
