// The save window: the preview pipeline, which bytes a save writes, the overwrite question, the
// result pages and boxes.
#include "SaveWindowTestSupport.h"
#include "SavingTestSupport.h"

#include "notification/JuxMsgBox.h"
#include "saving/JuxEditSavePath.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxImagePreview.h"
#include "saving/JuxImagePreviewEncodeLoading.h"
#include "saving/JuxImagePreviewMode.h"
#include "saving/JuxImageQualityControl.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveImageEncoder.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using savewindowtest::BoxAnswerer;
using savewindowtest::clickButton;
using savingtest::pattern;

class SaveDialogWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savingtest::SaveSettings::instance();
        for (const char* key : {"SaveDialog.OverwriteConfirm.DontAskAgain", "SaveDialog.SuccessPage.ShowPage",
                                "SaveDialog.SuccessToast.ShowToast"}) {
            LocalStorage.remove(QLatin1String(key));
        }
        // The toasts would pop up over every test.
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessToast.ShowToast"), false);
    }
    void TearDown() override
    {
        delete window.data();
        LocalStorage.remove(QStringLiteral("SaveDialog.OverwriteConfirm.DontAskAgain"));
        LocalStorage.remove(QStringLiteral("SaveDialog.SuccessPage.ShowPage"));
    }
    JuxSaveDialogWindow* open(const QImage& image, const QString& nameTemplate)
    {
        window = new JuxSaveDialogWindow(image, nullptr, nameTemplate, 80);
        window->setSavePath(dir.path());
        window->show();
        return window;
    }
    JuxSaveSettingsPanel* panel() const { return window->settingsPanel(); }
    QString saveAndWait(bool* succeeded = nullptr)
    {
        QSignalSpy saved(window.data(), &JuxSaveDialogWindow::fileSaved);
        window->onSaveClicked();
        const bool ok = QTest::qWaitFor([&] { return !saved.isEmpty() || !window || !window->isSaving(); }, 30000);
        if (succeeded) {
            *succeeded = ok && !saved.isEmpty();
        }
        return saved.isEmpty() ? QString() : saved.first().at(0).toString();
    }
    QTemporaryDir dir;
    QPointer<JuxSaveDialogWindow> window;
};

TEST(SaveWindowTranslucency, ReadsEveryPixelFormatAs32Bit)
{
    QImage opaque = pattern(8, 8, false).convertToFormat(QImage::Format_ARGB32);
    QImage oneSoft = opaque;
    oneSoft.setPixel(7, 7, qRgba(1, 2, 3, 254));
    const struct
    {
        const char* name;
        QImage image;
        bool translucent;
    } cases[] = {
        {"no alpha", pattern(8, 8, false), false},
        {"alpha, all opaque", opaque, false},
        {"one pixel 254", oneSoft, true},
        {"64-bit with alpha", oneSoft.convertToFormat(QImage::Format_RGBA64), true},
        {"premultiplied opaque", opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied), false},
        {"null", QImage(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JuxSaveDialogWindow::hasTranslucentPixels(c.image), c.translucent) << c.name;
    }
}

TEST(SaveWindowMessages, FailedBoxBreaksPathsAndEscapes)
{
    EXPECT_EQ(JuxSaveDialogWindow::wrappablePath(QStringLiteral("/a/b")), QStringLiteral("/\u200Ba/\u200Bb"));
    const QString message = JuxSaveDialogWindow::saveFailedMessage(QStringLiteral("/x/<y>.png"), QStringLiteral(" a&b "));
    EXPECT_TRUE(message.contains(QStringLiteral("&lt;y&gt;.png")));
    EXPECT_TRUE(message.contains(QStringLiteral(">a&amp;b<")));
    EXPECT_TRUE(JuxSaveDialogWindow::saveFailedMessage(QStringLiteral("/x"), QStringLiteral("  "))
                    .contains(QStringLiteral("unknown reason")));
}

