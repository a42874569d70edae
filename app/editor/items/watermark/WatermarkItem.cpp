#include "editor/items/watermark/WatermarkItem.h"

#include "configuration/ConfStorage.h"
#include "editor/EditItemMeta.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/text/TextGeometry.h"
#include "editor/items/watermark/WatermarkActions.h"
#include "editor/items/watermark/WatermarkConfig.h"
#include "utils/ColorHelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

const QString WatermarkItem::kKindName = QStringLiteral("Watermark");

namespace WatermarkItemValues {

// A finite value inside the bounds, or the fallback.
double bounded(double value, double low, double high, double fallback)
{
    return std::isfinite(value) ? qBound(low, value, high) : fallback;
}

} // namespace WatermarkItemValues

WatermarkItem::WatermarkItem(TrigerGraphicEditManage* manage) : EditItem(kKindName, manage), QGraphicsItem(manage)
{
    setUpFixed();
    setParam(QStringLiteral("CreateAt"), QVariant::fromValue<quint64>(quint64(QDateTime::currentMSecsSinceEpoch())));
    initParams();
}

WatermarkItem::WatermarkItem(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItem(manage), QGraphicsItem(manage)
{
    loadSaveParams(params);
    if (!params.contains(QStringLiteral("Outline"))) {
        setParam(QStringLiteral("Outline"), false);
    }
    setUpFixed();
}

WatermarkItem::~WatermarkItem()
{
    QObject::disconnect(mAboutToChange);
    QObject::disconnect(mChanged);
}

void WatermarkItem::setUpFixed()
{
    setZValue(kZValue);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    setItemFlags(itemFlags() | NoFocusAfterUnredo | OutsideZOrder);
    TrigerGraphicEditManage* owner = manage();
    if (!owner) {
        return;
    }
    mBounds = owner->editLimitRect();
    mAboutToChange = QObject::connect(owner, &TrigerGraphicEditManage::sigEditLimitRectAboutToChange, owner, [this]() {
        if (scene()) {
            scene()->update(mapRectToScene(mBounds));
        }
        prepareGeometryChange();
    });
    mChanged = QObject::connect(owner, &TrigerGraphicEditManage::sigEditLimitRectChange, owner, [this]() {
        if (TrigerGraphicEditManage* m = manage()) {
            mBounds = m->editLimitRect();
        }
        update();
        if (scene()) {
            scene()->update(mapRectToScene(mBounds));
        }
    });
}

QString WatermarkItem::text() const
{
    return getParam(QStringLiteral("Text")).toString();
}

QColor WatermarkItem::textColor() const
{
    return getParam(QStringLiteral("TextColor")).value<QColor>();
}

double WatermarkItem::fontSize() const
{
    return WatermarkItemValues::bounded(getParam(QStringLiteral("FontSize")).toDouble(), WatermarkConfig::kMinFontSize,
                                        WatermarkConfig::kMaxFontSize, 18.0);
}

double WatermarkItem::gap() const
{
    return WatermarkItemValues::bounded(getParam(QStringLiteral("Gap")).toDouble(), 0.0, WatermarkConfig::kMaxGap, 20.0);
}

double WatermarkItem::opacity() const
{
    return WatermarkItemValues::bounded(getParam(QStringLiteral("Opacity")).toDouble(), 0.0, 100.0, 30.0);
}

int WatermarkItem::position() const
{
    return getParam(QStringLiteral("Position")).toInt();
}

bool WatermarkItem::outline() const
{
    return getParam(QStringLiteral("Outline")).toBool();
}

void WatermarkItem::applyParams(bool, const QMap<QString, QVariant>&)
{
    mBrushDirty = true;
    update();
}

QString WatermarkItem::displayText()
{
    QString shown = text();
    if (!shown.contains(QLatin1Char('$'))) {
        return shown;
    }
    if (!hasParam(QStringLiteral("CreateAt"))) {
        setParam(QStringLiteral("CreateAt"), QVariant::fromValue<quint64>(quint64(QDateTime::currentMSecsSinceEpoch())));
    }
    const qint64 created = qint64(getParam(QStringLiteral("CreateAt")).toULongLong());
    QString error;
    shown = formatTimeString(shown, QDateTime::fromMSecsSinceEpoch(created).toLocalTime(), &error);
    if (!error.isEmpty()) {
        qWarning().noquote() << "[WatermarkItem::displayText] formatTimeString error" << error;
    }
    return shown;
}

void WatermarkItem::refreshBrush()
{
    if (!mBrushDirty) {
        return;
    }
    QFont font(getParam(QStringLiteral("FontFamily")).toString());
    font.setPointSizeF(fontSize());

    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    doc.setPlainText(displayText());
    doc.adjustSize();

    QColor color = textColor();
    color.setAlphaF(opacity() / 100.0);
    QTextCursor cursor(&doc);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    cursor.mergeCharFormat(format);

    const double lineHeight = QFontMetricsF(font).height();
    const int pos = position();
    const bool tiled = pos < BottomRight || pos > Center;
    const double margin = tiled ? gap() * lineHeight / 100.0 * 2 : 0.1 * lineHeight;
    const double o = outline() ? fontOutlineWidth(font) : 0.0;
    const double inset = o + margin;
    const QSizeF docSize = doc.size();
    const int width = qBound(1, int(std::ceil(docSize.width() + 2 * inset)), kMaxTileSide);
    const int height = qBound(1, int(std::ceil(docSize.height() + 2 * inset)), kMaxTileSide);
    QPixmap tile(width, height);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(inset, inset);
    if (outline()) {
        QColor outlineColor = clacBackgroudColorAuto(color);
        outlineColor.setAlpha(color.alpha());
        fillPathOutline(&painter, textDocumentToPath(&doc), o, outlineColor);
    }
    doc.drawContents(&painter);
    painter.end();

    mBrush = QBrush(tile);
    mTileSize = tile.size();
    if (tiled) {
        QTransform rotation;
        rotation.rotate(getParam(QStringLiteral("Angle")).toDouble());
        mBrush.setTransform(rotation);
    }
    mBrushDirty = false;
    ++mBrushGeneration;
}

QRectF WatermarkItem::targetRect()
{
    refreshBrush();
    const QRectF r = mBounds;
    const double w = mTileSize.width();
    const double h = mTileSize.height();
    QPointF topLeft;
    switch (position()) {
    case BottomRight:
        topLeft = QPointF(r.right() - w, r.bottom() - h);
        break;
    case BottomLeft:
        topLeft = QPointF(r.left(), r.bottom() - h);
        break;
    case TopRight:
        topLeft = QPointF(r.right() - w, r.top());
        break;
    case TopLeft:
        topLeft = r.topLeft();
        break;
    case TopCenter:
        topLeft = QPointF(r.center().x() - w / 2, r.top());
        break;
    case BottomCenter:
        topLeft = QPointF(r.center().x() - w / 2, r.bottom() - h);
        break;
    case Center:
        topLeft = QPointF(r.center().x() - w / 2, r.center().y() - h / 2);
        break;
    default:
        return r;
    }
    return QRectF(topLeft, QSizeF(w, h));
}

void WatermarkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!painter || !isWithinRenderZLimit()) {
        return;
    }
    const QRectF target = targetRect();
    mLayer.paint(painter, mBrush, target, mBrushGeneration);
}

