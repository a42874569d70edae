// What leaves a canvas is what its screen shows: seeded random marking of every kind (drawn,
// typed, moved, restyled, deleted, undone, redone) on the overlay's selection, in the image edit
// window and on an image pin, and at checkpoints the exported picture compared pixel for pixel
// with the window's own pixels inside the area, for Copy, for Save (PNG) and for the save
// window's preview. A seed that once found a difference stays in kRegressions with its steps.
#include "MarkSteps.h"
#include "MonkeyInput.h"
#include "MonkeyRun.h"
#include "OverlayMonkeyFixture.h"
#include "PinTestSupport.h"
#include "ScreenMatch.h"

#include "actions/ActionBarButtons.h"
#include "actions/ScreenShotActBarConf.h"
#include "base/ScriptEnums.h"
#include "editor/EditItem.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicImageItem.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowRoute.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxImagePreview.h"
#include "saving/JuxImagePreviewImageItem.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotEdit.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxImageViewDotGridItem.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace exportmonkey {

using namespace velmo::monkey;

struct Regression
{
    const char* monkey;
    quint32 seed;
    int steps;
};

// Seeds that once showed a difference, replayed with their steps on every run.
const Regression kRegressions[] = {
    // Qt kept one picture of a cached mark for the view and every rendering into a picture, so
    // a picture a mosaic's source had filled stood in the copy for the mark (a text vanished).
    {"overlay", 8, 150},
    {"image edit", 2, 150},
    {"pin", 14, 150},
    // A magnifier's display kept in device pixels was put down a pixel beside its place after
    // the view had moved to an offset a hair off whole pixels.
    {"image edit", 144, 150},
    // A picture dragged out of a pin carried the pin's picture without its marks.
    {"pin", 1, 150},
    // A selection reaching past the screens: the view's paint there is translucent, and read
    // without its alpha a mark's faint edge showed at full strength (the screen's reading).
    {"overlay", 817, 150},
    // A rounded selection: its picture is cut to the rounded shape, the screen beside the corners
    // goes on dimmed, and the comparison took the whole rectangle.
    {"overlay", 5013, 137},
};

// Runs the plan, then the monkey's regression seeds.
Totals runWithRegressions(const char* monkey, const char* kind, const Plan& plan,
                          const std::function<bool(quint32, Rng&, int)>& runSeed)
{
    Totals totals = run(monkey, plan, runSeed);
    for (const Regression& r : kRegressions) {
        if (::testing::Test::HasFailure() || QLatin1String(r.monkey) != QLatin1String(kind)) {
            continue;
        }
        Plan replay;
        replay.firstSeed = replay.lastSeed = r.seed;
        replay.steps = r.steps;
        replay.verbose = plan.verbose;
        const Totals more = run(monkey, replay, runSeed);
        totals.seeds += more.seeds;
        totals.steps += more.steps;
    }
    return totals;
}

const QStringList kOverlayKinds = {"Geometry",  "BrokenLine", "Arrow",     "Serial", "Pencil",
                                   "Marker",    "Mosaic",     "Text",      "Eraser", "HighLight",
                                   "Watermark", "Magnifier",  "AutoMosaic"};

// The image on the clipboard, as a paste would read it.
QImage copiedImage()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) {
        return {};
    }
    if (mime->hasFormat(QStringLiteral("image/png"))) {
        return QImage::fromData(mime->data(QStringLiteral("image/png")), "PNG");
    }
    return qvariant_cast<QImage>(mime->imageData());
}

// The picture a copy puts on the clipboard: the clipboard's forms of it are made in the background.
QImage copiedAfter(const std::function<void()>& copy)
{
    QGuiApplication::clipboard()->clear();
    copy();
    QImage copied;
    (void)QTest::qWaitFor(
        [&] {
            copied = copiedImage();
            return !copied.isNull();
        },
        20000);
    return copied;
}

