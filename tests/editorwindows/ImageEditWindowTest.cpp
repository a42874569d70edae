#include "editor/imageedit/ImageEditWindow.h"
#include "actionsbar/ActionsBar.h"
#include "base/seams/NotificationSeam.h"
#include "configuration/ConfStorage.h"
#include "editor/BtnActionGroup.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditStatusBar.h"
#include "editor/imageedit/ImageEditStripMode.h"
#include "support/LogCapture.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/ShownPlaces.h"
#include "support/StoreFolder.h"
#include "support/WholeTexts.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QUrl>
#include <QWheelEvent>

#include <memory>

#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

class RecordingToasts : public NotificationSeam
{
public:
    bool showToast(int, const QString& text, int) override
    {
        texts.append(text);
        return true;
    }
    QStringList texts;
};

// Row y carries y in the red channel, so cuts can be read back.
QImage rowIndexedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, QColor(y, 40, 80));
        }
    }
    return image;
}

class ImageEditWindowTest : public ::testing::Test
{
protected:
    static int& copyFormat()
    {
        static int value = 0;
        return value;
    }
    static QString& manualPattern()
    {
        static QString value;
        return value;
    }
    static QString& quickPattern()
    {
        static QString value;
        return value;
    }
    static int& afterSave()
    {
        static int value = 0;
        return value;
    }

    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        LocalStorage.set(QString::fromLatin1(ImageEditStripMode::kConfirmDontAskKey), true);
        ConfStorage* store = ConfStorage::instance();
        store->registerConf(QStringLiteral("System.Clipboard.CopyImageFileFormat"), &copyFormat());
        store->registerConf(QStringLiteral("Save.ManualSave"), &manualPattern());
        store->registerConf(QStringLiteral("Save.QuickSave"), &quickPattern());
        store->registerConf(QStringLiteral("Save.AfterSaveActions"), &afterSave());
        store->set<int>(QStringLiteral("System.Clipboard.CopyImageFileFormat"), 4);
        store->set<QString>(QStringLiteral("Save.ManualSave"), QStringLiteral("Velmo_$yyyy$.png"));
        store->set<QString>(QStringLiteral("Save.QuickSave"), dir.filePath(QStringLiteral("quick/Shot.png")));
        store->set<int>(QStringLiteral("Save.AfterSaveActions"), 0);
        NotificationSeam::install(&toasts);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        if (window) {
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NotificationSeam::install(nullptr);
        LocalStorage.remove(QString::fromLatin1(ImageEditStripMode::kConfirmDontAskKey));
        LocalStorage.remove(QStringLiteral("ImageEditWindow.Topmost"));
    }

    ImageEditWindow* open(const QImage& image)
    {
        window = new ImageEditWindow(image);
        QCoreApplication::processEvents();
        return window;
    }
    bool closedSoon()
    {
        for (int i = 0; i < 50 && window; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        return window.isNull();
    }
    void sendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(window, &press);
    }

    velmo::test::StoreFolder dir;
    RecordingToasts toasts;
    QPointer<ImageEditWindow> window;
};

TEST_F(ImageEditWindowTest, ANullImageLeavesAnEmptyWindowAndSaysWhy)
{
    LogCapture log;
    open(QImage());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(log.contains(QStringLiteral("[ImageEditWindow::setImage] input image is null")));
    const QRectF sceneRect = window->view()->scene()->property("SceneRect").toRectF();
    EXPECT_EQ(sceneRect, QRectF(0, 0, window->width(), window->height()));
    EXPECT_TRUE(window->statusBar()->sizeText().isEmpty());
    EXPECT_TRUE(window->renderCurrentImage().isNull());
}

TEST_F(ImageEditWindowTest, ShowsTheImageAtItsLogicalSizeAndRendersItAtFullResolution)
{
    struct Case
    {
        QSize pixels;
        double ratio;
    };
    for (const Case& c : {Case{{1, 1}, 1.0}, Case{{200, 100}, 2.0}, Case{{90, 60}, 3.0}}) {
        QImage image = rowIndexedImage(c.pixels.width(), c.pixels.height());
        image.setDevicePixelRatio(c.ratio);
        open(image);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->imageRect().size(), QSizeF(c.pixels) / c.ratio);
        EXPECT_EQ(window->statusBar()->sizeText(),
                  QStringLiteral("Size: %1 x %2").arg(c.pixels.width()).arg(c.pixels.height()));
        const QImage rendered = window->renderCurrentImage();
        EXPECT_EQ(rendered.size(), c.pixels);
        EXPECT_DOUBLE_EQ(rendered.devicePixelRatio(), c.ratio);
        EXPECT_EQ(rendered.pixelColor(0, c.pixels.height() - 1).red(), c.pixels.height() - 1);
        window->close();
        ASSERT_TRUE(closedSoon());
    }
}