namespace WatermarkItemValues {

// Stores the setting's value when the item holds another; answers whether it did.
bool take(WatermarkItem* item, const char* key, const QVariant& value)
{
    const QString name = QString::fromLatin1(key);
    if (item->getParam(name) == value) {
        return false;
    }
    item->setParam(name, value);
    return true;
}

} // namespace WatermarkItemValues

void WatermarkItem::initParams()
{
    const WatermarkConfig& config = WatermarkConfig::instance();
    bool changed = false;
    changed |= WatermarkItemValues::take(this, "Text", config.text);
    changed |= WatermarkItemValues::take(this, "TextColor", config.currentColor());
    changed |= WatermarkItemValues::take(this, "FontSize", config.fontSize);
    changed |= WatermarkItemValues::take(this, "FontFamily", config.fontFamily);
    changed |= WatermarkItemValues::take(this, "Angle", config.angle);
    changed |= WatermarkItemValues::take(this, "Gap", config.gap);
    changed |= WatermarkItemValues::take(this, "Opacity", config.opacity);
    changed |= WatermarkItemValues::take(this, "Position", config.position);
    changed |= WatermarkItemValues::take(this, "Outline", config.outline);
    if (changed) {
        mBrushDirty = true;
    }
    if (mBrushDirty) {
        if (TrigerGraphicEditManage* owner = manage()) {
            owner->unredo()->commit(this);
        }
    }
    update();
}

