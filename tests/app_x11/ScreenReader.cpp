#include "ScreenReader.h"

#include "support/ChildProcess.h"
#include "support/X11WindowTools.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QTest>

namespace appx11 {

using velmo::test::runChild;

QList<ScreenWord> ScreenReader::words(const QRect& area, bool lightText)
{
    const QRect place = area.isNull() ? window : area;
    const int scale = lightText ? 3 : 2;
    const QImage grab = velmo::test::rootArea(place);
    QImage large = grab.scaled(grab.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    if (lightText) {
        for (int y = 0; y < large.height(); ++y) {
            for (int x = 0; x < large.width(); ++x) {
                large.setPixel(x, y,
                               qGray(large.pixel(x, y)) > 191 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        }
    }
    const QString path = scratch.filePath(QStringLiteral("window.png"));
    large.save(path);
    const auto tsv =
        runChild(QStringLiteral("tesseract"),
                 {path, QStringLiteral("stdout"), QStringLiteral("--psm"),
                  lightText ? QStringLiteral("6") : QStringLiteral("11"), QStringLiteral("tsv")},
                 QProcessEnvironment::systemEnvironment(), 60000);
    QList<ScreenWord> found;
    for (const QString& line : tsv.out.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 12 || cells.at(0) != QLatin1String("5") || cells.at(11).trimmed().isEmpty()) {
            continue;
        }
        const QRect box(cells.at(6).toInt() / scale, cells.at(7).toInt() / scale,
                        cells.at(8).toInt() / scale, cells.at(9).toInt() / scale);
        found.append({cells.at(11).trimmed(), box.translated(place.topLeft())});
    }
    return found;
}

QString ScreenReader::text(const QRect& area, bool lightText)
{
    QStringList all;
    for (const ScreenWord& word : words(area, lightText)) {
        all << word.text;
    }
    lastText = all.join(QLatin1Char(' '));
    return lastText;
}

bool ScreenReader::waitText(const QString& phrase, const QRect& area, bool lightText)
{
    return QTest::qWaitFor([&]() { return text(area, lightText).contains(phrase); }, 10000);
}

bool ScreenReader::clickWord(const QString& word, const QString& before)
{
    QPoint at;
    const bool found = QTest::qWaitFor(
        [&]() {
            const QList<ScreenWord> all = words();
            for (int i = 0; i < all.size(); ++i) {
                if (all.at(i).text == word &&
                    (before.isEmpty() || (i > 0 && all.at(i - 1).text == before))) {
                    at = all.at(i).place.center();
                    return true;
                }
            }
            return false;
        },
        10000);
    if (found) {
        runChild(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                  QStringLiteral("click"), QStringLiteral("1")},
                 QProcessEnvironment::systemEnvironment(), 10000);
    }
    return found;
}

} // namespace appx11
