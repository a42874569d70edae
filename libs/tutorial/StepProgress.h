#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QStringList>
#include <QVector>

class QPropertyAnimation;

// The step strip under a lesson's demonstration: "STEP k OF n", numbered dots on a track and a
// label under each dot. Moving between steps slides highlight, track fill and dot colours; a click
// on a dot asks the owner to jump there. Steps are 1-based.
class VELMOTUTORIAL_EXPORT StepProgress : public JuxWidget2::BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY sigStepChanged)
    Q_PROPERTY(int stepCount READ stepCount WRITE setStepCount NOTIFY sigStepCountChanged)
    Q_PROPERTY(QStringList stepLabels READ stepLabels WRITE setStepLabels NOTIFY sigStepLabelsChanged)
    Q_PROPERTY(double transitionProgress READ transitionProgress WRITE setTransitionProgress)
public:
    explicit StepProgress(QWidget* parent = nullptr);

    int step() const { return m_step; }
    int stepCount() const { return m_labels.size(); }
    // Each label, its default where none (a null string) was given.
    QStringList stepLabels() const;
    QString stepLabel(int step) const;
    double transitionProgress() const { return m_transitionProgress; }

    // Clamped to 1..stepCount.
    void setStep(int step);
    void setStepCount(int count);
    void setStepLabel(int step, const QString& label);
    void setStepLabels(const QStringList& labels);
    void finishTransition();

    QSize sizeHint() const override;
    // The dot under the point, or 0.
    int stepAt(const QPointF& point) const;
    QVector<double> displayStepCenters() const;

signals:
    void sigStepChanged(int step);
    void sigStepCountChanged(int count);
    void sigStepLabelsChanged(QStringList labels);
    void sigStepRequested(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void setTransitionProgress(double progress);
    QVector<double> stepWeights() const;
    QFont textFont(double size) const;
    QFont numberFont() const;
    double textLineHeight() const;
    double dotDiameter() const;
    double haloDiameter() const;
    QVector<double> labelWidths() const;
    QVector<double> stepCenters() const;
    double centreY() const;
    void endRun();
    void updateMetrics();
    void updateAccessibility();

    QPropertyAnimation* m_transition;
    QStringList m_labels;
    QVector<double> m_startWeights;
    double m_transitionProgress = 1.0;
    int m_step = 1;
    int m_pressedStep = 0;
    int m_lastHintWidth = -1;
};
