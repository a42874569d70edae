#pragma once

class QApplication;

// The permission dialog with three missing permissions, one of them the feature's own, and with
// --help its help panel open. --language loads a catalogue of build/bin/language.
//
//   velmo_widgets_demo --permission [--dark] [--help] [--language de-de|zh-cn] [--shot <file.png>]
int runPermissionPage(QApplication& app);
