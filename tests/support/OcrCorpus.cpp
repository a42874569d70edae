#include "support/OcrCorpus.h"

#include "support/OcrTextImage.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace velmo::test {

namespace {

QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Draws one line at (x, baseline) and adds its words to the truth.
void line(QPainter& p, OcrCorpusImage& into, const QFont& f, int x, int y, const QString& text)
{
    p.setFont(f);
    p.drawText(x, y, text);
    into.words << wordsOf(text);
}

OcrCorpusImage terminalListing()
{
    OcrCorpusImage item{QStringLiteral("terminal listing"), QImage(724, 340, QImage::Format_RGB32), {}};
    item.image.fill(Qt::white);
    QPainter p(&item.image);
    p.setPen(Qt::black);
    const QFont mono = font(QStringLiteral("DejaVu Sans Mono"), 15);
    const char* const names[] = {"FileCheck-14", "X11", "Xvfb", "activate", "addpart", "addr2line", "ambiguous",
                                 "animate", "anthoscli", "appres", "apropos", "apt", "aptitude", "arch",
                                 "aspell", "atobm", "awk", "base32"};
    const char* const months[] = {"Feb", "Aug", "Sep", "May", "Dec", "Jan", "Jun", "Mar"};
    line(p, item, mono, 2, 14, QStringLiteral("total 388000"));
    for (int i = 0; i < 18; ++i) {
        const bool link = i % 3 == 1;
        const int size = 1000 + (i * 7919) % 2000000;
        const int day = 1 + (i * 11) % 28;
        const QString when = i % 2 == 0 ? QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg((i * 7) % 60, 2, 10, QLatin1Char('0'))
                                        : QStringLiteral(" %1").arg(2019 + i % 6);
        const QString text = QStringLiteral("%1 1 root root %2 %3 %4 %5 %6")
                                 .arg(link ? QStringLiteral("lrwxrwxrwx") : QStringLiteral("-rwxr-xr-x"))
                                 .arg(size, 10)
                                 .arg(QLatin1String(months[i % 8]))
                                 .arg(day, 2)
                                 .arg(when)
                                 .arg(QLatin1String(names[i]));
        line(p, item, mono, 2, 14 + 18 * (i + 1), text);
    }
    return item;
}

OcrCorpusImage mixedFonts()
{
    OcrCorpusImage item{QStringLiteral("mixed fonts"), QImage(900, 330, QImage::Format_RGB32), {}};
    item.image.fill(Qt::white);
    QPainter p(&item.image);
    p.setPen(QColor(25, 25, 25));
    line(p, item, font(QStringLiteral("DejaVu Serif"), 26, true), 20, 44, QStringLiteral("Harbour Survey Report"));
    line(p, item, font(QStringLiteral("DejaVu Sans"), 18, true), 20, 84, QStringLiteral("Findings of the second week"));
    const QFont body = font(QStringLiteral("DejaVu Sans"), 15);
    line(p, item, body, 20, 120, QStringLiteral("The northern pier shows cracks along its eastern edge."));
    line(p, item, body, 20, 144, QStringLiteral("Divers measured the depth at eleven points near the gate."));
    line(p, item, font(QStringLiteral("DejaVu Serif"), 15, false, true), 20, 178,
         QStringLiteral("Weather delayed the work on Tuesday and Friday."));
    line(p, item, font(QStringLiteral("DejaVu Sans Mono"), 14), 20, 214, QStringLiteral("depth_max = 14.2 metres"));
    line(p, item, font(QStringLiteral("DejaVu Sans"), 13), 20, 252,
         QStringLiteral("Prepared by the harbour office for the town council."));
    line(p, item, font(QStringLiteral("DejaVu Serif"), 20, true), 20, 296, QStringLiteral("Next steps"));
    return item;
}

OcrCorpusImage smallInterfaceText()
{
    OcrCorpusImage item{QStringLiteral("small interface text"), QImage(640, 300, QImage::Format_RGB32), {}};
    item.image.fill(QColor(240, 240, 240));
    QPainter p(&item.image);
    const QFont small = font(QStringLiteral("DejaVu Sans"), 12);
    p.fillRect(0, 0, 640, 26, QColor(250, 250, 250));
    p.setPen(QColor(30, 30, 30));
    line(p, item, small, 10, 18, QStringLiteral("File     Edit     View     Window     Help"));
    line(p, item, small, 20, 62, QStringLiteral("Name:"));
    p.fillRect(100, 46, 300, 24, Qt::white);
    p.setPen(QColor(30, 30, 30));
    line(p, item, small, 106, 62, QStringLiteral("quarterly report"));
    line(p, item, small, 20, 100, QStringLiteral("Location:"));
    p.fillRect(100, 84, 300, 24, Qt::white);
    line(p, item, small, 106, 100, QStringLiteral("Documents"));
    p.drawRect(20, 126, 12, 12);
    line(p, item, small, 40, 137, QStringLiteral("Show hidden files"));
    p.drawRect(20, 152, 12, 12);
    line(p, item, small, 40, 163, QStringLiteral("Open the folder when done"));
    for (int i = 0; i < 3; ++i) {
        const QRect button(330 + i * 100, 240, 88, 28);
        p.fillRect(button, QColor(225, 225, 225));
        p.setPen(QColor(170, 170, 170));
        p.drawRect(button);
        p.setPen(QColor(30, 30, 30));
        const QString label = QStringList{QStringLiteral("Cancel"), QStringLiteral("Apply"), QStringLiteral("Save")}[i];
        p.setFont(small);
        p.drawText(button, Qt::AlignCenter, label);
        item.words << label;
    }
    line(p, item, small, 10, 290, QStringLiteral("3 items selected"));
    return item;
}

OcrCorpusImage twoColumns()
{
    OcrCorpusImage item{QStringLiteral("two columns"), QImage(860, 330, QImage::Format_RGB32), {}};
    item.image.fill(Qt::white);
    QPainter p(&item.image);
    p.setPen(QColor(20, 20, 20));
    const QFont body = font(QStringLiteral("DejaVu Serif"), 15);
    const QStringList left = {
        QStringLiteral("The river rose during the night"), QStringLiteral("and by morning the lower fields"),
        QStringLiteral("lay under a sheet of brown water."), QStringLiteral("Farmers moved their animals to"),
        QStringLiteral("the ridge before the road closed."), QStringLiteral("Nobody was hurt in the flood,"),
        QStringLiteral("but two bridges will need repair"), QStringLiteral("before the harvest can begin.")};
    const QStringList right = {
        QStringLiteral("Volunteers filled sandbags at the"), QStringLiteral("school until late in the evening,"),
        QStringLiteral("and the bakery sent bread to the"), QStringLiteral("families who had left their homes."),
        QStringLiteral("The council will meet on Monday"), QStringLiteral("to decide how the repairs are paid"),
        QStringLiteral("and when the school may reopen."), QStringLiteral("Updates follow in this paper.")};
    for (int i = 0; i < left.size(); ++i) {
        line(p, item, body, 24, 40 + 34 * i, left[i]);
    }
    for (int i = 0; i < right.size(); ++i) {
        line(p, item, body, 460, 40 + 34 * i, right[i]);
    }
    return item;
}

} // namespace

QStringList ocrCorpusNames()
{
    return {QStringLiteral("terminal listing"), QStringLiteral("mixed fonts"), QStringLiteral("small interface text"),
            QStringLiteral("two columns")};
}

OcrCorpusImage ocrCorpusImage(const QString& name)
{
    const int index = int(ocrCorpusNames().indexOf(name));
    switch (index) {
    case 0:
        return terminalListing();
    case 1:
        return mixedFonts();
    case 2:
        return smallInterfaceText();
    case 3:
        return twoColumns();
    default:
        return {};
    }
}

int wordsRight(const QStringList& truth, const QStringList& read)
{
    QHash<QString, int> left;
    for (const QString& word : truth) {
        ++left[word];
    }
    int right = 0;
    for (const QString& word : read) {
        auto it = left.find(word);
        if (it != left.end() && it.value() > 0) {
            --it.value();
            ++right;
        }
    }
    return right;
}

} // namespace velmo::test
