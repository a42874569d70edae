#include "ocr/OcrTextLayerItem.h"

#include "base/seams/UsageTrackSeam.h"
#include "ocr/OcrTextBlockItem.h"
#include "ocr/OcrTextLineItem.h"
#include "platform/kits/VelmoIcon.h"
#include "style/PixelRatio.h"
#include "widget/JuxBubbleMenu.h"
#include "widget/JuxBubbleSubMenuColorPalette.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace OcrTextLayerTools {

struct ToolInfo
{
    const char* text;
    ushort glyph;
    int kind;
    const char* eventName;
};

const ToolInfo kTools[] = {{"", 0, 0, ""},
                           {QT_TRANSLATE_NOOP("OcrTextLayerItem", "Highlighter"), 0xE672, 1, "marker"},
                           {QT_TRANSLATE_NOOP("OcrTextLayerItem", "Wavy Line"), 0xE6F3, 3, "wavyLine"},
                           {QT_TRANSLATE_NOOP("OcrTextLayerItem", "Straight Line"), 0xE60A, 2, "straightLine"},
                           {QT_TRANSLATE_NOOP("OcrTextLayerItem", "Strike-through"), 0xE60A, 4, "strikeThrough"}};

// The last colour of each tool, shared by every layer until exit; set from the first layer
// that opens a menu.
QColor gToolColors[5];
bool gToolColorsSet = false;

void initToolColors(const QString& list)
{
    if (gToolColorsSet) {
        return;
    }
    gToolColorsSet = true;
    QStringList parts = list.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
    const QString first = parts.isEmpty() ? QStringLiteral("#ff909c") : parts.first().trimmed();
    for (QColor& c : gToolColors) {
        c = QColor(first);
    }
}

void trackClick(const QString& tool, const QString& action)
{
    QJsonObject properties{{QStringLiteral("tool"), tool}};
    if (!action.isEmpty()) {
        properties.insert(QStringLiteral("action"), action);
    }
    UsageTrackSeam::current().trackEvent(QStringLiteral("OcrBubbleMenuClick"), properties);
}

} // namespace OcrTextLayerTools

OcrTextLayerItem::OcrTextLayerItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
}

OcrTextLayerItem::~OcrTextLayerItem()
{
    // The menu is a widget of the view: it must not outlive the text it acts on.
    closeBubbleMenu();
}

QRectF OcrTextLayerItem::boundingRect() const
{
    const QRectF parentRect = parentItem() ? parentItem()->boundingRect() : QRectF();
    return QRectF(0, 0, parentRect.width(), parentRect.height());
}

int OcrTextLayerItem::markKindOfTool(int tool)
{
    return tool >= ToolHighlighter && tool <= ToolStrikethrough ? OcrTextLayerTools::kTools[tool].kind : 0;
}

QColor OcrTextLayerItem::toolColor(int tool)
{
    return tool >= ToolHighlighter && tool <= ToolStrikethrough ? OcrTextLayerTools::gToolColors[tool] : QColor();
}

void OcrTextLayerItem::setTextBlockList(const JuxOcr::TextBlockList& result)
{
    mResult = result;
    mLanguage = result.getLanguage();
    qDeleteAll(mBlocks);
    mBlocks.clear();
    for (const JuxOcr::TextBlock& block : result) {
        mBlocks << new OcrTextBlockItem(block, this);
    }
}

QString OcrTextLayerItem::allText(int layout) const
{
    return mResult.getText(layout, 0, 0);
}

QString OcrTextLayerItem::selectedText(int layout) const
{
    QStringList texts;
    for (OcrTextBlockItem* block : mBlocks) {
        const QString text = block->selectedText(layout);
        if (!text.isEmpty()) {
            texts << text;
        }
    }
    return texts.join(layout == JuxOcr::LayoutRemoveLineBreaks ? QStringLiteral(" ") : QStringLiteral("\n"));
}

bool OcrTextLayerItem::hasSelection() const
{
    for (OcrTextBlockItem* block : mBlocks) {
        if (block->hasSelection()) {
            return true;
        }
    }
    return false;
}

void OcrTextLayerItem::selectAll()
{
    for (OcrTextBlockItem* block : mBlocks) {
        block->selectAll();
    }
}