TEST_F(ImageEditWindowTest, AHugeImageIsRefusedWithAMessage)
{
    // One bit per pixel keeps the test's own copy small.
    QImage huge(20000, 20000, QImage::Format_Mono);
    ASSERT_FALSE(huge.isNull());
    LogCapture log;
    open(huge);
    ASSERT_TRUE(window);
    EXPECT_TRUE(log.contains(QStringLiteral("[ImageEditWindow::setImage] image too large")));
    EXPECT_FALSE(toasts.texts.isEmpty());
    EXPECT_TRUE(window->pixmap().isNull());
}

TEST_F(ImageEditWindowTest, TheRenderedImageCarriesTheAnnotations)
{
    open(rowIndexedImage(100, 50));
    auto* mark = new QGraphicsRectItem(QRectF(10, 10, 20, 20), window->editManage());
    mark->setBrush(Qt::blue);
    mark->setPen(Qt::NoPen);
    const QImage rendered = window->renderCurrentImage();
    EXPECT_EQ(rendered.pixelColor(20, 20), QColor(Qt::blue));
    EXPECT_EQ(rendered.pixelColor(60, 40).red(), 40);
}

TEST_F(ImageEditWindowTest, TheWheelZoomsBy115AndLandsExactlyOnOne)
{
    open(rowIndexedImage(400, 300));
    ImageEditGraphicsView* view = window->view();
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    window->zoomAtPoint(centre, 0.9);
    ASSERT_DOUBLE_EQ(window->currentScale(), 0.9);
    const QPoint at = view->viewport()->rect().center();
    for (double expected : {1.0, 1.15}) {
        QWheelEvent wheel(QPointF(at), view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        EXPECT_DOUBLE_EQ(window->currentScale(), expected);
    }
    // 1.15 x 100 lies just below 115 in floating point: the percentage is rounded, not cut.
    EXPECT_EQ(window->statusBar()->zoomText(), QStringLiteral("Zoom: 115%"));
    window->zoomAtPoint(centre, 50.0);
    EXPECT_DOUBLE_EQ(window->currentScale(), 10.0);
}

TEST_F(ImageEditWindowTest, SpaceSwitchesBetweenTheLastToolAndDragging)
{
    open(rowIndexedImage(100, 50));
    TrigerGraphicEditManage* manage = window->editManage();
    EXPECT_FALSE(manage->isEditMode());
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    ASSERT_TRUE(manage->isEditMode());
    sendKey(Qt::Key_Space);
    EXPECT_FALSE(manage->isEditMode());
    EXPECT_EQ(window->lastToolName(), QStringLiteral("Geometry"));
    EXPECT_EQ(window->view()->viewport()->cursor().shape(), Qt::OpenHandCursor);
    sendKey(Qt::Key_Space);
    EXPECT_TRUE(manage->isEditMode());
    EXPECT_EQ(manage->currentEditTypeName(), QStringLiteral("Geometry"));
}

TEST_F(ImageEditWindowTest, CuttingRowsOutIsOneUndoStep)
{
    open(rowIndexedImage(100, 50));
    ImageEditStripMode* strip = window->stripMode();
    window->deleteRowsButton()->click();
    ASSERT_EQ(strip->mode(), 1);
    EXPECT_TRUE(window->deleteRowsButton()->isChecked());
    strip->setSelection(QRectF(0, 10, 100, 10), true);
    ASSERT_TRUE(strip->hasSelection());
    strip->onCropClicked();
    EXPECT_EQ(strip->mode(), 0);
    EXPECT_FALSE(window->deleteRowsButton()->isChecked());
    EXPECT_EQ(window->pixmap().size(), QSize(100, 40));
    EXPECT_EQ(window->renderCurrentImage().pixelColor(5, 10).red(), 20);

    sendKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->pixmap().size(), QSize(100, 50));
    EXPECT_EQ(window->renderCurrentImage().pixelColor(5, 10).red(), 10);
    sendKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->pixmap().size(), QSize(100, 40));
}

