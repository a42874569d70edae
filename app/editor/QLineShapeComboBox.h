#pragma once

#include "editor/MarkComboPreview.h"
#include "widget/JuxComboBox.h"

class QPainter;
class QPen;

// An arrow or line shape entry, drawn.
class QLineShapeDelegate : public MarkComboPreviewDelegate
{
    Q_OBJECT
public:
    using MarkComboPreviewDelegate::MarkComboPreviewDelegate;

protected:
    void drawEntry(QPainter* painter, const QStyleOptionViewItem& option, int value, QPen pen) const override;
};

// The arrow and line shapes, each shown as its drawn outline.
class QLineShapeComboBox : public JuxComboBox
{
    Q_OBJECT
public:
    explicit QLineShapeComboBox(QWidget* parent = nullptr);

    // A value no entry carries leaves the box without a current entry.
    void setLineShape(int lineShape);
    int lineShape() const { return mLineShape; }

    // The shape's outline from start to end: shape 3 as a thin outline, the others filled.
    static void drawLineShape(QPainter* painter, QPointF start, QPointF end, int shape, QPen pen);

signals:
    void sigLineShapeChanged(int lineShape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mLineShape = 0;
};
