// The result dialog's look and menus: its sheet (built in, or the one beside the program), the
// menus and their sub-menus styled with it, the language menu opening whole on the screen at the
// cursor, the text edit's own menu in the program's look, the spinner while the recognition
// runs, and the window fitted to its image once the result is laid out.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "widget/RotatingLabel.h"
#include "platform/kits/JuxOcrTextBlockList.h"
#include "support/OcrTextImage.h"
#include "widget/JuxImageView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <cmath>

namespace OcrDialogMenusTest {

class DialogMenus : public ::testing::Test
{
protected:
    std::unique_ptr<OcrConfirmedDialog> openWithResult(const QSize& imageSize = QSize(160, 120))
    {
        OcrDialogParams params = OcrTestSupport::paramsWithResult(imageSize, QStringLiteral("Short text"));
        params.showLanguageMenu = true;
        auto dialog = std::make_unique<OcrConfirmedDialog>(params, nullptr);
        dialog->show();
        QTest::qWait(50);
        return dialog;
    }

    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
};

// A sheet of the same name in the folder the program was started in is not the program's.
TEST_F(DialogMenus, ASheetInTheWorkingFolderChangesNothing)
{
    {
        auto dialog = openWithResult();
        EXPECT_TRUE(dialog->styleSheet().contains(QStringLiteral("QTextEdit#ocrTextEdit")));
        EXPECT_FALSE(dialog->styleSheet().contains(QStringLiteral("#123456")));
    }
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("res/qss")));
    QFile local(dir.filePath(QStringLiteral("res/qss/OcrConfirmedDialog.qss")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write("QLabel#loadingTextLabel { color: #123456; }\n");
    local.close();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        auto dialog = openWithResult();
        EXPECT_FALSE(dialog->styleSheet().contains(QStringLiteral("#123456")));
        EXPECT_TRUE(dialog->styleSheet().contains(QStringLiteral("QTextEdit#ocrTextEdit")));
        EXPECT_FALSE(dialog->layoutMenu()->styleSheet().contains(QStringLiteral("#123456")));
    }
    QDir::setCurrent(previous);
}

TEST_F(DialogMenus, MenusAndTheirSubMenusGetTheProgramLook)
{
    auto dialog = openWithResult();
    for (QMenu* menu : {dialog->layoutMenu(), dialog->copySettingsMenu()}) {
        EXPECT_TRUE(menu->windowFlags().testFlag(Qt::FramelessWindowHint)) << qPrintable(menu->objectName());
        EXPECT_TRUE(menu->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_TRUE(menu->styleSheet().contains(QStringLiteral("QMenu#ocrLayoutMenu")));
        int subMenus = 0;
        for (QAction* action : menu->actions()) {
            if (QMenu* sub = action->menu()) {
                ++subMenus;
                EXPECT_EQ(sub->property("class").toString(), QStringLiteral("SecondaryMenu"));
                EXPECT_TRUE(sub->styleSheet().contains(QStringLiteral("QMenu#ocrLayoutSubMenu")));
            }
        }
        EXPECT_GT(subMenus, 0) << qPrintable(menu->objectName());
    }
    // "Settings" opens its menu under the button, whole on the screen.
    dialog->showCopySettingsMenu();
    QMenu* menu = dialog->copySettingsMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    EXPECT_TRUE(available().contains(menu->geometry()));
    menu->hide();
}

TEST_F(DialogMenus, TheLanguageMenuOpensWholeOnTheScreenAtTheCursor)
{
    auto dialog = openWithResult();
    QMenu* menu = dialog->languageMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_GE(menu->actions().size(), 10);
    const QPoint corners[] = {available().bottomRight(), available().topLeft() + QPoint(5, 5)};
    for (const QPoint& corner : corners) {
        QCursor::setPos(corner);
        QRect shown;
        QTimer::singleShot(100, menu, [&] {
            shown = menu->geometry();
            menu->close();
        });
        dialog->showLanguageMenu();
        ASSERT_TRUE(shown.isValid());
        EXPECT_TRUE(available().contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                                 << shown.height();
        EXPECT_TRUE(menu->property("HasShownMenu").toBool());
    }
}

TEST_F(DialogMenus, TheTextEditMenuIsTheStandardOneInTheProgramLook)
{
    auto dialog = openWithResult();
    QWidget* viewport = dialog->textEdit()->viewport();
    QPointer<QMenu> seen;
    bool frameless = false;
    bool hasCopy = false;
    QTimer::singleShot(100, [&] {
        seen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (seen) {
            frameless = seen->windowFlags().testFlag(Qt::FramelessWindowHint) &&
                        seen->testAttribute(Qt::WA_TranslucentBackground);
            for (QAction* action : seen->actions()) {
                hasCopy = hasCopy || action->objectName() == QLatin1String("edit-copy");
            }
            seen->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_TRUE(frameless);
    EXPECT_TRUE(hasCopy);
    // Deleted once it closed.
    EXPECT_TRUE(seen.isNull());
}

TEST_F(DialogMenus, TheSpinnerTurnsWhileTheRecognitionRuns)
{
    OcrConfirmedDialog dialog(OcrTestSupport::paramsToRecognise(QStringLiteral("Spinner while reading")), nullptr);
    dialog.show();
    ASSERT_TRUE(dialog.isRecognizing());
    EXPECT_EQ(dialog.spinnerAnimation()->state(), QAbstractAnimation::Running);
    const int side = int(std::lround(24 * dialog.pixelRatio()));
    EXPECT_EQ(dialog.spinner()->size(), QSize(side, side));
    EXPECT_FALSE(dialog.spinner()->pixmap(Qt::ReturnByValue).isNull());
    const double first = dialog.spinner()->angle();
    // A loaded machine may give the animation its first step late: wait for the turn, not a time.
    static_cast<void>(QTest::qWaitFor(
        [&] { return dialog.spinner()->angle() != first || !dialog.isRecognizing(); }, 5000));
    if (dialog.isRecognizing()) {
        EXPECT_NE(dialog.spinner()->angle(), first);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isRecognizing(); }, 60000));
    EXPECT_NE(dialog.spinnerAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_FALSE(dialog.loadingPage()->isVisible());
}

TEST_F(DialogMenus, TheWindowFitsItsImageAtNaturalSize)
{
    auto dialog = openWithResult(QSize(300, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->imageView()->viewport()->width() >= 300; }, 5000));
    QTest::qWait(50);
    const QSize viewport = dialog->imageView()->viewport()->size();
    EXPECT_GE(viewport.width(), 300);
    EXPECT_GE(viewport.height(), 200);
    // Not wider than the image needs, its frame and margins only, or than its tools need whole.
    EXPECT_LE(dialog->imageFrame()->width(), qMax(300 + 40, dialog->imageFrame()->minimumSizeHint().width()));
    EXPECT_DOUBLE_EQ(dialog->imageView()->currentScale(), 1.0);
    EXPECT_TRUE(available().adjusted(-dialog->shadowMargin(), -dialog->shadowMargin(), dialog->shadowMargin(),
                                     dialog->shadowMargin())
                    .contains(dialog->frameGeometry()));
}

} // namespace OcrDialogMenusTest
