#pragma once

class QApplication;

// The translation window in one of its faces, without a service: "text" and "image" reopen a
// known result, "error" asks an endpoint that is not there, "waiting" keeps its request pending.
//   velmo_widgets_demo --translation text|image|error|waiting [--dark] [--zoom <percent>] [--shot <file.png>]
int runTranslationDemo(QApplication& app);
