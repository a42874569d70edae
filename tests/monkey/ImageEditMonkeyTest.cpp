// The image edit window under random use: tools by key and button, drawing, clicks, the wheel's
// zoom, keys, undo and redo, cutting rows and columns out, copy and close, on the real window
// (offscreen).
#include "MonkeyCanvas.h"
#include "MonkeyInput.h"
#include "MonkeyRun.h"

#include "actions/ActionBarButtons.h"
#include "base/seams/NotificationSeam.h"
#include "configuration/ConfStorage.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/EditItem.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/imageedit/ImageEditGraphicsView.h"
#include "editor/imageedit/ImageEditStripMode.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace imageeditmonkey {

using namespace velmo::monkey;

const int kToolKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
                         Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_Minus, Qt::Key_Equal};
const char* const kKinds[] = {"Geometry", "BrokenLine", "Arrow", "Serial",   "Pencil",    "Marker",
                              "Mosaic",   "Text",       "Eraser", "HighLight", "Magnifier", "Watermark"};
const int kPlainKeys[] = {Qt::Key_Space, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left,
                          Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Tab,       Qt::Key_A,
                          Qt::Key_X,     Qt::Key_1,      Qt::Key_Return, Qt::Key_Plus,      Qt::Key_Minus};

class Toasts : public NotificationSeam
{
public:
    bool showToast(int, const QString&, int) override { return true; }
};

// A picture with a different colour at every pixel, in sizes from a strip to a page.
QImage picture(Rng& rng)
{
    QImage image(rng.between(8, 900), rng.between(8, 700), QImage::Format_ARGB32);
    const int seed = rng.below(256);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qRgba((x + seed) % 256, y % 256, (x * 3 + y) % 256, 255);
        }
    }
    if (rng.chance(30)) {
        image.setDevicePixelRatio(rng.chance(50) ? 2.0 : 1.5);
    }
    return image;
}

class ImageEditMonkey : public ::testing::Test
{
protected:
    static int& copyFormat()
    {
        static int value = 0;
        return value;
    }
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(mDir.filePath(QStringLiteral("LocalStorage.data")));
        LocalStorage.set(QString::fromLatin1(ImageEditStripMode::kConfirmDontAskKey), true);
        ConfStorage* store = ConfStorage::instance();
        store->registerConf(QStringLiteral("System.Clipboard.CopyImageFileFormat"), &copyFormat());
        store->set<int>(QStringLiteral("System.Clipboard.CopyImageFileFormat"), 4);
        NotificationSeam::install(&mToasts);
    }
    void TearDown() override
    {
        closeWindow();
        NotificationSeam::install(nullptr);
        LocalStorage.remove(QString::fromLatin1(ImageEditStripMode::kConfirmDontAskKey));
        LocalStorage.remove(QStringLiteral("ImageEditWindow.Topmost"));
    }

    void closeWindow()
    {
        if (mWindow) {
            mWindow->close();
        }
        for (int i = 0; i < 50 && mWindow; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        delete mWindow.data();
    }
    void open(Rng& rng)
    {
        closeWindow();
        const QImage image = picture(rng);
        journal::step(QStringLiteral("open a %1x%2 picture at ratio %3")
                          .arg(image.width())
                          .arg(image.height())
                          .arg(image.devicePixelRatio()));
        mWindow = new ImageEditWindow(image);
        // The undo stack merges changes by time: a clock of the run's own keeps replays alike.
        mWindow->editManage()->unredo()->setClock([this] { return mClock; });
        QCoreApplication::processEvents();
    }
    QWidget* viewport() const { return mWindow->view()->viewport(); }
    QPoint somewhere(Rng& rng) const
    {
        // Mostly over the picture, now and then beside it.
        const QRect onImage = mWindow->view()->mapFromScene(mWindow->imageRect()).boundingRect();
        const QRect area = rng.chance(85) ? onImage.intersected(viewport()->rect()) : viewport()->rect();
        return rng.pointIn(area.isEmpty() ? QRectF(viewport()->rect()) : QRectF(area)).toPoint();
    }

    void step(Rng& rng);
    bool undoAllRedoAll();

    velmo::test::StoreFolder mDir;
    Toasts mToasts;
    ModalCloser mCloser;
    QPointer<ImageEditWindow> mWindow;
    qint64 mClock = 1700000000000;
};

// The picture and the shown annotations, as one text to compare.
QString state(ImageEditWindow* window)
{
    const QImage base = window->baseImage().convertToFormat(QImage::Format_ARGB32);
    QStringList parts;
    parts << QStringLiteral("%1x%2@%3").arg(base.width()).arg(base.height()).arg(base.devicePixelRatio());
    parts << QString::fromLatin1(QCryptographicHash::hash(
                                     QByteArray::fromRawData(reinterpret_cast<const char*>(base.constBits()),
                                                             int(base.sizeInBytes())),
                                     QCryptographicHash::Md5)
                                     .toHex());
    return (parts + shownAnnotations(window->editManage())).join(QLatin1Char(' '));
}

// Undoing everything and redoing up to where the window stood gives back the same picture and
// the same annotations.
bool ImageEditMonkey::undoAllRedoAll()
{
    TrigerGraphicEditManage* manage = mWindow->editManage();
    manage->exitEditMode();
    if (mWindow->stripMode()->mode() != 0) {
        mWindow->stripMode()->enterMode(0);
    }
    QCoreApplication::processEvents();
    return undoAllAndRedoBack(manage->unredo(), [this] { return state(mWindow); });
}

