#pragma once

#include "widget2/BaseWidget.h"

class QPainter;
class QPropertyAnimation;

namespace JuxWidget2 {

// A painted card for one task of a lesson: a round status mark, the task name in bold and a
// one-word status line. What is drawn follows a continuous visualPosition from 0 (to do) over 1
// (celebrating) to 2 (completed), driven by one linear animation, so a transition can be paused,
// resumed, reversed or skipped at any point; the looks' curves come from the position.
class JUXWIDGET2_EXPORT TaskCompletion : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString taskName READ taskName WRITE setTaskName NOTIFY sigTaskNameChanged)
    Q_PROPERTY(JuxWidget2::TaskCompletion::State state READ state WRITE setState NOTIFY sigStateChanged)
    Q_PROPERTY(double visualPosition READ visualPosition WRITE setVisualPosition)
public:
    enum class State
    {
        Incomplete = 0,
        Celebrating = 1,
        Completed = 2,
    };
    Q_ENUM(State)

    explicit TaskCompletion(QWidget* parent = nullptr);
    TaskCompletion(const QString& taskName, QWidget* parent = nullptr);
    TaskCompletion(const QString& taskName, State state, QWidget* parent = nullptr);
    ~TaskCompletion() override;

    State state() const { return mState; }
    QString taskName() const { return mTaskName; }
    // Animated.
    void setState(State state);
    // With the current state and animated false, snaps the drawing to that state's position.
    void setState(State state, bool animated);
    void setTaskName(const QString& name);
    // Pauses a running transition and every one that starts while set.
    void setTransitionPaused(bool paused);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

    // For tests: the position and the running transition.
    double visualPositionForTest() const { return mVisualPosition; }
    QPropertyAnimation* animationForTest() const { return mAnimation; }
    QString displayedStatusTextForTest() const { return statusText(displayedState()); }

signals:
    void sigTaskNameChanged(QString taskName);
    void sigStateChanged(JuxWidget2::TaskCompletion::State state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    struct TaskVisual
    {
        QColor cardFill;
        QColor cardBorder;
        QColor markColor;
        QColor statusColor;
        double haloOpacity = 0.0;
        double haloWidth = 0.0;
        double haloRadius = 0.0;
        double circleSize = 0.0;
        double circleOpacity = 0.0;
        double dashClosure = 0.0;
        double dotSize = 0.0;
        double dotOpacity = 0.0;
        double pulse = 1.0;
    };

    static double positionOf(State state);
    TaskVisual visualAt(double v) const;
    double visualPosition() const { return mVisualPosition; }
    void setVisualPosition(double v);
    void startStateTransition(bool animated);
    State displayedState() const;
    double layoutText(const QString& text, bool bold, double width, QPainter* painter = nullptr,
                      const QPointF& origin = QPointF()) const;
    double statusHeight(double width) const;
    QString statusText(State state) const;
    void updateAccessibility();
    void updateMetrics();
    void drawStatusMark(QPainter& p, const QRectF& square, const TaskVisual& visual, double r) const;

    QPropertyAnimation* mAnimation;
    QString mTaskName;
    State mState = State::Incomplete;
    double mVisualPosition = 0.0;
    bool mTransitionPaused = false;
    int mMetricsWidth = -1;
};

} // namespace JuxWidget2

Q_DECLARE_METATYPE(JuxWidget2::TaskCompletion::State)
