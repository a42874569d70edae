#include "pins/kinds/color/PinWindowColor.h"

#include "base/CssColor.h"
#include "pins/kinds/color/ColorListParser.h"
#include "pins/kinds/color/QGraphicsColorItem.h"
#include "style/PixelRatio.h"

#include <QGraphicsScene>
#include <QMenu>
#include <QMimeData>

#include <cmath>

PinWindowKind PinWindowColor::makeKind()
{
    PinWindowKind kind;
    kind.name = QStringLiteral("Color");
    kind.typeFlag = 8;
    kind.priority = 1.0;
    kind.fromMimeData = [](const QMimeData* mime) -> PinWindow* { return fromQMimeData(mime); };
    kind.fromDataItem = [](PinDataItem& item) -> PinWindow* { return fromDataItem(item); };
    kind.ownsDataFile = [](const PinWindowData& data, const QString&) {
        const QVariant color = data.value(QStringLiteral("Color"));
        return color.type() == QVariant::Color && color.value<QColor>().isValid();
    };
    return kind;
}

QColor PinWindowColor::parseColorList(const QString& text)
{
    return ParseColorList(text);
}

QColor PinWindowColor::parseColorText(const QString& text)
{
    const CssColor css = ParseCssColor(text);
    if (css.isValid()) {
        const int alpha = qBound(0, int(std::floor(double(css.alpha) * 255.0 + 0.5)), 255);
        return QColor(css.red, css.green, css.blue, alpha);
    }
    return parseColorList(text);
}

PinWindowColor* PinWindowColor::fromQMimeData(const QMimeData* mime)
{
    if (!mime || !mime->hasText()) {
        return nullptr;
    }
    const QColor color = parseColorText(mime->text());
    if (!color.isValid()) {
        return nullptr;
    }
    return new PinWindowColor(mime->hasHtml() ? mime->html() : QString(), mime->text(), color);
}

PinWindow* PinWindowColor::fromDataItem(PinDataItem& item)
{
    auto* pin = new PinWindowColor();
    pin->initFromDataItem(item);
    if (pin->initError().isEmpty()) {
        pin->createColorItem();
        pin->afterRestoreFromDataItem();
    }
    return finishRestore(pin, item);
}

PinWindowColor::PinWindowColor(const QString& html, const QString& text, const QColor& color)
{
    if (html.isEmpty()) {
        data.remove(QStringLiteral("MimeHtml"));
    } else {
        data.setValue(QStringLiteral("MimeHtml"), html);
    }
    setMimeText(text);
    data.setValue(QStringLiteral("Color"), color);
    data.setDouble(QStringLiteral("ColorItemPixelRatio"), getPixelRatio());
    createColorItem();
}

PinWindowColor::~PinWindowColor() = default;

void PinWindowColor::createColorItem()
{
    const QVariant scaleValue = data.value(QStringLiteral("ColorItemPixelRatio"));
    double scale = scaleValue.toDouble();
    if (!std::isfinite(scale) || scale <= 0.0 || scale > 16.0) {
        // A damaged or missing value: draw at the natural size rather than not at all.
        scale = 1.0;
    }
    const QColor color = data.value(QStringLiteral("Color")).value<QColor>();
    mColorItem = new QGraphicsColorItem(data.value(QStringLiteral("MimeText")).toString(), color, scale);
    if (!hasSrcGeometry()) {
        initFromContentSize(mColorItem->boundingRect().size().toSize(), nullptr);
    }
    if (scene()) {
        scene()->addItem(mColorItem);
        scene()->setBackgroundBrush(Qt::white);
    }
}

QMimeData* PinWindowColor::getSpecificMimeData(const QPixmap* exported)
{
    Q_UNUSED(exported);
    return new QMimeData;
}

void PinWindowColor::addKindMenuItems(QMenu* menu)
{
    if (!mColorItem) {
        return;
    }
    if (!menu->actions().isEmpty()) {
        menu->insertSeparator(menu->actions().first());
    }
    menu->addActions(mColorItem->copyActions());
}