void WatermarkItem::saveParamsToConfig()
{
    WatermarkConfig& config = WatermarkConfig::instance();
    ConfStorage* store = ConfStorage::instance();
    if (config.text != text()) {
        store->set(config.key("Text"), text());
    }
    config.setColor(textColor());
    MarkConfigBase::setIfDifferent(config.key("FontSize"), config.fontSize, getParam(QStringLiteral("FontSize")).toDouble());
    const QString family = getParam(QStringLiteral("FontFamily")).toString();
    if (config.fontFamily != family) {
        store->set(config.key("FontFamily"), family);
    }
    MarkConfigBase::setIfDifferent(config.key("Angle"), config.angle, getParam(QStringLiteral("Angle")).toDouble());
    MarkConfigBase::setIfDifferent(config.key("Gap"), config.gap, getParam(QStringLiteral("Gap")).toDouble());
    MarkConfigBase::setIfDifferent(config.key("Opacity"), config.opacity, getParam(QStringLiteral("Opacity")).toDouble());
    MarkConfigBase::setIfDifferent(config.key("Position"), config.position, position());
    MarkConfigBase::setIfDifferent(config.key("Outline"), config.outline, outline());
}

WatermarkItem* WatermarkItem::getRelateItem(TrigerGraphicEditManage* manage, bool create)
{
    if (!manage) {
        return nullptr;
    }
    for (QGraphicsItem* child : manage->childItems()) {
        if (auto* watermark = dynamic_cast<WatermarkItem*>(child)) {
            if (!watermark->isDeletePending()) {
                return watermark;
            }
        }
    }
    if (!create) {
        manage->refreshMosaicItems();
        return nullptr;
    }
    if (WatermarkConfig::instance().text.isEmpty()) {
        return nullptr;
    }
    auto* item = dynamic_cast<WatermarkItem*>(createWithoutPos(manage));
    if (!item) {
        qWarning() << "[WatermarkItem::getRelateItem] createNewEditItem failed";
        return nullptr;
    }
    manage->prepareItem(item);
    return item;
}

EditItem* WatermarkItem::createWithoutPos(TrigerGraphicEditManage* manage)
{
    // Without a configured text there is nothing to show.
    if (WatermarkConfig::instance().text.isEmpty()) {
        return nullptr;
    }
    return new WatermarkItem(manage);
}

EditItem* WatermarkItem::createByData(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
{
    return new WatermarkItem(params, manage);
}

EditItemMeta* WatermarkItem::meta()
{
    static EditItemMeta record;
    if (record.name.isEmpty()) {
        record.name = kKindName;
        record.title = QT_TRANSLATE_NOOP("QObject", "Watermark");
        record.createWithoutPos = &WatermarkItem::createWithoutPos;
        record.createByData = &WatermarkItem::createByData;
        record.createActions = &WatermarkActions::create;
        record.createMode = EditItemMeta::CreateNever;
        record.icon = QChar(0xE831);
        record.shortcutId = 74;
    }
    return &record;
}
