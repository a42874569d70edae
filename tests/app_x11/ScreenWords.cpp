#include "ScreenWords.h"

#include "support/ChildProcess.h"
#include "support/X11WindowTools.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QTest>

namespace appx11 {

using velmo::test::runChild;

// A loaded machine takes seconds a reading, and a word can be missed while a page fades in.
constexpr int kReadMs = 25000;

void xdotool(const QStringList& args)
{
    runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
}

QRect waitWindowTitled(const QString& title, int timeoutMs)
{
    QString id;
    const bool shown = QTest::qWaitFor(
        [&]() {
            id = runChild(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                           QLatin1Char('^') + title + QLatin1Char('$')},
                          QProcessEnvironment::systemEnvironment(), 10000)
                     .out.trimmed()
                     .section(QLatin1Char('\n'), 0, 0);
            return !id.isEmpty();
        },
        timeoutMs);
    return shown ? velmo::test::xwininfoGeometry(id) : QRect();
}

QList<Word> ScreenWords::words(const QRect& area, bool lightText)
{
    const QRect place = area.isNull() ? window : area;
    const int scale = lightText ? 3 : 2;
    const QImage grab = velmo::test::rootArea(place);
    QImage large = grab.scaled(grab.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    if (lightText) {
        for (int y = 0; y < large.height(); ++y) {
            for (int x = 0; x < large.width(); ++x) {
                large.setPixel(x, y, qGray(large.pixel(x, y)) > 191 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        }
    }
    const QString path = scratch.filePath(QStringLiteral("window.png"));
    large.save(path);
    const auto tsv = runChild(QStringLiteral("tesseract"),
                              {path, QStringLiteral("stdout"), QStringLiteral("--psm"),
                               lightText ? QStringLiteral("6") : QStringLiteral("11"), QStringLiteral("tsv")},
                              QProcessEnvironment::systemEnvironment(), 60000);
    QList<Word> found;
    for (const QString& line : tsv.out.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 12 || cells.at(0) != QLatin1String("5") || cells.at(11).trimmed().isEmpty()) {
            continue;
        }
        const QRect box(cells.at(6).toInt() / scale, cells.at(7).toInt() / scale, cells.at(8).toInt() / scale,
                        cells.at(9).toInt() / scale);
        found.append({cells.at(11).trimmed(), box.translated(place.topLeft())});
    }
    return found;
}

QString ScreenWords::text(const QRect& area, bool lightText)
{
    QStringList all;
    for (const Word& word : words(area, lightText)) {
        all << word.text;
    }
    lastText = all.join(QLatin1Char(' '));
    return lastText;
}

bool ScreenWords::waitText(const QString& phrase, const QRect& area, bool lightText)
{
    return QTest::qWaitFor([&]() { return text(area, lightText).contains(phrase); }, kReadMs);
}

bool ScreenWords::findWord(const QString& word, const QString& before, QRect* place)
{
    return QTest::qWaitFor(
        [&]() {
            const QList<Word> all = words();
            QStringList seen;
            for (int i = 0; i < all.size(); ++i) {
                seen << all.at(i).text;
                if (all.at(i).text == word && (before.isEmpty() || (i > 0 && all.at(i - 1).text == before))) {
                    *place = all.at(i).place;
                    return true;
                }
            }
            lastText = seen.join(QLatin1Char(' '));
            return false;
        },
        kReadMs);
}

bool ScreenWords::clickWord(const QString& word, const QString& before)
{
    QRect at;
    if (!findWord(word, before, &at)) {
        return false;
    }
    xdotool({QStringLiteral("mousemove"), QString::number(at.center().x()), QString::number(at.center().y()),
             QStringLiteral("click"), QStringLiteral("1")});
    return true;
}

} // namespace appx11
