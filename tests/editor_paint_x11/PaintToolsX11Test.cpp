// The pencil, highlighter, mosaic and magnifier drawn by hand (XTest) on a canvas shown on the X
// server: each shows in the exported PNG without handles, undo and redo restore the pixels, and
// the canvas saved and loaded, also after the path-mode settings changed, gives the same maps and
// the same picture.
#include "PaintTestFixture.h"
#include "XTestInput.h"
#include "support/PointerSeen.h"

#include "editor/items/magnifier/EditItemMagnifier.h"

#include <QCursor>
#include <QProcess>
#include <QTest>

#include <functional>

using velmo::test::PaintTestFixture;

namespace {

class PaintToolsX11 : public PaintTestFixture
{
protected:
    void SetUp() override
    {
        PaintTestFixture::SetUp();
        ASSERT_TRUE(input.isOpen());
        show(canvas);
    }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(QStringLiteral("MarkBar.Magnifier.PathMode"), false);
        PaintTestFixture::TearDown();
    }
    static void show(velmo::test::TestCanvas& target)
    {
        target.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        target.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        target.view->setFrameShape(QFrame::NoFrame);
        target.view->resize(400, 300);
        target.view->show();
        target.view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(target.view));
    }
    QPoint onScreen(QPointF scenePos) const
    {
        return canvas.view->viewport()->mapToGlobal(canvas.view->mapFromScene(scenePos));
    }
    // A left-button drag by hand, in steps, each handled by the canvas before the next.
    void drag(QPointF from, QPointF to)
    {
        velmo::test::PointerSeen seen;
        const auto handled = [&](QEvent::Type type, const QPoint& at) {
            input.sync();
            EXPECT_TRUE(seen.waitFor(type, at)) << "the canvas has not heard of " << int(type) << " at " << at.x()
                                                << "," << at.y();
        };
        const QPoint start = onScreen(from);
        if (QCursor::pos() != start) {
            input.moveTo(start);
            handled(QEvent::MouseMove, start);
        }
        input.button(1, true);
        handled(QEvent::MouseButtonPress, start);
        QPoint at = start;
        for (int i = 1; i <= 16; ++i) {
            at = onScreen(from + (to - from) * i / 16.0);
            input.moveTo(at);
            handled(QEvent::MouseMove, at);
        }
        input.button(1, false);
        handled(QEvent::MouseButtonRelease, at);
        now += 5000;
    }
    bool passesPngcheck(const QImage& image)
    {
        const QString path = storeDir.filePath(QStringLiteral("export.png"));
        if (!image.save(path, "PNG")) {
            return false;
        }
        QProcess check;
        check.start(QStringLiteral("pngcheck"), {path});
        return check.waitForFinished(10000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
    }

    XTestInput input;
};

struct PaintCase
{
    const char* kind;
    std::function<void()> settings;
    QPointF from;
    QPointF to;
    // Checks the drawn item and the exported picture.
    std::function<void(EditItem*, const QImage&)> probe;
    // The setting that decides between the stroke and the rectangle form, if the kind has two,
    // and the form the drawn item is not.
    const char* pathModeKey;
    int otherPathMode;
    // Where the picture may change with the focus (a focused mosaic's cells start at the
    // canvas's corner, an unfocused one's at its own).
    QRect focusDependent;
};

// The picture with the area painted over, so that two pictures compare outside it.
QImage without(QImage image, const QRect& area)
{
    if (!area.isEmpty()) {
        QPainter painter(&image);
        painter.fillRect(area, Qt::magenta);
    }
    return image;
}

QRgb multiplied(QRgb below, QColor tint)
{
    return qRgb(qRed(below) * tint.red() / 255, qGreen(below) * tint.green() / 255, qBlue(below) * tint.blue() / 255);
}

bool nearRgb(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2;
}

