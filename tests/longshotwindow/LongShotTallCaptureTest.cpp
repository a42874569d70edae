// Saves of very long captures. One grab of a tall rectangle gives a capture of any length at once,
// so the limits of the formats are reached without scrolling through them.
#include "longshot/LongShotWidget.h"

#include "actionsbar/ActionsBar.h"
#include "actionsbar/MoveControl.h"
#include "configuration/ConfStorage.h"
#include "longshot/LongShotSaveProgressDialog.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "support/ImageTools.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <ostream>

namespace {

const QString kQuickSaveKey = QStringLiteral("Save.QuickSave");
const QString kInitActionKey = QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction");

QImage noisePage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = 0xFF000000u | (random.generate() & 0x00FFFFFFu);
        }
    }
    return image;
}

template <class T> T* visibleTopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) {
            return found;
        }
    }
    return nullptr;
}

class LongShotTallCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static QString quickSave;
        static int initAction = 3;
        ConfStorage::instance()->registerConf(kQuickSaveKey, &quickSave);
        ConfStorage::instance()->registerConf(kInitActionKey, &initAction);
        ConfStorage::instance()->set(kInitActionKey, 3);
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        LocalStorage.set(QStringLiteral("LongShot.SuperLongWarningNoAsk"), true);
    }
    void TearDown() override
    {
        delete window.data();
        LongShotWidget::setGrabberForTest({});
    }

    void capture(QSize size)
    {
        page = noisePage(size);
        LongShotWidget::setGrabberForTest([this](const QRect&) { return page; });
        window = new LongShotWidget(QRect(QPoint(0, 0), size));
        window->show();
        window->startStop();
        window->captureTick();
        ASSERT_EQ(window->stitchedLength(), size.height());
    }
    // The files the saves left in the test's folder.
    QStringList savedFiles() const
    {
        return QDir(dir.path())
            .entryList(QDir::Files)
            .filter(QRegularExpression(QStringLiteral("^(?!LocalStorage)")));
    }

    QImage page;
    QPointer<LongShotWidget> window;
    velmo::test::StoreFolder dir;
};

struct SuffixCase
{
    const char* name;
    int length;
    const char* asked;
    const char* written;
    const char* format;
};

void PrintTo(const SuffixCase& c, std::ostream* out)
{
    *out << c.name;
}

class LongShotQuickSaveSuffix : public LongShotTallCapture, public ::testing::WithParamInterface<SuffixCase>
{
};

// JPEG holds at most 65000 rows: past them quick save writes PNG under the same name.
TEST_P(LongShotQuickSaveSuffix, FileFitsTheFormatsLimit)
{
    const SuffixCase c = GetParam();
    ConfStorage::instance()->set(kQuickSaveKey, dir.filePath(QLatin1String(c.asked)));
    capture(QSize(8, c.length));
    QSignalSpy saved(window.data(), &LongShotWidget::sigSaveFinished);
    window->quickSave();
    ASSERT_TRUE(saved.wait(60000));
    EXPECT_TRUE(saved.first().at(0).toBool());
    const QString path = dir.filePath(QLatin1String(c.written));
    EXPECT_EQ(saved.first().at(1).toString(), path);
    EXPECT_EQ(savedFiles(), QStringList{QLatin1String(c.written)});
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray(c.format));
    EXPECT_EQ(reader.size(), QSize(8, c.length));
    if (QByteArray(c.format) == "png") {
        EXPECT_TRUE(velmo::test::pngcheckPasses(path));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LongShotQuickSaveSuffix,
    ::testing::Values(SuffixCase{"JpegAtItsLimit", 65000, "Long.jpg", "Long.jpg", "jpeg"},
                      SuffixCase{"JpegPastItsLimitBecomesPng", 65001, "Long.jpg", "Long.png", "png"}),
    [](const ::testing::TestParamInfo<SuffixCase>& info) { return std::string(info.param.name); });

// Cancel in the progress dialog: no file, and the window comes back with its capture.
TEST_F(LongShotTallCapture, CancelledSaveLeavesNoFileAndTheCapture)
{
    ConfStorage::instance()->set(kQuickSaveKey, dir.filePath(QStringLiteral("Long.png")));
    capture(QSize(200, 29100));
    QSignalSpy saved(window.data(), &LongShotWidget::sigSaveFinished);
    window->quickSave();
    auto* progress = visibleTopLevel<LongShotSaveProgressDialog>();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(window->isVisible());
    const QPointer<LongShotSaveProgressDialog> dialog(progress);
    progress->cancelButton()->click();
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_FALSE(saved.first().at(0).toBool());
    EXPECT_TRUE(savedFiles().isEmpty()) << qPrintable(savedFiles().join(QLatin1Char(' ')));
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isClosing());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->stitchedLength(), 29100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 3000));
}

// Save asks for the file; without a suffix, or with one of no format offered, the chosen filter's
// (PNG) is added.
class LongShotSaveName : public LongShotTallCapture, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(LongShotSaveName, SaveWritesTheChosenPng)
{
    capture(QSize(40, 29100));
    QTimer answer;
    const QString chosen = dir.filePath(QLatin1String(GetParam()));
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* files = visibleTopLevel<QFileDialog>()) {
            // selectFile leaves the name field alone while it has the focus.
            if (QWidget* focused = files->focusWidget()) {
                focused->clearFocus();
            }
            files->selectFile(chosen);
            static_cast<QDialog*>(files)->accept();
        }
    });
    answer.start(20);
    QSignalSpy saved(window.data(), &LongShotWidget::sigSaveFinished);
    window->saveToFile();
    ASSERT_TRUE(saved.wait(60000));
    const QString path = chosen + QStringLiteral(".png");
    EXPECT_EQ(saved.first().at(1).toString(), path);
    EXPECT_TRUE(velmo::test::pngcheckPasses(path));
    EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_RGB32) == page);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 5000));
    EXPECT_EQ(savedFiles().size(), 1) << qPrintable(savedFiles().join(QLatin1Char(' ')));
}

INSTANTIATE_TEST_SUITE_P(Names, LongShotSaveName, ::testing::Values("Chosen", "Chosen.gif"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "NoSuffix" : "AnotherFormatsSuffix");
                         });

TEST_F(LongShotTallCapture, CancelledSaveDialogKeepsTheCapture)
{
    capture(QSize(8, 29100));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* files = visibleTopLevel<QFileDialog>()) {
            files->reject();
        }
    });
    answer.start(20);
    window->saveToFile();
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isClosing());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->stitchedLength(), 29100);
    EXPECT_TRUE(savedFiles().isEmpty());
}

} // namespace
