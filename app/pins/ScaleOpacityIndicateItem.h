#pragma once

#include <QFont>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QPointer>
#include <QTimer>

class PinNoteWindow;

// The short-lived note in the pin's top-left corner: scale, opacity or a tip, hidden again
// after a while. It ignores the view's transform, so it keeps its size at any zoom. A note larger
// than the view shows in a window of its own at the same corner instead, whole.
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
    // The window a note too large for the view shows in; null before one was needed.
    PinNoteWindow* noteWindow() const;
    // "12" for 0.12; ">9999" from 99.99 up.
    static QString percentText(double value);

    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The note's box and text within rect.
    static void paintNote(QPainter* painter, const QRectF& rect, const QFont& font, double ratio, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onFrameRefresh();

private:
    void measure();
    QGraphicsView* view() const;
    void watchView();
    // In the view's corner where the note fits, else whole in its window at that corner.
    void placeNote();
    void placeWindow();

    QFont mFont;
    QTimer mHideTimer;
    QRectF mRect;
    QString mShownText;
    double mPixelRatio = 1;
    QString mMessage;
    QPointer<PinNoteWindow> mWindow;
    // Kept as plain objects, never cast back: see eventFilter.
    QPointer<QObject> mWatchedViewport;
    QPointer<QObject> mWatchedWindow;
};
