// The result dialog's Layout menu: punctuation, reading order of vertical text and font size
// re-render or resize the shown text at once and are remembered; the language button names the
// language; popups stay on the screen.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "ocr/OcrPopupPlacement.h"
#include "platform/kits/JuxOcrTextBlockList.h"
#include "utils/JuxLocalStorage.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace OcrDialogOptionsTest {

JuxOcr::TextLine optionLine(const QString& text, const QRectF& rect, bool vertical)
{
    JuxOcr::TextLine l;
    l.text = text;
    l.box = JuxOcr::TextBox::fromRect(rect, vertical);
    l.vertical = vertical;
    const double step = (vertical ? rect.height() : rect.width()) / text.size();
    for (int i = 0; i < text.size(); ++i) {
        l.charLefts << float(i * step);
        l.charCenters << float(i * step + step / 2);
        l.charRights << float(i * step + step);
    }
    return l;
}

// A line with a wide comma, and a block of two vertical columns.
JuxOcr::TextBlockList optionResult()
{
    return JuxOcr::TextBlockList(
        {JuxOcr::TextBlock({optionLine(QStringLiteral("Hi\uFF0Cthere"), QRectF(10, 10, 160, 20), false)}),
         JuxOcr::TextBlock({optionLine(QStringLiteral("\u53F3\u5217"), QRectF(300, 100, 20, 80), true),
                            optionLine(QStringLiteral("\u5DE6\u5217"), QRectF(260, 100, 20, 80), true)})},
        QStringLiteral("en-us"));
}

QAction* layoutAction(OcrConfirmedDialog& dialog, const QString& menuTitle, const QString& text)
{
    auto* layout = dialog.findChild<QMenu*>(QStringLiteral("ocrLayoutMenu"));
    if (!layout) {
        return nullptr;
    }
    for (QMenu* sub : layout->findChildren<QMenu*>(QStringLiteral("ocrLayoutSubMenu"))) {
        if (sub->title() != menuTitle) {
            continue;
        }
        for (QAction* action : sub->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
    }
    return nullptr;
}

class DialogOptions : public ::testing::Test
{
protected:
    std::unique_ptr<OcrConfirmedDialog> open()
    {
        OcrDialogParams params;
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        params.image = image;
        params.ocrResult = optionResult();
        params.language = QStringLiteral("en-us");
        params.layoutType = 2;
        auto dialog = std::make_unique<OcrConfirmedDialog>(params, nullptr);
        dialog->show();
        return dialog;
    }

    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
};

TEST_F(DialogOptions, PunctuationAndReadingOrderRerenderAndAreRemembered)
{
    auto dialog = open();
    const QString rightToLeft = QStringLiteral("Hi\uFF0Cthere\n\u53F3\u5217\n\u5DE6\u5217");
    EXPECT_EQ(dialog->textEdit()->toPlainText(), rightToLeft);

    dialog->textEdit()->setPlainText(QStringLiteral("edited by hand"));
    QAction* english = layoutAction(*dialog, QStringLiteral("Punctuation"), QStringLiteral("English symbols"));
    ASSERT_TRUE(english);
    english->trigger();
    EXPECT_EQ(dialog->textEdit()->toPlainText(), QStringLiteral("Hi,there\n\u53F3\u5217\n\u5DE6\u5217"));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("Ocr.PunctuationType"), QVariant()).toInt(), 1);

    QAction* leftToRight = layoutAction(*dialog, QStringLiteral("Vertical Text"), QStringLiteral("Left to Right"));
    ASSERT_TRUE(leftToRight);
    leftToRight->trigger();
    EXPECT_EQ(dialog->textEdit()->toPlainText(), QStringLiteral("Hi,there\n\u5DE6\u5217\n\u53F3\u5217"));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("Ocr.VerticalReadingOrder"), QVariant()).toInt(), 1);

    // A fresh dialog starts with the remembered choices, checked in its menu.
    dialog.reset();
    auto again = open();
    EXPECT_EQ(again->textEdit()->toPlainText(), QStringLiteral("Hi,there\n\u5DE6\u5217\n\u53F3\u5217"));
    EXPECT_TRUE(layoutAction(*again, QStringLiteral("Vertical Text"), QStringLiteral("Left to Right"))->isChecked());
    EXPECT_TRUE(layoutAction(*again, QStringLiteral("Punctuation"), QStringLiteral("English symbols"))->isChecked());
}

TEST_F(DialogOptions, FontSizeStepsAreFourPointsAndAStrayStoredValueIsMedium)
{
    LocalStorage.set(QStringLiteral("Ocr.TextFontSize"), 2);
    auto dialog = open();
    EXPECT_EQ(dialog->fontSizeStep(), 0);
    ASSERT_GT(dialog->baseFontPointSize(), 0);
    EXPECT_TRUE(layoutAction(*dialog, QStringLiteral("Font Size"), QStringLiteral("Medium"))->isChecked());

    QMap<int, int> pixels;
    for (const char* size : {"Small", "Medium", "Large"}) {
        layoutAction(*dialog, QStringLiteral("Font Size"), QLatin1String(size))->trigger();
        pixels[dialog->fontSizeStep()] = dialog->textEdit()->document()->defaultFont().pixelSize();
    }
    EXPECT_LT(pixels[-1], pixels[0]);
    EXPECT_LT(pixels[0], pixels[1]);
    // Four points either way: about 5 pixels at 96 dpi.
    EXPECT_NEAR(pixels[1] - pixels[0], 5, 1);
    EXPECT_NEAR(pixels[0] - pixels[-1], 5, 1);
    EXPECT_EQ(LocalStorage.get(QStringLiteral("Ocr.TextFontSize"), QVariant()).toInt(), 1);
}

TEST(OcrPopupPlacement, PopupsStayOnTheScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect a = screen->availableGeometry();
    const QSize size(200, 100);
    struct PlacementCase
    {
        QPoint at;
        QPoint expected;
    };
    const PlacementCase cases[] = {
        {a.topLeft() + QPoint(10, 10), a.topLeft() + QPoint(10, 10)},
        {QPoint(a.right() - 50, a.top() + 10), QPoint(a.right() + 1 - 200, a.top() + 10)},      // pulled left
        {QPoint(a.left() + 10, a.bottom() - 20), QPoint(a.left() + 10, a.bottom() - 20 - 100)}, // opens above
        {QPoint(a.left() - 300, a.top() + 10), QPoint(a.left(), a.top() + 10)},
    };
    for (const PlacementCase& c : cases) {
        EXPECT_EQ(OcrPopupPlacement::popupTopLeftOnScreen(c.at, size, screen), c.expected) << c.at.x() << "," << c.at.y();
    }
    // A popup taller than the space above the point sits at the screen's bottom instead.
    const QSize tall(100, a.height() - 10);
    EXPECT_EQ(OcrPopupPlacement::popupTopLeftOnScreen(QPoint(a.left(), a.top() + 20), tall, screen).y(),
              a.bottom() - tall.height() + 1);
    EXPECT_EQ(OcrPopupPlacement::popupTopLeftOnScreen(QPoint(5, 5), QSize(), screen), QPoint(5, 5));
    EXPECT_EQ(OcrPopupPlacement::popupTopLeftOnScreen(QPoint(5, 5), size, nullptr), QPoint(5, 5));
}

} // namespace OcrDialogOptionsTest
