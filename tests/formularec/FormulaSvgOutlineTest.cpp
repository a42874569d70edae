// Formulas drawn for SVG files: text of the typeset picture reaches the file as filled outlines,
// which another program (rsvg-convert) draws without the fonts.
#include "platform/kits/Graphics2D_qt_svg.h"
#include "platform/kits/TeXRender.h"
#include "platform/kits/TypesetEngine.h"
#include "support/ChildProcess.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Dark pixels of `image` inside `area`.
int inkIn(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qAlpha(p) > 128 && qGray(p) < 100 ? 1 : 0;
        }
    }
    return n;
}

TEST(FormulaSvgOutlines, TextOfTheTypesetPictureBecomesFilledPaths)
{
    // At one unit per pixel, as a picture whose text is not scaled or turned.
    velmo::kits::TypesetPicture picture;
    picture.width = 200;
    picture.height = 60;
    picture.main = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"60\" "
                                  "viewBox=\"0 0 200 60\"><text x=\"10\" y=\"42\" font-size=\"32\" "
                                  "fill=\"currentColor\">Gr\u00f6\u00dfe ab</text></svg>")
                       .toUtf8();
    picture.svg = picture.main;
    tex::TeXRender render(picture);

    QBuffer out;
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setResolution(96);
    generator.setSize(QSize(200, 60));
    generator.setViewBox(QRect(0, 0, 200, 60));
    QPainter painter(&generator);
    painter.setPen(Qt::black);
    render.setForeground(0xff000000);
    tex::Graphics2D_qt_svg g2(&painter);
    render.draw(g2, 0, 0);
    ASSERT_TRUE(painter.end());

    const QByteArray svg = out.data();
    EXPECT_FALSE(svg.contains("<text")) << svg.constData();
    EXPECT_TRUE(svg.contains("<path"));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("f.svg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svg);
    file.close();
    const QString png = dir.filePath(QStringLiteral("f.png"));
    const velmo::test::ChildResult r =
        velmo::test::runChild(QStringLiteral("rsvg-convert"), {"-w", "200", "-h", "60", file.fileName(), "-o", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage image(png);
    EXPECT_GT(inkIn(image, QRect(10, 12, 180, 32)), 300);
    EXPECT_EQ(inkIn(image, QRect(0, 50, 200, 10)), 0);
}

} // namespace
