#include "LongShotScenes.h"

#include "LongShotTestImages.h"

#include <algorithm>
#include <cstring>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>

namespace longshot_test {

namespace {

QImage blankPage(int width, int height, QColor background = Qt::white)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(background);
    return page;
}

QFont pixelFont(const QString& family, int pixelSize, bool antialiased = true)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (!antialiased) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    return font;
}

const QStringList& words()
{
    static const QStringList list = QStringLiteral(
        "amber basalt cobalt delta ember fjord garnet harbor indigo jasper kelp lagoon meadow nickel "
        "orchid pewter quartz russet saffron tundra umber velvet willow xenon yarrow zephyr acorn "
        "bramble cinder dune estuary fennel glacier heather iris juniper kestrel lichen marsh nectar "
        "opal prairie quill ridge sorrel thistle upland vale wren yew zinnia")
                                         .split(QLatin1Char(' '));
    return list;
}

QString randomLine(QRandomGenerator& random, int count)
{
    QStringList line;
    for (int i = 0; i < count; ++i) {
        QString w = words().at(int(random.bounded(words().size())));
        if (random.bounded(7) == 0) {
            w[0] = w[0].toUpper();
        }
        line << w;
    }
    return line.join(QLatin1Char(' ')) + (random.bounded(3) == 0 ? QStringLiteral(".") : QString());
}

// Lines of varied words drawn into the rows [y, y + lines * lineHeight) of a page.
void drawVariedLines(QPainter& p, int width, int y, int lines, int lineHeight, quint32 seed)
{
    QRandomGenerator random(seed);
    p.setFont(pixelFont(QStringLiteral("DejaVu Serif"), 14));
    p.setPen(QColor(30, 30, 30));
    for (int i = 0; i < lines; ++i) {
        if (random.bounded(9) == 0) {
            continue; // a paragraph break
        }
        p.drawText(QRect(16, y + i * lineHeight, width - 32, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   randomLine(random, 5 + int(random.bounded(5))));
    }
}

} // namespace

QImage Scene::frameAt(int top) const
{
    QImage frame(page.width(), headerRows() + viewContent + footerRows(), QImage::Format_RGB32);
    QPainter p(&frame);
    if (!header.isNull()) {
        p.drawImage(0, 0, header);
    }
    p.drawImage(QPoint(0, headerRows()), page, QRect(0, top, page.width(), viewContent));
    if (scrollBarWidth > 0) {
        const QRect track(page.width() - scrollBarWidth, headerRows(), scrollBarWidth, viewContent);
        p.fillRect(track, QColor(232, 232, 232));
        const int slider = std::max(24, viewContent * viewContent / page.height());
        const int travel = std::max(1, page.height() - viewContent);
        p.fillRect(QRect(track.left() + 2, track.top() + (viewContent - slider) * top / travel, scrollBarWidth - 4,
                         slider),
                   QColor(150, 150, 150));
    }
    if (!footer.isNull()) {
        p.drawImage(0, headerRows() + viewContent, footer);
    }
    return frame;
}

QImage Scene::withoutScrollBar(const QImage& stitched, bool endsWithFooter) const
{
    QImage image = stitched;
    const int pageRows = image.height() - headerRows() - (endsWithFooter ? footerRows() : 0);
    if (scrollBarWidth > 0 && pageRows > 0) {
        QPainter(&image).fillRect(QRect(page.width() - scrollBarWidth, headerRows(), scrollBarWidth, pageRows),
                                  Qt::black);
    }
    return image;
}

bool Scene::beginsAs(const QImage& stitched, int rows, int pageRows) const
{
    if (stitched.height() != rows || stitched.width() != page.width()) {
        return false;
    }
    const int width = page.width();
    const auto opaque = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    const QImage pageImage = opaque(page);
    const QImage top = header.isNull() ? QImage() : opaque(header);
    const QImage bottom = footer.isNull() ? QImage() : opaque(footer);
    const bool framesFit = (top.isNull() || top.width() == width) && (bottom.isNull() || bottom.width() == width);
    if (!framesFit || rows > headerRows() + pageRows + footerRows() || pageRows > page.height()) {
        return withoutScrollBar(stitched, false) ==
               withoutScrollBar(expected(0, pageRows).copy(0, 0, width, stitched.height()), false);
    }
    const QImage got = opaque(stitched);
    for (int y = 0; y < got.height(); ++y) {
        const bool inHeader = y < headerRows();
        const QRgb* want = inHeader                            ? reinterpret_cast<const QRgb*>(top.constScanLine(y))
                           : y < headerRows() + pageRows ? reinterpret_cast<const QRgb*>(pageImage.constScanLine(y - headerRows()))
                                                         : reinterpret_cast<const QRgb*>(
                                                               bottom.constScanLine(y - headerRows() - pageRows));
        const QRgb* have = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const int compared = inHeader || scrollBarWidth <= 0 ? width : std::max(0, width - scrollBarWidth);
        if (std::memcmp(want, have, size_t(compared) * sizeof(QRgb)) == 0) {
            continue;
        }
        for (int x = 0; x < compared; ++x) {
            if (((want[x] ^ have[x]) & 0x00ffffffu) != 0) {
                return false;
            }
        }
    }
    return true;
}