TEST_F(ImageEditWindowTest, CuttingFlattensTheAnnotationsAndKeepsTheCutOnTheUndoStack)
{
    open(rowIndexedImage(100, 50));
    auto* mark = new QGraphicsRectItem(QRectF(0, 30, 100, 5), window->editManage());
    mark->setBrush(Qt::green);
    mark->setPen(Qt::NoPen);
    window->stripMode()->enterMode(1);
    ASSERT_TRUE(window->applyStripDelete(QRectF(0, 0, 100, 10)));
    // The flattened stroke moved up with the rows below the cut.
    EXPECT_EQ(window->pixmap().toImage().pixelColor(50, 22), QColor(Qt::green));
    EXPECT_TRUE(window->editManage()->unredo()->canUndo());
}

// Translucent pixels at ratio 2: the cut holds exactly the pixels outside the band, and undo
// gives back the very picture the window had.
TEST_F(ImageEditWindowTest, UndoingACutGivesBackTheExactPicture)
{
    QImage source(60, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            source.setPixelColor(x, y, QColor(x * 4, y * 6, 90, 30 + (x * 7 + y) % 200));
        }
    }
    source.setDevicePixelRatio(2.0);
    open(source);
    const QImage shown = window->baseImage();
    window->stripMode()->enterMode(2);
    ASSERT_TRUE(window->applyStripDelete(QRectF(5, 0, 3, 20)));
    const QImage cut = window->baseImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(cut.size(), QSize(54, 40));
    for (int y = 0; y < cut.height(); ++y) {
        for (int x = 0; x < cut.width(); ++x) {
            ASSERT_EQ(cut.pixel(x, y), source.pixel(x < 10 ? x : x + 6, y)) << x << "," << y;
        }
    }
    sendKey(Qt::Key_Z, Qt::ControlModifier);
    const QImage back = window->baseImage();
    EXPECT_DOUBLE_EQ(back.devicePixelRatio(), 2.0);
    EXPECT_TRUE(back.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                shown.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Redo makes the cut again: the same pixels at the same ratio.
    sendKey(Qt::Key_Y, Qt::ControlModifier);
    const QImage redone = window->baseImage();
    EXPECT_DOUBLE_EQ(redone.devicePixelRatio(), 2.0);
    EXPECT_TRUE(redone.convertToFormat(QImage::Format_ARGB32_Premultiplied) == cut);
}

// A window built before its picture is read stays hidden until the picture comes; a refused
// picture leaves it hidden.
TEST_F(ImageEditWindowTest, AWindowBuiltAheadShowsThePictureWhenItComes)
{
    window = new ImageEditWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->showImage(QImage()));
    EXPECT_FALSE(window->isVisible());
    const QImage picture = rowIndexedImage(100, 50);
    ASSERT_TRUE(window->showImage(picture));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pixmap().size(), QSize(100, 50));
    EXPECT_TRUE(window->baseImage().convertToFormat(QImage::Format_ARGB32) == picture);
}

// The window and whoever handed it the picture share no pixels they could change for each other.
TEST_F(ImageEditWindowTest, PaintingOnTheHandedInPictureLeavesTheWindowsOwn)
{
    QImage picture = rowIndexedImage(40, 30).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage original = picture.copy();
    open(picture);
    {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::magenta);
    }
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_TRUE(window->baseImage() == original);
    EXPECT_EQ(window->renderCurrentImage().pixelColor(5, 7), original.pixelColor(5, 7));
}

TEST_F(ImageEditWindowTest, ABandOverTheWholeImageIsRefusedAndStays)
{
    open(rowIndexedImage(100, 50));
    ImageEditStripMode* strip = window->stripMode();
    strip->enterMode(1);
    strip->setSelection(QRectF(0, 0, 100, 50), true);
    LogCapture log;
    strip->onCropClicked();
    EXPECT_TRUE(log.contains(QStringLiteral("[ImageEditWindow::applyStripDelete] strip delete result is null")));
    EXPECT_EQ(window->pixmap().size(), QSize(100, 50));
    EXPECT_TRUE(strip->hasSelection());
    EXPECT_EQ(strip->mode(), 1);
}

