// The result dialog over real recognitions: the silent direct copy, the shown text with its copy
// shortcut and closing rules, selections marked in the image, language changes that outrun a
// running recognition, and failures told as failures.
#include "OcrTestSupport.h"

#include "base/seams/UsageTrackSeam.h"

#include "ocr/LanguageConfig.h"
#include "ocr/OcrConfirmedDialog.h"
#include "platform/kits/JuxOcrModels.h"
#include "support/LogCapture.h"
#include "support/OcrTextImage.h"
#include "utils/JuxLocalStorage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace OcrConfirmedDialogTest {

using OcrTestSupport::OcrLanguages;
using OcrTestSupport::OcrLocalStorage;
using velmo::test::LogCapture;
using velmo::test::renderTextImage;
using velmo::test::wordsOf;

OcrDialogParams paramsFor(const QImage& image, bool copyDirectly)
{
    OcrDialogParams params;
    params.image = image;
    params.language = QStringLiteral("en-us");
    params.copyDirectly = copyDirectly;
    params.layoutType = 2;
    return params;
}

bool waitForResult(OcrConfirmedDialog& dialog)
{
    return QTest::qWaitFor([&] { return !dialog.isRecognizing(); }, 60000);
}

// Toasts of the test run, by their text.
bool toastShown(const QString& text)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (label->text() == text) {
                return true;
            }
        }
    }
    return false;
}

// Failures as the dialog reports them to the usage statistics.
class RecordingFailures : public UsageTrackSeam
{
public:
    RecordingFailures() { UsageTrackSeam::install(this); }
    ~RecordingFailures() override { UsageTrackSeam::install(nullptr); }
    void trackFailure(const QString& module, const QString& reason, const QString& action) override
    {
        failures << module + QLatin1Char('/') + reason + QLatin1Char('/') + action;
    }
    QStringList failures;
};

