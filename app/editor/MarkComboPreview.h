#pragma once

#include <QAbstractItemDelegate>
#include <QPen>

class QComboBox;
class QPainter;

// What the option boxes that show their entries as drawings (line shapes, link types, pen
// styles) share: the pen of a preview, the box's frame without its text, and the list entries.
namespace MarkComboPreview {

QPen previewPen(const QColor& colour, Qt::PenStyle style);
// Draws the box without its label; answers the rectangle of its edit field.
QRect paintFrame(QComboBox* box, QPainter* painter);

} // namespace MarkComboPreview

// One list entry: the main colour behind the selected entry, then the kind's drawing of the
// entry's value (Qt::UserRole) across the entry. Entries are 100 x 30.
class MarkComboPreviewDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // From (10, y) to (right - 10, y) of the entry.
    virtual void drawEntry(QPainter* painter, const QStyleOptionViewItem& option, int value, QPen pen) const = 0;
};
