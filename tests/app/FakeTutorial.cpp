#include "FakeTutorial.h"

void FakeOnboardingWindow::enterLesson(int lessonFeature)
{
    closing = false;
    feature = lessonFeature;
    index = lessonList.indexOf(lessonFeature);
    emit sigPageEntered();
}

void FakeOnboardingWindow::enterClosingPage()
{
    closing = true;
    feature = kNoFeature;
    index = -1;
    emit sigPageEntered();
}

void FakeUsageTracker::onFeatureUsed(int feature)
{
    reports << feature;
    if (feature >= 0 && feature < OnboardingWindowSeam::kNoFeature) {
        used.insert(feature);
        emit sigFeatureUsed(feature);
    }
}

FakeTutorial::FakeTutorial()
{
    TutorialSeam::install(this);
}

FakeTutorial::~FakeTutorial()
{
    TutorialSeam::install(nullptr);
}

OnboardingWindowSeam* FakeTutorial::createOnboardingWindow()
{
    ++windowsCreated;
    return new FakeOnboardingWindow;
}
