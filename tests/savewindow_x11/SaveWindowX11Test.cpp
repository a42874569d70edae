// The save window as the overlay opens it, on an X server with openbox.
#include "SaveWindowTestSupport.h"
#include "SavingTestSupport.h"

#include "configuration/ConfStorage.h"
#include "base/seams/ShotHandoffSeam.h"
#include "saving/JuxEditSavePath.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxImageQualityControl.h"
#include "saving/JuxSaveDialogWindow.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "support/WindowManagerSession.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class SaveWindowX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savingtest::SaveSettings::instance().reset();
        savewindowtest::setSaveDialogStyle(1);
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        LocalStorage.set(QStringLiteral("SaveDialog.LastSavePath"), dir.path());
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessToast.ShowToast"), false);
        LocalStorage.set(QStringLiteral("SaveDialog.SuccessPage.ShowPage"), true);
    }
    JuxSaveDialogWindow* openFromOverlay()
    {
        EXPECT_TRUE(ShotHandoffSeam::current().saveWithDialog(QPixmap::fromImage(savingtest::pattern(320, 200)))
                        .isEmpty());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<JuxSaveDialogWindow*>(w); window && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }
    // Reads the X11 clipboard with xclip while this process, its owner, keeps answering.
    static QString xclip(const QString& target)
    {
        QProcess process;
        process.start(QStringLiteral("xclip"),
                      {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), target,
                       QStringLiteral("-o")});
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
            process.kill();
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    QTemporaryDir dir;
};

TEST_F(SaveWindowX11, OpensCentredAndCopiesTheSavedFileAsAUrl)
{
    QPointer<JuxSaveDialogWindow> window = openFromOverlay();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    const double r = window->pixelRatio();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (r == 1.0) {
        EXPECT_EQ(window->size(), QSize(1066, 808));
    }
    EXPECT_LE(std::abs(window->frameGeometry().center().x() - area.center().x()), 2);
    EXPECT_LE(std::abs(window->frameGeometry().center().y() - area.center().y()), 2);

    JuxSaveSettingsPanel* panel = window->settingsPanel();
    EXPECT_EQ(panel->savePathEdit()->path(), dir.path());
    panel->nameInput()->nameEdit()->setText(QStringLiteral("x11shot"));
    panel->nameInput()->setFormat(QStringLiteral("AVIF"));
    panel->qualityControl()->setQuality(50);
    panel->saveButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->rightStack()->currentWidget() == window->successPage(); }, 30000));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("x11shot.avif"));
    EXPECT_TRUE(savingtest::tool(QStringLiteral("avifdec"), {QStringLiteral("--info"), path})
                    .contains(QStringLiteral("320x200")));
    window->copyFileButton()->click();
    EXPECT_EQ(xclip(QStringLiteral("text/uri-list")).trimmed(), QUrl::fromLocalFile(path).toString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
}

TEST_F(SaveWindowX11, ReturnRightAfterSwitchingToJpgWritesAJpeg)
{
    QPointer<JuxSaveDialogWindow> window = openFromOverlay();
    ASSERT_TRUE(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    JuxSaveSettingsPanel* panel = window->settingsPanel();
    panel->nameInput()->nameEdit()->setText(QStringLiteral("enter"));
    panel->nameInput()->setFormat(QStringLiteral("PNG"));
    QTest::qWait(100);
    panel->nameInput()->setFormat(QStringLiteral("JPG"));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_Return);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("enter.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 30000));
    EXPECT_EQ(savingtest::tool(QStringLiteral("exiftool"), {QStringLiteral("-s3"), QStringLiteral("-FileType"), path})
                  .trimmed(),
              QStringLiteral("JPEG"));
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
}

} // namespace