QImage Scene::expected(int top, int bottom) const
{
    QImage image(page.width(), headerRows() + (bottom - top) + footerRows(), QImage::Format_RGB32);
    QPainter p(&image);
    if (!header.isNull()) {
        p.drawImage(0, 0, header);
    }
    p.drawImage(QPoint(0, headerRows()), page, QRect(0, top, page.width(), bottom - top));
    if (!footer.isNull()) {
        p.drawImage(0, headerRows() + bottom - top, footer);
    }
    return image;
}

Scene terminalDigits(int width, int first, int last, int viewLines)
{
    constexpr int kLine = 13;
    Scene scene;
    scene.name = QStringLiteral("terminal digits");
    scene.page = blankPage(width, (last - first + 1) * kLine + 4);
    QPainter p(&scene.page);
    p.setFont(pixelFont(QStringLiteral("DejaVu Sans Mono"), 11, false));
    p.setPen(Qt::black);
    for (int n = first; n <= last; ++n) {
        p.drawText(QRect(2, 2 + (n - first) * kLine, width - 4, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(n));
    }
    scene.viewContent = viewLines * kLine;
    return scene;
}

Scene repeatedLines(int width, int rows, int viewHeight)
{
    constexpr int kLine = 18;
    Scene scene;
    scene.name = QStringLiteral("repeated lines");
    scene.page = blankPage(width, rows * kLine + 8);
    QPainter p(&scene.page);
    p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 15));
    p.setPen(QColor(20, 20, 20));
    for (int n = 1; n <= rows; ++n) {
        p.drawText(QRect(6, 4 + (n - 1) * kLine, width - 12, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Row %1 of the viewer text, item %1").arg(n));
    }
    scene.viewContent = viewHeight;
    return scene;
}

Scene narrowColumnTable(int rows, int viewHeight)
{
    constexpr int kRow = 24;
    constexpr int kWidth = 900;
    Scene scene;
    scene.name = QStringLiteral("table with a narrow changing column");
    scene.page = blankPage(kWidth, rows * kRow + 1);
    QPainter p(&scene.page);
    p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 13));
    const int columns[] = {0, 260, 520, 800, kWidth - 1};
    const char* const cells[] = {"Quarterly widget", "Warehouse north", "Shipped"};
    for (int r = 0; r < rows; ++r) {
        const int y = r * kRow;
        if (r % 2 == 1) {
            p.fillRect(0, y, kWidth, kRow, QColor(244, 246, 250));
        }
        p.setPen(QColor(40, 40, 40));
        for (int c = 0; c < 3; ++c) {
            p.drawText(QRect(columns[c] + 8, y, columns[c + 1] - columns[c] - 16, kRow),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(cells[c]));
        }
        p.drawText(QRect(columns[3] + 4, y, 92, kRow), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(1000 + r * 7));
        p.setPen(QColor(200, 204, 210));
        p.drawLine(0, y, kWidth - 1, y);
        for (int x : columns) {
            p.drawLine(x, y, x, y + kRow);
        }
    }
    p.drawLine(0, rows * kRow, kWidth - 1, rows * kRow);
    scene.viewContent = viewHeight;
    return scene;
}

Scene variedText(int width, int lines, int viewHeight)
{
    constexpr int kLine = 22;
    Scene scene;
    scene.name = QStringLiteral("varied text");
    scene.page = blankPage(width, lines * kLine + 10);
    QPainter p(&scene.page);
    drawVariedLines(p, width, 5, lines, kLine, 42);
    scene.viewContent = viewHeight;
    return scene;
}

Scene headerAndFooter(int lines)
{
    Scene scene = variedText(800, lines, 400);
    scene.name = QStringLiteral("fixed header and footer");
    scene.header = blankPage(800, 56, QColor(36, 72, 140));
    {
        QPainter p(&scene.header);
        p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 18));
        p.setPen(Qt::white);
        p.drawText(QRect(16, 0, 700, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Field notes"));
    }
    scene.footer = blankPage(800, 28, QColor(236, 236, 236));
    {
        QPainter p(&scene.footer);
        p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 12));
        p.setPen(QColor(80, 80, 80));
        p.drawText(QRect(16, 0, 700, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ready"));
    }
    return scene;
}