void OcrTextLayerItem::clearSelection()
{
    for (OcrTextBlockItem* block : mBlocks) {
        block->clearSelection();
    }
}

void OcrTextLayerItem::setSelectionHidden(bool hidden)
{
    for (OcrTextBlockItem* block : mBlocks) {
        for (OcrTextLineItem* line : block->lines()) {
            line->setSelectionHidden(hidden);
        }
    }
}

QVector<bool> OcrTextLayerItem::selectionHiddenStates() const
{
    QVector<bool> states;
    for (const OcrTextBlockItem* block : mBlocks) {
        for (const OcrTextLineItem* line : block->lines()) {
            states.append(line->isSelectionHidden());
        }
    }
    return states;
}

void OcrTextLayerItem::restoreSelectionHidden(const QVector<bool>& states)
{
    int index = 0;
    for (OcrTextBlockItem* block : mBlocks) {
        for (OcrTextLineItem* line : block->lines()) {
            if (index < states.size()) {
                line->setSelectionHidden(states.at(index));
            }
            ++index;
        }
    }
}

QJsonObject OcrTextLayerItem::highlightData() const
{
    QJsonObject data;
    for (int b = 0; b < mBlocks.size(); ++b) {
        QJsonObject lines;
        for (int l = 0; l < mBlocks[b]->lines().size(); ++l) {
            const QJsonObject marks = mBlocks[b]->lines()[l]->highlightJson();
            if (!marks.isEmpty()) {
                lines.insert(QString::number(l), marks);
            }
        }
        if (!lines.isEmpty()) {
            data.insert(QString::number(b), lines);
        }
    }
    return data;
}

void OcrTextLayerItem::setHighlightData(const QJsonObject& data)
{
    for (auto b = data.constBegin(); b != data.constEnd(); ++b) {
        bool ok = false;
        const int blockIndex = b.key().toInt(&ok, 10);
        if (!ok || blockIndex < 0 || blockIndex >= mBlocks.size() || !b.value().isObject()) {
            continue;
        }
        const QJsonObject lines = b.value().toObject();
        const QList<OcrTextLineItem*>& items = mBlocks[blockIndex]->lines();
        for (auto l = lines.constBegin(); l != lines.constEnd(); ++l) {
            const int lineIndex = l.key().toInt(&ok, 10);
            if (ok && lineIndex >= 0 && lineIndex < items.size() && l.value().isObject()) {
                items[lineIndex]->setHighlightJson(l.value().toObject());
            }
        }
    }
}

void OcrTextLayerItem::closeBubbleMenu()
{
    if (mBubbleMenu) {
        mBubbleMenu->close();
    }
    mBubbleMenu = nullptr;
}

QList<OcrTextLayerItem::SelectedRange> OcrTextLayerItem::selectedRanges() const
{
    QList<SelectedRange> ranges;
    for (OcrTextBlockItem* block : mBlocks) {
        for (OcrTextLineItem* line : block->lines()) {
            int first = -1;
            int last = -1;
            if (line->hasSelection() && line->selectionRange(&first, &last)) {
                ranges.append({line, first, last});
            }
        }
    }
    return ranges;
}

QRectF OcrTextLayerItem::selectionSceneRect() const
{
    QRectF united;
    for (OcrTextBlockItem* block : mBlocks) {
        for (OcrTextLineItem* line : block->lines()) {
            const QRectF r = line->selectionSceneRect();
            if (!r.isNull()) {
                united = united.isNull() ? r : united.united(r);
            }
        }
    }
    return united;
}

void OcrTextLayerItem::clearHiddenOfSelected()
{
    for (OcrTextBlockItem* block : mBlocks) {
        for (OcrTextLineItem* line : block->lines()) {
            if (line->hasSelection()) {
                line->setSelectionHidden(false);
            }
        }
    }
}

bool OcrTextLayerItem::selectionFullyMarked(int kind, QColor* color) const
{
    bool any = false;
    QColor common;
    for (const SelectedRange& r : selectedRanges()) {
        for (int i = r.first; i <= r.last; ++i) {
            QColor c;
            if (!r.line->highlightColor(i, kind, &c) || (any && c != common)) {
                return false;
            }
            common = c;
            any = true;
        }
    }
    *color = common;
    return any;
}