TEST_F(SaveDialogWindowTest, OpensCentredAtItsDesignSize)
{
    open(pattern(64, 48), QStringLiteral("shot.png"));
    const QRect area = QGuiApplication::screenAt(QCursor::pos())->availableGeometry();
    const double r = window->pixelRatio();
    EXPECT_EQ(window->width(), std::min(int(std::lround(1066 * r)), area.width()));
    EXPECT_EQ(window->height(), std::min(int(std::lround(808 * r)), area.height()));
    EXPECT_LE(std::abs(window->geometry().center().x() - area.center().x()), 1);
    EXPECT_EQ(panel()->nameInput()->fullFileName(), QStringLiteral("shot.png"));
}

TEST_F(SaveDialogWindowTest, SwitchingFormatAndSavingAtOnceWritesTheNewFormat)
{
    open(pattern(640, 480), QStringLiteral("shot.png"));
    ASSERT_TRUE(savewindowtest::waitForIdlePreview(window));
    // PNG bytes are finished; JPG is chosen and saved before its encoding could finish.
    panel()->nameInput()->setFormat(QStringLiteral("JPG"));
    const JuxSaveRequest request = window->buildSaveRequest(QStringLiteral("/tmp/x.jpg"));
    EXPECT_TRUE(request.encodedData.isEmpty() || request.encodedData.startsWith("\xFF\xD8"));
    bool ok = false;
    const QString path = saveAndWait(&ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(path.endsWith(QStringLiteral("shot.jpg")));
    EXPECT_EQ(savingtest::tool(QStringLiteral("exiftool"), {QStringLiteral("-s3"), QStringLiteral("-FileType"), path})
                  .trimmed(),
              QStringLiteral("JPEG"));
}

TEST_F(SaveDialogWindowTest, AvifAtQualityFiftyOpensInAvifdec)
{
    open(pattern(96, 64), QStringLiteral("shot.avif"));
    panel()->qualityControl()->setQuality(50);
    bool ok = false;
    const QString path = saveAndWait(&ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(savingtest::tool(QStringLiteral("avifdec"), {QStringLiteral("--info"), path})
                    .contains(QStringLiteral("96x64")));
}

TEST_F(SaveDialogWindowTest, AFailedPreviewStopsTheSpinnerAndIsNeverWritten)
{
    // WebP holds at most 16383 pixels a side: the preview fails and so must the save.
    open(pattern(16400, 2), QStringLiteral("wide.png"));
    ASSERT_TRUE(savewindowtest::waitForIdlePreview(window));
    window->previewModeWidget()->toggle()->setCurrentIndex(1);
    panel()->nameInput()->setFormat(QStringLiteral("WEBP"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel()->fileSizeValueLabel()->text().contains(QStringLiteral("Failed")); }, 20000));
    EXPECT_FALSE(window->isEncodingBusy());
    EXPECT_FALSE(window->preview()->loadingItem()->isAnimating());
    EXPECT_TRUE(window->buildSaveRequest(QStringLiteral("/tmp/x.webp")).encodedData.isEmpty());
    BoxAnswerer boxes(clickButton(1));
    bool ok = true;
    saveAndWait(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Save Failed")});
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("wide.webp"))));
}

TEST_F(SaveDialogWindowTest, AFolderThatIsGoneFailsWithItsPath)
{
    // A stored tag may name a folder deleted since.
    open(pattern(32, 32), QStringLiteral("lost.png"));
    window->setSavePath(QDir(dir.path()).filePath(QStringLiteral("gone")));
    BoxAnswerer boxes(clickButton(1));
    bool ok = true;
    saveAndWait(&ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.titles, QStringList{QStringLiteral("Save Failed")});
    EXPECT_TRUE(boxes.messages.first().contains(QStringLiteral("gone/\u200Blost.png")));
    EXPECT_EQ(window->rightStack()->currentIndex(), 0);
    EXPECT_TRUE(panel()->saveButton()->isEnabled());
}