// The save windows open now.
QList<JuxSaveDialogWindow*> saveWindows()
{
    QList<JuxSaveDialogWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<JuxSaveDialogWindow*>(w); window && window->isVisible()) {
            found << window;
        }
    }
    return found;
}

// The save window a finish action opened: one that was not open before it.
JuxSaveDialogWindow* openedSaveWindow(const QList<JuxSaveDialogWindow*>& before)
{
    JuxSaveDialogWindow* window = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (JuxSaveDialogWindow* w : saveWindows()) {
                if (!before.contains(w)) {
                    window = w;
                }
            }
            return window != nullptr;
        },
        20000);
    return window;
}

// The marks of a canvas, bottom to top, for a failure's report.
QString describeMarks(TrigerGraphicEditManage* manage, QPointF origin)
{
    QList<EditItem*> items = manage ? manage->editItems() : QList<EditItem*>();
    std::sort(items.begin(), items.end(), [](EditItem* a, EditItem* b) {
        return a->asGraphicsItem()->zValue() < b->asGraphicsItem()->zValue();
    });
    QStringList lines;
    for (EditItem* item : items) {
        QGraphicsItem* g = item->asGraphicsItem();
        const QRectF r = g->sceneBoundingRect().translated(-origin);
        lines << QStringLiteral("%1 z %2 at %3,%4 %5x%6%7")
                     .arg(item->editTypeName())
                     .arg(g->zValue())
                     .arg(r.x(), 0, 'f', 0)
                     .arg(r.y(), 0, 'f', 0)
                     .arg(r.width(), 0, 'f', 0)
                     .arg(r.height(), 0, 'f', 0)
                     .arg(g->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    }
    return lines.join(QStringLiteral("\n  "));
}

// Checks one exported picture against the screen; a difference fails the run with the pictures
// kept for a look.
bool sameAsShown(const char* what, const Shown& shown, const QImage& exported,
                 const std::function<bool(QPoint)>& counted, const QString& marks = QString())
{
    if (exported.isNull()) {
        ADD_FAILURE() << what << ": nothing exported";
        return false;
    }
    const Mismatch m = compareWithShown(shown, exported, counted);
    if (m.pixels == 0) {
        journal::note(QStringLiteral("(%1 matches the screen)").arg(QLatin1String(what)));
        return true;
    }
    const QString kept =
        keepPictures(QStringLiteral("export-monkey-%1").arg(QLatin1String(what)).replace(' ', '-'),
                     shown.kept, exported, counted);
    ADD_FAILURE() << what << " differs from the screen: " << qPrintable(m.describe()) << "; pictures in "
                  << qPrintable(kept) << "\nmarks (the area's coordinates):\n  " << qPrintable(marks);
    return false;
}

// Save through the window the action opens: its preview (the source, then the PNG encoding) and
// the written file, each against the screen; the window is closed afterwards.
bool saveWindowMatches(const std::function<void()>& save, const Shown& shown,
                       const std::function<bool(QPoint)>& counted, const QString& folder, const QString& name,
                       const QRect& part = QRect())
{
    // The part of the saved picture the screen shows (all of it when none is given).
    const auto shownPart = [&](const QImage& image) { return part.isNull() ? image : image.copy(part); };
    const QList<JuxSaveDialogWindow*> before = saveWindows();
    save();
    QPointer<JuxSaveDialogWindow> window = openedSaveWindow(before);
    if (!window) {
        ADD_FAILURE() << "no save window";
        return false;
    }
    journal::note(QStringLiteral("(the save window opened)"));
    JuxSaveSettingsPanel* panel = window->settingsPanel();
    window->setSavePath(folder);
    panel->nameInput()->setFormat(QStringLiteral("PNG"));
    panel->nameInput()->nameEdit()->setText(name);
    // The encoding is there before the window has been told of it.
    bool ok = QTest::qWaitFor(
                  [&] {
                      return !window || (window->isPreviewCurrent() &&
                                         !window->preview()->encodedItem()->image().isNull());
                  },
                  30000) &&
              window;
    EXPECT_TRUE(ok) << "the preview never showed the PNG";
    ok = ok && sameAsShown("the save window's source preview", shown,
                           shownPart(window->preview()->sourceItem()->image()), counted);
    ok = ok && sameAsShown("the save window's PNG preview", shown,
                           shownPart(window->preview()->encodedItem()->image()), counted);
    if (ok) {
        QSignalSpy saved(window.data(), &JuxSaveDialogWindow::fileSaved);
        window->onSaveClicked();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }, 30000)) << "nothing saved";
        const QString path = saved.isEmpty() ? QString() : saved.first().at(0).toString();
        ok = !path.isEmpty() && sameAsShown("the saved PNG", shown, shownPart(QImage(path)), counted);
    }
    // Gone at once: a close would ask first about an unsaved picture.
    delete window.data();
    return ok;
}