TEST_F(PaintToolsX11, EachToolDrawnByHandExportsUndoesRedoesAndReloads)
{
    const PaintCase cases[] = {
        {"Pencil", [] { set(QStringLiteral("MarkBar.Pencil.Color"), QColor(0, 0, 255)); }, QPointF(50, 50),
         QPointF(150, 50),
         [](EditItem*, const QImage& image) {
             EXPECT_EQ(image.pixel(100, 50), qRgb(0, 0, 255));
             EXPECT_EQ(image.pixel(100, 80), PaintTestFixture::kLeft);
         },
         nullptr, 0, QRect()},
        {"Marker", [] {}, QPointF(40, 150), QPointF(360, 150),
         [](EditItem*, const QImage& image) {
             // The default highlighter multiplies in yellow.
             EXPECT_TRUE(nearRgb(image.pixel(100, 150), multiplied(PaintTestFixture::kLeft, Qt::yellow)));
             EXPECT_TRUE(nearRgb(image.pixel(300, 150), multiplied(PaintTestFixture::kRight, Qt::yellow)));
         },
         "MarkBar.Marker.PathMode", 2, QRect()},
        {"Mosaic",
         [] {
             set(QStringLiteral("MarkBar.Mosaic.PathMode"), 2);
             set(QStringLiteral("MarkBar.Mosaic.MosaicStrength"), 5.0);
         },
         QPointF(172, 50), QPointF(272, 100),
         [](EditItem*, const QImage& image) {
             // Cells of 5 pixels from the rectangle's corner: the one over the colours' border
             // at x = 200 (197 ... 201) is one mix of both, its neighbours are pure.
             const QRgb mixed = image.pixel(197, 60);
             EXPECT_NE(mixed, PaintTestFixture::kLeft);
             EXPECT_NE(mixed, PaintTestFixture::kRight);
             for (int x = 198; x <= 201; ++x) {
                 EXPECT_EQ(image.pixel(x, 60), mixed) << x;
             }
             EXPECT_EQ(image.pixel(196, 60), PaintTestFixture::kLeft);
             EXPECT_EQ(image.pixel(202, 60), PaintTestFixture::kRight);
             EXPECT_EQ(image.pixel(197, 120), PaintTestFixture::kLeft) << "below the rectangle";
         },
         "MarkBar.Mosaic.PathMode", 1, QRect(172, 50, 100, 50)},
        {"Magnifier", [] { set(QStringLiteral("MarkBar.Magnifier.PathMode"), 2); }, QPointF(150, 100),
         QPointF(250, 150),
         [](EditItem* item, const QImage& image) {
             auto* magnifier = dynamic_cast<EditItemMagnifier*>(item);
             ASSERT_NE(magnifier, nullptr);
             const QRectF display = magnifier->mapRectToScene(magnifier->displayRect());
             EXPECT_EQ(display.size(), QSizeF(150, 75));
             // Its outline in the magnifier's colour at the display's left edge.
             const QRgb edge = image.pixel(display.toRect().left(), int(display.center().y()));
             EXPECT_GT(qRed(edge), 200);
             EXPECT_LT(qGreen(edge), 80);
         },
         nullptr, 0, QRect()},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.kind);
        canvas.manage->discardAllItems();
        c.settings();
        const QImage before = exportImage();
        canvas.manage->switchEditTypeTo(QString::fromLatin1(c.kind));
        drag(c.from, c.to);
        ASSERT_EQ(canvas.manage->editItems().size(), 1);
        EditItem* item = canvas.manage->editItems().first();
        const QImage drawn = exportImage();
        // Focused or not, the export shows no handles.
        canvas.manage->exitEditMode();
        item->asGraphicsItem()->clearFocus();
        QCoreApplication::processEvents();
        const QImage after = exportImage();
        EXPECT_EQ(differingPixels(without(after, c.focusDependent), without(drawn, c.focusDependent)), 0)
            << "handles in the export";
        c.probe(item, after);
        EXPECT_TRUE(passesPngcheck(after));

        canvas.manage->unredo()->undo();
        EXPECT_EQ(differingPixels(exportImage(), before), 0) << "undone";
        canvas.manage->unredo()->redo();
        // The redone item comes back focused, as after drawing.
        ASSERT_EQ(canvas.manage->editItems().size(), 1);
        canvas.manage->editItems().first()->asGraphicsItem()->clearFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(differingPixels(exportImage(), after), 0) << "redone";

        const QByteArray saved = canvas.manage->saveToBytes();
        if (c.pathModeKey) {
            // The tool now draws the other form; saved items keep theirs.
            set(QString::fromLatin1(c.pathModeKey), c.otherPathMode);
        }
        velmo::test::TestCanvas restored;
        addBackground(restored);
        restored.scene->setBackgroundPixmap(canvas.scene->backgroundPixmap());
        ASSERT_TRUE(restored.manage->loadFromBytes(saved));
        EXPECT_EQ(savedMaps(restored.manage), savedMaps(canvas.manage));
        EXPECT_EQ(differingPixels(exportImage(restored), after), 0) << "reloaded";
    }
}

} // namespace