Scene editorWindow(int lines)
{
    constexpr int kWidth = 900;
    Scene scene = variedText(kWidth, lines, 610);
    scene.name = QStringLiteral("editor window");
    scene.header = blankPage(kWidth, 82, QColor(239, 239, 239));
    {
        QPainter p(&scene.header);
        p.fillRect(QRect(0, 0, kWidth, 24), QColor(212, 212, 212));
        p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 12));
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRect(0, 0, kWidth, 24), Qt::AlignCenter, QStringLiteral("notes.txt - Editor"));
        int x = 8;
        for (const char* menu : {"File", "Edit", "View", "Search", "Help"}) {
            p.drawText(QRect(x, 24, 60, 22), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(menu));
            x += 56;
        }
        x = 8;
        for (const char* tool : {"New", "Open", "Save", "Undo", "Redo"}) {
            p.fillRect(QRect(x, 52, 16, 16), QColor(70, 120, 190));
            p.drawText(QRect(x + 20, 46, 60, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(tool));
            x += 84;
        }
    }
    scene.footer = blankPage(kWidth, 24, QColor(239, 239, 239));
    {
        QPainter p(&scene.footer);
        p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 12));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(8, 0, 400, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ready"));
    }
    scene.scrollBarWidth = 14;
    return scene;
}

Scene numberedNoise(int width, int height, int viewHeight)
{
    Scene scene;
    scene.name = QStringLiteral("numbered noise");
    scene.page = QImage(width, height, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(scene.page.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = 0xFF000000u | (random.generate() & 0x00FFFFFFu);
        }
    }
    QPainter p(&scene.page);
    p.setPen(Qt::white);
    p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 24));
    for (int y = 0; y < height; y += 40) {
        p.fillRect(QRect(10, y + 4, 120, 30), Qt::black);
        p.drawText(QRect(10, y + 4, 120, 30), Qt::AlignCenter, QString::number(y / 40));
    }
    scene.viewContent = viewHeight;
    return scene;
}

Scene imagePage(int width)
{
    const QImage photos = tallFixture().scaledToWidth(width - 40, Qt::SmoothTransformation);
    Scene scene;
    scene.name = QStringLiteral("image-heavy page");
    const int band = 160;
    scene.page = blankPage(width, 2 * photos.height() + 3 * band + 120);
    QPainter p(&scene.page);
    p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 14));
    p.setPen(QColor(60, 60, 60));
    int y = 20;
    for (int i = 0; i < 2; ++i) {
        QLinearGradient gradient(0, y, 0, y + band);
        gradient.setColorAt(0, QColor(250, 220, 180));
        gradient.setColorAt(1, QColor(120, 170, 220));
        p.fillRect(20, y, width - 40, band, gradient);
        p.drawText(QRect(20, y + band, width - 40, 40), Qt::AlignCenter, QStringLiteral("Plate %1").arg(i + 1));
        y += band + 40;
        p.drawImage(20, y, i == 0 ? photos : photos.mirrored(true, false));
        y += photos.height();
    }
    scene.viewContent = 360;
    return scene;
}

Scene periodicMiddle(int width, int viewHeight)
{
    constexpr int kLine = 20;
    constexpr int kVaried = 20;
    constexpr int kRepeated = 40;
    Scene scene;
    scene.name = QStringLiteral("periodic middle");
    scene.page = blankPage(width, (2 * kVaried + kRepeated) * kLine);
    QPainter p(&scene.page);
    drawVariedLines(p, width, 0, kVaried, kLine, 7);
    p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 14));
    for (int i = 0; i < kRepeated; ++i) {
        const int y = (kVaried + i) * kLine;
        p.setPen(QColor(210, 210, 210));
        p.drawLine(0, y, width - 1, y);
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRect(16, y, width - 32, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("The same sentence on every ruled line."));
    }
    drawVariedLines(p, width, (kVaried + kRepeated) * kLine, kVaried, kLine, 8);
    scene.viewContent = viewHeight;
    return scene;
}

std::vector<int> scrollTops(int first, int last, const std::vector<int>& steps)
{
    std::vector<int> tops{first};
    const int sign = last >= first ? 1 : -1;
    size_t i = 0;
    int top = first;
    while (top != last) {
        const int step = steps[i++ % steps.size()];
        top = sign > 0 ? std::min(last, top + step) : std::max(last, top - step);
        tops.push_back(top);
    }
    return tops;
}

} // namespace longshot_test