TEST_F(ImageEditWindowTest, EscapeAndARightClickLeaveStripMode)
{
    open(rowIndexedImage(100, 50));
    ImageEditStripMode* strip = window->stripMode();
    strip->enterMode(2);
    strip->setSelection(QRectF(10, 0, 5, 50), true);
    sendKey(Qt::Key_Escape);
    EXPECT_EQ(strip->mode(), 0);
    EXPECT_FALSE(strip->hasSelection());
    EXPECT_TRUE(window) << "Escape in strip mode must not close the window";

    strip->enterMode(1);
    QWidget* viewport = window->view()->viewport();
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, viewport->rect().center());
    EXPECT_EQ(strip->mode(), 0);
}

TEST_F(ImageEditWindowTest, DraggingABandOnTheViewportSelectsWholeRows)
{
    open(rowIndexedImage(100, 50));
    ImageEditGraphicsView* view = window->view();
    window->zoomAtPoint(QPointF(50, 25), 1.0);
    window->centerOnScenePoint(QPointF(50, 25));
    window->stripMode()->enterMode(1);
    QWidget* viewport = view->viewport();
    const QPoint from = view->mapFromScene(QPointF(40, 10.5));
    const QPoint to = view->mapFromScene(QPointF(60, 20.5));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    ImageEditStripMode* strip = window->stripMode();
    ASSERT_TRUE(strip->hasSelection());
    EXPECT_DOUBLE_EQ(strip->selectionRect().left(), 0.0);
    EXPECT_DOUBLE_EQ(strip->selectionRect().width(), 100.0);
    EXPECT_NEAR(strip->selectionRect().top(), 10.5, 1.0);
    EXPECT_NEAR(strip->selectionRect().bottom(), 20.5, 1.0);
    ASSERT_TRUE(strip->cropButton());
    EXPECT_TRUE(strip->cropButton()->isVisible());
}

TEST_F(ImageEditWindowTest, CopyAndCloseClosesOnlyOnceTheClipboardHasTheImage)
{
    open(rowIndexedImage(100, 50));
    window->runAction(1006);
    ASSERT_TRUE(closedSoon());
    const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    EXPECT_EQ(copied.size(), QSize(100, 50));
}

TEST_F(ImageEditWindowTest, CopyAndCloseStaysOpenWhenTheClipboardRefusesTheImage)
{
    // A broken file-name pattern makes the copy with an image file fail.
    ConfStorage::instance()->set<int>(QStringLiteral("System.Clipboard.CopyImageFileFormat"), 0);
    ConfStorage::instance()->set<QString>(QStringLiteral("Save.ManualSave"), QStringLiteral("a$yyyy"));
    open(rowIndexedImage(100, 50));
    window->runAction(1006);
    EXPECT_FALSE(closedSoon());
    EXPECT_FALSE(toasts.texts.isEmpty());
}

TEST_F(ImageEditWindowTest, ActionsWithoutAnImageKeepTheWindowOpenAndTellTheUser)
{
    open(QImage());
    for (int id : {1004, 1005, 1006}) {
        toasts.texts.clear();
        window->runAction(id);
        EXPECT_FALSE(closedSoon()) << id;
        EXPECT_FALSE(toasts.texts.isEmpty()) << id;
    }
}

TEST_F(ImageEditWindowTest, QuickSaveWritesTheFileCopiesItsPlaceAndCloses)
{
    ConfStorage::instance()->set<int>(QStringLiteral("Save.AfterSaveActions"), 3);
    open(rowIndexedImage(100, 50));
    window->runAction(1005);
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(closedSoon());
    const QString path = dir.filePath(QStringLiteral("quick/Shot.png"));
    EXPECT_EQ(QImage(path).size(), QSize(100, 50));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_EQ(mime->urls().size(), 1);
    EXPECT_EQ(mime->urls().first(), QUrl::fromLocalFile(path));
    EXPECT_EQ(mime->text(), QDir::toNativeSeparators(path));
}

TEST_F(ImageEditWindowTest, QuickSaveIntoAnUnwritableFolderKeepsTheWindowOpen)
{
    // A file where the folder should be: no folder can be made there, whoever runs the test.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ConfStorage::instance()->set<QString>(QStringLiteral("Save.QuickSave"), blocked + QStringLiteral("/sub/Shot.png"));
    open(rowIndexedImage(100, 50));
    window->runAction(1005);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(closedSoon());
    EXPECT_FALSE(toasts.texts.isEmpty());
    EXPECT_FALSE(QFile::exists(blocked + QStringLiteral("/sub/Shot.png")));
}

