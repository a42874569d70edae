// Every place recognised text reaches keeps the rows of the picture as its lines, through the
// real recognition of a viewer's thirty rows: the result window and its Copy, the silent direct
// copy, what Speak reads, the text layer of image pins (all of it, and all of it selected) and the
// recognition of a long shot of three hundred rows.
#include "OcrTestSupport.h"

#include "base/GlobalSettings.h"
#include "editor/imageedit/ImageEditWindow.h"
#include "ocr/OcrConfirmedDialog.h"
#include "ocr/OcrTextLayerItem.h"
#include "support/OcrTextImage.h"
#include "widget/JuxBubbleMenu.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace OcrRowsConsumersTest {

using velmo::test::renderViewerRows;
using velmo::test::viewerRows;

QStringList linesOf(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

class RecognisedRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobalSettings::instance().system.ocrLanguage = QStringLiteral("en-us");
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        GlobalSettings::instance().system.ocrLanguage = QStringLiteral("follow_software");
    }

    static OcrDialogParams paramsFor(const QImage& picture, bool copyDirectly)
    {
        OcrDialogParams params;
        params.image = picture;
        params.language = QStringLiteral("en-us");
        params.copyDirectly = copyDirectly;
        params.layoutType = JuxOcr::LayoutAuto;
        return params;
    }

    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
    const QStringList rows = viewerRows(30);
    const QImage picture = renderViewerRows(rows);
};

TEST_F(RecognisedRows, TheResultWindowItsCopyAndSpeakKeepEveryRowALine)
{
    OcrConfirmedDialog dialog(paramsFor(picture, false), nullptr);
    QSignalSpy finished(&dialog, &OcrConfirmedDialog::sigRecognitionFinished);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 120000));
    EXPECT_EQ(linesOf(dialog.textEdit()->toPlainText()), rows);
    // Speak reads what Copy would copy.
    EXPECT_EQ(linesOf(dialog.textToCopy()), rows);
    auto* copy = dialog.findChild<QAbstractButton*>(QStringLiteral("btnCopyText"));
    ASSERT_TRUE(copy);
    copy->click();
    EXPECT_EQ(linesOf(QGuiApplication::clipboard()->text()), rows);
}

TEST_F(RecognisedRows, TheDirectCopyKeepsEveryRowALine)
{
    OcrConfirmedDialog dialog(paramsFor(picture, true), nullptr);
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(linesOf(QGuiApplication::clipboard()->text()), rows);
}

TEST_F(RecognisedRows, ThePinsTextLayerKeepsEveryRowALine)
{
    OcrConfirmedDialog dialog(paramsFor(picture, false), nullptr);
    QSignalSpy finished(&dialog, &OcrConfirmedDialog::sigRecognitionFinished);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 120000));
    QGraphicsScene scene;
    QGraphicsRectItem* image = scene.addRect(QRectF(QPointF(0, 0), picture.size()));
    auto* layer = new OcrTextLayerItem(image);
    layer->setTextBlockList(finished.first().first().value<JuxOcr::TextBlockList>());
    EXPECT_EQ(linesOf(layer->allText(JuxOcr::LayoutAuto)), rows);
    layer->selectAll();
    EXPECT_EQ(linesOf(layer->selectedText(JuxOcr::LayoutAuto)), rows);
}

TEST_F(RecognisedRows, ALongShotsRecognitionKeepsEveryRowALine)
{
    const QStringList longRows = viewerRows(300);
    // "Show dialog when" without screenshots: the long shot's copy goes straight to the clipboard.
    GlobalSettings::instance().system.copyTextConfirmation = 0;
    const bool copied = ImageEditWindow::copyImageOcrText(renderViewerRows(longRows), nullptr, false);
    GlobalSettings::instance().system.copyTextConfirmation = 7;
    ASSERT_TRUE(copied);
    EXPECT_EQ(linesOf(QGuiApplication::clipboard()->text()), longRows);
}

} // namespace OcrRowsConsumersTest
