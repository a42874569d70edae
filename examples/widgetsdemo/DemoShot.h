#pragma once

class QApplication;
class QWidget;

// With "--shot <file.png>" among the arguments: the whole screen is saved there a moment after
// the page shows, and the demo quits.
void scheduleScreenShot(QApplication& app);

// With "--shot <file.png>": the page alone is saved there a second after it shows, and the demo
// quits.
void schedulePageShot(QApplication& app, QWidget& page);