// What a seed of an export monkey does with its canvas.
struct SeedHooks
{
    std::function<void(Rng&)> open;       // a new canvas
    std::function<bool()> gone;           // the canvas has ended (a finish action, a close)
    std::function<MarkCanvas()> canvas;   // where the marks go now
    std::function<bool()> check;          // the export against the screen; false on a difference
    std::function<bool(Rng&)> finish;     // Copy or Save at the end, against the screen
    std::function<void(Rng&)> beforeStep; // optional
};

// Marks the canvas step by step, comparing now and then (every VELMO_MONKEY_CHECK_EVERY steps
// when set, to find the step a difference starts at) and finishing it at the end.
bool runMarkingSeed(Rng& rng, int steps, const SeedHooks& hooks)
{
    static const int checkEvery = qEnvironmentVariableIntValue("VELMO_MONKEY_CHECK_EVERY");
    resetToolSettings();
    hooks.open(rng);
    int sinceCheck = 0;
    while (journal::stepCount() < steps) {
        if (hooks.gone()) {
            hooks.open(rng);
        }
        if (hooks.beforeStep) {
            hooks.beforeStep(rng);
        }
        markStep(rng, hooks.canvas());
        // What the step let go of goes now, as on the event loop's return after an event; left
        // waiting it would go inside a later handler that runs pending events (a slider being
        // entered), under the handler's feet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (hooks.gone()) {
            continue;
        }
        if (++sinceCheck >= (checkEvery > 0 ? checkEvery : rng.between(6, 30))) {
            sinceCheck = 0;
            if (!hooks.check()) {
                return false;
            }
        }
        if (::testing::Test::HasFailure()) {
            return false;
        }
    }
    return hooks.gone() || hooks.finish(rng);
}

