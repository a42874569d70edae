#include "core/seams/OnboardingWindowSeam.h"
