#include "pins/kinds/image/JuxFloatTextLayerItem.h"

#include "base/GlobalSettings.h"
#include "ocr/OcrTextLayerItem.h"
#include "widget/JuxBubbleMenu.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "style/PixelRatio.h"
#include "translation/TranslateBlockList.h"
#include "translation/TranslateLayerItem.h"

#include <QCursor>
#include <QDrag>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QTextOption>

JuxFloatTextLayerItem::JuxFloatTextLayerItem(const JuxOcr::TextBlockList& list, PinWindowPixmap* pin,
                                             QGraphicsItem* parent)
    : mOcrLayer(new OcrTextLayerItem(parent)), mPin(pin)
{
    mOcrLayer->mouseEventFilter = [pin](QGraphicsSceneMouseEvent* event) {
        return pin->isReservedMouseAction(event);
    };
    mOcrLayer->copyCallback = [pin]() { pin->copyFloatSelectedText(); };
    // Read at every use, so a changed setting takes effect on a layer that already exists.
    mOcrLayer->canShowBubbleMenu = []() { return GlobalSettings::instance().pin.imageShowTextPopupMenu; };
    mOcrLayer->doubleClickSelectsLine = []() { return GlobalSettings::instance().pin.textDoubleClickSelection == 1; };
    mOcrLayer->setTextBlockList(list);
    mOcrLayer->highlightColors = GlobalSettings::instance().pin.imageTextHighlightColors;
    mOcrLayer->startDragCallback = [this]() { startDrag(); };
}

JuxFloatTextLayerItem::JuxFloatTextLayerItem(const TranslateBlockList& blocks, PinWindowPixmap* pin,
                                             QGraphicsItem* parent)
    : mTranslateLayer(new TranslateLayerItem(parent)), mPin(pin)
{
    mTranslateLayer->setMouseEventFilter(
        [pin](QGraphicsSceneMouseEvent* event) { return pin->isReservedMouseAction(event); });
    mTranslateLayer->setBlocks(blocks);
    mTranslateLayer->setSelectionDragHandler([this]() { startDrag(); });
}

JuxFloatTextLayerItem::~JuxFloatTextLayerItem()
{
    delete mTranslateLayer;
    delete mOcrLayer;
}

QGraphicsItem* JuxFloatTextLayerItem::graphicsItem() const
{
    return mTranslateLayer ? static_cast<QGraphicsItem*>(mTranslateLayer) : static_cast<QGraphicsItem*>(mOcrLayer);
}

QString JuxFloatTextLayerItem::language() const
{
    return mTranslateLayer ? mTranslateLayer->language() : mOcrLayer ? mOcrLayer->language() : QString();
}

QString JuxFloatTextLayerItem::allText(int layout) const
{
    return mTranslateLayer ? mTranslateLayer->allText() : mOcrLayer ? mOcrLayer->allText(layout) : QString();
}

QString JuxFloatTextLayerItem::selectedText(int layout) const
{
    return mTranslateLayer ? mTranslateLayer->selectedText() : mOcrLayer ? mOcrLayer->selectedText(layout) : QString();
}

bool JuxFloatTextLayerItem::hasSelection() const
{
    return mTranslateLayer ? mTranslateLayer->hasSelection() : mOcrLayer && mOcrLayer->hasSelection();
}

void JuxFloatTextLayerItem::selectAll()
{
    if (mTranslateLayer) {
        mTranslateLayer->selectAll();
    } else if (mOcrLayer) {
        mOcrLayer->selectAll();
    }
}

QJsonObject JuxFloatTextLayerItem::highlightData() const
{
    return mOcrLayer ? mOcrLayer->highlightData() : QJsonObject();
}

void JuxFloatTextLayerItem::setHighlightData(const QJsonObject& data)
{
    if (mOcrLayer) {
        mOcrLayer->setHighlightData(data);
    }
}

void JuxFloatTextLayerItem::closeBubbleMenu()
{
    if (mOcrLayer) {
        mOcrLayer->closeBubbleMenu();
    }
}

void JuxFloatTextLayerItem::setSelectionHidden(bool hidden)
{
    if (mOcrLayer) {
        mOcrLayer->setSelectionHidden(hidden);
    }
}

JuxFloatTextLayerItem::HiddenSelection JuxFloatTextLayerItem::hideSelection()
{
    HiddenSelection hidden;
    if (mOcrLayer) {
        hidden.lineStates = mOcrLayer->selectionHiddenStates();
        mOcrLayer->setSelectionHidden(true);
    }
    if (mTranslateLayer) {
        hidden.translateLayerWasVisible = mTranslateLayer->isVisible();
        mTranslateLayer->setVisible(false);
    }
    return hidden;
}

void JuxFloatTextLayerItem::showSelection(const HiddenSelection& hidden)
{
    if (mOcrLayer) {
        mOcrLayer->restoreSelectionHidden(hidden.lineStates);
    }
    if (mTranslateLayer) {
        mTranslateLayer->setVisible(hidden.translateLayerWasVisible);
    }
}

void JuxFloatTextLayerItem::setHighlightChangedCallback(std::function<void()> callback)
{
    if (mOcrLayer) {
        mOcrLayer->highlightChangedCallback = std::move(callback);
    }
}

void JuxFloatTextLayerItem::setBubbleMenuClosedCallback(std::function<void()> callback)
{
    if (mOcrLayer) {
        mOcrLayer->bubbleMenuClosedCallback = std::move(callback);
    }
}

void JuxFloatTextLayerItem::startDrag()
{
    const QString text =
        mOcrLayer ? mOcrLayer->selectedText(GlobalSettings::instance().system.ocrLayout) : selectedText(0);
    if (text.isEmpty() || !mPin) {
        return;
    }
    auto* drag = new QDrag(mPin);
    auto* mime = new QMimeData;
    mime->setText(text);
    drag->setMimeData(mime);
    const QPixmap picture = makeDragPixmap(text, getPixelRatio(QCursor::pos()));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

QPixmap JuxFloatTextLayerItem::makeDragPixmap(const QString& text, double ratio)
{
    const int maxW = int(500 * ratio);
    const int maxH = int(300 * ratio);
    const int m = int(10 * ratio);
    QFont font(GlobalSettings::instance().appearance.themeFont);
    font.setPixelSize(int(16 * ratio));
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int maxLines = (maxH - 2 * m) / qMax(1, metrics.height());
    QStringList taken;
    for (const QString& line : lines) {
        if (maxLines > 0 && taken.size() >= maxLines) {
            break;
        }
        taken << metrics.elidedText(line, Qt::ElideRight, maxW - 2 * m);
    }
    const QString dots = QStringLiteral("...");
    if (maxLines > 0 && maxLines < lines.size() && !taken.isEmpty() && !taken.last().endsWith(dots)) {
        taken.last() = metrics.elidedText(taken.last() + dots, Qt::ElideRight, maxW - 2 * m);
    }
    const QString body = taken.join(QLatin1Char('\n'));
    const QSize bound = metrics.boundingRect(QRect(0, 0, maxW, maxH), 0, body).size();
    const QSize size(qMin(maxW, bound.width() + 2 * m), qMin(maxH, bound.height() + 2 * m));
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 180));
    painter.drawRoundedRect(picture.rect(), 8 * ratio, 8 * ratio);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 180));
    painter.drawText(QRectF(picture.rect().adjusted(m, m, -m, -m)), body, QTextOption());
    return picture;
}
