#include "ocr/OcrTextBlockItem.h"

#include "ocr/OcrTextLineItem.h"

OcrTextBlockItem::OcrTextBlockItem(const JuxOcr::TextBlock& block, QGraphicsItem* parent)
    : QGraphicsItem(parent), mRect(block.boundingRect()), mBlock(block)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
    for (const JuxOcr::TextLineRow& row : block.getTextLineRowsInReadingOrder(0)) {
        QList<OcrTextLineItem*> items;
        for (const JuxOcr::TextLine& line : row) {
            auto* item = new OcrTextLineItem(line, this);
            items << item;
            mLines << item;
        }
        mRows << items;
    }
}

OcrTextLineItem* OcrTextBlockItem::lineAt(const QPointF& scenePos, bool* onSelection) const
{
    const QPointF p = mapFromScene(scenePos);
    if (p.x() < mRect.left() || p.x() > mRect.right() || p.y() < mRect.top() || p.y() > mRect.bottom()) {
        return nullptr;
    }
    for (OcrTextLineItem* line : mLines) {
        if (line->hitTest(scenePos, onSelection)) {
            return line;
        }
    }
    return nullptr;
}

void OcrTextBlockItem::selectRange(const QPointF& fromScene, const QPointF& toScene)
{
    const QRectF r = QRectF(mapFromScene(fromScene), mapFromScene(toScene)).normalized();
    if (r.width() > 0 && r.height() > 0 && r.intersects(mRect)) {
        mSelected = true;
        for (OcrTextLineItem* line : mLines) {
            line->selectRange(fromScene, toScene);
        }
    } else {
        clearSelection();
    }
}

void OcrTextBlockItem::selectAll()
{
    for (OcrTextLineItem* line : mLines) {
        line->selectAll();
    }
    mSelected = true;
}

void OcrTextBlockItem::selectLine(OcrTextLineItem* chosen)
{
    mSelected = true;
    for (OcrTextLineItem* line : mLines) {
        if (line == chosen) {
            line->selectAll();
        } else {
            line->clearSelection();
        }
    }
}

void OcrTextBlockItem::clearSelection()
{
    if (!mSelected) {
        return;
    }
    mSelected = false;
    for (OcrTextLineItem* line : mLines) {
        line->clearSelection();
    }
}

QString OcrTextBlockItem::selectedText(int layout) const
{
    if (!mSelected) {
        return QString();
    }
    QStringList rows;
    const QString within = layout == JuxOcr::LayoutMultiLine ? QStringLiteral("\n") : QStringLiteral(" ");
    for (const QList<OcrTextLineItem*>& row : mRows) {
        QStringList texts;
        for (OcrTextLineItem* line : row) {
            const QString text = line->selectedText();
            if (!text.isEmpty()) {
                texts << text;
            }
        }
        if (!texts.isEmpty()) {
            rows << texts.join(within);
        }
    }
    return rows.join(layout == JuxOcr::LayoutRemoveLineBreaks ? QStringLiteral(" ") : QStringLiteral("\n"));
}
