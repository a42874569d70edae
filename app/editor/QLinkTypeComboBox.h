#pragma once

#include "editor/MarkComboPreview.h"
#include "widget/JuxComboBox.h"

class QPainter;
class QPen;

// A link-type entry, drawn.
class QLinkTypeDelegate : public MarkComboPreviewDelegate
{
    Q_OBJECT
public:
    using MarkComboPreviewDelegate::MarkComboPreviewDelegate;

protected:
    void drawEntry(QPainter* painter, const QStyleOptionViewItem& option, int value, QPen pen) const override;
};

// How a magnifier links its lens to the spot: the owner adds the entries (value as item data);
// each is shown as its drawn line.
class QLinkTypeComboBox : public JuxComboBox
{
    Q_OBJECT
public:
    explicit QLinkTypeComboBox(QWidget* parent = nullptr);

    // An unknown value is kept and drawn, the current entry stays.
    void setLinkType(int linkType);
    int linkType() const { return mLinkType; }

    // 0 a line, 1 a dot and a line, 2 a square and a line, 3 a cross and a line, else the whole line.
    static void drawLinkType(QPainter* painter, QPointF start, QPointF end, int type, const QPen& pen);

    void showPopup() override;
    void hidePopup() override;

signals:
    void sigLinkTypeChanged(int linkType);
    void sigPopupOpened();
    void sigPopupClosed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mLinkType = 0;
};