class OverlayExportMonkey : public OverlayMonkeyFixture
{
protected:
    void SetUp() override
    {
        OverlayMonkeyFixture::SetUp();
        LocalStorage.set(QStringLiteral("SaveDialog.LastSavePath"), mSaved.path());
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessToast.ShowToast"), false);
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), false);
        delete view;
        view = nullptr;
    }

    TrigerGraphicEditManage* manage() const
    {
        auto* edit = view ? dynamic_cast<ScreenShotEdit*>(view->shotEdit()) : nullptr;
        return edit ? edit->editManager() : nullptr;
    }
    bool ended() const { return !view || view->getScreenshotStatus() == ScreenShotView::StatusEnded; }

    // A new overlay on the screen, with an area chosen by a drag.
    void newShot(Rng& rng)
    {
        delete view;
        view = newView();
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(view->scene(), &activate);
        const QRect all = view->viewport()->rect().adjusted(12, 12, -12, -12);
        const QPoint from(rng.between(all.left(), all.center().x() - 100),
                          rng.between(all.top(), all.center().y() - 60));
        const QPoint to(rng.between(all.center().x() + 60, all.right()),
                        rng.between(all.center().y() + 40, all.bottom()));
        journal::step(QStringLiteral("new overlay, select (%1,%2)-(%3,%4)")
                          .arg(from.x())
                          .arg(from.y())
                          .arg(to.x())
                          .arg(to.y()));
        mouseDrag(view->viewport(), from, to, 4, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::processEvents();
    }
    MarkCanvas canvas() const
    {
        MarkCanvas c;
        c.manage = manage();
        c.view = view;
        c.keys = view;
        c.area = selectionInViewport().adjusted(4, 4, -4, -4);
        c.kinds = kOverlayKinds;
        const QRegion editor = editorRegion();
        c.clear = [editor](QPoint p) { return !editor.contains(p); };
        return c;
    }
    // The selection in the viewport.
    QRect selectionInViewport() const
    {
        const QRect shot = view->getShotRect();
        return QRect(view->mapFromScene(QPointF(shot.topLeft())), shot.size());
    }
    // Where the editor's own items are (bars, panels, tips and their shadows), in the viewport:
    // the picture is the screen's, the selection's and the marks'.
    QRegion editorRegion() const
    {
        constexpr int kShadow = 14;
        QRegion editor;
        for (QGraphicsItem* item : view->scene()->items()) {
            QGraphicsItem* top = item->topLevelItem();
            const bool picture = top == view->bgLayer() || top == view->selectItem() ||
                                 (dynamic_cast<TrigerGraphicEditManage*>(top) &&
                                  item->zValue() < TrigerGraphicScene::kToolTipZValue &&
                                  !dynamic_cast<QGraphicsProxyWidget*>(item));
            if (item->isVisible() && !picture) {
                editor += view->mapFromScene(item->sceneBoundingRect())
                              .boundingRect()
                              .adjusted(-kShadow, -kShadow, kShadow, kShadow);
            }
        }
        return editor;
    }
    // The selection's pixels that are the marks and the picture alone: inside its shape (a
    // rounded selection's picture is cut to it, while the screen goes on dimmed), clear of its
    // frame and handles, off the editor's items.
    std::function<bool(QPoint)> countedPixels() const
    {
        constexpr int kFrame = 6;
        const QRect selection = selectionInViewport();
        TrigerGraphicRectSelectItem* select = view->selectItem();
        const QPainterPath shape =
            view->mapFromScene(select->mapToScene(select->selectionShape())).translated(-selection.topLeft());
        QImage inside(selection.size(), QImage::Format_Grayscale8);
        inside.fill(0);
        {
            QPainter painter(&inside);
            painter.fillPath(shape, Qt::white);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(shape, QPen(Qt::black, 2 * kFrame));
            painter.setPen(QPen(Qt::black, 2 * kFrame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(inside.rect()));
        }
        const QRegion editor = editorRegion().translated(-selection.topLeft());
        return [inside, editor](QPoint p) {
            return inside.valid(p) && qGray(inside.pixel(p)) == 255 && !editor.contains(p);
        };
    }
    // The overlay as an export takes it: nothing focused, no automatic mosaic being chosen, no
    // mark under the pointer.
    Shown shownSelection()
    {
        // A refresh takes the overlay off the screens while they are captured again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 20000))
            << "the overlay never came back";
        if (auto* edit = dynamic_cast<ScreenShotEdit*>(view->shotEdit())) {
            edit->commitAutoMosaic();
        }
        endEditing(canvas());
        // The pointer leaves the marks: their hover outlines go.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view->viewport(), &leave);
        return shownOnScreen(view, selectionInViewport());
    }

    // The picture Copy and Save are made of, against the screen; the shot stays.
    bool checkExport()
    {
        journal::step(QStringLiteral("compare the export with the screen"));
        const Shown shown = shownSelection();
        const std::function<bool(QPoint)> counted = countedPixels();
        return sameAsShown("the overlay's export", shown, view->exportProcessedImage(false).toImage(),
                           counted, describeMarks(manage(), view->getShotRect().topLeft()));
    }
    // Copy or Save ends the shot; what it gave against the screen.
    bool finish(Rng& rng)
    {
        const Shown shown = shownSelection();
        const std::function<bool(QPoint)> counted = countedPixels();
        if (rng.chance(50)) {
            journal::step(QStringLiteral("copy Ctrl+C and compare"));
            const QImage copied = copiedAfter([this] { keyClick(view, Qt::Key_C, Qt::ControlModifier); });
            return sameAsShown("the copied picture", shown, copied, counted);
        }
        journal::step(QStringLiteral("save Ctrl+S and compare"));
        return saveWindowMatches([this] { keyClick(view, Qt::Key_S, Qt::ControlModifier); }, shown, counted,
                                 mSaved.path(), QStringLiteral("shot%1").arg(++mSaves));
    }

    bool runSeed(Rng& rng, int steps)
    {
        return runMarkingSeed(rng, steps,
                              {[this](Rng& r) { newShot(r); }, [this] { return ended(); },
                               [this] { return canvas(); }, [this] { return checkExport(); },
                               [this](Rng& r) { return finish(r); }, nullptr});
    }

    ModalCloser closer;
    QTemporaryDir mSaved;
    int mSaves = 0;
};

TEST_F(OverlayExportMonkey, TheCopyTheSaveAndThePreviewShowWhatTheOverlayShows)
{
    const Plan plan = planFromEnvironment(2, 150);
    const Totals totals =
        runWithRegressions("overlay export", "overlay", plan,
                           [this](quint32, Rng& rng, int steps) { return runSeed(rng, steps); });
    EXPECT_GT(totals.steps, 0);
}

const QStringList kImageEditKinds = {"Geometry", "BrokenLine", "Arrow",     "Serial",
                                     "Pencil",   "Marker",     "Mosaic",    "Text",
                                     "Eraser",   "HighLight",  "Magnifier", "Watermark"};

// A picture with a different colour at every pixel, at one pixel a point.
QImage editPicture(Rng& rng)
{
    QImage image(rng.between(160, 520), rng.between(120, 340), QImage::Format_ARGB32);
    const int seed = rng.below(256);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qRgba((x * 3 + seed) % 256, (y * 5) % 256, (x + 2 * y + seed) % 256, 255);
        }
    }
    return image;
}

