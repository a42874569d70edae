#include "tutorial/lessons/TableRecognitionAnimation.h"

#include "tutorial/pieces/RecognitionTable.h"
#include "tutorial/pieces/ResultWindow.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace {

// (columns, rows) selected at stages 0 to 3.
const QVector<QPointF>& rangeStops()
{
    static const QVector<QPointF> stops = {{1, 1}, {1, 1}, {3, 3}, {4, 6}};
    return stops;
}

} // namespace

TableRecognitionAnimation::TableRecognitionAnimation(QWidget* parent)
    : TableRecognitionAnimation(new RecognitionTable(true), new RecognitionTable(false), parent)
{
}

TableRecognitionAnimation::TableRecognitionAnimation(RecognitionTable* source, RecognitionTable* result,
                                                     QWidget* parent)
    : RecognitionAnimation(source, result, QChar(0xE674), {QPointF(84, 126), QPointF(84, 126)}, parent),
      m_table(result)
{
    retranslate();
    initializeRecognition(stepTitles(), {0, 1500, 2120, 4460});
}

QStringList TableRecognitionAnimation::stepTitles()
{
    return {QCoreApplication::translate("TableRecognitionAnimation", "Table"),
            QCoreApplication::translate("TableRecognitionAnimation", "Extract"),
            QCoreApplication::translate("TableRecognitionAnimation", "Select"),
            QCoreApplication::translate("TableRecognitionAnimation", "Done")};
}

void TableRecognitionAnimation::retranslate()
{
    setAccessibleName(tr("Table recognition"));
    setResultTitle(tr("Table recognized"));
    setStepNames(stepTitles());
}

void TableRecognitionAnimation::updateResult(double stage, double emphasis)
{
    Q_UNUSED(emphasis);
    const QVector<QPointF>& stops = rangeStops();
    const int segment = std::clamp(static_cast<int>(stage), 0, static_cast<int>(stops.size()) - 2);
    const double weight = std::clamp(stage - segment, 0.0, 1.0);
    const QPointF range = stops.at(segment) + (stops.at(segment + 1) - stops.at(segment)) * weight;
    m_table->setRange(range.x(), range.y(), std::min(1.0, stage));
    const QPointF origin = resultWindow()->contentOrigin();
    for (int k = 0; k < stops.size(); ++k) {
        setResultPointerAnchor(k + 2, origin + m_table->selectionBounds(stops.at(k).x(), stops.at(k).y()).bottomRight());
    }
}

void TableRecognitionAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    RecognitionAnimation::changeEvent(event);
}
