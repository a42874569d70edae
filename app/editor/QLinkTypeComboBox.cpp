#include "editor/QLinkTypeComboBox.h"

#include "widget/ComboBoxWheelSwitcher.h"
#include "widget/ComboEntriesWidth.h"
#include "widget/WidgetTextFit.h"

#include <QAbstractItemModel>

#include <QPainter>

QLinkTypeComboBox::QLinkTypeComboBox(QWidget* parent) : JuxComboBox(parent, 1, false)
{
    ComboBoxWheelSwitcher::Install(this, 40);
    setItemDelegate(new QLinkTypeDelegate(this));
    // It draws each link, never its name.
    setProperty(WidgetTextFit::kPaintsPicture, true);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int i = first; i <= last; ++i) {
                    setItemData(i, true, ComboEntriesWidth::kEntryPaintsPictureRole);
                }
            });
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        mLinkType = index < 0 ? 0 : itemData(index, Qt::UserRole).toInt();
        emit sigLinkTypeChanged(mLinkType);
    });
}

void QLinkTypeComboBox::setLinkType(int linkType)
{
    mLinkType = linkType;
    for (int i = 0; i < count(); ++i) {
        if (itemData(i, Qt::UserRole).toInt() == linkType) {
            setCurrentIndex(i);
            return;
        }
    }
}

void QLinkTypeComboBox::drawLinkType(QPainter* painter, QPointF start, QPointF end, int type, const QPen& pen)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen);
    const double l = QLineF(start, end).length();
    const QPointF mid = (start + end) / 2;
    const double w = pen.widthF();
    const double y = mid.y();
    switch (type) {
    case 0:
        painter->drawLine(QPointF(mid.x() - 0.2 * l, y), QPointF(mid.x() + 0.2 * l, y));
        break;
    case 1: {
        const double t = 3 * w + w + 0.4 * l;
        const double x0 = mid.x() - t / 2;
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(pen.color());
        painter->drawEllipse(QPointF(x0 + 1.5 * w, y), 1.5 * w, 1.5 * w);
        painter->restore();
        painter->drawLine(QPointF(x0 + 3 * w + w, y), QPointF(x0 + t, y));
        break;
    }
    case 2:
    case 3: {
        const double s = 3.5 * w;
        const double t = w + s + 0.4 * l;
        const double x0 = mid.x() - t / 2;
        if (type == 2) {
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(x0, y - s / 2, s, s));
        } else {
            painter->drawLine(QPointF(x0, y - s / 2), QPointF(x0 + s, y + s / 2));
            painter->drawLine(QPointF(x0, y + s / 2), QPointF(x0 + s, y - s / 2));
        }
        painter->drawLine(QPointF(x0 + s + w, y), QPointF(x0 + t, y));
        break;
    }
    default:
        painter->drawLine(start, end);
        break;
    }
}

void QLinkTypeDelegate::drawEntry(QPainter* painter, const QStyleOptionViewItem& option, int value,
                                  QPen pen) const
{
    const int y = option.rect.top() + option.rect.height() / 2;
    QLinkTypeComboBox::drawLinkType(painter, QPointF(10, y), QPointF(option.rect.right() - 10, y), value,
                                    pen);
}

void QLinkTypeComboBox::showPopup()
{
    emit sigPopupOpened();
    JuxComboBox::showPopup();
}

void QLinkTypeComboBox::hidePopup()
{
    JuxComboBox::hidePopup();
    emit sigPopupClosed();
}

void QLinkTypeComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = MarkComboPreview::paintFrame(this, &painter);
    const QPen pen = MarkComboPreview::previewPen(palette().color(QPalette::Text), Qt::SolidLine);
    const double h = r.width() * 0.6 * 0.5;
    const QPointF c = QRectF(r).center();
    drawLinkType(&painter, QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()), mLinkType, pen);
}
