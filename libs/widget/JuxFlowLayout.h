#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QLayout>
#include <QList>

// Items side by side, left to right, wrapping onto the next line where the width runs out: a
// row of controls that keeps whole in a narrow window and in longer languages. An item may be a
// layout of its own, which then stays together on one line.
class JUXWIDGET_EXPORT JuxFlowLayout : public QLayout
{
public:
    explicit JuxFlowLayout(QWidget* parent = nullptr, int spacing = -1);
    ~JuxFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(mItems.size()); }
    QLayoutItem* itemAt(int index) const override { return mItems.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (only measures when `place` is false); the height used.
    int arrange(const QRect& rect, bool place) const;
    int gap() const;

    QList<QLayoutItem*> mItems;
};
