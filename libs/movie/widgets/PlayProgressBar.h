#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

// A painted progress bar of a recording: the whole length, the play range between two draggable
// anchors, and the played part from the range start to the position, with a play head while
// hovered. It only shows what it is told and reports what the user drags through signals.
class JUXMOVIE_EXPORT PlayProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int barHeight READ barHeight WRITE setBarHeight)
    Q_PROPERTY(QColor playedColor READ playedColor WRITE setPlayedColor)
public:
    enum ProgressDragMode
    {
        DragNone = 0,
        DragPosition = 1,
        DragRangeStart = 2,
        DragRangeEnd = 3,
    };
    Q_ENUM(ProgressDragMode)

    explicit PlayProgressBar(bool allowSetRange, QWidget* parent = nullptr);

    void setDuration(int ms);
    void setPlayTime(int ms);
    void setPlayRange(int startMs, int endMs);
    int rangeStartMs() const { return int(mRangeStartMs); }
    int rangeEndMs() const { return int(mRangeEndMs); }
    bool isDragging() const { return mDragMode != DragNone; }
    ProgressDragMode dragMode() const { return mDragMode; }

    void setAllowSetRange(bool allow);
    Q_INVOKABLE void setShowRangeAnchors(bool show);
    void setBarHeight(int height);
    int barHeight() const { return mBarHeight; }
    void setPlayedColor(const QColor& colour);
    QColor playedColor() const { return mPlayedColor; }
    QSize sizeHint() const override;

    // The shown position: the dragged one while the play head is held, else the play time.
    double shownPositionMs() const;

    // Geometry in widget coordinates (see the class comment); the range, played bar and anchors
    // are empty while the duration is 0.
    QRectF wholeBarRect() const;
    QRectF rangeBarRect() const;
    QRectF playedBarRect() const;
    QRectF leftAnchorRect() const;
    QRectF rightAnchorRect() const;
    double xOfTime(double ms) const;
    double timeOfX(double x) const;

signals:
    void sigPlayTimePress();
    void sigPlayTimeRelease();
    void sigPlayTimeChanged(int playTimeMs);
    void sigPlayRangeChanged(int start, int end, int type);
    void sigRangeAdjustStart(int type);
    void sigRangeAdjustEnd(int type);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool anchorsActive() const { return mShowRangeAnchors && mAllowSetRange; }
    // A bar without a length has no time to map a point to.
    bool hasLength() const { return mDurationMs > 0; }
    void clampPlayTimeIntoRange();
    void moveRangeEnd(ProgressDragMode grabbed, double pointerMs);

    ProgressDragMode mDragMode = DragNone;
    bool mAllowSetRange = false;
    bool mShowRangeAnchors = true;
    int mBarHeight = 20;
    QColor mPlayedColor = Qt::red;
    double mDurationMs = 0;
    double mPlayTimeMs = 0;
    double mRangeStartMs = 0;
    double mRangeEndMs = 0;
    bool mHovered = false;
    int mPendingPlayTimeMs = -1;
    double mDragPositionMs = -1;
};
