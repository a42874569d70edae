#pragma once

#include <QGraphicsTextItem>
#include <QPointF>
#include <QRectF>

#include <memory>

class TextOutlineCache;

// The editable label beside a numbered marker: a child text item that is edited in place,
// dragged by its border to a place of its own relative to the marker, wrapped inside the canvas
// and optionally outlined. An empty label asks to be removed when editing ends.
class EmbeddedText : public QGraphicsTextItem
{
    Q_OBJECT
public:
    enum AnchorMode
    {
        AnchorOrigin = 0,
        AnchorCentre = 1,
        AnchorLeftMiddle = 2,
        AnchorLeftFirstLine = 3,
    };

    explicit EmbeddedText(QGraphicsItem* parent);
    ~EmbeddedText() override;

    void setText(const QString& text);
    QString text() const;
    void setTextColor(const QColor& color);
    void setTextFont(const QFont& font);
    void setOutline(bool on);
    bool hasOutline() const { return mOutline != nullptr; }
    void setAnchorMode(int mode);
    void setAnchorPos(QPointF anchor);
    void setOffset(QPointF offset);
    QPointF offset() const { return mOffset; }
    void setWrapArea(int wrapMode, const QRectF& sceneRect);
    void setEditable(bool on);
    // The text with its ideal width, grown by the margin.
    QRectF textRect() const;
    double margin() const { return mMargin; }
    void updatePos();
    void updateTextWidth();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void sigTextChanged();
    void sigOffsetPosChanged();
    void sigShouldRemove();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onContentsChanged();
    void reposition();
    double firstLineCentre() const;

    double mMargin = 5;
    mutable bool mDirty = true;
    mutable QRectF mBounds;
    mutable QRectF mTextRect;
    std::unique_ptr<TextOutlineCache> mOutline;
    int mAnchorMode = AnchorOrigin;
    int mPointerMode = 0;
    QPointF mPressPoint;
    QPointF mAnchor;
    QPointF mOffset;
    QRectF mWrapRect;
    int mWrapMode = 0;
    bool mComposing = false;
    QString mPreedit;
};
