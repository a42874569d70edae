#pragma once

#include "platform/kits/JuxOcrTextBlockList.h"

#include <QGraphicsItem>
#include <QJsonObject>
#include <QList>
#include <QVector>
#include <QPointer>

#include <functional>

class JuxBubbleMenu;
class OcrTextBlockItem;

// Recognised text laid invisibly over its image: selected by dragging or double clicking, dragged
// out, copied and marked from a bubble menu. The owner takes part through callbacks and keeps
// the marks as JSON with the image.
class OcrTextLayerItem : public QGraphicsItem
{
public:
    enum ToolType
    {
        ToolNone = 0,
        ToolHighlighter = 1,
        ToolWavyLine = 2,
        ToolStraightLine = 3,
        ToolStrikethrough = 4
    };

    explicit OcrTextLayerItem(QGraphicsItem* parent);
    ~OcrTextLayerItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    void setTextBlockList(const JuxOcr::TextBlockList& result);
    QString language() const { return mLanguage; }
    QString allText(int layout) const;
    QString selectedText(int layout) const;
    bool hasSelection() const;
    void selectAll();
    void clearSelection();
    void setSelectionHidden(bool hidden);
    // Each line's hidden flag in order, to be put back after a passing change.
    QVector<bool> selectionHiddenStates() const;
    void restoreSelectionHidden(const QVector<bool>& states);
    QJsonObject highlightData() const;
    void setHighlightData(const QJsonObject& data);
    void closeBubbleMenu();
    const QList<OcrTextBlockItem*>& blocks() const { return mBlocks; }
    JuxBubbleMenu* bubbleMenu() const { return mBubbleMenu; }
    // Applies a tool of the bubble menu to the selection, as its button does.
    void applyTool(int tool);
    // Mark kind and process-wide colour of a tool.
    static int markKindOfTool(int tool);
    static QColor toolColor(int tool);

    std::function<bool(QGraphicsSceneMouseEvent*)> mouseEventFilter;
    std::function<void()> startDragCallback;
    std::function<void()> copyCallback;
    std::function<void()> highlightChangedCallback;
    std::function<bool()> doubleClickSelectsLine;
    std::function<bool()> canShowBubbleMenu;
    std::function<void()> bubbleMenuClosedCallback;
    QString highlightColors = QStringLiteral("#ff909c;#b89fff;#74b4ff;#5ad8a6;#f6bd16");

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    struct SelectedRange
    {
        class OcrTextLineItem* line;
        int first;
        int last;
    };
    QList<SelectedRange> selectedRanges() const;
    QRectF selectionSceneRect() const;
    void showBubbleMenu(const QRectF& sceneRect);
    void clearHiddenOfSelected();
    bool selectionFullyMarked(int kind, QColor* color) const;
    bool selectionCarriesAnyMark() const;

    QString mLanguage;
    JuxOcr::TextBlockList mResult;
    QList<OcrTextBlockItem*> mBlocks;
    QPointF mPressPos;
    bool mPressed = false;
    bool mMoved = false;
    bool mPressOnSelection = false;
    QPointer<JuxBubbleMenu> mBubbleMenu;
    int mMenuTool = ToolNone;
};