TEST_F(ImageEditWindowTest, TheTopmostChoiceIsRememberedAtOnce)
{
    LocalStorage.set(QStringLiteral("ImageEditWindow.Topmost"), false);
    open(rowIndexedImage(10, 10));
    EXPECT_FALSE(window->isTopmost());
    emit window->sigTopmostChanged(true);
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("ImageEditWindow.Topmost"), false).toBool());
}

TEST_F(ImageEditWindowTest, TheBarCarriesTheSixFeatureButtonsAndTheStripToggles)
{
    open(rowIndexedImage(10, 10));
    ASSERT_TRUE(window->actionsBar());
    EXPECT_TRUE(window->deleteRowsButton()->isCheckable());
    EXPECT_TRUE(window->deleteColumnsButton()->isCheckable());
    EXPECT_EQ(window->buttonGroup()->buttons().size(), 6);
}

// An inactive window shows a still picture of itself; the window lowered for its bar while the
// bar was the active window showed that picture squeezed into the new size.
TEST_F(ImageEditWindowTest, AnInactiveWindowsStillPictureIsTakenAgainAtItsNewSize)
{
    open(rowIndexedImage(200, 100));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isActiveWindow(); }, 5000));
    auto* body = window->findChild<QWidget*>(QStringLiteral("imageEditBodyWidget"));
    ASSERT_NE(body, nullptr);
    const auto still = [body]() -> QLabel* {
        for (QLabel* label : body->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isVisible() && !label->pixmap(Qt::ReturnByValue).isNull()) {
                return label;
            }
        }
        return nullptr;
    };
    ASSERT_NE(still(), nullptr);
    window->resize(window->width() - 80, window->height() - 60);
    ASSERT_NE(still(), nullptr);
    const QPixmap shown = still()->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(shown.size() / shown.devicePixelRatio(), body->size());
}

} // namespace

// The bar, with the strip buttons on it, goes at the first close; a second close (or anything
// else that syncs the strip buttons) must not reach for them.
TEST_F(ImageEditWindowTest, ClosingAgainAfterTheBarWentLeavesTheWindowWhole)
{
    open(rowIndexedImage(100, 50));
    ImageEditStripMode* strip = window->stripMode();
    window->deleteRowsButton()->click();
    strip->setSelection(QRectF(0, 10, 100, 10), true);
    QPointer<ActionsBar> bar = window->actionsBar();
    ASSERT_TRUE(bar);
    window->close();
    delete bar.data();
    EXPECT_EQ(window->deleteRowsButton(), nullptr);
    EXPECT_EQ(window->buttonGroup(), nullptr);
    window->close();
    strip->enterMode(2);
    EXPECT_EQ(strip->mode(), 2);
}

// A cut flattens the annotations, whose own steps go; each step left must still show one picture,
// whether it is reached by undoing or by redoing.
TEST_F(ImageEditWindowTest, EveryStepShowsOnePictureWhicheverWayItIsReached)
{
    open(rowIndexedImage(100, 50));
    TrigerGraphicEditManage* manage = window->editManage();
    TrigerEditItemUnredo* unredo = manage->unredo();
    const auto cut = [this] {
        window->stripMode()->enterMode(1);
        ASSERT_TRUE(window->applyStripDelete(QRectF(0, 0, 100, 5)));
    };
    const auto mark = [manage](QRectF r) {
        EditItem* item = EditItemMeta::get(QStringLiteral("Geometry"))->createInRect(r, manage);
        manage->setupNewItem(item);
        item->asGraphicsItem()->clearFocus();
    };
    mark(QRectF(10, 10, 30, 20)); // flattened by the first cut
    cut();
    mark(QRectF(50, 10, 30, 20)); // drawn between the cuts, flattened by the second
    cut();
    const auto picture = [this] {
        return window->baseImage().convertToFormat(QImage::Format_ARGB32);
    };
    QMap<int, QImage> seen;
    seen.insert(unredo->index(), picture());
    while (unredo->canUndo()) {
        unredo->undo();
        seen.insert(unredo->index(), picture());
    }
    while (unredo->canRedo()) {
        unredo->redo();
        ASSERT_TRUE(seen.contains(unredo->index()));
        EXPECT_TRUE(picture() == seen.value(unredo->index())) << "step " << unredo->index();
    }
}

