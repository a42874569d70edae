// The save window of a shot, its format picked from the list by hand: back from the PDF's pages
// to a picture format, the preview shows the picture again and the estimated size is that
// format's, not the PDF's.
#include "VelmoX11Session.h"

#include <QTest>

#include <optional>

namespace {

using namespace shotx11;
using velmo::test::ShownWidget;

class SaveWindowFormatSwitch : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        ProgramOnOwnServer::SetUp();
        setRootPicture(input.conn(), input.root(), desktopPicture(QSize(1920, 1080)));
    }
    void TearDown() override
    {
        if (input.isOpen()) {
            setRootPicture(input.conn(), input.root(), QImage());
        }
    }

    std::optional<ShownWidget> formatBox()
    {
        return velmo.shown().waitFor([](const ShownWidget& w) {
            return w.role == QLatin1String("ComboBox") && w.value.startsWith(QLatin1Char('.')) &&
                   w.rect.isValid();
        });
    }
    // Opens the format list and clicks the format's row.
    void choose(const QString& format)
    {
        const std::optional<ShownWidget> box = formatBox();
        ASSERT_TRUE(box.has_value()) << qPrintable(velmo.shown().lastTree());
        click(box->rect.center());
        const std::optional<ShownWidget> row = velmo.shown().waitFor([&](const ShownWidget& w) {
            return w.role == QLatin1String("ListItem") && w.name == QLatin1Char('.') + format &&
                   !w.has("offscreen") && w.rect.isValid() && w.rect.top() > box->rect.top();
        });
        ASSERT_TRUE(row.has_value()) << qPrintable(velmo.shown().lastTree());
        click(row->rect.center());
        ASSERT_TRUE(velmo.shown().waitFor([&](const ShownWidget& w) {
            return w.role == QLatin1String("ComboBox") && w.value == QLatin1Char('.') + format;
        }));
    }
    // The text under "Estimated Size" once it is no longer being estimated.
    QString estimate()
    {
        QString text;
        const bool found = QTest::qWaitFor(
            [&] {
                const auto tree = velmo.shown().read();
                if (!tree) {
                    return false;
                }
                QRect heading;
                for (const ShownWidget& w : *tree) {
                    if (w.role == QLatin1String("StaticText") && w.name == QLatin1String("Estimated Size")) {
                        heading = w.rect;
                    }
                }
                for (const ShownWidget& w : *tree) {
                    if (heading.isValid() && w.role == QLatin1String("StaticText") &&
                        w.rect.top() >= heading.bottom() && w.rect.top() < heading.bottom() + 60 &&
                        std::abs(w.rect.left() - heading.left()) < 4 && w.name.endsWith(QLatin1Char('B'))) {
                        text = w.name;
                        return true;
                    }
                }
                return false;
            },
            velmo::test::ProgramWidgets::kDeadlineMs);
        EXPECT_TRUE(found) << qPrintable(velmo.shown().lastTree());
        return text;
    }
    // The share of the preview's pixels that are neither its light ground nor its dots: the
    // desktop's colours, where the picture shows.
    double pictureShare()
    {
        const std::optional<ShownWidget> preview = velmo.shown().waitFor([](const ShownWidget& w) {
            return w.objectName == QLatin1String("imagePreviewArea") && w.rect.isValid();
        });
        EXPECT_TRUE(preview.has_value()) << qPrintable(velmo.shown().lastTree());
        if (!preview) {
            return 0;
        }
        const QImage shown = rootImage(input.conn(), input.root(), preview->rect);
        int coloured = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                coloured += c.saturation() > 60;
            }
        }
        return double(coloured) / std::max(1, shown.width() * shown.height());
    }
    // Waits until the preview shows the picture as much as it did at first.
    bool pictureShown(double atFirst)
    {
        return QTest::qWaitFor([&] { return pictureShare() > atFirst * 0.8; }, 15000);
    }
};

TEST_F(SaveWindowFormatSwitch, BackFromThePdfThePictureAndItsSizeShow)
{
    const QString window = openSaveWindow(QPoint(150, 150), QPoint(900, 600));
    ASSERT_FALSE(window.isEmpty()) << qPrintable(velmo.log().right(3000));
    ASSERT_TRUE(formatBox().has_value());
    choose(QStringLiteral("PNG"));
    const QString png = estimate();
    const double atFirst = pictureShare();
    ASSERT_GT(atFirst, 0.2) << "the picture shows at first";
    QString jpg;
    for (const char* format : {"PDF", "PNG", "JPG", "PDF", "JPG"}) {
        SCOPED_TRACE(format);
        const QString before = estimate();
        choose(QString::fromLatin1(format));
        if (QLatin1String(format) == QLatin1String("PDF")) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return estimate() != before; }, 15000)) << qPrintable(before);
            continue;
        }
        EXPECT_TRUE(pictureShown(atFirst)) << "the preview shows " << pictureShare() << " of colour";
        const QString now = estimate();
        if (QLatin1String(format) == QLatin1String("PNG")) {
            EXPECT_EQ(now.toStdString(), png.toStdString());
        } else if (jpg.isEmpty()) {
            jpg = now;
        } else {
            EXPECT_EQ(now.toStdString(), jpg.toStdString()) << "after the PDF's " << qPrintable(before);
        }
    }
    EXPECT_NE(jpg.toStdString(), png.toStdString());
}

} // namespace
