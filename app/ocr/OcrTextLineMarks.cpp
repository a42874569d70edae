// The highlight marks of a recognised line: set and cleared by character ranges, kept as JSON
// with the pin and painted under the selection.
#include "ocr/OcrTextLineItem.h"

#include "style/PixelRatio.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>

namespace OcrTextLineMarks {

const char* const kNames[] = {"", "mask", "underline", "wavyLine", "strikeThrough"};

int kindOfName(const QString& name)
{
    for (int kind = OcrTextLineItem::HighlightMask; kind <= OcrTextLineItem::HighlightStrikeThrough; ++kind) {
        if (name == QLatin1String(kNames[kind])) {
            return kind;
        }
    }
    return 0;
}

bool isDecoration(int kind)
{
    return kind >= OcrTextLineItem::HighlightUnderline && kind <= OcrTextLineItem::HighlightStrikeThrough;
}

} // namespace OcrTextLineMarks

void OcrTextLineItem::applyHighlight(int from, int to, int kind, const QColor& color)
{
    if (from < 0 || to >= mLine.text.size() || to < from) {
        qWarning() << "[OcrTextLineItem::applyHighlight] Invalid highlight indices:" << from << to;
        return;
    }
    for (int i = from; i <= to; ++i) {
        QMap<int, QColor>& marks = mMarks[i];
        if (OcrTextLineMarks::isDecoration(kind)) {
            marks.remove(HighlightUnderline);
            marks.remove(HighlightWavyLine);
            marks.remove(HighlightStrikeThrough);
        }
        marks[kind] = color;
    }
    update();
}

void OcrTextLineItem::clearHighlight(int from, int to, int kind)
{
    if (from < 0 || to >= mLine.text.size() || to < from) {
        qWarning() << "[OcrTextLineItem::clearHighlight] Invalid clear highlight indices:" << from << to;
        return;
    }
    for (int i = from; i <= to; ++i) {
        auto it = mMarks.find(i);
        if (it == mMarks.end()) {
            continue;
        }
        it->remove(kind);
        if (it->isEmpty()) {
            mMarks.erase(it);
        }
    }
    update();
}

bool OcrTextLineItem::highlightColor(int index, int kind, QColor* color) const
{
    if (index < 0 || index >= mLine.text.size()) {
        return false;
    }
    const auto it = mMarks.constFind(index);
    if (it == mMarks.constEnd() || !it->contains(kind)) {
        return false;
    }
    if (color) {
        *color = it->value(kind);
    }
    return true;
}

QJsonObject OcrTextLineItem::highlightJson() const
{
    QJsonObject object;
    for (auto it = mMarks.constBegin(); it != mMarks.constEnd(); ++it) {
        QJsonObject kinds;
        for (auto k = it->constBegin(); k != it->constEnd(); ++k) {
            if (k.key() >= HighlightMask && k.key() <= HighlightStrikeThrough) {
                kinds.insert(QLatin1String(OcrTextLineMarks::kNames[k.key()]), k.value().name(QColor::HexArgb));
            }
        }
        if (!kinds.isEmpty()) {
            object.insert(QString::number(it.key()), kinds);
        }
    }
    return object;
}

void OcrTextLineItem::setHighlightJson(const QJsonObject& object)
{
    mMarks.clear();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        bool ok = false;
        const int index = it.key().toInt(&ok, 10);
        if (!ok || index < 0 || index >= mLine.text.size() || !it.value().isObject()) {
            continue;
        }
        const QJsonObject kinds = it.value().toObject();
        for (auto k = kinds.constBegin(); k != kinds.constEnd(); ++k) {
            const int kind = OcrTextLineMarks::kindOfName(k.key());
            const QString name = k.value().toString();
            if (kind != 0 && QColor::isValidColor(name)) {
                mMarks[index][kind] = QColor(name);
            }
        }
    }
    update();
}

QList<OcrTextLineItem::HighlightRun> OcrTextLineItem::highlightRuns() const
{
    QList<HighlightRun> runs;
    for (int kind = HighlightMask; kind <= HighlightStrikeThrough; ++kind) {
        for (auto it = mMarks.constBegin(); it != mMarks.constEnd(); ++it) {
            if (!it->contains(kind)) {
                continue;
            }
            const QColor color = it->value(kind);
            if (!runs.isEmpty() && runs.last().kind == kind && runs.last().end == it.key() - 1 &&
                runs.last().color == color) {
                runs.last().end = it.key();
            } else {
                runs.append(HighlightRun{it.key(), it.key(), kind, color});
            }
        }
    }
    return runs;
}

void OcrTextLineItem::paintRun(QPainter* painter, const HighlightRun& run) const
{
    const int n = characterCount();
    if (run.start < 0 || run.end < 0 || run.start >= n || run.end >= n) {
        return;
    }
    const double x1 = mLine.charLefts[run.start];
    const double x2 = mLine.charRights[run.end];
    const double h = mRect.height();
    const double pw = 0.08 * h;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (run.kind == HighlightMask) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(run.color);
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
        painter->drawRect(QRectF(x1, 0, x2 - x1, h));
    } else if (run.kind == HighlightWavyLine) {
        painter->setPen(QPen(run.color, pw, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        const double pr = getPixelRatio();
        const double step = 6 * pr;
        const double m = h - pr - pw / 2;
        QPainterPath wave(QPointF(x1, m));
        bool up = true;
        for (double u = x1; u <= x2 + step; u += step) {
            wave.quadTo(QPointF(u + step / 2, up ? m - pr : m + pr), QPointF(u + step, m));
            up = !up;
        }
        painter->setClipRect(QRectF(x1, m - pr - pw, x2 - x1, 2 * pr + pw), Qt::ReplaceClip);
        painter->drawPath(wave);
    } else {
        painter->setPen(QPen(run.color, pw, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        const double y = run.kind == HighlightUnderline ? h - pw / 2 : h / 2;
        painter->drawLine(QPointF(x1, y), QPointF(x2, y));
    }
    painter->restore();
}