TEST(OcrDialog, DirectCopyPutsTheWordsTesseractReadsOnTheClipboard)
{
    OcrLanguages languages;
    OcrLocalStorage storage;
    const QImage image =
        renderTextImage({QStringLiteral("Recognised words travel"), QStringLiteral("to the clipboard")});
    QGuiApplication::clipboard()->clear();
    OcrConfirmedDialog dialog(paramsFor(image, true), nullptr);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(wordsOf(QGuiApplication::clipboard()->text()), velmo::test::tesseractProgramWords(image));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(OcrDialog, DirectCopyOfNothingAndOfAFailure)
{
    OcrLocalStorage storage;
    QImage blank(300, 100, QImage::Format_RGB32);
    blank.fill(Qt::white);
    {
        OcrLanguages languages;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        OcrConfirmedDialog dialog(paramsFor(blank, true), nullptr);
        EXPECT_EQ(dialog.exec(), 1);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        EXPECT_TRUE(toastShown(QStringLiteral("No text detected")));
    }
    {
        // The model does not load: a failure, told even with the no-text toast switched off, and
        // counted as a failed recognition.
        OcrLanguages languages(true);
        LocalStorage.set(QStringLiteral("Ocr.NoTextToast.ShowToast"), false);
        LogCapture log;
        RecordingFailures usage;
        OcrConfirmedDialog dialog(paramsFor(renderTextImage({QStringLiteral("text")}), true), nullptr);
        EXPECT_EQ(dialog.exec(), 0);
        EXPECT_EQ(usage.failures, QStringList{QStringLiteral("ocr/recognition_failed/recognize")});
        EXPECT_TRUE(log.contains(QStringLiteral("[OcrConfirmedDialog::onJuxOcrError] OCR failed:")));
        EXPECT_TRUE(
            toastShown(QStringLiteral("Text recognition failed: The recognition engine could not load its "
                                      "model: en-us")));
    }
}

TEST(OcrDialog, CopyShortcutCopiesAllAndClosesOrTheSelectionAndStays)
{
    OcrLanguages languages;
    OcrLocalStorage storage;
    const QImage image = renderTextImage({QStringLiteral("Alpha beta gamma")});
    OcrConfirmedDialog dialog(paramsFor(image, false), nullptr);
    dialog.show();
    ASSERT_TRUE(waitForResult(dialog));
    EXPECT_TRUE(dialog.resultPage()->isVisible());
    EXPECT_EQ(dialog.languageButton()->text(), QStringLiteral("Recognition Language: English"));

    QTextCursor cursor = dialog.textEdit()->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    dialog.textEdit()->setTextCursor(cursor);
    QTest::keyClick(dialog.textEdit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("beta"));
    EXPECT_TRUE(dialog.isVisible());

    cursor.clearSelection();
    dialog.textEdit()->setTextCursor(cursor);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::keyClick(dialog.textEdit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Alpha beta gamma"));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().toInt(), int(QDialog::Accepted));
}

TEST(OcrDialog, ASelectionIsMarkedOverItsWordInTheImage)
{
    OcrLanguages languages;
    OcrLocalStorage storage;
    LocalStorage.set(QStringLiteral("Ocr.HighlightSelectedText"), true);
    const QImage image = renderTextImage({QStringLiteral("left middle right")});
    OcrConfirmedDialog dialog(paramsFor(image, false), nullptr);
    ASSERT_TRUE(waitForResult(dialog));
    const QString text = dialog.textEdit()->toPlainText();
    const int at = text.indexOf(QStringLiteral("right"));
    ASSERT_GE(at, 0);
    QTextCursor cursor = dialog.textEdit()->textCursor();
    cursor.setPosition(at);
    cursor.setPosition(at + 5, QTextCursor::KeepAnchor);
    dialog.textEdit()->setTextCursor(cursor);
    ASSERT_EQ(dialog.highlightedPolygons().size(), 5);
    QRectF marked;
    for (const QPolygonF& p : dialog.highlightedPolygons()) {
        marked = marked.united(p.boundingRect());
    }
    // "right" is the last word: its marks lie in the right part of the drawn text.
    EXPECT_GT(marked.left(), image.width() / 2);
    EXPECT_LT(marked.right(), image.width());
    dialog.textEdit()->setTextCursor(QTextCursor(dialog.textEdit()->document()));
    EXPECT_TRUE(dialog.highlightedPolygons().isEmpty());
}

TEST(OcrDialog, ALanguageChangeOutrunsTheRunningRecognition)
{
    OcrLanguages languages;
    OcrLocalStorage storage;
    const QImage image = renderTextImage({QStringLiteral("first run")});
    OcrConfirmedDialog dialog(paramsFor(image, false), nullptr);
    QSignalSpy finished(&dialog, &OcrConfirmedDialog::sigRecognitionFinished);
    RecordingFailures usage;
    // The German model is not there: the new run fails at once and the old one is dropped.
    dialog.startRecognition(JuxOcr::LanguageConfig::instance().languageInfo(QStringLiteral("de-de")));
    EXPECT_FALSE(dialog.isRecognizing());
    EXPECT_EQ(usage.failures, QStringList{QStringLiteral("ocr/recognition_failed/recognize")});
    EXPECT_EQ(dialog.currentLanguage().languageCode, QStringLiteral("de-de"));
    // The old run ends on the pool (read to the end or cancelled); had it not been dropped, its
    // answer would be posted by then and delivered within the short wait after.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    QTest::qWait(100);
    EXPECT_EQ(finished.size(), 0);
    EXPECT_TRUE(dialog.textEdit()->toPlainText().isEmpty());
}

// The language menu's entry for a code; null when it has none.
QAction* languageAction(OcrConfirmedDialog& dialog, const QString& code)
{
    for (QAction* action : dialog.languageMenu()->actions()) {
        if (action->property("LanguageCode").toString() == code) {
            return action;
        }
    }
    return nullptr;
}

TEST(OcrDialog, ChoosingGermanDownloadsItsModelAndReadsTheGermanText)
{
    OcrLanguages languages;
    OcrLocalStorage storage;
    const QImage image =
        renderTextImage({QStringLiteral("Die Straße ist größer"), QStringLiteral("als die Brücke")});
    OcrDialogParams params = paramsFor(image, false);
    params.showLanguageMenu = true;
    OcrConfirmedDialog dialog(params, nullptr);
    ASSERT_TRUE(waitForResult(dialog));
    ASSERT_NE(dialog.languageMenu(), nullptr);
    QAction* german = languageAction(dialog, QStringLiteral("de-de"));
    ASSERT_NE(german, nullptr);
    // The download dialog is modal: the choice returns once the model is in place.
    german->trigger();
    EXPECT_EQ(languages.server().requestCount(languages.germanPath()), 1);
    EXPECT_EQ(dialog.currentLanguage().languageCode, QStringLiteral("de-de"));
    ASSERT_TRUE(waitForResult(dialog));
    EXPECT_TRUE(dialog.languageButton()->text().endsWith(JuxOcr::getLanguageString(QStringLiteral("de-de"))));
    EXPECT_EQ(wordsOf(dialog.textEdit()->toPlainText()),
              velmo::test::tesseractProgramWords(image, QStringLiteral("deu")));
    EXPECT_TRUE(dialog.textEdit()->toPlainText().contains(QStringLiteral("Straße")));
}

// German installed as the system's package (tesseract's own folder) reads at once: no download,
// no dialog, and the umlauts and sharp s come out as German.
TEST(OcrDialog, ChoosingAnInstalledGermanReadsItWithoutADownload)
{
    OcrLanguages languages(false, JuxOcr::LanguageConfig::systemModelFolders());
    OcrLocalStorage storage;
    const QImage image =
        renderTextImage({QStringLiteral("Die Straße ist größer"), QStringLiteral("als die Brücke")});
    OcrDialogParams params = paramsFor(image, false);
    params.showLanguageMenu = true;
    OcrConfirmedDialog dialog(params, nullptr);
    ASSERT_TRUE(waitForResult(dialog));
    QAction* german = languageAction(dialog, QStringLiteral("de-de"));
    ASSERT_NE(german, nullptr);
    german->trigger();
    EXPECT_EQ(dialog.currentLanguage().languageCode, QStringLiteral("de-de"));
    ASSERT_TRUE(waitForResult(dialog));
    EXPECT_EQ(languages.server().requestCount(), 0);
    const QString text = dialog.textEdit()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Straße")) && text.contains(QStringLiteral("größer")) &&
                text.contains(QStringLiteral("Brücke")))
        << qPrintable(text);
}

// Tesseract's folders of the system, as the program looks for installed language packs: its
// variable replaces the distribution's folders, as for tesseract itself.
TEST(OcrLanguageFolders, TesseractsVariableOrTheDistributionsFolders)
{
    const QByteArray kept = qgetenv("TESSDATA_PREFIX");
    struct Case
    {
        const char* prefix;
        QStringList first;
    } cases[] = {
        {nullptr, {QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")}},
        {"/opt/models", {QStringLiteral("/opt/models"), QStringLiteral("/opt/models/tessdata")}},
    };
    for (const Case& c : cases) {
        if (c.prefix) {
            qputenv("TESSDATA_PREFIX", c.prefix);
        } else {
            qunsetenv("TESSDATA_PREFIX");
        }
        const QStringList folders = JuxOcr::LanguageConfig::systemModelFolders();
        EXPECT_EQ(folders.mid(0, c.first.size()), c.first) << c.prefix;
        EXPECT_EQ(folders.contains(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")), c.prefix == nullptr);
    }
    if (kept.isNull()) {
        qunsetenv("TESSDATA_PREFIX");
    } else {
        qputenv("TESSDATA_PREFIX", kept);
    }
}

TEST(OcrDialog, PresetTextAndNoImage)
{
    OcrLanguages languages;
    OcrLocalStorage storage;
    OcrDialogParams preset;
    preset.presetText = QStringLiteral("given  text");
    preset.removeSpaces = true;
    OcrConfirmedDialog withText(preset, nullptr);
    withText.show();
    EXPECT_FALSE(withText.isRecognizing());
    EXPECT_EQ(withText.textEdit()->toPlainText(), QStringLiteral("giventext"));
    EXPECT_TRUE(withText.languageButton()->parentWidget()->isHidden());

    OcrConfirmedDialog empty(OcrDialogParams(), nullptr);
    EXPECT_FALSE(empty.isRecognizing());
    EXPECT_TRUE(empty.textEdit()->toPlainText().isEmpty());
}

TEST(OcrDialog, CopyOnCloseCopiesOnceAndTheCopyButtonNeverTwice)
{
    OcrLanguages languages;
    OcrLocalStorage storage;
    LocalStorage.set(QStringLiteral("Ocr.CopyTextOnClose"), true);
    OcrDialogParams preset;
    preset.presetText = QStringLiteral("closing copy");
    {
        OcrConfirmedDialog dialog(preset, nullptr);
        dialog.show();
        QGuiApplication::clipboard()->clear();
        dialog.close();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("closing copy"));
        QGuiApplication::clipboard()->clear();
        dialog.reject();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    }
    {
        OcrConfirmedDialog dialog(preset, nullptr);
        dialog.show();
        dialog.copyAndClose();
        QGuiApplication::clipboard()->clear();
        dialog.close();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    }
}

TEST(OcrDialog, StoredOptionsOfTheWrongTypeReadAsDefaults)
{
    OcrLanguages languages;
    OcrLocalStorage storage;
    struct OptionCase
    {
        QVariant layout;
        int expected;
    };
    const OptionCase cases[] = {
        {QVariant(1), 1}, {QVariant(7), 2}, {QVariant(QStringLiteral("abc")), 2}, {QVariant(-1), 2}};
    OcrDialogParams preset;
    preset.presetText = QStringLiteral("x");
    preset.layoutType = 2;
    for (const OptionCase& c : cases) {
        LocalStorage.set(QStringLiteral("Ocr.LayoutType"), c.layout);
        LocalStorage.set(QStringLiteral("Ocr.CopyTextOnClose"), QStringLiteral("maybe"));
        OcrConfirmedDialog dialog(preset, nullptr);
        QGuiApplication::clipboard()->clear();
        EXPECT_EQ(dialog.layoutType(), c.expected);
        dialog.reject();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty()) << c.layout.toString().toStdString();
    }
}

} // namespace OcrConfirmedDialogTest
