#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QChar>
#include <QString>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace JuxWidget2 {
class PushButton;
}

namespace JuxTutorial {

struct FeatureInfo;

// The bottom block of a lesson page: the place in the tour, the next lesson with its icon, and the
// back and continue buttons. It only reports the clicks.
class VELMOTUTORIAL_EXPORT LessonFooter : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit LessonFooter(QWidget* parent = nullptr);

    // next may be null on the last lesson.
    void setLesson(int index, int count, const FeatureInfo* next, bool canGoBack);
    void setTaskCompleted(bool completed);

signals:
    void sigContinueRequested();
    void sigBackRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void retranslate();
    void updateMetrics();
    void scheduleMetrics();

    QLabel* positionLabel;
    QLabel* captionLabel;
    QLabel* nextTitleLabel;
    JuxWidget2::BaseWidget* nextCard;
    JuxWidget2::PushButton* backButton;
    JuxWidget2::PushButton* continueButton;
    QHBoxLayout* headerLayout;
    QHBoxLayout* buttonLayout;
    QVBoxLayout* cardLayout;
    QVBoxLayout* mainLayout;
    QString nextTitle;
    QChar nextIcon;
    int lessonIndex = 0;
    int lessonCount = 1;
    bool taskCompleted = false;
    bool canGoBack = false;
    bool metricsScheduled = false;
};

} // namespace JuxTutorial
