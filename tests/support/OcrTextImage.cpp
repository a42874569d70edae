#include "support/OcrTextImage.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>

namespace velmo::test {

QImage renderTextImage(const QStringList& lines, int pointSize, bool transparent)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pointSize);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines) {
        width = qMax(width, metrics.horizontalAdvance(line));
    }
    const int lineHeight = metrics.height() * 3 / 2;
    QImage image(width + 80, lineHeight * lines.size() + 60, QImage::Format_ARGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
        painter.drawText(40, 30 + metrics.ascent() + i * lineHeight, lines[i]);
    }
    return image;
}

QImage renderViewerRows(const QStringList& rows)
{
    QPlainTextEdit viewer;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    viewer.setFont(font);
    viewer.setFrameShape(QFrame::NoFrame);
    viewer.setLineWrapMode(QPlainTextEdit::NoWrap);
    viewer.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer.setPlainText(rows.join(QLatin1Char('\n')));
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& row : rows) {
        width = qMax(width, metrics.horizontalAdvance(row));
    }
    // The document's margin and the cursor's width on either side.
    // Every row of one font is as high as the first.
    const QTextDocument* document = viewer.document();
    const qreal pitch = document->documentLayout()->blockBoundingRect(document->firstBlock()).height();
    viewer.resize(width + 60, qCeil(pitch * rows.size()) + 40);
    QImage image(viewer.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    viewer.render(&image);
    return image;
}

QStringList viewerRows(int count)
{
    QStringList rows;
    for (int i = 1; i <= count; ++i) {
        rows << QStringLiteral("Row %1 of the viewer text").arg(i);
    }
    return rows;
}

QStringList editorFileLines()
{
    return {QStringLiteral("Shopping list for the weekend"),
            QStringLiteral("Bread, butter and two kinds of cheese"),
            QStringLiteral("Apples"),
            QStringLiteral("Call the plumber about the kitchen sink before noon"),
            QStringLiteral("Return the library books"),
            QStringLiteral("Water the plants on the balcony and in the hall"),
            QStringLiteral("Pay the electricity bill"),
            QStringLiteral("Book a table for Sunday evening at eight")};
}

QString debianTessdataFile(const QString& tessLanguage)
{
    return QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/") + tessLanguage +
           QStringLiteral(".traineddata");
}

namespace {

QFont screenPageFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    return font;
}

int screenPageBaseline(int row)
{
    return 40 + row * 34;
}

} // namespace

QStringList screenPageLines(int height)
{
    QStringList lines;
    for (int row = 0; screenPageBaseline(row) < height - 20; ++row) {
        lines << QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog while seven wizards "
                                "quickly box the jumping frogs")
                     .arg(row + 1);
    }
    return lines;
}

QImage renderScreenPage(int dpi, int height)
{
    return renderScreenPageBand(dpi, height, 0, height);
}

QImage renderScreenPageBand(int dpi, int pageHeight, int top, int height)
{
    QImage image(1920, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(screenPageFont());
        painter.setPen(Qt::black);
        const QStringList lines = screenPageLines(pageHeight);
        for (int row = 0; row < lines.size(); ++row) {
            painter.drawText(40, screenPageBaseline(row) - top, lines.at(row));
        }
    }
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QStringList screenPageBandLines(int pageHeight, int top, int height)
{
    const QFontMetrics metrics(screenPageFont());
    const QStringList lines = screenPageLines(pageHeight);
    QStringList inside;
    for (int row = 0; row < lines.size(); ++row) {
        const int baseline = screenPageBaseline(row);
        if (baseline - metrics.ascent() >= top && baseline + metrics.descent() <= top + height) {
            inside << lines.at(row);
        }
    }
    return inside;
}

QStringList tesseractProgramWords(const QImage& image, const QString& tessLanguage, bool withResolution)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    if (!image.save(path)) {
        return {};
    }
    QStringList options{QStringLiteral("-l"), tessLanguage};
    if (!withResolution) {
        // What the program assumes for a file that carries none (Qt always writes one).
        options << QStringLiteral("--dpi") << QStringLiteral("70");
    }
    return tesseractFileWords(path, options, true, 60000);
}

QStringList tesseractFileWords(const QString& path, const QStringList& options, bool oneThread, int timeoutMs)
{
    QProcess process;
    if (oneThread) {
        // One OpenMP thread: the program's spinning threads crawl on a machine busy with other work.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
    }
    process.start(QStringLiteral("tesseract"), QStringList{path, QStringLiteral("-")} + options);
    if (!process.waitForFinished(timeoutMs)) {
        return {};
    }
    return wordsOf(QString::fromUtf8(process.readAllStandardOutput()));
}

QStringList tesseractProgramLines(const QImage& image, const QString& tessLanguage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    if (!image.save(path)) {
        return {};
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("tesseract"),
                  {path, QStringLiteral("-"), QStringLiteral("-l"), tessLanguage});
    if (!process.waitForFinished(180000)) {
        return {};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines << line.trimmed();
        }
    }
    return lines;
}

QStringList wordsOf(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace velmo::test
