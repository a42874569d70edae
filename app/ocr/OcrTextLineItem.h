#pragma once

#include "platform/kits/JuxOcrTextLine.h"

#include <QColor>
#include <QGraphicsItem>
#include <QJsonObject>
#include <QList>
#include <QMap>

// One recognised line over an image, turned with its box so that its own x runs along the text.
// Keeps a selection snapped to whole characters and paints it; handles no mouse events itself.
class OcrTextLineItem : public QGraphicsItem
{
public:
    OcrTextLineItem(const JuxOcr::TextLine& line, QGraphicsItem* parent);

    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QString text() const { return mLine.text; }
    const JuxOcr::TextLine& line() const { return mLine; }
    bool hitTest(const QPointF& scenePos, bool* onSelection = nullptr) const;
    void selectRange(const QPointF& fromScene, const QPointF& toScene);
    void selectAll();
    void clearSelection();
    bool hasSelection() const { return mShownStart != -1; }
    bool selectionRange(int* first, int* last) const;
    QRectF selectionSceneRect() const;
    QString selectedText() const;
    void setSelectionHidden(bool hidden);
    bool isSelectionHidden() const { return mSelectionHidden; }
    double shownStart() const { return mShownStart; }
    double shownEnd() const { return mShownEnd; }

    // Highlight marks on single characters: 1 mask, 2 underline, 3 wavy line, 4 strikethrough.
    enum HighlightKind
    {
        HighlightMask = 1,
        HighlightUnderline = 2,
        HighlightWavyLine = 3,
        HighlightStrikeThrough = 4
    };
    // A run of neighbouring characters with one kind in one colour, painted at once.
    struct HighlightRun
    {
        int start = 0;
        int end = 0;
        int kind = 0;
        QColor color;
    };
    void applyHighlight(int from, int to, int kind, const QColor& color);
    void clearHighlight(int from, int to, int kind);
    bool highlightColor(int index, int kind, QColor* color) const;
    QJsonObject highlightJson() const;
    void setHighlightJson(const QJsonObject& object);
    QList<HighlightRun> highlightRuns() const;

private:
    void snapAndCommit();
    int characterCount() const;

    QRectF mRect;
    JuxOcr::TextLine mLine;
    double mSelStart = -1;
    double mSelEnd = -1;
    double mShownStart = -1;
    double mShownEnd = -1;
    QColor mSelectionColor{51, 153, 255, 127};
    bool mSelectionHidden = false;
    QMap<int, QMap<int, QColor>> mMarks;

    void paintRun(QPainter* painter, const HighlightRun& run) const;
};
