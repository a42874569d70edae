#include "widget/JuxApplicationWindowManager.h"

void JuxApplicationWindowManager::TrackWindow(QWidget*) {}