void ImageEditMonkey::step(Rng& rng)
{
    mClock += rng.between(20, 1500);
    switch (rng.weighted({8, 4, 22, 6, 3, 6, 10, 7, 5, 5, 3, 1, 2, 1, 2})) {
    case 0: {
        const int key = kToolKeys[rng.below(int(std::size(kToolKeys)))];
        journal::step(QStringLiteral("tool key Shift+%1").arg(QKeySequence(key).toString()));
        keyClick(mWindow, key, Qt::ShiftModifier);
        break;
    }
    case 1: {
        const char* kind = kKinds[rng.below(int(std::size(kKinds)))];
        journal::step(QStringLiteral("tool button %1").arg(QLatin1String(kind)));
        if (BtnEditItemGroup* tools = mWindow->editManage()->toolGroup()) {
            tools->selectValue(QString::fromLatin1(kind));
        }
        break;
    }
    case 2: {
        const QPoint from = somewhere(rng);
        const QPoint to = rng.chance(80) ? from + QPoint(rng.between(-250, 250), rng.between(-200, 200))
                                         : somewhere(rng);
        const Qt::KeyboardModifiers modifiers = rng.chance(15) ? Qt::ShiftModifier : Qt::NoModifier;
        stepDrag(viewport(), from, to, rng.between(1, 10), modifiers);
        break;
    }
    case 3: {
        stepClick(viewport(), somewhere(rng), Qt::NoModifier);
        break;
    }
    case 4: {
        const QPoint at = somewhere(rng);
        const Qt::MouseButton button = rng.chance(70) ? Qt::LeftButton : Qt::RightButton;
        journal::step(QStringLiteral("double click %1 (%2,%3)")
                          .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"))
                          .arg(at.x())
                          .arg(at.y()));
        mouseDoubleClick(viewport(), at, button, Qt::NoModifier);
        break;
    }
    case 5: {
        const QPoint at = somewhere(rng);
        const int delta = rng.chance(50) ? 120 : -120;
        const Qt::KeyboardModifiers modifiers =
            rng.chance(30) ? Qt::ControlModifier : (rng.chance(20) ? Qt::ShiftModifier : Qt::NoModifier);
        journal::step(QStringLiteral("wheel %1%2 at (%3,%4)").arg(describeModifiers(modifiers)).arg(delta).arg(at.x()).arg(at.y()));
        wheel(viewport(), at, delta, modifiers);
        break;
    }
    case 6: {
        const int key = kPlainKeys[rng.below(int(std::size(kPlainKeys)))];
        journal::step(QStringLiteral("key %1").arg(QKeySequence(key).toString()));
        keyClick(mWindow, key, Qt::NoModifier);
        break;
    }
    case 7: {
        const bool undo = rng.chance(60);
        journal::step(undo ? QStringLiteral("undo Ctrl+Z") : QStringLiteral("redo Ctrl+Y"));
        keyClick(mWindow, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        break;
    }
    case 8: {
        const int mode = rng.between(1, 2);
        journal::step(QStringLiteral("strip mode %1").arg(mode == 1 ? QStringLiteral("rows") : QStringLiteral("columns")));
        (mode == 1 ? mWindow->deleteRowsButton() : mWindow->deleteColumnsButton())->click();
        break;
    }
    case 9: {
        journal::step(QStringLiteral("cut the chosen band"));
        ImageEditStripMode* strip = mWindow->stripMode();
        if (strip->mode() != 0 && strip->hasSelection()) {
            strip->onCropClicked();
        } else {
            journal::note(QStringLiteral("(no band chosen)"));
        }
        break;
    }
    case 10: {
        const double scale = rng.real(0.05, 12.0);
        const QPointF at = mWindow->view()->mapToScene(somewhere(rng));
        journal::step(QStringLiteral("zoom to %1 at (%2,%3)").arg(scale, 0, 'f', 2).arg(at.x(), 0, 'f', 0).arg(at.y(), 0, 'f', 0));
        mWindow->zoomAtPoint(at, scale);
        break;
    }
    case 11:
        journal::step(QStringLiteral("copy and close"));
        mWindow->runAction(ActionBarButtons::ImageEditCopyClose);
        break;
    case 12: {
        journal::step(QStringLiteral("render"));
        const QImage rendered = mWindow->renderCurrentImage();
        const QImage base = mWindow->baseImage();
        if (!base.isNull()) {
            EXPECT_EQ(rendered.size(), base.size()) << "the rendering has the picture's size";
        }
        break;
    }
    case 13:
        journal::step(QStringLiteral("undo all, redo all"));
        undoAllRedoAll();
        break;
    default:
        journal::step(QStringLiteral("wait 30 ms"));
        QTest::qWait(30);
        break;
    }
    QCoreApplication::processEvents();
}

TEST_F(ImageEditMonkey, RandomEditingKeepsTheWindowWhole)
{
    const Plan plan = planFromEnvironment(2, 300);
    const Totals totals = run("image edit", plan, [this](quint32, Rng& rng, int steps) {
        open(rng);
        while (journal::stepCount() < steps) {
            if (!mWindow || !mWindow->isVisible()) {
                journal::note(QStringLiteral("(the window closed)"));
                open(rng);
            }
            step(rng);
            if (::testing::Test::HasFailure()) {
                return false;
            }
        }
        return !mWindow || undoAllRedoAll();
    });
    EXPECT_GT(totals.steps, 0);
}

} // namespace imageeditmonkey
