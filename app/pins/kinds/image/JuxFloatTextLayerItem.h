#pragma once

#include "platform/kits/JuxOcrTextBlockList.h"

#include <QJsonObject>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <functional>

class OcrTextLayerItem;
class PinWindowPixmap;
class QGraphicsItem;
class TranslateBlockList;
class TranslateLayerItem;

// The text lying over an image pin's picture: either the recognised text (selectable, marked,
// with its bubble menu) or the blocks of a translated picture. The inner item is a child of the
// pin's image item; this object owns it.
class JuxFloatTextLayerItem
{
public:
    JuxFloatTextLayerItem(const JuxOcr::TextBlockList& list, PinWindowPixmap* pin, QGraphicsItem* parent);
    JuxFloatTextLayerItem(const TranslateBlockList& blocks, PinWindowPixmap* pin, QGraphicsItem* parent);
    ~JuxFloatTextLayerItem();
    JuxFloatTextLayerItem(const JuxFloatTextLayerItem&) = delete;
    JuxFloatTextLayerItem& operator=(const JuxFloatTextLayerItem&) = delete;

    bool isTranslationLayer() const { return mTranslateLayer != nullptr; }
    QGraphicsItem* graphicsItem() const;
    OcrTextLayerItem* ocrLayer() const { return mOcrLayer; }
    TranslateLayerItem* translateLayer() const { return mTranslateLayer; }
    QString language() const;
    QString allText(int layout) const;
    QString selectedText(int layout) const;
    bool hasSelection() const;
    void selectAll();

    // Recognition layer only.
    QJsonObject highlightData() const;
    void setHighlightData(const QJsonObject& data);
    void closeBubbleMenu();
    void setSelectionHidden(bool hidden);
    // What hideSelection changed, for showSelection to put back.
    struct HiddenSelection
    {
        QVector<bool> lineStates;
        bool translateLayerWasVisible = false;
    };
    // Keeps the selection out of a rendering of the pin: the recognition layer's selection, or
    // the translation layer's blocks (the picture already carries their text).
    HiddenSelection hideSelection();
    void showSelection(const HiddenSelection& hidden);
    void setHighlightChangedCallback(std::function<void()> callback);
    void setBubbleMenuClosedCallback(std::function<void()> callback);

    void startDrag();
    // The picture under the pointer while selected text is dragged, `ratio` device pixels per
    // logical one.
    static QPixmap makeDragPixmap(const QString& text, double ratio);

private:
    TranslateLayerItem* mTranslateLayer = nullptr;
    OcrTextLayerItem* mOcrLayer = nullptr;
    PinWindowPixmap* mPin = nullptr;
};
