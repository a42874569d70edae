#pragma once

class QApplication;

// The overlay's QR-code marks and cards over a desktop: a web address with its card open, a long
// text whose card scrolls, a plain mark, and a card pushed back from the screen's right edge.
//
//   velmo_widgets_demo --qrcodes [--dark] [--shot <file.png>]
int runQRCodesPage(QApplication& app);
