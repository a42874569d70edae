#pragma once

// No QObject of ours may outlive the application: one destroyed after it (a static, or one a
// static owns) runs its destructor in the libraries' global destructors, where Qt's state is
// partly gone, and a program that returns from main after its application crashed there.
namespace velmo::test {

// From now on, a QObject destroyed while a frame of our own binaries (those beside this
// executable) is on the stack ends the process with exit code kLateQObjectExitCode and a line
// naming the frames. Call once the application object is gone.
void watchLateQObjects();

constexpr int kLateQObjectExitCode = 86;

} // namespace velmo::test
