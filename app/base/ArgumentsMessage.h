#pragma once

#include <QByteArray>
#include <QStringList>

// The message a second instance hands the running one: its whole argument list (program path
// first) as a JSON array of strings.
QByteArray EncodeArgumentsMessage(int argc, char** argv);
// The argument list of a message; empty for anything but a JSON array, entries that are no
// strings read as empty text.
QStringList DecodeArgumentsMessage(const QByteArray& message);

// A later start waits this long for each step of handing its command line to the running one.
constexpr int kArgumentsSendTimeoutMs = 100;

// Tells the user on standard error that the running instance did not take the command line.
void ReportArgumentsNotDelivered();
