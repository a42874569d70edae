#include "pins/kinds/color/QGraphicsColorItem.h"

#include "saving/ClipboardUtils.h"
#include "base/MonoFont.h"
#include "pins/kinds/color/ColorBar.h"
#include "utils/ColorHelpers.h"
#include "widget/LanguageRemade.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

QGraphicsColorItem::QGraphicsColorItem(const QString& text, const QColor& color, double scale,
                                       QGraphicsItem* parent)
    : QGraphicsItem(parent), mColor(color)
{
    QFont nameFont = GetRobotoMonoFont();
    nameFont.setPixelSize(14);
    mName = new QGraphicsSimpleTextItem(text, this);
    mName->setFont(nameFont);
    mName->setScale(scale);

    QFont valueFont = GetRobotoMonoFont();
    valueFont.setPixelSize(13);
    const QStringList lines{getColorDesc(color, ColorDescRgb, 4, true), getColorDesc(color, ColorDescHsv, 4, true),
                            getColorDesc(color, ColorDescHsl, 4, true), getColorDesc(color, ColorDescHex, 4, true)};
    mValues = new QGraphicsSimpleTextItem(lines.join(QLatin1Char('\n')), this);
    mValues->setFont(valueFont);
    mValues->setScale(scale);

    const QSizeF nameSize = mName->boundingRect().size() * scale;
    const QSizeF valueSize = mValues->boundingRect().size() * scale;
    const double width = qMax(nameSize.width(), valueSize.width()) + 12 * scale;
    mBar = new ColorBar(color, QSizeF(width, 20 * scale), this);
    mBar->setPos(0, 0);
    mRect = QRectF(0, 0, width, 20 * scale + valueSize.height() + nameSize.height());
    mName->setPos((width - nameSize.width()) / 2, 20 * scale);
    mValues->setPos((width - valueSize.width()) / 2, 20 * scale + nameSize.height());
}

QGraphicsColorItem::~QGraphicsColorItem()
{
    for (const QPointer<QAction>& action : mActions) {
        delete action.data();
    }
}

void QGraphicsColorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter);
    Q_UNUSED(option);
    Q_UNUSED(widget);
}

QString QGraphicsColorItem::valueText() const
{
    return mValues->text();
}

QList<int> QGraphicsColorItem::copyNotations()
{
    return {ColorDescRgb, ColorDescRgbF, ColorDescHsv, ColorDescHsl, ColorDescCmyk, ColorDescHex, ColorDescHexHash};
}

QList<QAction*> QGraphicsColorItem::copyActions()
{
    // Entries dropped at a change of language are made again.
    mActions.removeAll(QPointer<QAction>());
    if (mActions.isEmpty()) {
        for (int notation : copyNotations()) {
            const auto type = static_cast<ColorDescType>(notation);
            auto* action = new QAction(
                QCoreApplication::translate("PinWindowColor", "Copy %1").arg(getColorDesc(mColor, type, 0, true)),
                scene());
            LanguageRemade::mark(action);
            const QColor color = mColor;
            QObject::connect(action, &QAction::triggered, action,
                             [color, type]() { ClipboardUtils::ClipSetText(getColorDesc(color, type, 0, false)); });
            mActions << action;
        }
    }
    QList<QAction*> actions;
    for (const QPointer<QAction>& action : mActions) {
        if (action) {
            actions << action.data();
        }
    }
    return actions;
}