// A 1024x600 screen at ratios 1, 1.5 and 2: the tool bar ran past the screen's edge and lay inside
// the window's bottom, and at ratio 2 the title was cut. The window leaves room below it for the
// bar, the bar keeps inside the work area clear of the window's body, and the title shows whole.
class ImageEditWindowOnASmallScreen : public ImageEditWindowTest, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        ImageEditWindowTest::SetUp();
        // The density first: the screen's size set after it holds.
        mDpi = std::make_unique<velmo::test::ScopedScreenDpi>(96 * GetParam());
        mScreen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        QCursor::setPos(512, 300);
    }
    void TearDown() override
    {
        ImageEditWindowTest::TearDown();
        mScreen.reset();
        mDpi.reset();
    }

    static QRect onScreen(const QWidget* widget)
    {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    static std::string where(const QRect& r)
    {
        return QString::asprintf("%d,%d %dx%d", r.x(), r.y(), r.width(), r.height()).toStdString();
    }

    std::unique_ptr<velmo::test::ScopedScreenDpi> mDpi;
    std::unique_ptr<velmo::test::ScreenOverride> mScreen;
};

TEST_P(ImageEditWindowOnASmallScreen, TheToolBarAndTheTitleKeepToTheScreen)
{
    open(rowIndexedImage(400, 300));
    ASSERT_NE(window->actionsBar(), nullptr);
    ActionsBar* bar = window->actionsBar();
    const QRect screen(0, 0, 1024, 600);
    QRect body;
    QRect placed;
    // Placed once the window and the bar have taken their sizes.
    const bool fits = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            body = onScreen(window->container());
            placed = bar->calcRealGlobalGeometry();
            return screen.contains(placed) && screen.contains(body) && !placed.intersects(body);
        },
        5000);
    EXPECT_TRUE(fits) << "bar " << where(placed) << ", body " << where(body);
    const QStringList cut = velmo::test::cutTexts(window->titleBar());
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QStringLiteral("\n")));
}

// The window and its tool bar are each shown where they stay: a window manager may leave a
// window moved right after its map where it was mapped, which put the bar off the screen's corner.
TEST_P(ImageEditWindowOnASmallScreen, TheWindowAndItsToolBarAreShownWhereTheyStay)
{
    const velmo::test::ShownPlaces places;
    open(rowIndexedImage(400, 300));
    ASSERT_NE(window->actionsBar(), nullptr);
    ActionsBar* bar = window->actionsBar();
    const QRect screen(0, 0, 1024, 600);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return bar->isVisible() && screen.contains(bar->calcRealGlobalGeometry());
        },
        5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(places.movedSinceShown({window.data(), bar}).join(QStringLiteral("; ")), QString());
}

// A tool's settings open a row more on the bar, more when the screen's width wraps them: the
// window makes room below it for the taller bar, which at ratio 2 lay over the title and at 1.5
// over the picture. Text's settings at ratio 2 take more than half the screen; they lie over the
// picture, below the title.
TEST_P(ImageEditWindowOnASmallScreen, ATallerBarWithAToolsSettingsKeepsClearOfTheTitle)
{
    open(rowIndexedImage(400, 200));
    ASSERT_NE(window->actionsBar(), nullptr);
    ActionsBar* bar = window->actionsBar();
    const QRect screen(0, 0, 1024, 600);
    const auto settled = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return screen.contains(bar->calcRealGlobalGeometry());
    };
    ASSERT_TRUE(QTest::qWaitFor(settled, 5000));
    const int toolless = bar->height();
    struct Case
    {
        const char* tool;
        double clearOfThePictureUpTo;
    };
    const Case cases[] = {{"Geometry", 2.0}, {"Text", 1.5}, {"Pencil", 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        window->editManage()->switchEditTypeTo(QLatin1String(c.tool));
        ASSERT_EQ(window->editManage()->currentEditTypeName(), QLatin1String(c.tool));
        const bool clearOfThePicture = GetParam() <= c.clearOfThePictureUpTo;
        QRect body;
        QRect title;
        QRect placed;
        const bool clear = QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                body = onScreen(window->container());
                title = onScreen(window->titleBar());
                placed = bar->calcRealGlobalGeometry();
                return bar->height() > toolless && screen.contains(placed) && screen.contains(body) &&
                       !placed.intersects(clearOfThePicture ? body : title);
            },
            5000);
        EXPECT_TRUE(clear) << "bar " << where(placed) << ", body " << where(body) << ", title " << where(title);
        window->editManage()->exitEditMode();
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled() && bar->height() == toolless; }, 5000));
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ImageEditWindowOnASmallScreen, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Ratio" + std::to_string(int(info.param * 10));
                         });