class ImageEditExportMonkey : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(mDir.filePath(QStringLiteral("LocalStorage.data")));
        LocalStorage.set(QStringLiteral("SaveDialog.LastSavePath"), mSaved.path());
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessToast.ShowToast"), false);
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), false);
    }
    void TearDown() override { closeWindow(); }

    void closeWindow()
    {
        delete mWindow.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void open(Rng& rng)
    {
        closeWindow();
        const QImage image = editPicture(rng);
        journal::step(QStringLiteral("open a %1x%2 picture").arg(image.width()).arg(image.height()));
        mWindow = new ImageEditWindow(image);
        mWindow->editManage()->unredo()->setClock([this] { return mClock; });
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mWindow.data()));
        QCoreApplication::processEvents();
    }
    bool closed() const { return !mWindow || !mWindow->isVisible(); }

    // The picture in the viewport: at one to one, on whole pixels.
    QRect pictureInViewport() const
    {
        const QPointF corner = mWindow->view()->viewportTransform().map(mWindow->imageRect().topLeft());
        return QRect(corner.toPoint(), mWindow->imageRect().size().toSize());
    }
    QRegion editorRegion() const
    {
        QRegion editor;
        QGraphicsView* view = mWindow->view();
        for (QGraphicsItem* item : view->scene()->items()) {
            QGraphicsItem* top = item->topLevelItem();
            const bool picture = item == static_cast<QGraphicsItem*>(mWindow->view()->dotGridItem()) ||
                                 dynamic_cast<TrigerGraphicImageItem*>(item) ||
                                 (dynamic_cast<TrigerGraphicEditManage*>(top) &&
                                  item->zValue() < TrigerGraphicScene::kToolTipZValue &&
                                  !dynamic_cast<QGraphicsProxyWidget*>(item));
            if (item->isVisible() && !picture) {
                editor += view->mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(-4, -4, 4, 4);
            }
        }
        return editor;
    }
    MarkCanvas canvas() const
    {
        MarkCanvas c;
        c.manage = mWindow->editManage();
        c.view = mWindow->view();
        c.keys = mWindow;
        c.area = pictureInViewport().intersected(mWindow->view()->viewport()->rect()).adjusted(2, 2, -2, -2);
        c.kinds = kImageEditKinds;
        const QRegion editor = editorRegion();
        c.clear = [editor](QPoint p) { return !editor.contains(p); };
        return c;
    }
    // What shows of the picture, and the pixels of it to compare (those inside the viewport, off
    // the editor's items).
    bool shownPicture(Shown* shown, QRect* part, std::function<bool(QPoint)>* counted)
    {
        endEditing(canvas());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(mWindow->view()->viewport(), &leave);
        if (std::abs(mWindow->currentScale() - 1.0) > 1e-9) {
            journal::note(QStringLiteral("(zoomed to 100%)"));
            mWindow->zoomAtPoint(mWindow->imageRect().center(), 1.0);
        }
        QPointF corner = mWindow->view()->viewportTransform().map(mWindow->imageRect().topLeft());
        if (std::abs(corner.x() - std::round(corner.x())) > 1e-6 ||
            std::abs(corner.y() - std::round(corner.y())) > 1e-6) {
            // As a pan puts it: on whole pixels.
            mWindow->view()->translate(std::round(corner.x()) - corner.x(),
                                       std::round(corner.y()) - corner.y());
            corner = mWindow->view()->viewportTransform().map(mWindow->imageRect().topLeft());
        }
        if (std::abs(corner.x() - std::round(corner.x())) > 1e-6 ||
            std::abs(corner.y() - std::round(corner.y())) > 1e-6) {
            // Off whole pixels the view resamples the picture: nothing to compare pixel for pixel.
            journal::note(QStringLiteral("(the picture stands between pixels)"));
            return false;
        }
        const QRect picture = pictureInViewport();
        *part = picture.intersected(mWindow->view()->viewport()->rect());
        if (part->width() < 8 || part->height() < 8) {
            return false;
        }
        *shown = shownOnScreen(mWindow->view(), *part);
        const QRegion editor = editorRegion().translated(-part->topLeft());
        const QRect inner = QRect(QPoint(0, 0), part->size()).adjusted(1, 1, -1, -1);
        *counted = [inner, editor](QPoint p) { return inner.contains(p) && !editor.contains(p); };
        // The part's place in the picture.
        *part = part->translated(-picture.topLeft());
        return !shown->kept.isNull();
    }
    bool checkExport()
    {
        journal::step(QStringLiteral("compare the export with the screen"));
        Shown shown;
        QRect part;
        std::function<bool(QPoint)> counted;
        if (!shownPicture(&shown, &part, &counted)) {
            return true;
        }
        const QImage rendered = mWindow->renderCurrentImage();
        return sameAsShown("the image edit window's export", shown, rendered.copy(part), counted,
                           describeMarks(mWindow->editManage(), QPointF(0, 0)));
    }
    bool finish(Rng& rng)
    {
        Shown shown;
        QRect part;
        std::function<bool(QPoint)> counted;
        if (!shownPicture(&shown, &part, &counted)) {
            return true;
        }
        if (rng.chance(50)) {
            journal::step(QStringLiteral("copy and close, and compare"));
            const QString marks = describeMarks(mWindow->editManage(), QPointF(0, 0));
            const QImage copied =
                copiedAfter([this] { mWindow->runAction(ActionBarButtons::ImageEditCopyClose); });
            return sameAsShown("the image edit window's copy", shown, copied.copy(part), counted, marks);
        }
        journal::step(QStringLiteral("save and compare"));
        return saveWindowMatches([this] { mWindow->runAction(ActionBarButtons::ImageEditSave); }, shown,
                                 counted, mSaved.path(), QStringLiteral("edit%1").arg(++mSaves), part);
    }

    bool runSeed(Rng& rng, int steps)
    {
        return runMarkingSeed(rng, steps,
                              {[this](Rng& r) { open(r); }, [this] { return closed(); },
                               [this] { return canvas(); }, [this] { return checkExport(); },
                               [this](Rng& r) { return finish(r); },
                               [this](Rng& r) { mClock += r.between(20, 1500); }});
    }

    velmo::test::StoreFolder mDir;
    QTemporaryDir mSaved;
    ModalCloser mCloser;
    QPointer<ImageEditWindow> mWindow;
    qint64 mClock = 1700000000000;
    int mSaves = 0;
};

