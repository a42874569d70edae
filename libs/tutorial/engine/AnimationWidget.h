#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QStringList>
#include <QVector>

class QVariantAnimation;

// The base of every lesson animation: a timeline of named steps, a clock that plays it at a rate,
// looping or once, and the position handed to the subclass frame by frame through applyFrame.
// Plays whether or not interface animations are switched on. GUI thread only.
class VELMOTUTORIAL_EXPORT AnimationWidget : public JuxWidget2::BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(double playbackRate READ playbackRate WRITE setPlaybackRate NOTIFY sigPlaybackRateChanged)
    Q_PROPERTY(PlaybackState playbackState READ playbackState NOTIFY sigPlaybackStateChanged)
    Q_PROPERTY(int currentTime READ currentTime WRITE seek NOTIFY sigPositionChanged)
    Q_PROPERTY(int currentStep READ currentStep NOTIFY sigStepChanged)
    Q_PROPERTY(bool looping READ isLooping WRITE setLooping NOTIFY sigLoopingChanged)
public:
    enum PlaybackState
    {
        Stopped = 0,
        Playing = 1,
        Paused = 2
    };
    Q_ENUM(PlaybackState)

    explicit AnimationWidget(QWidget* parent = nullptr);
    ~AnimationWidget() override;

    void play();
    void pause();
    void stop();
    void restart();
    void seek(int milliseconds);
    void jumpToStep(int step);
    void setLooping(bool looping);
    void setPlaybackRate(double rate);

    bool isLooping() const;
    bool isPlaying() const;
    double playbackRate() const;
    PlaybackState playbackState() const;
    int duration() const;
    int currentTime() const;
    int currentStep() const;
    int stepCount() const;
    // Start of step 1..count in milliseconds, else -1.
    int stepStartTime(int step) const;
    QString stepName(int step) const;
    QStringList stepNames() const;

signals:
    void sigPlaybackRateChanged(double rate);
    void sigPlaybackStateChanged(AnimationWidget::PlaybackState state);
    void sigLoopingChanged(bool looping);
    void sigPositionChanged(int milliseconds);
    void sigStepChanged(int step);
    void sigStepsChanged();
    // Emitted by subclasses when their preferred size changes.
    void sigSizeHintChanged();
    void sigFinished();
    void sigLooped();

protected:
    // Refuses (with a warning) a duration below 1 or starts that do not begin at 0, rise strictly,
    // stay below the duration and match the names one to one.
    void setTimeline(int duration, const QVector<int>& stepStarts, const QStringList& stepNames);
    // Ignored unless there is one name per step.
    void setStepNames(const QStringList& names);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Lays the scene out for the position in milliseconds.
    virtual void applyFrame(double position) = 0;

private:
    void updatePosition(double target);
    void syncClock();
    void onClockFinished();
    void setPlaybackState(PlaybackState state);

    QVariantAnimation* m_clock;
    QVector<int> m_stepStarts;
    QStringList m_stepNames;
    double m_position = 0.0;
    double m_rate = 1.0;
    int m_duration = 0;
    int m_currentStep = 0;
    PlaybackState m_state = Stopped;
    bool m_looping = true;
};