TEST_F(SaveDialogWindowTest, ClosingDuringAPreviewDoesNotWaitForIt)
{
    open(pattern(64, 64), QStringLiteral("shot.avif"));
    QPointer<JuxSaveImageEncoder> encoder = window->findChild<JuxSaveImageEncoder*>();
    ASSERT_TRUE(encoder);
    ASSERT_TRUE(savewindowtest::waitForIdlePreview(window));
    const QByteArray first = encoder->lastEncodedData();
    ASSERT_FALSE(first.isEmpty());
    // The next pass is held on the encoder's thread until the window is gone, however fast it
    // would encode. A window that waited for it would sit here until the hold gives up.
    auto gate = std::make_shared<QSemaphore>();
    auto held = std::make_shared<QAtomicInt>(0);
    QObject::connect(
        encoder.data(), &JuxSaveImageEncoder::encodeStarted, encoder.data(),
        [gate, held] {
            held->storeRelease(1);
            gate->tryAcquire(1, 30000);
        },
        Qt::DirectConnection);
    panel()->nameInput()->setFormat(QStringLiteral("PNG"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held->loadAcquire() == 1 && window->isEncodingBusy(); }, 10000));
    delete window.data();
    // The window is gone while the pass still runs (had it waited, the PNG bytes would be there);
    // the encoder ends by itself afterwards.
    ASSERT_FALSE(encoder.isNull());
    EXPECT_EQ(encoder->lastEncodedData(), first);
    gate->release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return encoder.isNull(); }, 60000));
}

// The program quits right after a save window closed, its last preview pass still running: the
// pass reads its bytes back through Qt's image plug-ins, so the quit waits for it rather than
// tearing them down under it. Run in a copy of this executable, which quits after the case.
TEST_F(SaveDialogWindowTest, QuittingRightAfterAWindowClosedWaitsForItsLastPass)
{
    const char* childMark = "VELMO_TEST_QUIT_AFTER_CLOSE";
    if (qEnvironmentVariableIsSet(childMark)) {
        open(pattern(64, 64), QStringLiteral("shot.avif"));
        QPointer<JuxSaveImageEncoder> encoder = window->findChild<JuxSaveImageEncoder*>();
        ASSERT_TRUE(encoder);
        ASSERT_TRUE(savewindowtest::waitForIdlePreview(window));
        auto held = std::make_shared<QAtomicInt>(0);
        // Holds the pass past the end of main, where the quit begins.
        QObject::connect(
            encoder.data(), &JuxSaveImageEncoder::encodeStarted, encoder.data(),
            [held] {
                held->storeRelease(1);
                QSemaphore().tryAcquire(1, 3000);
                std::fprintf(stderr, "last pass goes on\n");
            },
            Qt::DirectConnection);
        panel()->nameInput()->setFormat(QStringLiteral("PNG"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return held->loadAcquire() == 1; }, 10000));
        delete window.data();
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childMark), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SaveDialogWindowTest.QuittingRightAfterAWindowClosedWaitsForItsLastPass")});
    ASSERT_TRUE(child.waitForStarted(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 120000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << qPrintable(output);
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("last pass goes on"))) << qPrintable(output);
}

TEST_F(SaveDialogWindowTest, OverwriteAnswersAreRememberedOnlyForReplace)
{
    QFile existing(QDir(dir.path()).filePath(QStringLiteral("shot.png")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    open(pattern(32, 32), QStringLiteral("shot.png"));
    LocalStorage.set(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), true);
    {
        BoxAnswerer boxes(clickButton(0, true));
        bool ok = true;
        saveAndWait(&ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("File Already Exists")});
    }
    EXPECT_EQ(savingtest::fileBytes(existing.fileName()), QByteArray("old"));
    EXPECT_FALSE(LocalStorage.get(QStringLiteral("SaveDialog.OverwriteConfirm.DontAskAgain"), false).toBool());
    {
        BoxAnswerer boxes(clickButton(1));
        bool ok = false;
        saveAndWait(&ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("File Already Exists")});
    }
    EXPECT_TRUE(savingtest::fileBytes(existing.fileName()).startsWith("\x89PNG"));
}

