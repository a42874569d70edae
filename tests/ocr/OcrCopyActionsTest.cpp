// Every recognition whose action says it copies ("Detect text and copy" of the overlay, which its
// action bar's "Detect text and copy", the mouse gestures, the tray and the double click share; "Ocr and
// copy" of the image edit window and of the long shot) puts the text on the clipboard while
// "Show dialog when" asks for the result window, which then shows the same text.
#include "OcrTestSupport.h"

#include "base/GlobalSettings.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "ocr/OcrConfirmedDialog.h"
#include "ocr/OcrStartup.h"
#include "support/OcrTextImage.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace OcrCopyActionsTest {

using velmo::test::wordsOf;

QList<OcrConfirmedDialog*> shownDialogs()
{
    QList<OcrConfirmedDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<OcrConfirmedDialog*>(widget); dialog && dialog->isVisible()) {
            dialogs << dialog;
        }
    }
    return dialogs;
}

TEST(OcrCopyActions, EachCopiesWhileTheResultWindowShows)
{
    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
    GlobalSettings::System& system = GlobalSettings::instance().system;
    system.ocrLanguage = QStringLiteral("en-us");
    ASSERT_EQ(system.copyTextConfirmation, 7) << "the dialog is asked for, as at first";
    const QStringList words{QStringLiteral("Copied"), QStringLiteral("as"), QStringLiteral("named")};
    const QImage picture = velmo::test::renderTextImage({words.join(QLatin1Char(' '))});
    struct ActionCase
    {
        const char* name;
        std::function<bool()> run;
    };
    const ActionCase cases[] = {
        {"Detect text and copy of the overlay",
         [&] { return OcrStartup::recognizeScreenshot(QPixmap::fromImage(picture)); }},
        {"Detect text and copy of the long shot",
         [&] { return ImageEditWindow::copyImageOcrText(picture, nullptr, true); }},
        {"Detect text and copy of the image edit window",
         [&] {
             // Its dialog runs modally: closed once the text is on the clipboard, or given up on.
             QTimer closer;
             QElapsedTimer waited;
             waited.start();
             QObject::connect(&closer, &QTimer::timeout, [&] {
                 const bool copied = !QGuiApplication::clipboard()->text().isEmpty();
                 if ((copied || waited.elapsed() > 120000) && !shownDialogs().isEmpty()) {
                     EXPECT_TRUE(copied);
                     EXPECT_EQ(wordsOf(shownDialogs().first()->textEdit()->toPlainText()), words);
                     shownDialogs().first()->reject();
                 }
             });
             closer.start(50);
             ImageEditWindow::copyImageOcrText(picture, nullptr, false);
             return true;
         }},
    };
    for (const ActionCase& c : cases) {
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(c.run()) << c.name;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return wordsOf(QGuiApplication::clipboard()->text()) == words; }, 120000))
            << c.name << ": " << QGuiApplication::clipboard()->text().toStdString();
        for (OcrConfirmedDialog* dialog : shownDialogs()) {
            EXPECT_EQ(wordsOf(dialog->textEdit()->toPlainText()), words) << c.name;
            dialog->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    system.ocrLanguage = QStringLiteral("follow_software");
}

} // namespace OcrCopyActionsTest
