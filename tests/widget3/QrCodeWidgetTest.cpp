#include "support/ChildProcess.h"

#include "widget/JuxQrCodeWidget.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The card as a person sees it: the widget painted on a white page.
QImage card(JuxQrCodeWidget& widget)
{
    QImage page(widget.size() + QSize(40, 40), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The drop shadow falls outside the card; it is left out of the picture here.
    widget.graphicsEffect()->setEnabled(false);
    widget.render(&painter, QPoint(20, 20));
    widget.graphicsEffect()->setEnabled(true);
    return page;
}

QString decodeWithZbar(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.png"));
    if (!image.save(path)) {
        return QStringLiteral("<not saved>");
    }
    const velmo::test::ChildResult result = velmo::test::runChild(
        QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    QString text = result.out;
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

TEST(JuxQrCodeWidget, CardDecodesBackToItsText)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbar-tools is missing";
    const QString texts[] = {QStringLiteral("https://velmo.example/sign-in?code=4711"),
                             QStringLiteral("0123456789"), QStringLiteral("Grüße, 你好")};
    for (const QString& text : texts) {
        JuxQrCodeWidget widget(QSize(200, 200));
        widget.setQrCode(text, JuxQrCodeWidget::Medium);
        EXPECT_EQ(decodeWithZbar(card(widget)), text);
    }
    JuxQrCodeWidget withLogo(QSize(240, 240));
    withLogo.setQrCode(QStringLiteral("with a logo"), JuxQrCodeWidget::High);
    QPixmap logo(40, 40);
    logo.fill(Qt::red);
    withLogo.setLogo(logo);
    EXPECT_EQ(decodeWithZbar(card(withLogo)), QStringLiteral("with a logo"));
}

TEST(JuxQrCodeWidget, ModulesFillTheInnerSquare)
{
    JuxQrCodeWidget widget(QSize(200, 200));
    widget.setQrCode(QString(), JuxQrCodeWidget::Low);
    ASSERT_EQ(widget.codeImage().width(), 21) << "an empty text is a version-1 symbol";
    QImage shot(200, 200, QImage::Format_RGB32);
    shot.fill(Qt::gray);
    QPainter painter(&shot);
    widget.graphicsEffect()->setEnabled(false);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    // 168 / 21 = 8 pixels per module; the finder pattern's corner module is dark at (16, 16).
    EXPECT_EQ(qGray(shot.pixel(16, 16)), 0);
    EXPECT_EQ(qGray(shot.pixel(16 + 167, 16)), 0);
    EXPECT_EQ(qGray(shot.pixel(15, 100)), 255) << "the margin is white card";
    EXPECT_EQ(qGray(shot.pixel(16 + 8, 16 + 8)), 255) << "the finder's light ring";

    QPixmap logo(10, 10);
    logo.fill(Qt::red);
    widget.setLogo(logo);
    QImage withLogo(200, 200, QImage::Format_RGB32);
    QPainter logoPainter(&withLogo);
    widget.render(&logoPainter, QPoint(), QRegion(), QWidget::DrawChildren);
    logoPainter.end();
    // The logo box is 34 x 34 at (83, 83).
    EXPECT_EQ(withLogo.pixelColor(84, 84), QColor(Qt::red));
    EXPECT_EQ(withLogo.pixelColor(116, 116), QColor(Qt::red));
    EXPECT_NE(withLogo.pixelColor(118, 100), QColor(Qt::red));
}

TEST(JuxQrCodeWidget, LoadingShowsTheSpinnerUntilTheCodeArrives)
{
    JuxQrCodeWidget widget(QSize(200, 200));
    QPixmap logo(10, 10);
    logo.fill(Qt::blue);
    widget.setLogo(logo);
    widget.setLoading();
    EXPECT_TRUE(widget.isLoading());
    EXPECT_TRUE(widget.isSpinnerRunning());
    EXPECT_FALSE(widget.codeImage().isNull());
    const int start = widget.spinnerAngle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.spinnerAngle() != start; }, 1000));

    QImage shot(200, 200, QImage::Format_RGB32);
    QPainter painter(&shot);
    widget.graphicsEffect()->setEnabled(false);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    EXPECT_EQ(qGray(shot.pixel(16, 16)), 255) << "no code while loading";

    widget.setQrCode(QStringLiteral("ready"), JuxQrCodeWidget::Medium);
    EXPECT_FALSE(widget.isLoading());
    EXPECT_FALSE(widget.isSpinnerRunning());
    EXPECT_FALSE(widget.logo().isNull()) << "the logo survives a new code";
    widget.setQrCodeImage(JuxQrCodeWidget::generateQrCodePixmap(QStringLiteral("x"), JuxQrCodeWidget::Low));
    EXPECT_TRUE(widget.logo().isNull());
}

TEST(JuxQrCodeWidget, TooMuchTextGivesAnEmptyCard)
{
    const QString huge(8000, QLatin1Char('x'));
    EXPECT_TRUE(JuxQrCodeWidget::generateQrCodePixmap(huge, JuxQrCodeWidget::High).isNull());
    JuxQrCodeWidget widget(QSize(100, 100));
    widget.setQrCode(huge, JuxQrCodeWidget::High);
    EXPECT_TRUE(widget.codeImage().isNull());
    EXPECT_EQ(widget.text(), huge);
}