TEST_F(SaveDialogWindowTest, SuccessPageCopiesTheFileAndClosesAfterwards)
{
    LocalStorage.set(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), true);
    open(pattern(32, 32), QStringLiteral("page.png"));
    QSignalSpy quality(window.data(), &JuxSaveDialogWindow::sigSaveQualityConfirmed);
    bool ok = false;
    const QString path = saveAndWait(&ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(quality.count(), 1);
    EXPECT_EQ(window->rightStack()->currentWidget(), window->successPage());
    EXPECT_EQ(LocalStorage.get(QStringLiteral("SaveDialog.LastSavePath"), QString()).toString(), dir.path());
    window->copyFileButton()->click();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_EQ(mime->urls().size(), 1);
    EXPECT_EQ(mime->urls().first().toLocalFile(), path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 5000));
}

TEST_F(SaveDialogWindowTest, WithoutTheSuccessPageTheWindowClosesAfterSaving)
{
    LocalStorage.set(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), false);
    open(pattern(32, 32), QStringLiteral("closing.png"));
    bool ok = false;
    saveAndWait(&ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SaveDialogWindowTest, CopyingAPathNeedsNoFileButOpeningDoes)
{
    LocalStorage.set(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), true);
    open(pattern(32, 32), QStringLiteral("gone.png"));
    bool ok = false;
    const QString path = saveAndWait(&ok);
    ASSERT_TRUE(ok);
    QFile::remove(path);
    window->openFolderButton()->click();
    window->copyFileButton()->click();
    QTest::qWait(30);
    EXPECT_TRUE(window->isVisible());
    window->copyPathButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), path);
}

TEST_F(SaveDialogWindowTest, TabFlipsThePreviewInsteadOfTheFocus)
{
    open(pattern(32, 32), QStringLiteral("tab.png"));
    EXPECT_EQ(window->previewModeWidget()->currentMode(), 0);
    QTest::keyClick(window.data(), Qt::Key_Tab);
    EXPECT_EQ(window->previewModeWidget()->currentMode(), 1);
    EXPECT_EQ(window->preview()->previewMode(), 1);
    QTest::keyClick(window.data(), Qt::Key_Backtab);
    EXPECT_EQ(window->previewModeWidget()->currentMode(), 0);
}

TEST_F(SaveDialogWindowTest, PdfHidesTheModeToggleAndShowsPages)
{
    open(pattern(200, 100), QStringLiteral("doc.png"));
    panel()->nameInput()->setFormat(QStringLiteral("PDF"));
    EXPECT_FALSE(window->previewModeWidget()->parentWidget()->isVisible());
    EXPECT_EQ(window->preview()->topReservedHeight(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->preview()->pageItems().isEmpty(); }, 20000));
    EXPECT_TRUE(panel()->fileSizeValueLabel()->text().contains(QStringLiteral("KB")) ||
                panel()->fileSizeValueLabel()->text().contains(QStringLiteral("B")));
    panel()->nameInput()->setFormat(QStringLiteral("PNG"));
    EXPECT_TRUE(window->previewModeWidget()->parentWidget()->isVisible());
}

TEST_F(SaveDialogWindowTest, AVeryTallImageOpensAndStaysUsable)
{
    QImage tall(1920, 100000, QImage::Format_Grayscale8);
    tall.fill(200);
    open(tall, QStringLiteral("tall.png"));
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window.data(), Qt::Key_Tab);
    EXPECT_EQ(window->preview()->previewMode(), 1);
    EXPECT_EQ(panel()->nameInput()->fullFileName(), QStringLiteral("tall.png"));
}

} // namespace
