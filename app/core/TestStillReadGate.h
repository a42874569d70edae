#pragma once

#include <QByteArray>
#include <QString>

// A program test's hold on the still's reads (ServerStillSystem::setReadGateForTest): while a
// named pipe "still-read-gate" is in the answers' folder, the next read waits until the test
// writes a byte into it (at most a minute), then takes the pipe away; so a test makes certain
// that its input comes while the overlay still waits for the screens' pixels.
class TestStillReadGate
{
public:
    static void install(const QString& answerFolder);

private:
    static void waitAtGate(const QByteArray& path);
};
