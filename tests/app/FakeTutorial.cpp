#include "FakeTutorial.h"

FakeTutorial::FakeTutorial()
{
    TutorialSeam::install(this);
}

FakeTutorial::~FakeTutorial()
{
    TutorialSeam::install(nullptr);
}
