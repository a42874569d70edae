#pragma once

#include <QColor>
#include <QGraphicsTextItem>

class PinWindowText;
class QGraphicsSceneMouseEvent;

// The text of a text pin: HTML with its formatting or plain text, selectable and copyable but
// never editable. Mouse presses away from the text reach the pin so it can be moved.
class PinGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit PinGraphicsTextItem(PinWindowText* pin, QGraphicsItem* parent = nullptr);

    // The style attribute of the first element with one, when that element is a div, pre or
    // span; empty otherwise.
    static QString firstStyleAttribute(const QString& html);
    // "#rrggbb" or "rgb(r, g, b)" in a CSS value; invalid for anything else.
    static QColor parseHtmlColor(const QString& value);

    void setSourceTexts(const QString& html, const QString& plainText);
    QString html() const { return mHtml; }
    QString plainTextSource() const { return mPlainText; }
    // Shows the HTML with its formatting and colours, or the plain text in the default colours.
    void applyFormat(bool showFormat);
    QColor backgroundColor() const { return mBackgroundColor; }
    double padding() const { return mPadding; }
    void setPadding(double padding) { mPadding = padding; }

    void setSelectMode(bool on);
    bool isSelectMode() const;
    bool hasSelection() const;
    void copySelection();
    bool isBlankAt(const QPointF& pos) const;

    static QColor themeTextColor();
    static QColor themeBackgroundColor();

signals:
    void sigClose();
    void sigExitTextSelectMode();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    bool shouldPassMouseEvent(QGraphicsSceneMouseEvent* event) const;
    bool isReservedButton(QGraphicsSceneMouseEvent* event) const;
    void copyText(const QString& text, const QString& html);

    double mPadding = 8.0;
    QColor mBackgroundColor;
    QString mHtml;
    QString mPlainText;
    bool mMousePressedOnText = false;
    PinWindowText* mPin = nullptr;
};
