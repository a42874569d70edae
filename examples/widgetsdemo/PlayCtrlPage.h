#pragma once

class QApplication;

// The playback controls over a still of a recording: the ready-made bar, and a bar composed as
// the playback window composes it (progress bar, play/pause button, time label and speed label)
// with the speed list open.
//
//   velmo_widgets_demo --playctrl [--dark] [--shot <file.png>] [--print-style]
//
// --print-style prints, once shown, the screen's ratio and the bar height and played colour the
// style sheet gave the ready-made bar.
int runPlayCtrlPage(QApplication& app);
