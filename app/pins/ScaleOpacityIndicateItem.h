#pragma once

#include <QFont>
#include <QGraphicsObject>
#include <QTimer>

// The short-lived note in the pin's top-left corner: scale, opacity or a tip, hidden again
// after a while. It ignores the view's transform, so it keeps its size at any zoom.
class ScaleOpacityIndicateItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit ScaleOpacityIndicateItem(QGraphicsItem* parent = nullptr);

    // Kept within 0.5 .. 4; a change hides the note.
    void setPixelRatio(double ratio);
    double pixelRatio() const { return mPixelRatio; }
    void showScale(double scale);
    void showOpacity(double opacity);
    void showScaleAndOpacity(double opacity, double scale);
    void showText(const QString& text, int ms);
    QString shownText() const { return mShownText; }
    // "12" for 0.12; ">9999" from 99.99 up.
    static QString percentText(double value);

    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void onFrameRefresh();

private:
    void measure();

    QFont mFont;
    QTimer mHideTimer;
    QRectF mRect;
    QString mShownText;
    double mPixelRatio = 1;
    QString mMessage;
};
