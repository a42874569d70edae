#pragma once

class QApplication;

// With "--shot <file.png>" among the arguments: the whole screen is saved there a moment after
// the page shows, and the demo quits.
void scheduleScreenShot(QApplication& app);