bool OcrTextLayerItem::selectionCarriesAnyMark() const
{
    for (const SelectedRange& r : selectedRanges()) {
        for (int i = r.first; i <= r.last; ++i) {
            for (int kind = 1; kind <= 4; ++kind) {
                if (r.line->highlightColor(i, kind, nullptr)) {
                    return true;
                }
            }
        }
    }
    return false;
}

void OcrTextLayerItem::applyTool(int tool)
{
    const int kind = markKindOfTool(tool);
    if (kind == 0) {
        return;
    }
    OcrTextLayerTools::initToolColors(highlightColors);
    const QString eventName = QLatin1String(OcrTextLayerTools::kTools[tool].eventName);
    QColor marked;
    const bool strike = tool == ToolStrikethrough;
    if (selectionFullyMarked(kind, &marked)) {
        OcrTextLayerTools::trackClick(eventName, QStringLiteral("clear"));
        for (const SelectedRange& r : selectedRanges()) {
            r.line->clearHighlight(r.first, r.last, kind);
        }
        mMenuTool = ToolNone;
        if (!selectionCarriesAnyMark()) {
            strike ? setSelectionHidden(false) : clearHiddenOfSelected();
        }
    } else {
        OcrTextLayerTools::trackClick(eventName, QStringLiteral("apply"));
        mMenuTool = tool;
        const QColor color = OcrTextLayerTools::gToolColors[tool];
        for (const SelectedRange& r : selectedRanges()) {
            r.line->applyHighlight(r.first, r.last, kind, color);
        }
        if (strike) {
            setSelectionHidden(true);
        } else {
            for (const SelectedRange& r : selectedRanges()) {
                r.line->setSelectionHidden(true);
            }
        }
    }
    if (highlightChangedCallback) {
        highlightChangedCallback();
    }
}

void OcrTextLayerItem::showBubbleMenu(const QRectF& sceneRect)
{
    closeBubbleMenu();
    if (canShowBubbleMenu && !canShowBubbleMenu()) {
        return;
    }
    OcrTextLayerTools::initToolColors(highlightColors);
    mMenuTool = ToolNone;
    if (!scene() || scene()->views().isEmpty()) {
        return;
    }
    QGraphicsView* view = scene()->views().first();
    const QRect anchor(view->mapToGlobal(view->mapFromScene(sceneRect.topLeft())),
                       view->mapToGlobal(view->mapFromScene(sceneRect.bottomRight())));
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect bounds = screen ? screen->availableGeometry() : QRect();
    auto* menu = new JuxBubbleMenu(view);
    mBubbleMenu = menu;
    const int iconSize = int(menu->iconSize() * getPixelRatio(anchor.center()));
    auto* palette = new JuxBubbleSubMenuColorPalette(menu);
    palette->setColorList(QString(highlightColors).replace(QLatin1Char(','), QLatin1Char(';')));
    palette->setCurrentColor(OcrTextLayerTools::gToolColors[ToolHighlighter]);
    auto* copy = new QAction(VelmoIcon::Icon(QChar(0xE607), Qt::white, iconSize),
                             QCoreApplication::translate("OcrTextLayerItem", "Copy"), menu);
    menu->addAction(copy);
    QList<QAction*> toolActions;
    for (int tool = ToolHighlighter; tool <= ToolStrikethrough; ++tool) {
        const OcrTextLayerTools::ToolInfo& info = OcrTextLayerTools::kTools[tool];
        auto* action = new QAction(VelmoIcon::Icon(QChar(info.glyph), Qt::white, iconSize),
                                   QCoreApplication::translate("OcrTextLayerItem", info.text), menu);
        menu->addAction(action);
        toolActions << action;
    }
    menu->setSubMenu(palette);
    for (int i = 0; i < toolActions.size(); ++i) {
        const int tool = ToolHighlighter + i;
        QObject::connect(toolActions[i], &QAction::triggered, menu, [this, menu, palette, toolActions, tool] {
            applyTool(tool);
            for (QAction* a : toolActions) {
                menu->setActionSelected(a, mMenuTool == tool && a == toolActions[tool - 1]);
            }
            if (mMenuTool == ToolNone) {
                palette->clearSelection();
                palette->hide();
            } else {
                palette->setCurrentColor(OcrTextLayerTools::gToolColors[tool]);
                palette->show();
            }
        });
    }
    QObject::connect(palette, &JuxBubbleSubMenuColorPalette::sigColorChanged, menu, [this](QColor color) {
        if (mMenuTool != ToolNone) {
            OcrTextLayerTools::gToolColors[mMenuTool] = color;
            for (const SelectedRange& r : selectedRanges()) {
                r.line->applyHighlight(r.first, r.last, markKindOfTool(mMenuTool), color);
                r.line->setSelectionHidden(true);
            }
        }
        if (highlightChangedCallback) {
            highlightChangedCallback();
        }
    });
    QObject::connect(palette, &JuxBubbleSubMenuColorPalette::sigClearHighlight, menu, [this, palette] {
        if (mMenuTool == ToolNone) {
            return;
        }
        for (const SelectedRange& r : selectedRanges()) {
            r.line->clearHighlight(r.first, r.last, markKindOfTool(mMenuTool));
        }
        if (!selectionCarriesAnyMark()) {
            clearHiddenOfSelected();
        }
        palette->clearSelection();
        if (highlightChangedCallback) {
            highlightChangedCallback();
        }
    });
    QObject::connect(copy, &QAction::triggered, menu, [this, menu] {
        OcrTextLayerTools::trackClick(QStringLiteral("copy"), QString());
        menu->hide();
        if (copyCallback) {
            copyCallback();
        }
        clearSelection();
    });
    QObject::connect(menu, &JuxBubbleMenu::closeButtonClicked, menu, [this] {
        if (bubbleMenuClosedCallback) {
            bubbleMenuClosedCallback();
        }
    });
    menu->popup(anchor, bounds);
}

void OcrTextLayerItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (mouseEventFilter && mouseEventFilter(event)) {
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mMoved = false;
    mPressOnSelection = false;
    for (OcrTextBlockItem* block : mBlocks) {
        bool onSelection = false;
        if (block->lineAt(event->scenePos(), &onSelection)) {
            event->accept();
            mPressed = true;
            if (onSelection) {
                mPressOnSelection = true;
            } else {
                mPressPos = event->pos();
            }
            return;
        }
    }
    clearSelection();
    event->ignore();
}

void OcrTextLayerItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (mouseEventFilter && mouseEventFilter(event)) {
        event->ignore();
        return;
    }
    if (event->buttons() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mMoved = true;
    if (mPressOnSelection) {
        if (startDragCallback) {
            startDragCallback();
        }
        mPressOnSelection = false;
        return;
    }
    if (!mPressed) {
        event->ignore();
        return;
    }
    const QPointF from = mapToScene(mPressPos);
    for (OcrTextBlockItem* block : mBlocks) {
        block->selectRange(from, event->scenePos());
    }
    clearHiddenOfSelected();
    event->accept();
}

void OcrTextLayerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (mouseEventFilter && mouseEventFilter(event)) {
        event->ignore();
        return;
    }
    if (!mPressed) {
        event->ignore();
        return;
    }
    mPressed = false;
    if (mMoved && hasSelection()) {
        const QRectF united = selectionSceneRect();
        if (!united.isNull()) {
            showBubbleMenu(united);
        }
    }
    if (!mMoved) {
        clearSelection();
    }
    event->accept();
}

void OcrTextLayerItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (mouseEventFilter && mouseEventFilter(event)) {
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    for (OcrTextBlockItem* block : mBlocks) {
        if (OcrTextLineItem* line = block->lineAt(event->scenePos())) {
            event->accept();
            if (doubleClickSelectsLine && doubleClickSelectsLine()) {
                block->selectLine(line);
            } else {
                block->selectAll();
            }
            mMoved = true;
            clearHiddenOfSelected();
            const QRectF united = selectionSceneRect();
            if (!united.isNull()) {
                showBubbleMenu(united);
            }
            return;
        }
    }
    event->ignore();
}
