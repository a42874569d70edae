#include "platform/kits/JuxOcrTextBlockList.h"

#include <QDataStream>
#include <QIODevice>
#include <QHash>

namespace JuxOcr {

namespace TextBlockListStream {

constexpr quint32 kMagic = 0x4A4F4352; // "JOCR"
// 1: lines only; 2: each block also keeps its outline, region flag, direction, alignment and
// colours after its lines.
constexpr quint16 kLinesOnlyVersion = 1;
constexpr quint16 kVersion = 2;
// Smallest stored size of a block, a line, a character and an outline point, so a count can be
// checked against the bytes that are left before anything is allocated for it.
constexpr qint64 kMinLinesOnlyBlockBytes = 4;
constexpr qint64 kMinBlockBytes = 4 + 4 + 1 + 1 + 1 + 1 + 4 + 4;
constexpr qint64 kPointBytes = 16;
constexpr quint8 kTextColorValid = 1;
constexpr quint8 kBackgroundColorValid = 2;
constexpr qint64 kMinLineBytes = 4 + 1 + 4 * 16 + 4;
constexpr qint64 kCharBytes = 12;
constexpr quint32 kMaxTextBytes = 16 * 1024 * 1024;

class Reader
{
public:
    explicit Reader(QDataStream& in) : m_in(in) {}

    bool ok() const { return m_in.status() == QDataStream::Ok; }
    qint64 left() const { return m_in.device() ? m_in.device()->bytesAvailable() : 0; }
    void fail() { m_in.setStatus(QDataStream::ReadCorruptData); }

    bool count(quint32* n, qint64 minBytesEach)
    {
        m_in >> *n;
        if (!ok() || qint64(*n) * minBytesEach > left()) {
            fail();
            return false;
        }
        return true;
    }

    bool text(QString* out)
    {
        quint32 bytes = 0;
        m_in >> bytes;
        if (!ok() || bytes > kMaxTextBytes || qint64(bytes) > left()) {
            fail();
            return false;
        }
        QByteArray utf8(int(bytes), Qt::Uninitialized);
        if (m_in.readRawData(utf8.data(), int(bytes)) != int(bytes)) {
            fail();
            return false;
        }
        *out = QString::fromUtf8(utf8);
        return true;
    }

    bool floats(QList<float>* out, quint32 n)
    {
        out->reserve(int(n));
        for (quint32 i = 0; i < n && ok(); ++i) {
            float v = 0;
            m_in >> v;
            out->append(v);
        }
        return ok();
    }

    bool line(TextLine* line)
    {
        quint8 vertical = 0;
        if (!text(&line->text)) {
            return false;
        }
        m_in >> vertical;
        QPolygonF corners;
        for (int i = 0; i < 4; ++i) {
            double x = 0;
            double y = 0;
            m_in >> x >> y;
            corners << QPointF(x, y);
        }
        quint32 n = 0;
        if (!ok() || !count(&n, kCharBytes)) {
            fail();
            return false;
        }
        line->vertical = vertical != 0;
        line->box = TextBox(corners);
        return floats(&line->charLefts, n) && floats(&line->charCenters, n) && floats(&line->charRights, n);
    }

    bool blockFields(TextBlock* block)
    {
        quint32 points = 0;
        if (!count(&points, kPointBytes)) {
            return false;
        }
        QPolygonF outline;
        outline.reserve(int(points));
        for (quint32 i = 0; i < points && ok(); ++i) {
            double x = 0;
            double y = 0;
            m_in >> x >> y;
            outline << QPointF(x, y);
        }
        quint8 textRegion = 0;
        qint8 direction = 0;
        qint8 alignment = 0;
        quint8 colours = 0;
        quint32 text = 0;
        quint32 background = 0;
        m_in >> textRegion >> direction >> alignment >> colours >> text >> background;
        if (!ok()) {
            return false;
        }
        block->setOutline(outline);
        block->setTextRegion(textRegion != 0);
        block->setTextDirection(direction);
        block->setTextAlignment(alignment);
        block->setTextColor((colours & kTextColorValid) ? QColor::fromRgba(text) : QColor());
        block->setBackgroundColor((colours & kBackgroundColorValid) ? QColor::fromRgba(background) : QColor());
        return true;
    }

private:
    QDataStream& m_in;
};

void writeText(QDataStream& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    out << quint32(utf8.size());
    out.writeRawData(utf8.constData(), utf8.size());
}

} // namespace TextBlockListStream

TextBlockList::TextBlockList(const QList<TextBlock>& blocks, const QString& language, bool logicalPixel)
    : m_blocks(blocks), m_language(language), m_logicalPixel(logicalPixel)
{
}

bool isCjkCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xAC00 && u <= 0xD7AF) ||
           (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF);
}

QString lineTextForLayout(int layout, const QString& text)
{
    return layout == LayoutAuto ? text.trimmed() : text;
}

QString lineSeparator(int layout, const QString& before, const QString& after)
{
    if (layout == LayoutRemoveLineBreaks) {
        return QStringLiteral(" ");
    }
    if (layout != LayoutAuto) {
        return QStringLiteral("\n");
    }
    const QString a = before.trimmed();
    const QString b = after.trimmed();
    if (a.isEmpty() || b.isEmpty() || isCjkCharacter(a.back()) || isCjkCharacter(b.front())) {
        return QString();
    }
    return QStringLiteral(" ");
}