TEST_F(ImageEditExportMonkey, TheCopyTheSaveAndThePreviewShowWhatTheWindowShows)
{
    const Plan plan = planFromEnvironment(2, 150);
    const Totals totals =
        runWithRegressions("image edit export", "image edit", plan,
                           [this](quint32, Rng& rng, int steps) { return runSeed(rng, steps); });
    EXPECT_GT(totals.steps, 0);
}

const QStringList kPinKinds = {"Geometry",  "Arrow",  "Pencil", "Marker",     "Mosaic",   "Eraser",
                               "HighLight", "Serial", "Text",   "BrokenLine", "Magnifier"};

class PinExportMonkey : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        initMarkEdit();
        PinWindowPixmap::setQuestionFunction([](const QString&, const QString&, bool*) { return true; });
        LocalStorage.set(QStringLiteral("SaveDialog.LastSavePath"), mSaved.path());
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessToast.ShowToast"), false);
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), false);
    }
    void TearDown() override
    {
        if (mPin) {
            mPin->destoryPin();
        }
        PinFixture::TearDown();
    }

    // A new pin of a picture, its marks switched on.
    void open(Rng& rng)
    {
        if (mPin) {
            mPin->destoryPin();
            settle();
        }
        const QImage image = editPicture(rng);
        journal::step(QStringLiteral("pin a %1x%2 picture").arg(image.width()).arg(image.height()));
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
        QMimeData mime;
        mime.setImageData(image);
        bool handled = false;
        mPin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, &handled));
        ASSERT_TRUE(mPin);
        mPin->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mPin.data()));
        mPin->setMarkEnable(true);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(mPin->scene(), &activate);
        settle();
    }
    bool gone() const { return !mPin || !mPin->isVisible() || !mPin->isMarkEnable(); }
    TrigerGraphicEditManage* manage() const { return mPin ? mPin->getEditManage() : nullptr; }

    // The picture in the pin's viewport (the pin shows it one to one).
    QRect pictureInViewport() const
    {
        const QRect src = mPin->srcGeometry();
        const QPointF corner = mPin->view()->viewportTransform().map(QPointF(0, 0));
        return QRect(corner.toPoint(), src.size());
    }
    QRegion editorRegion() const
    {
        QRegion editor;
        QGraphicsView* view = mPin->view();
        for (QGraphicsItem* item : view->scene()->items()) {
            const bool mark = dynamic_cast<TrigerGraphicEditManage*>(item->topLevelItem()) &&
                              item->zValue() < TrigerGraphicScene::kToolTipZValue &&
                              !dynamic_cast<QGraphicsProxyWidget*>(item);
            const bool aid = !mark && (dynamic_cast<QGraphicsProxyWidget*>(item) ||
                                       (item->flags() & QGraphicsItem::ItemIgnoresTransformations) ||
                                       item->zValue() >= TrigerGraphicScene::kToolTipZValue);
            if (item->isVisible() && aid) {
                editor += view->mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(-4, -4, 4, 4);
            }
        }
        return editor;
    }
    MarkCanvas canvas() const
    {
        MarkCanvas c;
        c.manage = manage();
        c.view = mPin->view();
        c.keys = mPin->view();
        c.area = pictureInViewport().intersected(mPin->view()->viewport()->rect()).adjusted(2, 2, -2, -2);
        c.kinds = kPinKinds;
        const QRegion editor = editorRegion();
        c.clear = [editor](QPoint p) { return !editor.contains(p); };
        return c;
    }
    bool shownPicture(Shown* shown, std::function<bool(QPoint)>* counted)
    {
        endEditing(canvas());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(mPin->view()->viewport(), &leave);
        settle();
        if (!mPin->view()->transform().isIdentity()) {
            journal::note(QStringLiteral("(the pin is zoomed)"));
            return false;
        }
        const QRect picture = pictureInViewport();
        if (picture != picture.intersected(mPin->view()->viewport()->rect())) {
            journal::note(QStringLiteral("(the picture is cut by the pin's window)"));
            return false;
        }
        *shown = shownOnScreen(mPin->view(), picture);
        const QRegion editor = editorRegion().translated(-picture.topLeft());
        const QRect inner = QRect(QPoint(0, 0), picture.size()).adjusted(1, 1, -1, -1);
        *counted = [inner, editor](QPoint p) { return inner.contains(p) && !editor.contains(p); };
        return !shown->kept.isNull();
    }
    bool checkExport()
    {
        journal::step(QStringLiteral("compare the exports with the screen"));
        Shown shown;
        std::function<bool(QPoint)> counted;
        if (!shownPicture(&shown, &counted)) {
            return true;
        }
        const QString marks = describeMarks(manage(), QPointF(0, 0));
        // A drag out of the pin carries the picture as the pin holds it.
        const QPixmap dragged = mPin->grabPixmap(true);
        std::unique_ptr<QMimeData> mime(mPin->toMimeData(&dragged));
        const QImage carried = mime ? qvariant_cast<QImage>(mime->imageData()) : QImage();
        return sameAsShown("the pin's picture", shown, dragged.toImage(), counted, marks) &&
               sameAsShown("the pin's dragged picture", shown, carried, counted, marks);
    }
    bool finish(Rng& rng)
    {
        Shown shown;
        std::function<bool(QPoint)> counted;
        if (!shownPicture(&shown, &counted)) {
            return true;
        }
        if (rng.chance(50)) {
            journal::step(QStringLiteral("copy Ctrl+C and compare"));
            const QImage copied = copiedAfter([this] { mPin->copyToClipboard(); });
            return sameAsShown("the pin's copy", shown, copied, counted,
                               describeMarks(manage(), QPointF(0, 0)));
        }
        journal::step(QStringLiteral("save and compare"));
        return saveWindowMatches([this] { mPin->onActionSaveAsImage(false); }, shown, counted, mSaved.path(),
                                 QStringLiteral("pin%1").arg(++mSaves));
    }

    bool runSeed(Rng& rng, int steps)
    {
        return runMarkingSeed(rng, steps,
                              {[this](Rng& r) { open(r); }, [this] { return gone(); },
                               [this] { return canvas(); }, [this] { return checkExport(); },
                               [this](Rng& r) { return finish(r); }, nullptr});
    }

    ModalCloser mCloser;
    QTemporaryDir mSaved;
    QPointer<PinWindowPixmap> mPin;
    int mSaves = 0;
};

TEST_F(PinExportMonkey, TheCopyTheDragTheSaveAndThePreviewShowWhatThePinShows)
{
    const Plan plan = planFromEnvironment(2, 150);
    const Totals totals = runWithRegressions(
        "pin export", "pin", plan, [this](quint32, Rng& rng, int steps) { return runSeed(rng, steps); });
    EXPECT_GT(totals.steps, 0);
}

} // namespace exportmonkey
