#include "pins/kinds/files/PinGraphicsFileListItem.h"

#include "base/GlobalSettings.h"
#include "pins/kinds/files/PinGraphicsFileItem.h"
#include "style/JuxStyleTheme.h"

#include <QBrush>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>

#include <cmath>

PinGraphicsFileListItem::PinGraphicsFileListItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setFlag(ItemHasNoContents);
}

QSize PinGraphicsFileListItem::gridFor(const QSize& maxSize, double scale)
{
    const QRectF cell = PinGraphicsFileItem::cellRect(scale);
    if (cell.width() <= 0 || cell.height() <= 0) {
        return QSize(1, 1);
    }
    // A maximum below half a cell (or none stored) still shows one card rather than dividing by 0.
    const int columns = int(std::floor(maxSize.width() / cell.width() + 0.5));
    const int rows = int(std::floor(maxSize.height() / cell.height() + 0.5));
    return QSize(qMax(1, columns), qMax(1, rows));
}

void PinGraphicsFileListItem::layoutFiles(const QList<QUrl>& urls, const QSize& maxSize, double scale)
{
    qDeleteAll(childItems());
    mCards.clear();
    mCountLabel = nullptr;
    const QRectF cell = PinGraphicsFileItem::cellRect(scale);
    const QSize grid = gridFor(maxSize, scale);
    const int columns = grid.width();
    const int rows = grid.height();
    const int count = urls.size();
    int usedColumns = count;
    int usedRows = 1;
    if (columns < count) {
        usedColumns = columns;
        usedRows = qMin((count + columns - 1) / columns, rows);
    }
    prepareGeometryChange();
    mRect = QRectF(0, 0, usedColumns * cell.width(), usedRows * cell.height());
    for (int i = 0; i < count; ++i) {
        const int row = i / usedColumns;
        const int column = i % usedColumns;
        const QPointF pos(cell.width() * column, cell.height() * row);
        if (column == columns - 1 && row == rows - 1 && count > 1) {
            mCountLabel = new QGraphicsSimpleTextItem(
                QCoreApplication::translate("PinWindowFile", "...Total of %1 items").arg(count), this);
            QFont font = JuxStyleTheme::instance()->getMainFont();
            font.setPixelSize(qMax(1, qRound(20 * scale)));
            font.setWeight(75);
            mCountLabel->setFont(font);
            mCountLabel->setBrush(GlobalSettings::instance().appearance.themeColor);
            const QRectF label = mCountLabel->boundingRect();
            mCountLabel->setPos(pos + QPointF((cell.width() - label.width()) / 2, (cell.height() - label.height()) / 2));
            break;
        }
        auto* card = new PinGraphicsFileItem(urls.at(i), scale, true, this);
        card->setPos(pos);
        mCards << card;
    }
}

void PinGraphicsFileListItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter);
    Q_UNUSED(option);
    Q_UNUSED(widget);
}