QString convertPunctuation(const QString& text, int punctuation)
{
    static const QList<QPair<QChar, QChar>> pairs = {
        {QChar(0xFF0C), QLatin1Char(',')}, {QChar(0x3002), QLatin1Char('.')}, {QChar(0xFF1A), QLatin1Char(':')},
        {QChar(0xFF1B), QLatin1Char(';')}, {QChar(0xFF01), QLatin1Char('!')}, {QChar(0xFF1F), QLatin1Char('?')},
        {QChar(0xFF08), QLatin1Char('(')}, {QChar(0xFF09), QLatin1Char(')')}, {QChar(0x201C), QLatin1Char('"')},
        {QChar(0x2018), QLatin1Char('\'')}};
    if (punctuation != PunctuationEnglish && punctuation != PunctuationChinese) {
        return text;
    }
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        for (const auto& pair : pairs) {
            if (punctuation == PunctuationEnglish && out[i] == pair.first) {
                out[i] = pair.second;
            } else if (punctuation == PunctuationChinese && out[i] == pair.second) {
                // Narrow marks become wide only beside CJK text, so numbers like 3.14 survive.
                const bool cjkBefore = i > 0 && isCjkCharacter(out[i - 1]);
                const bool cjkAfter = i + 1 < out.size() && isCjkCharacter(out[i + 1]);
                if (cjkBefore || cjkAfter) {
                    out[i] = pair.first;
                }
            }
        }
        if (punctuation == PunctuationEnglish && out[i] == QChar(0x201D)) {
            out[i] = QLatin1Char('"');
        } else if (punctuation == PunctuationEnglish && out[i] == QChar(0x2019)) {
            out[i] = QLatin1Char('\'');
        }
    }
    return out;
}

QString TextBlockList::getText(int layout, int punctuation, int verticalOrder) const
{
    QStringList blockTexts;
    for (const TextBlock& block : m_blocks) {
        const QString text = block.textForLayout(layout, verticalOrder);
        if (!text.isEmpty()) {
            blockTexts << text;
        }
    }
    const QString joined = blockTexts.join(layout == LayoutRemoveLineBreaks ? QStringLiteral(" ")
                                                                            : QStringLiteral("\n"));
    return convertPunctuation(joined, punctuation);
}

void TextBlockList::scaleCoordinates(double factor)
{
    for (TextBlock& block : m_blocks) {
        block.scaleCoordinates(factor);
    }
}

bool TextBlockList::operator==(const TextBlockList& other) const
{
    return m_blocks == other.m_blocks && m_language == other.m_language && m_logicalPixel == other.m_logicalPixel;
}

QDataStream& operator<<(QDataStream& out, const TextBlockList& list)
{
    out << TextBlockListStream::kMagic << TextBlockListStream::kVersion;
    TextBlockListStream::writeText(out, list.m_language);
    out << quint8(list.m_logicalPixel ? 1 : 0) << quint32(list.m_blocks.size());
    for (const TextBlock& block : list.m_blocks) {
        out << quint32(block.lines().size());
        for (const TextLine& line : block.lines()) {
            TextBlockListStream::writeText(out, line.text);
            out << quint8(line.vertical ? 1 : 0);
            const QPolygonF corners = line.box.isValid() ? line.box.corners() : QPolygonF(4);
            for (const QPointF& p : corners) {
                out << p.x() << p.y();
            }
            const int n = line.charCenters.size();
            out << quint32(n);
            for (const QList<float>* values : {&line.charLefts, &line.charCenters, &line.charRights}) {
                for (int i = 0; i < n; ++i) {
                    out << (i < values->size() ? values->at(i) : 0.0f);
                }
            }
        }
        out << quint32(block.outline().size());
        for (const QPointF& p : block.outline()) {
            out << p.x() << p.y();
        }
        const quint8 colours = (block.textColor().isValid() ? TextBlockListStream::kTextColorValid : 0) |
                               (block.backgroundColor().isValid() ? TextBlockListStream::kBackgroundColorValid : 0);
        out << quint8(block.isTextRegion() ? 1 : 0) << qint8(block.textDirection()) << qint8(block.textAlignment())
            << colours << quint32(block.textColor().rgba()) << quint32(block.backgroundColor().rgba());
    }
    return out;
}

QDataStream& operator>>(QDataStream& in, TextBlockList& list)
{
    list = TextBlockList();
    TextBlockListStream::Reader reader(in);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    if (!reader.ok() || magic != TextBlockListStream::kMagic ||
        (version != TextBlockListStream::kVersion && version != TextBlockListStream::kLinesOnlyVersion)) {
        reader.fail();
        return in;
    }
    QString language;
    quint8 logical = 0;
    quint32 blockCount = 0;
    if (!reader.text(&language)) {
        return in;
    }
    in >> logical;
    const bool withBlockFields = version == TextBlockListStream::kVersion;
    if (!reader.count(&blockCount, withBlockFields ? TextBlockListStream::kMinBlockBytes
                                                   : TextBlockListStream::kMinLinesOnlyBlockBytes)) {
        return in;
    }
    QList<TextBlock> blocks;
    for (quint32 b = 0; b < blockCount; ++b) {
        quint32 lineCount = 0;
        if (!reader.count(&lineCount, TextBlockListStream::kMinLineBytes)) {
            return in;
        }
        QList<TextLine> lines;
        for (quint32 l = 0; l < lineCount; ++l) {
            TextLine line;
            if (!reader.line(&line)) {
                reader.fail();
                return in;
            }
            lines << line;
        }
        TextBlock block(lines);
        if (withBlockFields && !reader.blockFields(&block)) {
            reader.fail();
            return in;
        }
        blocks << block;
    }
    list = TextBlockList(blocks, language, logical != 0);
    return in;
}

} // namespace JuxOcr
